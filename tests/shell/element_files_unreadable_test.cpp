// The element properties window over data files it cannot read: each of its five files as a folder, a FIFO, a
// link to /dev/zero, past the line limit and past the byte limit gives one box naming the file and why, for the
// press of its pane and again for the next press, in both languages.
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "base/regular_file.h"
#include "chemcore/list_read_limit_messages.h"
#include "tests/shell/shell_program_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Spoiler {
  const char* what;
  int reason;
  void (*spoil)(const fs::path& file);
};

const Spoiler kSpoilers[] = {
    {"a folder", EISDIR, [](const fs::path& file) { fs::create_directory(file); }},
    {"a FIFO", EINVAL, [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    {"a link to /dev/zero", EINVAL, [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    {"past the line limit", kTooManyPiecesError,
     [](const fs::path& file) { std::ofstream(file, std::ios::binary) << std::string(kListFilePieceLimit + 1, '\n'); }},
    {"past the byte limit", EFBIG,
     [](const fs::path& file) {
       std::ofstream(file, std::ios::binary) << "\\\n";
       fs::resize_file(file, kDataFileByteLimit + 1);
     }},
};

class ElementFilesUnreadable : public ShellProgramTest {};

TEST_F(ElementFilesUnreadable, EachFileTellsWhyOncePerPress) {
  const struct {
    int language;
    const char* historyFile;
  } languages[] = {{kLanguageNorwegian, "ngrstoff.dat"}, {kLanguageEnglish, "egrstoff.dat"}};
  for (const auto& l : languages) {
    SCOPED_TRACE(l.language);
    Start(SettingsWith({{3, std::to_string(l.language)}}));
    while (!OpenedTool().empty()) CloseOpenedTool();
    STEP(MenuCommand(4015));
    STEP(ClickControl(100 + 26));  // Fe
    ASSERT_EQ(TemplateOf(Driver().ActiveWindow()), "EGENSKAPER");
    const struct {
      int paneRadio;
      std::string file;
    } panes[] = {{186, "isotope.dat"}, {187, l.historyFile}, {188, "suscept.dat"}, {189, "uisotope.dat"},
                 {190, "decay.dat"}};
    for (const auto& p : panes) {
      const std::string name = "dats/datfiles/atomdef/" + p.file;
      const fs::path file = Home().path() / name;
      const std::string shipped = Read(file);
      for (const Spoiler& s : kSpoilers) {
        SCOPED_TRACE(name + " " + s.what);
        fs::remove(file);
        s.spoil(file);
        const std::vector<std::string> box{ListReadLimitMessage(name, s.reason, kListFilePieceLimit, l.language)};
        STEP(ClickControl(p.paneRadio));
        EXPECT_EQ(AnswerBoxesTenTimes(), box);
        STEP(ClickControl(p.paneRadio));
        EXPECT_EQ(AnswerBoxesTenTimes(), box);
        ASSERT_EQ(TemplateOf(Driver().ActiveWindow()), "EGENSKAPER");
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << shipped;
      }
      STEP(ClickControl(p.paneRadio));
      EXPECT_EQ(AnswerBoxesTenTimes(), std::vector<std::string>{});
    }
    EndProgram();
  }
}

}  // namespace
