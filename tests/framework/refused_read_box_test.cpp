// The box that tells reads the link rule refused: the file and why, in the program's language.
#include <gtest/gtest.h>

#include "base/write_path.h"
#include "chemcore/language.h"
#include "framework/refused_read_box.h"

namespace {

// LanguageCode is a global that RefusedReadsText reads, so each case sets it before the call. One
// refused read gives a singular heading with its reason in a paragraph of its own. Two give a
// plural heading, then one "file: reason" line each.
TEST(RefusedReadsText, NamesEachFileAndWhyInBothLanguages) {
  const std::vector<RefusedRead> one = {{"dats/trebpar.dat", kForeignLinkError}};
  const std::vector<RefusedRead> two = {{"dats/kjemdb/organisk.dat", kReplacedByLinkError},
                                        {"dats/opendats.dat", kForeignLinkError}};
  const struct {
    int language;
    const std::vector<RefusedRead>* reads;
    const char* text;
  } cases[] = {
      {kLanguageNorwegian, &one,
       "LESEFEIL\n\nFilen kunne ikke leses:\ndats/trebpar.dat\n\nEn symbolsk lenke i stien tilh\xF8rer en annen "
       "bruker."},
      {kLanguageEnglish, &one,
       "READ ERROR\n\nThe file could not be read:\ndats/trebpar.dat\n\nA symbolic link on its path belongs to "
       "another user."},
      {kLanguageNorwegian, &two,
       "LESEFEIL\n\nDisse filene kunne ikke leses:\ndats/kjemdb/organisk.dat: En mappe i stien ble byttet ut med en "
       "symbolsk lenke.\ndats/opendats.dat: En symbolsk lenke i stien tilh\xF8rer en annen bruker."},
      {kLanguageEnglish, &two,
       "READ ERROR\n\nThese files could not be read:\ndats/kjemdb/organisk.dat: A folder on its path was replaced by "
       "a symbolic link.\ndats/opendats.dat: A symbolic link on its path belongs to another user."},
  };
  for (const auto& c : cases) {
    LanguageCode = c.language;
    EXPECT_EQ(RefusedReadsText(*c.reads), c.text);
  }
  // Leaves LanguageCode Norwegian after the loop. An empty list then gives an empty string, with
  // no heading in either form.
  LanguageCode = kLanguageNorwegian;
  EXPECT_EQ(RefusedReadsText({}), "");
}

}  // namespace
