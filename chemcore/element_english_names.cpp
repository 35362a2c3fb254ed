#include "chemcore/element_english_names.h"

namespace {

constexpr int kEnglish = 44;

}  // namespace

bool GetEnglishElementName(std::string& out, int atomicNumber, int languageCode) {
  out.clear();
  if (languageCode != kEnglish || atomicNumber < 1 || atomicNumber > kElementCount) return false;
  const char* name = EnglishElementNameTable[atomicNumber - 1];
  if (name == nullptr) return false;
  out = name;
  return true;
}
