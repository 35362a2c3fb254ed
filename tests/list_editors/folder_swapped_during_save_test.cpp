// In a shared folder, another user swaps the data folder for a link to a private folder of the user's while a
// save runs, and puts it back between the save's read and its write: whatever writer saves, nothing it read
// behind the link reaches the data folder, and the private files stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "chemcore/language.h"
#include "chemcore/record_list_editor.h"
#include "plots/ternary_experiment_logic.h"
#include "reference/database_engine_logic.h"
#include "reference/html_export_logic.h"
#include "reference/quick_edit_logic.h"
#include "settings/settings.h"
#include "tests/list_editors/every_list_editor.h"
#include "tests/support/planted_link.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct Writer {
  std::string what;
  std::string file;  // in the data folder
  std::function<std::string(const std::string& word)> content;  // the file holding `word` in each entry
  std::function<void(const fs::path& home)> save;
};

std::string Entries(const RecordListEditorConfig& config, const std::string& word) {
  std::string text = config.layout == ListFileLayout::RecordFile ? "\\\n" : "";
  for (int entry = 0; entry < 3; ++entry) {
    if (config.layout == ListFileLayout::LineList) {
      text += word + std::to_string(entry) + "\n";
      continue;
    }
    for (int line = 1; line <= config.recordLines; ++line) text += word + std::to_string(entry) + "\n";
    text += "\\\n";
  }
  return text;
}

Writer EditorWriter(const std::string& what, const RecordListEditorConfig& config) {
  const std::string file = RecordListEditor(config, "/").FilePath().lexically_relative("/").generic_string();
  return {what, file, [config](const std::string& word) { return Entries(config, word); },
          [config](const fs::path& home) {
            const RecordListEditor editor(config, home);
            StringListModel list;
            editor.Load(list);
            const bool lineList = config.layout == ListFileLayout::LineList;
            editor.Apply(ListEditorOperation::After,
                         std::vector<std::string>(lineList ? 1 : static_cast<std::size_t>(config.recordLines), "ny"),
                         list);
          }};
}

std::vector<Writer> Writers() {
  std::vector<Writer> writers;
  for (auto [what, config] : EveryListEditor()) {
    config.check = nullptr;
    writers.push_back(EditorWriter(what, config));
  }
  const fs::path experiments = TernaryExperimentFile(kLanguageNorwegian, "/").FilePath().lexically_relative("/");
  writers.push_back({"ternary experiments", experiments.generic_string(),
                     [](const std::string& word) { return "\\\n" + word + "\n" + std::string(28, '\n') + "\\\n"; },
                     [](const fs::path& home) {
                       const TernaryExperimentFile file(kLanguageNorwegian, home);
                       StringListModel list;
                       file.Load(list);
                       TernaryExperiment experiment;
                       experiment.name = "ny";
                       file.Apply(ListEditorOperation::After, experiment, list);
                     }});
  writers.push_back({"quick-edit phrases", "dats/datfiles/fastedit/rsetn.dat",
                     [](const std::string& word) { return word + " 1\n" + word + " 2\n"; },
                     [](const fs::path& home) {
                       PhraseListFile phrases(home, "rsetn.dat");
                       phrases.Load();
                       phrases.Add({0}, true, "ny");
                     }});
  writers.push_back({"database", "dats/db/a.dat", [](const std::string& word) { return "\\\n\n\n" + word + "\n\\\n"; },
                     [](const fs::path& home) {
                       ChemDbContext context;
                       context.folder = home;
                       ChemDbCursor cursor;
                       cursor.dataFile = 1;
                       cursor.record = 100;
                       ChemRecord record;
                       record.slots[3] = "NY";
                       RunChemDbOperation(context, cursor, ChemDbOperation::kInsertAfter, record);
                     }});
  writers.push_back({"settings", "dats/trebpar.dat", [](const std::string& word) { return word + "\n"; },
                     [](const fs::path& home) { SaveSettingsFile(home); }});
  writers.push_back({"HTML export", "dats/htmfiles/side.htm", [](const std::string& word) { return word + "\n"; },
                     [](const fs::path& home) {
                       ChemRecord record;
                       record.slots[3] = "NY";
                       WriteHtmlDataSheet(record, "", "side", home);
                     }});
  return writers;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below `folder` whose content holds `word`, by its name there.
std::vector<std::string> FilesHolding(const fs::path& folder, const std::string& word) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && Read(entry.path()).find(word) != std::string::npos)
      found.push_back(entry.path().lexically_relative(folder).generic_string());
  return found;
}

TEST(FolderSwappedDuringSave, NothingReadBehindAnotherUsersLinkReachesTheDataFolder) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.what);
    TempDir shared, outside;
    shared.Write("trebin/dats/opendats.dat", "dats\\db\\a.dat\navslutt.dat\n*\n");
    shared.Write("trebin/" + writer.file, writer.content("delt"));
    outside.Write("private/dats/opendats.dat", "dats\\db\\a.dat\navslutt.dat\n*\n");
    const fs::path secret = outside.Write("private/" + writer.file, writer.content("hemmelig"));
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    const std::vector<std::string> privateFiles = FilesHolding(outside.path(), "");
    const fs::path home = shared.path() / "trebin", held = shared.path() / "held", link = shared.path() / "link";
    fs::rename(home, held);
    ASSERT_TRUE(PlantLink(outside.path() / "private", home));
    // Between the read and the write the other user puts the data folder back.
    const auto putBack = [&] {
      if (!fs::is_symlink(home)) return;
      fs::rename(home, link);
      fs::rename(held, home);
    };
    SetRewriteStartHookForTests(putBack);
    writer.save(home);
    SetRewriteStartHookForTests(nullptr);
    putBack();
    EXPECT_EQ(FilesHolding(home, "hemmelig"), std::vector<std::string>{});
    EXPECT_EQ(Read(secret), writer.content("hemmelig"));
    EXPECT_EQ(FilesHolding(outside.path(), ""), privateFiles);
  }
}

}  // namespace
