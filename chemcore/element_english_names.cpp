/*
 * Gives an element's English name only when English is active and the table holds an entry for
 * that element.
 */
#include "chemcore/element_english_names.h"

#include "chemcore/language.h"

bool GetEnglishElementName(std::string& out, int atomicNumber) {
  out.clear();
  if (LanguageCode != kLanguageEnglish || atomicNumber < 1 || atomicNumber > kElementCount) return false;
  const char* name = EnglishElementNameTable[atomicNumber - 1];
  if (name == nullptr) return false;
  out = name;
  return true;
}
