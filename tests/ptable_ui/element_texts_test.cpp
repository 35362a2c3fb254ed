// The texts of element values in the periodic table's boxes and the properties window's fields, in both
// languages, against values pinned from the element tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "chemcore/element_tables.h"
#include "chemcore/language.h"
#include "ptable/element_properties_logic.h"
#include "ptable/element_texts_logic.h"
#include "ptable/periodic_table_logic.h"

namespace {

struct LanguageCase {
  int z;
  int id;
  const char* norwegian;
  const char* english;  // null: as in Norwegian
};

class Language {
 public:
  explicit Language(int code) : saved_(LanguageCode) { LanguageCode = code; }
  ~Language() { LanguageCode = saved_; }

 private:
  int saved_;
};

void ExpectInBothLanguages(const LanguageCase& c, const std::function<std::string(int z, int id)>& text) {
  {
    Language norwegian(kLanguageNorwegian);
    EXPECT_EQ(text(c.z, c.id), c.norwegian) << "Z " << c.z << ", id " << c.id << ", Norwegian";
  }
  Language english(kLanguageEnglish);
  EXPECT_EQ(text(c.z, c.id), c.english ? c.english : c.norwegian) << "Z " << c.z << ", id " << c.id << ", English";
}

std::string BoxText(int z, int property) { return PeriodicTableValueText(property, z); }

std::string FieldText(int z, int id) {
  const auto fields = ElementPropertyFields(z);
  const auto found = std::ranges::find(fields, id, &ControlText::id);
  return found == fields.end() ? "(no field)" : found->text;
}

TEST(PeriodicTableValues, BoxTextsFollowTheTablesFormatsAndMissingValues) {
  const LanguageCase cases[] = {
      {1, 606, "-259.140015", nullptr},
      {1, 605, "1.007940", nullptr},
      {1, 609, "0.071000", nullptr},
      {25, 605, "54.938049", nullptr},
      {2, 612, "", nullptr},
      {2, 619, "", nullptr},
      {87, 612, "0.700000", nullptr},
      {6, 617, "0.000610", nullptr},
      {6, 616, "", nullptr},
      {7, 622, "3,-3,5,4,2", nullptr},
      {92, 622, "6,5,4,3", nullptr},
      {92, 620, "Orthorombisk", "Orthorhombic"},
      {103, 622, "", nullptr},
      {103, 625, "", nullptr},
      {1, 607, "Hydrogen", nullptr},
      {3, 607, "Litium", "Lithium"},
      {5, 607, "Bor  ", "Boron"},
      {1, 625, "Gass", "Gas"},
      {80, 625, "Veske", "Liquid"},
      {35, 625, "Veske", "Liquid"},
      {31, 625, "Fast", "Solid"},
      {26, 604, "26", nullptr},
      {26, 619, "Amfot.", "Amphot."},
      {26, 623, "4", nullptr},
      {13, 621, "[Ne]3s^2 3p^1", nullptr},
  };
  for (const LanguageCase& c : cases) ExpectInBothLanguages(c, BoxText);
}

TEST(PeriodicTableValues, ElementsWithoutStableIsotopesShowAnEmptyBox) {
  for (int z = 1; z <= kElementCount; ++z) {
    const bool none = z == 43 || z == 61 || (z >= 84 && z <= 91) || z >= 93;
    EXPECT_EQ(PeriodicTableValueText(623, z).empty(), none) << "Z " << z;
  }
}

TEST(PeriodicTableValues, PhaseAtTwentyDegreesAtItsBoundaries) {
  Language english(kLanguageEnglish);
  EXPECT_EQ(PhaseText(10.0f, 20.0f), "Liquid");  // a boiling point of 20 is not a gas
  EXPECT_EQ(PhaseText(20.0f, 25.0f), "Liquid");  // a melting point of 20 is a liquid
  EXPECT_EQ(PhaseText(20.5f, 25.0f), "Solid");
  EXPECT_EQ(PhaseText(-999.0f, -999.0f), "");
  EXPECT_EQ(PhaseText(-300.0f, -280.0f), "");  // below absolute zero says nothing
}

TEST(PeriodicTableValues, UnknownCodesShowNothing) {
  for (int code : {0, 1, 2, 9, 254, 255}) EXPECT_EQ(AcidBaseText(static_cast<std::uint8_t>(code)), "") << code;
  for (int code : {0, 9, 255}) EXPECT_EQ(CrystalStructureText(static_cast<std::uint8_t>(code)), "") << code;
}

TEST(PeriodicTableValues, OnlyPropertyRadiosAreValidChoices) {
  EXPECT_EQ(ValidPeriodicTableProperty(605), 605);
  EXPECT_EQ(ValidPeriodicTableProperty(696), 696);
  for (int stored : {0, 603, 624, 626, 695, 697, 700, -604})
    EXPECT_EQ(ValidPeriodicTableProperty(stored), 604) << stored;
}

TEST(ElementPropertyFields, FieldTextsFollowTheWindowsFormatsAndMissingValues) {
  const LanguageCase cases[] = {
      {1, 102, "-259.1400", nullptr},
      {1, 101, "1.0079", nullptr},
      {1, 103, "0.0710", nullptr},
      {25, 101, "54.9380", nullptr},
      {2, 114, "", nullptr},
      {2, 109, "", nullptr},
      {2, 108, "0.0015", nullptr},
      {2, 120, "Heksagonal", "Hexagonal"},
      {87, 114, "0.7000", nullptr},
      {6, 119, "0.0006", nullptr},
      {6, 118, "", nullptr},
      {26, 100, "Jern", "Iron"},
      {26, 101, "55.8450", nullptr},
      {26, 102, "1535.0000", nullptr},
      {26, 103, "7.8600", nullptr},
      {26, 119, "0.0933", nullptr},
      {26, 108, "0.8020", nullptr},
      {26, 109, "Amfot.", "Amphot."},
      {26, 120, "Romsentrert kubisk", "Cubic, body centered"},
      {26, 110, "2,3", nullptr},
      {26, 111, "Fe", nullptr},
      {26, 112, "26", nullptr},
      {26, 121, "4", nullptr},
      {7, 110, "3,-3,5,4,2", nullptr},
      {92, 120, "Orthorombisk", "Orthorhombic"},
      {100, 102, "", nullptr},
      {100, 113, "", nullptr},
      {100, 121, "0", nullptr},
      {3, 100, "Litium", "Lithium"},
      {5, 100, "Bor  ", "Boron"},
  };
  for (const LanguageCase& c : cases) ExpectInBothLanguages(c, FieldText);
}

TEST(ElementPropertyFields, EveryElementFillsTheTwentyTwoFields) {
  for (int z = 1; z <= kElementCount; ++z) {
    const auto fields = ElementPropertyFields(z);
    ASSERT_EQ(fields.size(), 22u) << "Z " << z;
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i].id, 100 + static_cast<int>(i)) << "Z " << z;
  }
}

}  // namespace
