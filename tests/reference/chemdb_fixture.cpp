#include "tests/reference/chemdb_fixture.h"

#include <filesystem>

void ChemDbFixture::SetUp() {
  home_.Write("dats/opendats.dat", "* test index\ndats\\db\\a.dat\ndats\\db\\b.dat\navslutt.dat\n*\n");
  home_.Write("avslutt.dat", "");
  std::filesystem::create_directories(home_.path() / "dats/db");  // a save creates no folder
  context_.folder = home_.path();
  const FixtureChemical a[] = {{"METANOL", "CH3OH", "-97.6", "67-56-1"},
                               {"ETANOL", "C2H5OH", "-114.1", "64-17-5"},
                               {"EDDIKSYRE", "CH3COOH", "16.6", "64-19-7"}};
  const FixtureChemical b[] = {{"METAN", "CH4", "-182.5", "74-82-8"}, {"ETANAL", "CH3CHO", "-123", "75-07-0"}};
  for (const auto& chemical : a) Add(1, chemical);
  for (const auto& chemical : b) Add(2, chemical);
  ResetChemDbCursor(cursor_);
}

void ChemDbFixture::Add(int file, const FixtureChemical& chemical) {
  ChemDbCursor cursor;
  cursor.dataFile = file;
  cursor.record = 1 << 20;  // after the last record
  ChemRecord record;
  record.slots[chem_slot::kName] = chemical.name;
  record.slots[chem_slot::kFormula] = chemical.formula;
  record.slots[54] = chemical.meltingPoint;
  record.slots[chem_slot::kCas] = chemical.cas;
  ASSERT_TRUE(RunChemDbOperation(context_, cursor, ChemDbOperation::kInsertAfter, record).ok);
}

std::string ChemDbFixture::Find(std::string_view query) {
  EXPECT_EQ(ExecuteChemDbCommand(context_, cursor_, query, record_), kQueryOk) << query;
  return cursor_.dataFile == 0 ? "" : record_.slots[chem_slot::kName];
}
