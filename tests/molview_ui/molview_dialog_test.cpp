// The molecule viewer through the driver: opening a sample through the file dialog, the panes, the caption,
// turning by dragging, the size buttons, the too-many-atoms warning and both languages.
#include <gtest/gtest.h>
#include <time.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "chemcore/language.h"
#include "framework/system_texts_language.h"
#include "molview/run_functions.h"
#include "molview/viewer_state.h"
#include "platform/afx/wnd.h"
#include "platform/controls/button.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"
#include "settings/settings.h"
#include "tests/support/program_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_reads.h"
#include "platform/gdi/surface.h"

namespace {

constexpr int kTextPane = 102;

class MolViewTest : public ProgramTest {
 protected:
  void SetUp() override { StartProgram(&RunEmptyFrameApp); }
  void TearDown() override {
    ASSERT_TRUE(Driver().Do([] { SetFileDialogAnswerer(nullptr); }));
    ProgramTest::TearDown();
    LanguageCode = saved_language_;
    MolViewInfoMode = saved_info_mode_;
    MolViewRotateAsPoint = saved_rotate_;
    AtomSizeFactor = 1.0f;
  }

  HWND OpenViewer() {
    EXPECT_TRUE(Driver().Do([] { RunMolViewDialog(CWnd::GetActiveWindow()); })) << Driver().error();
    return Driver().ActiveWindow();
  }
  // Answers the file dialog with `path` and presses the open button.
  void OpenFile(const std::filesystem::path& path) {
    ASSERT_TRUE(Driver().Do([path] { SetFileDialogAnswerer([path](const OPENFILENAME&) { return path; }); }));
    STEP(ClickControl(100));
  }
  std::filesystem::path Sample(const char* name) { return Home().path() / "dats" / "pdb" / name; }
  POINT ClientPoint(HWND window, int x, int y) {
    return Driver().Call([window, x, y] {
      POINT point{x, y};
      ClientToScreen(window, &point);
      return point;
    });
  }
  void Drag(HWND window, POINT from, POINT to) {
    STEP(MoveTo(ClientPoint(window, from.x, from.y)));
    STEP(ButtonDown());
    STEP(MoveTo(ClientPoint(window, to.x, to.y)));
    STEP(ButtonUp());
  }
  MoleculeData Molecule() {
    return Driver().Call([] { return ::Molecule; });
  }
  template <typename T>
  void Set(T& global, T value) {
    ASSERT_TRUE(Driver().Do([&global, value] { global = value; }));
  }
  std::optional<MessageBoxInfo> OpenBox() { return FirstOpenMessageBox(Driver()); }

 private:
  std::int32_t saved_language_ = LanguageCode;
  std::int32_t saved_info_mode_ = MolViewInfoMode;
  std::int32_t saved_rotate_ = MolViewRotateAsPoint;
};

TEST_F(MolViewTest, OpensASampleAndShowsItsTexts) {
  HWND viewer = OpenViewer();
  EXPECT_EQ(Driver().Text(viewer), "3-D MOLEKYLFRAMVISER");
  EXPECT_EQ(Driver().Text(Driver().Control(kTextPane, viewer)), "");
  OpenFile(Sample("caffeine.pdb"));
  EXPECT_EQ(Driver().Text(viewer), "3-D MOLEKYLFRAMVISER - caffeine.pdb");
  EXPECT_EQ(Driver().Text(Driver().Control(kTextPane, viewer)),
            "H = 10  (Hydrogen)\r\nC = 8  (Karbon)\r\nN = 4  (Nitrogen)\r\nO = 2  (Oksygen)\r\nTOTAL = 24");
  STEP(ClickControl(113));
  EXPECT_EQ(Driver().Text(Driver().Control(kTextPane, viewer)).substr(0, 16), "COMPND    CAFFEI");
  EXPECT_EQ(Driver().Call([] { return MolViewInfoMode; }), 1);
  STEP(ClickControl(112));
  EXPECT_EQ(Driver().Text(Driver().Control(kTextPane, viewer)).substr(0, 18), "H = 10  (Hydrogen)");
  EXPECT_FALSE(OpenBox());
}

TEST_F(MolViewTest, TheCaptionShowsAFileNameWithLettersBeyondAscii) {
  const auto path = Home().path() / "kaffe-\xC3\xA6\xC3\xB8.pdb";  // "kaffe-æø.pdb" as the file system holds it
  std::filesystem::copy_file(Sample("caffeine.pdb"), path);
  HWND viewer = OpenViewer();
  OpenFile(path);
  EXPECT_EQ(Driver().Text(viewer), "3-D MOLEKYLFRAMVISER - kaffe-\xE6\xF8.pdb");
  EXPECT_EQ(Molecule().atoms.size(), 24u);
}

TEST_F(MolViewTest, TheFileDialogSpeaksTheProgramsLanguage) {
  FollowProgramLanguageInSystemTexts();
  struct Case {
    std::int32_t language;
    std::vector<std::string> texts;  // caption, folder, file name, folders, types, cancel
  };
  const Case cases[] = {
      {kLanguageNorwegian, {"\xC5pne", "Mappe:", "Filnavn:", "Mapper:", "Filtype:", "Avbryt"}},
      {kLanguageEnglish, {"Open", "Folder:", "File name:", "Folders:", "List files of type:", "Cancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(Driver().Do([language = c.language] { LanguageCode = language; }));
    HWND viewer = OpenViewer();
    STEP(ClickControl(100));
    HWND chooser = Driver().ActiveWindow();
    ASSERT_NE(chooser, viewer);
    std::vector<std::string> texts{Driver().Text(chooser)};
    for (int id : {1090, 1089, 1091, 1092, 2}) texts.push_back(Driver().Text(Driver().Control(id, chooser)));
    EXPECT_EQ(texts, c.texts);
    STEP(PressKey("Escape"));
    STEP(PressKey("Escape"));
    ASSERT_NE(Driver().ActiveWindow(), viewer);
  }
}

TEST_F(MolViewTest, DraggingTurnsTheMoleculeAndDraggingBackRestoresIt) {
  HWND viewer = OpenViewer();
  OpenFile(Sample("benzene.pdb"));
  const MoleculeData before = Molecule();
  Drag(viewer, {200, 200}, {250, 200});  // 50 pixels to the right: -1 radian in the x-z plane
  const MoleculeData turned = Molecule();
  EXPECT_NEAR(turned.atoms[0].x, before.atoms[0].x * std::cos(-1.0f), 1e-3);
  EXPECT_GT(std::fabs(turned.atoms[0].x - before.atoms[0].x), 0.5);
  Drag(viewer, {250, 200}, {200, 200});
  const MoleculeData back = Molecule();
  for (std::size_t i = 0; i < before.atoms.size(); ++i) {
    EXPECT_NEAR(back.atoms[i].x, before.atoms[i].x, 1e-4);
    EXPECT_NEAR(back.atoms[i].z, before.atoms[i].z, 1e-4);
  }
}

TEST_F(MolViewTest, ADragBegunWhereTheLastOneBeganTurnsOnlyByItsOwnMovement) {
  HWND viewer = OpenViewer();
  OpenFile(Sample("benzene.pdb"));
  const MoleculeData before = Molecule();
  Drag(viewer, {200, 200}, {250, 200});
  Drag(viewer, {200, 200}, {210, 200});  // a double click for the system: 10 pixels more to the right
  EXPECT_NEAR(Molecule().atoms[0].x, before.atoms[0].x * std::cos(-1.2f), 1e-3);
}

TEST_F(MolViewTest, SizeButtonsStopAtTheirLimitsAndDoNotTurn) {
  HWND viewer = OpenViewer();
  OpenFile(Sample("water.pdb"));
  const float base = Molecule().baseViewScale;
  Drag(viewer, {100, 100}, {110, 100});
  const MoleculeData afterDrag = Molecule();
  for (int i = 0; i < 8; ++i) STEP(ClickControl(103));
  EXPECT_NEAR(Molecule().viewScale, base * 7.59375f, 1e-3);        // 1.5^5, the next step would reach 10 x base
  EXPECT_NEAR(Molecule().atoms[0].x, afterDrag.atoms[0].x, 1e-6);  // the size buttons' paints do not turn
  for (int i = 0; i < 14; ++i) STEP(ClickControl(110));
  EXPECT_NEAR(Driver().Call([] { return AtomSizeFactor; }), 0.3186, 1e-4);
}

TEST_F(MolViewTest, TooManyAtomsWarnOnceAfterThePaint) {
  std::string file;
  char line[100];
  for (int i = 0; i < 2502; ++i) {
    std::snprintf(line, sizeof line, "ATOM  %5d  C   MOL A   1    %8.3f%8.3f%8.3f\n", i, i * 0.01, 0.0, 0.0);
    file += line;
  }
  const auto path = Home().Write("big.pdb", file);
  HWND viewer = OpenViewer();
  OpenFile(path);
  const auto box = OpenBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->caption, "TREBIN");
  EXPECT_EQ(box->text.substr(0, 24), "Molekylet vil bli framvi");
  STEP(PressKey("Enter"));
  STEP(Do([viewer] { InvalidateRect(viewer, nullptr, TRUE); }));
  EXPECT_FALSE(OpenBox());
  EXPECT_EQ(Molecule().atoms.size(), 2501u);
}

// A table without elements would draw every molecule blank: the opening says why, once.
TEST_F(MolViewTest, AnElementTableThatGivesNoElementIsSaidAtTheOpening) {
  namespace fs = std::filesystem;
  const fs::path table = Home().path() / "dats" / "mwpara.dat";
  const struct {
    const char* what;
    std::int32_t language;
    void (*make)(const fs::path& at);
    std::string text;
  } cases[] = {
      {"empty", kLanguageNorwegian, [](const fs::path& at) { std::ofstream{at}; },
       "INGEN GRUNNSTOFFER\n\nFilen har ingen grunnstoffer:\ndats/mwpara.dat\n\nAtomene i molekylene kan ikke tegnes."},
      {"absent", kLanguageEnglish, [](const fs::path&) {},
       "READ ERROR\n\nThe file could not be read:\ndats/mwpara.dat\n\nThe file or folder does not exist."},
      {"a folder", kLanguageNorwegian, [](const fs::path& at) { fs::create_directory(at); },
       "LESEFEIL\n\nFilen kunne ikke leses:\ndats/mwpara.dat\n\nDet er en mappe."},
      {"past the line limit", kLanguageNorwegian,
       [](const fs::path& at) { std::ofstream{at} << std::string(100001, '\n'); },
       "FOR MANGE LINJER\n\nFilen har for mange linjer til \xE5 bli lest:\ndats/mwpara.dat\n\n"
       "En liste kan ha h\xF8yst 100 000 linjer."},
  };
  fs::rename(table, Home().path() / "mwpara.kept");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(table);
    Set(LanguageCode, c.language);
    OpenViewer();
    const auto box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, c.text);
    STEP(PressKey("Enter"));
    EXPECT_FALSE(OpenBox());
    STEP(PressKey("Escape"));
    fs::remove_all(table);
  }
  fs::rename(Home().path() / "mwpara.kept", table);
  OpenViewer();
  EXPECT_FALSE(OpenBox());
}

TEST_F(MolViewTest, AFileFarLargerThanAnyPdbFileIsRefusedUnreadWithABoxNamingIt) {
  // 300 MB of holes: reading it would take seconds; the size alone refuses it.
  const auto path = Home().path() / "huge.bin";
  Home().Write(path.filename().string(), "");
  std::filesystem::resize_file(path, std::uintmax_t{300} << 20);
  const struct {
    std::int32_t language;
    std::string caption;
    std::string text;
  } cases[] = {
      {kLanguageNorwegian, "3-D MOLEKYLFRAMVISER - caffeine.pdb",
       "FOR STOR FIL\n\nFilen er for stor til \xE5 v\xE6re en PDB-fil:\n" + path.string() +
           "\n\nFramviseren leser filer p\xE5 opptil 200 MB."},
      {kLanguageEnglish, "MOLECULAR 3-D VIEWER - caffeine.pdb",
       "FILE TOO LARGE\n\nThe file is too large to be a PDB file:\n" + path.string() +
           "\n\nThe viewer reads files of up to 200 MB."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Set(LanguageCode, c.language);
    HWND viewer = OpenViewer();
    OpenFile(Sample("caffeine.pdb"));
    const std::string statistics = Driver().Text(Driver().Control(kTextPane, viewer));
    STEP(ClickControl(112));  // a click elsewhere: the open button's next press is no double click
    OpenFile(path);
    const auto box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "TREBIN");
    EXPECT_EQ(box->text, c.text);
    STEP(PressKey("Enter"));
    EXPECT_EQ(Driver().Text(viewer), c.caption);  // the molecule shown stays
    EXPECT_EQ(Driver().Text(Driver().Control(kTextPane, viewer)), statistics);
    EXPECT_EQ(Molecule().atoms.size(), 24u);
    STEP(ClickControl(IDCANCEL));
  }
}

// Carbon atoms at one point and one 0.001 away: scaled to fit, each atom is a circle of some 106,000 pixels.
std::string MoleculeOfAlmostNoExtent(int atomsAtThePoint) {
  std::string file;
  char line[100];
  for (int i = 0; i <= atomsAtThePoint; ++i) {
    std::snprintf(line, sizeof line, "ATOM  %5d  C   MOL A   1    %8.3f%8.3f%8.3f\n", i,
                  i == atomsAtThePoint ? 0.001 : 0.0, 0.0, 0.0);
    file += line;
  }
  return file;
}

// Pixels of the viewer's drawing area in carbon's colour.
int CarbonPixels(HWND viewer) {
  int count = 0;
  cairo_surface_t* surface = GetWindowSurface(viewer);
  for (int y = 0; y < 428; ++y)
    for (int x = 0; x < 430; ++x) count += ReadPixel(surface, x, y) == RGB(144, 144, 144);
  return count;
}

TEST_F(MolViewTest, AMoleculeOfAlmostNoExtentPaintsItsHugeAtomsPromptly) {
  HWND viewer = OpenViewer();
  OpenFile(Home().Write("point.pdb", MoleculeOfAlmostNoExtent(1000)));
  const auto [seconds, carbon] = Driver().Call([viewer] {
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    InvalidateRect(viewer, nullptr, TRUE);
    UpdateWindow(viewer);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return std::pair{static_cast<double>(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) * 1e-9,
                     CarbonPixels(viewer)};
  });
  EXPECT_EQ(carbon, 430 * 428);  // the whole picture inside one atom
  EXPECT_LT(seconds, 8.0);       // 1,001 circles round the picture: 0.05 s, 2 s instrumented (15 s before)
}

TEST_F(MolViewTest, ZoomedIntoAMoleculeOfAlmostNoExtentItsAtomsStillFillThePicture) {
  HWND viewer = OpenViewer();
  OpenFile(Home().Write("point.pdb", MoleculeOfAlmostNoExtent(10)));
  // Five steps in, then the atoms eleven steps larger: at last each a circle of some 2,300,000 pixels.
  for (const int button : {103, 103, 103, 103, 103, 109, 109, 109, 109, 109, 109, 109, 109, 109, 109, 109}) {
    STEP(ClickControl(button));
    EXPECT_EQ(Driver().Call([viewer] { return CarbonPixels(viewer); }), 430 * 428)
        << "scale " << Molecule().viewScale << ", atom size " << Driver().Call([] { return AtomSizeFactor; });
  }
}

TEST_F(MolViewTest, EnglishTextsAndTheStoredPaneChoice) {
  Set(LanguageCode, kLanguageEnglish);
  Set(MolViewInfoMode, 1);
  HWND viewer = OpenViewer();
  EXPECT_EQ(Driver().Text(viewer), "MOLECULAR 3-D VIEWER");
  EXPECT_EQ(Driver().Text(Driver().Control(2, viewer)), "Close");
  EXPECT_EQ(Driver().Text(Driver().Control(112, viewer)), "Statistics");
  EXPECT_EQ(Driver().Call([viewer] { return IsDlgButtonChecked(viewer, 113); }), static_cast<UINT>(BST_CHECKED));
  OpenFile(Sample("peptide.pdb"));
  EXPECT_EQ(Driver().Text(Driver().Control(kTextPane, viewer)).substr(0, 20), "COMPND    ALA-GLY-AL");
  STEP(ClickControl(112));
  EXPECT_EQ(Driver().Text(Driver().Control(kTextPane, viewer)).substr(0, 16), "C = 8  (Carbon)\r");
}

// Pixels of the viewer's drawing area (left of and above its closing lines) that are not white.
int MarkedPixels(UiDriver& driver, HWND viewer) {
  return driver.Call([viewer] {
    int marked = 0;
    cairo_surface_t* surface = GetWindowSurface(viewer);
    for (int y = 0; y < 428; ++y)
      for (int x = 0; x < 430; ++x) marked += ReadPixel(surface, x, y) != RGB(255, 255, 255);
    return marked;
  });
}

TEST_F(MolViewTest, HydrogenTooSmallForAnOutlineStillShowsOnTheWhiteBackground) {
  std::string file;
  char line[100];
  for (int i = 0; i < 25; ++i) {  // 60 units across: each hydrogen about a pixel wide
    std::snprintf(line, sizeof line, "ATOM  %5d  H   MOL A   1    %8.3f%8.3f%8.3f\n", i, (i % 5) * 15.0, (i / 5) * 15.0,
                  0.0);
    file += line;
  }
  HWND viewer = OpenViewer();
  OpenFile(Home().Write("hydrogens.pdb", file));
  EXPECT_GE(MarkedPixels(Driver(), viewer), 25);
}

// Pixels of the viewer's picture in each element colour (carbon, nitrogen, oxygen, sulfur) and in black.
struct ColourCount {
  int carbon = 0, nitrogen = 0, oxygen = 0, sulfur = 0, black = 0;
};

TEST_F(MolViewTest, AtTheOpeningScaleAProteinShowsItsElementColoursAndSmallMoleculesAsBefore) {
  struct Case {
    std::filesystem::path file;
    ColourCount least;              // a protein: at least these
    std::optional<ColourCount> is;  // a small molecule: exactly these, as drawn with outlines on every atom
  };
  // LT.pdb: heat-labile enterotoxin, 6053 atoms (Raster3D examples, Debian raster3d-doc). Sulfur's pale yellow
  // keeps the outline at that size, which takes part of its pixels.
  const Case cases[] = {
      {SourceDir() / "tests" / "molview_ui" / "data" / "LT.pdb", {3000, 700, 700, 20, 0}, std::nullopt},
      {Sample("caffeine.pdb"), {}, ColourCount{4109, 1731, 754, 0, 3546}},
      {Sample("peptide.pdb"), {}, ColourCount{2496, 984, 1132, 0, 3144}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.filename());
    HWND viewer = OpenViewer();
    OpenFile(c.file);
    TakeTrebinMessageBox(Driver());  // LT.pdb: more atoms than are drawn
    const ColourCount count = Driver().Call([viewer] {
      ColourCount n;
      cairo_surface_t* surface = GetWindowSurface(viewer);
      for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
          const COLORREF p = ReadPixel(surface, x, y);
          n.carbon += p == RGB(144, 144, 144);
          n.nitrogen += p == RGB(48, 80, 248);
          n.oxygen += p == RGB(255, 13, 13);
          n.sulfur += p == RGB(255, 255, 48);
          n.black += p == RGB(0, 0, 0);
        }
      return n;
    });
    if (c.is) {
      EXPECT_EQ(count.carbon, c.is->carbon);
      EXPECT_EQ(count.nitrogen, c.is->nitrogen);
      EXPECT_EQ(count.oxygen, c.is->oxygen);
      EXPECT_EQ(count.sulfur, c.is->sulfur);
      EXPECT_EQ(count.black, c.is->black);
    } else {
      EXPECT_GE(count.carbon, c.least.carbon);
      EXPECT_GE(count.nitrogen, c.least.nitrogen);
      EXPECT_GE(count.oxygen, c.least.oxygen);
      EXPECT_GE(count.sulfur, c.least.sulfur);
    }
    STEP(ClickControl(IDCANCEL));
  }
}

}  // namespace
