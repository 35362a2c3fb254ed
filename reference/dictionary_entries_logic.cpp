#include "reference/dictionary_entries_logic.h"

#include "base/cp1252_literal.h"
#include "chemcore/bel_line_breaks.h"
#include "chemcore/language.h"
#include "chemcore/stored_lengths.h"

namespace {

// English and Norwegian texts for a missing highlight, then for a duplicate word.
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
  // Every line gets a stored length of 0 except the word line (251) and the text line (3997, one
  // more than the text limit).
  config.storedLengths.assign(kDictionaryEntryLines, 0);
  config.storedLengths[0] = kDictionaryWordLength;
  config.storedLengths[2] = kDictionaryTextLength + 1;
  config.bufferSize = kDictionaryBufferSize;
  config.lastDeletionLeavesEmptyEntry = true;
  return config;
}

std::string DictionaryTooLongMessage(const std::string& word, const std::string& text) {
  // Sizes are bytes of the raw field text, so a line break counts two: "a\r\nb" is 4.
  if (word.size() <= kDictionaryWordLength && text.size() <= kDictionaryTextLength) return {};
  const std::string words = std::to_string(kDictionaryWordLength), texts = std::to_string(kDictionaryTextLength);
  return TextTooLongMessage(words + " characters in the word\nand " + texts + " in the text!",
                            words + " tegn i ordet\nog " + texts + " i teksten!");
}

std::string DictionaryStoredText(const std::string& text) {
  std::string stored = StoreLineBreaksAsBel(text, kDictionaryTextLength);
  // A blank goes in front of a leading backslash, as the dialog also does for its fields.
  if (!stored.empty() && stored[0] == '\\') stored.insert(0, " ");
  return stored;
}

std::string DictionaryShownText(const std::string& stored) { return ShowBelAsLineBreaks(stored, 3997); }

std::vector<std::string> DictionaryEntryFields(const std::string& word, const std::string& text) {
  std::vector<std::string> fields{word, "", DictionaryStoredText(text)};
  fields.resize(kDictionaryEntryLines);
  return fields;
}
