// The ternary experiment file: the 29 lines of a record, their round trip, and the list editing of Before,
// After, Replace and Delete on a file whose other records keep their bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "chemcore/record_list_messages.h"
#include "plots/ternary_experiment_logic.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr char kFile[] = "dats/datfiles/atomdata/entrplot.dat";

TernaryExperiment Sample(const std::string& name) {
  TernaryExperiment e;
  e.name = name;
  e.splines[0].closed = 1;
  e.splines[0].count = 3;
  e.splines[0].x = {100, 200, 300};
  e.splines[0].y = {400, 500, 600};
  e.splines[9].count = 1;
  e.splines[9].x[0] = 7;
  e.splines[9].y[0] = 8;
  e.options = {2, 1, 1, 1, 1};
  e.sideTexts = {"right", "\\base", "left"};
  e.cornerNames = {"SiO2", "Al2O3", "CaO"};
  e.dataTexts = {"10 20 x\r\n30 30 y", "a\\b\x07" "c\td", "", "5 5"};
  e.legendTexts = {"Liquid", "", "", "\\Solid"};
  return e;
}

std::string Record(const std::string& name) {
  std::string text = "\\\n";
  for (const std::string& line : ExperimentRecordLines(Sample(name))) text += line + "\n";
  return text;
}

TEST(TernaryExperiment, RecordLines) {
  const std::vector<std::string> lines = ExperimentRecordLines(Sample("\\Test"));
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0], " Test");
  EXPECT_EQ(lines[1], "1 100 400 200 500 300 600");
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(lines[10], "0 7 8");
  EXPECT_EQ(lines[11], "211001100000");
  EXPECT_EQ(lines[12], "right");
  EXPECT_EQ(lines[13], " base");
  EXPECT_EQ(lines[15], "SiO2");
  EXPECT_EQ(lines[18], "10 20 x\x07" "30 30 y");
  EXPECT_EQ(lines[19], "a b c\td");
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[23], "Liquid");
  EXPECT_EQ(lines[26], " Solid");
  EXPECT_EQ(lines[27], "");
  EXPECT_EQ(lines[28], "");
}

TEST(TernaryExperiment, RoundTrip) {
  const TernaryExperiment e = ParseExperimentRecord(ExperimentRecordLines(Sample("Test")));
  EXPECT_EQ(e.name, "Test");
  EXPECT_EQ(e.splines[0].closed, 1);
  ASSERT_EQ(e.splines[0].count, 3);
  EXPECT_EQ(e.splines[0].x[2], 300);
  EXPECT_EQ(e.splines[0].y[2], 600);
  EXPECT_EQ(e.splines[9].count, 1);
  EXPECT_EQ(e.splines[5].count, 0);
  EXPECT_EQ(e.options.gridMode, 2);
  EXPECT_EQ(e.options.currentDataSet, 1);
  EXPECT_EQ(e.options.connectDefault, 1);
  EXPECT_EQ(e.dataTexts[0], "10 20 x\r\n30 30 y");
  EXPECT_EQ(e.legendTexts[3], " Solid");
  EXPECT_EQ(e.cornerNames[1], "Al2O3");
}

// Splines are cut to the points the plot holds; texts are held whole, as their fields show them.
TEST(TernaryExperiment, HandMadeSplinesAreCutToThePlotAndTextsHeldWhole) {
  std::vector<std::string> lines(29);
  lines[0] = "Odd";
  for (int i = 0; i < 60; ++i) lines[1] += " " + std::to_string(i) + " " + std::to_string(-i);
  lines[2] = "12 13 14";  // no one-character flag: all coordinates
  lines[3] = "1 99999999999 5 6";
  lines[11] = "37";
  lines[18] = std::string(3000, '1');
  lines[19] = std::string(2000, '\x07');
  lines[23] = std::string(400, 'L');
  const TernaryExperiment e = ParseExperimentRecord(lines);
  EXPECT_EQ(e.splines[0].count, 49);
  EXPECT_EQ(e.splines[0].closed, 0);
  EXPECT_EQ(e.splines[1].count, 1);
  EXPECT_EQ(e.splines[1].x[0], 12);
  EXPECT_EQ(e.splines[2].x[0], 2147483647);  // saturated
  EXPECT_EQ(e.options.gridMode, 3);
  EXPECT_EQ(e.options.currentDataSet, 7);
  EXPECT_EQ(e.dataTexts[0], lines[18]);
  EXPECT_EQ(e.dataTexts[1].size(), 4000u);  // each BEL a CR LF
  EXPECT_EQ(e.legendTexts[0], lines[23]);
}

class ExperimentFileTest : public ::testing::Test {
 protected:
  ExperimentFileTest() : file_(kLanguageEnglish, dir_.path()) {
    std::filesystem::create_directories(dir_.path() / "dats/datfiles/atomdata");
  }
  void Load() { file_.Load(list_); }
  std::string Content() const { return dir_.Read(kFile); }

  TempDir dir_;
  TernaryExperimentFile file_;
  StringListModel list_;
};

TEST_F(ExperimentFileTest, BeforeAfterAndReplaceKeepTheOtherRecordsBytes) {
  // Record B is hand-made with CR LF line ends and an over-long line: it is written back as it stands.
  const std::string a = Record("A");
  const std::string b = "\\\r\nB\r\n" + std::string(8000, 'x') + "\r\n";
  const struct {
    ListEditorOperation operation;
    std::vector<std::string> names;
    int selected;
    std::string content;
  } cases[] = {
      {ListEditorOperation::After, {"A", "Test", "B"}, 1, a + Record("Test") + b + "\\\n"},
      {ListEditorOperation::Before, {"Test", "A", "B"}, 0, Record("Test") + a + b + "\\\n"},
      {ListEditorOperation::Replace, {"Test", "B"}, 0, Record("Test") + b + "\\\n"},
  };
  for (const auto& c : cases) {
    dir_.Write(kFile, a + b + "\\\n");
    Load();
    const ListEditResult result = file_.Apply(c.operation, Sample("Test"), list_);
    EXPECT_EQ(result.outcome, ListEditOutcome::Done);
    EXPECT_EQ(list_.Entries(), c.names);
    EXPECT_EQ(list_.SelectedIndex(), c.selected);
    EXPECT_EQ(Content(), c.content);
    EXPECT_EQ(file_.Names(), c.names);
  }
}

TEST_F(ExperimentFileTest, AddingToAnAbsentFileStoresTheRecord) {
  Load();
  EXPECT_EQ(file_.Apply(ListEditorOperation::Before, Sample("First"), list_).outcome, ListEditOutcome::Done);
  EXPECT_EQ(Content(), Record("First") + "\\\n");
  EXPECT_EQ(list_.Entries(), std::vector<std::string>{"First"});
  const auto found = file_.Find("First");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->dataTexts[0], "10 20 x\r\n30 30 y");
  EXPECT_FALSE(file_.Find("first"));  // loading compares exactly
}

TEST_F(ExperimentFileTest, DeleteAndTheChecks) {
  dir_.Write(kFile, Record("A") + Record("B") + "\\\n");
  Load();
  list_.Select(1);
  EXPECT_EQ(file_.Apply(ListEditorOperation::Delete, {}, list_).outcome, ListEditOutcome::Done);
  EXPECT_EQ(list_.Entries(), std::vector<std::string>{"A"});
  EXPECT_EQ(list_.SelectedIndex(), 0);

  EXPECT_EQ(file_.Apply(ListEditorOperation::After, Sample("a"), list_).outcome, ListEditOutcome::Duplicate);
  EXPECT_EQ(file_.Apply(ListEditorOperation::Replace, Sample("a"), list_).outcome, ListEditOutcome::Done);
  LanguageCode = kLanguageEnglish;
  list_.Select(-1);
  const ListEditResult missing = file_.Apply(ListEditorOperation::After, Sample("C"), list_);
  EXPECT_EQ(missing.outcome, ListEditOutcome::SelectionMissing);
  EXPECT_EQ(missing.message,
            "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!");
  EXPECT_EQ(file_.Apply(ListEditorOperation::Delete, {}, list_).outcome, ListEditOutcome::SelectionMissing);
  list_.Select(0);
  LanguageCode = kLanguageNorwegian;
  const ListEditResult duplicate = file_.Apply(ListEditorOperation::Before, Sample("A"), list_);
  EXPECT_EQ(duplicate.message,
            "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen et navn\nsom fra f\xF8r befinner seg i "
            "listen!\n\n");
  EXPECT_EQ(file_.Apply(ListEditorOperation::Delete, {}, list_).outcome, ListEditOutcome::Done);
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_EQ(Content(), "\\\n");
}

TEST_F(ExperimentFileTest, AFailedRewriteKeepsTheFile) {
  const std::string before = Record("A") + "\\\n";
  dir_.Write(kFile, before);
  Load();
  const auto failing = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  const TernaryExperimentFile failingFile(kLanguageEnglish, dir_.path(), failing);
  failingFile.Load(list_);
  const ListEditResult result = failingFile.Apply(ListEditorOperation::After, Sample("B"), list_);
  EXPECT_EQ(result.outcome, ListEditOutcome::WriteFailed);
  EXPECT_NE(result.message.find("entrplot.dat"), std::string::npos);
  EXPECT_NE(result.message.find("\n\n" + FileErrorReason(ENOSPC)), std::string::npos);  // and why
  EXPECT_EQ(Content(), before);
  EXPECT_EQ(list_.Entries(), std::vector<std::string>{"A"});
}

// A FIFO or a link to a device in the file's place is neither waited for nor read without end, and never
// replaced: the list shows nothing and a save says why.
TEST_F(ExperimentFileTest, HostileEntriesInTheFilesPlaceNeitherHangNorGrow) {
  const std::filesystem::path path = file_.FilePath();
  const struct {
    const char* what;
    std::function<void()> make;
    int reason;
  } cases[] = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, EINVAL},
      {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); }, EINVAL},
      {"link to /dev/urandom", [&] { std::filesystem::create_symlink("/dev/urandom", path); }, EINVAL},
      {"folder", [&] { std::filesystem::create_directory(path); }, EISDIR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const auto kind = std::filesystem::symlink_status(path).type();
    Load();
    EXPECT_EQ(list_.Count(), 0);
    EXPECT_FALSE(file_.Find("A"));
    for (const ListEditorOperation operation : {ListEditorOperation::Before, ListEditorOperation::Delete}) {
      list_.Select(0);
      const ListEditResult result = file_.Apply(operation, Sample("A"), list_);
      if (operation == ListEditorOperation::Delete) continue;  // nothing listed, nothing to delete
      EXPECT_EQ(result.outcome, ListEditOutcome::WriteFailed);
      EXPECT_TRUE(result.message.ends_with(FileErrorReason(c.reason))) << result.message;
    }
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind);
    std::filesystem::remove(path);
  }
}

// Two windows on one file: a record added in front by the other one does not make Delete hit its neighbour.
TEST_F(ExperimentFileTest, DeleteAfterAnotherWindowsSaveRemovesTheChosenRecord) {
  dir_.Write(kFile, Record("A") + Record("B") + "\\\n");
  Load();
  list_.Select(1);
  const TernaryExperimentFile other(kLanguageEnglish, dir_.path());
  StringListModel otherList;
  other.Load(otherList);
  ASSERT_EQ(other.Apply(ListEditorOperation::Before, Sample("New"), otherList).outcome, ListEditOutcome::Done);
  EXPECT_EQ(file_.Apply(ListEditorOperation::Delete, {}, list_).outcome, ListEditOutcome::Done);
  EXPECT_EQ(Content(), Record("New") + Record("A") + "\\\n");
  EXPECT_EQ(list_.Entries(), (std::vector<std::string>{"New", "A"}));
}

}  // namespace
