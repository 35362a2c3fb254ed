// A small chemical database in a fresh folder: an index of two data files and the end line, records added
// through the engine, so tests read as "search, step, save" on known records.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "reference/database_engine_logic.h"
#include "tests/support/temp_dir.h"

struct FixtureChemical {
  const char* name;
  const char* formula;
  const char* meltingPoint;
  const char* cas;
};

class ChemDbFixture : public ::testing::Test {
 protected:
  void SetUp() override;

  // Appends a record to data file `file` (1 or 2) through the engine.
  void Add(int file, const FixtureChemical& chemical);
  // Runs a query from the cursor; the name of the record found, or "" when the pass ran past the end.
  std::string Find(std::string_view query);
  std::string Read(std::string_view relative) const { return home_.Read(relative); }

  TempDir home_;
  ChemDbContext context_;
  ChemDbCursor cursor_;
  ChemRecord record_;
};

inline constexpr char kFileA[] = "dats/db/a.dat";
inline constexpr char kFileB[] = "dats/db/b.dat";
