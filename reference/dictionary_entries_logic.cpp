#include "reference/dictionary_entries_logic.h"

#include "base/cp1252_literal.h"
#include "chemcore/language.h"

namespace {

constexpr char kBel = '\a';

const ListEditorMessages kWordListMessages = {
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using add/delete options!",
    "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!"_cp,
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box word!\n\n",
    "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen et ord\nsom fra før befinner seg i listen!\n\n"_cp,
};

}  // namespace

std::string DictionaryFileName(int languageCode) {
  return languageCode == kLanguageEnglish ? "dats\\datfiles\\atomdata\\enoliste.dat"
                                          : "dats\\datfiles\\atomdata\\nooliste.dat";
}

RecordListEditorConfig DictionaryEditorConfig(int languageCode) {
  RecordListEditorConfig config = InPlaceRecordFileConfig(DictionaryFileName(languageCode), kDictionaryEntryLines,
                                                          kDictionaryWordLength, kWordListMessages);
  config.storedLengths = {kDictionaryWordLength, kDictionaryWordLength, kDictionaryTextLength + 1};
  config.bufferSize = kDictionaryBufferSize;
  return config;
}

std::string DictionaryStoredText(const std::string& text) {
  std::string stored;
  for (const char c : text.substr(0, kDictionaryTextLength)) {
    if (c == '\n') {
      stored += kBel;
    } else if (c == '\t' || static_cast<unsigned char>(c) >= 32) {
      stored += c;
    }
  }
  if (!stored.empty() && stored[0] == '\\') stored.insert(0, " ");
  return stored;
}

std::string DictionaryShownText(const std::string& stored) {
  std::string shown;
  std::size_t turned = 0;
  for (const char c : stored) {
    if (c != kBel) {
      shown += c;
    } else if (stored.size() + turned < 3997) {
      shown += "\r\n";
      ++turned;
    } else {
      shown += '\n';
    }
  }
  return shown;
}

std::vector<std::string> DictionaryEntryFields(const std::string& word, const std::string& text) {
  std::vector<std::string> fields{word, "", DictionaryStoredText(text)};
  fields.resize(kDictionaryEntryLines);
  return fields;
}
