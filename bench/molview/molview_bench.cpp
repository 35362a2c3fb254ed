// The molecule viewer's costs: reading a PDB file of 6,000 atoms, one frame of the kept atoms painted into
// the visible viewer, and a drag of 100 mouse moves each redrawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/data_folder.h"
#include "molview/molview_dialog.h"
#include "molview/viewer_state.h"
#include "platform/core/api.h"
#include "platform/core/input.h"
#include "platform/gdi/drawing.h"
#include "settings/settings.h"

namespace {

const std::filesystem::path& Home() {
  static const auto home =
      std::filesystem::temp_directory_path() / ("trebin-molview-bench-" + std::to_string(getpid()));
  return home;
}

// The shipped data in a folder of its own, made the working folder, with a 6,000-atom file (about 450 KB)
// of a helix-like chain of C, N, O and S atoms.
bool PrepareData() {
  static const bool prepared = [] {
    const auto shipped = FindShippedDats();
    std::string error;
    if (!shipped || !PrepareDataFolder(Home(), *shipped, &error)) return false;
    std::ofstream file(Home() / "big.pdb", std::ios::binary);
    file << "COMPND    GENERATED CHAIN\n";
    const char* names[] = {" N  ", " CA ", " C  ", " O  ", " SG "};
    char line[100];
    for (int i = 0; i < 6000; ++i) {
      const double t = i * 0.3;
      std::snprintf(line, sizeof line, "ATOM  %5d %-4s ALA A%4d    %8.3f%8.3f%8.3f  1.00  0.00           %c\n", i + 1,
                    names[i % 5], i / 5 + 1, 20 * std::cos(t) + (i % 7), 20 * std::sin(t), i * 0.01, names[i % 5][1]);
      file << line;
    }
    return static_cast<bool>(file);
  }();
  return prepared;
}

std::string BigFile() { return (Home() / "big.pdb").string(); }

void ReadPdb6000Atoms(benchmark::State& state) {
  if (!PrepareData()) return state.SkipWithError("no shipped data");
  ViewerParams params = LoadViewerParams(Home() / "dats" / "mwpara.dat", 47);
  MoleculeData molecule;
  for (auto _ : state) {
    ReadPdbFile(BigFile(), "VIEWER", params.elements, molecule);
    benchmark::DoNotOptimize(molecule.atoms.data());
  }
  if (molecule.atomRecordCount != 6000) state.SkipWithError("the file was not read whole");
}
BENCHMARK(ReadPdb6000Atoms)->Unit(benchmark::kMillisecond);

// The viewer made as a modeless, visible and active window with the big file read, so that the benchmark
// thread keeps running and every frame paints the window's surface.
class OpenViewer {
 public:
  OpenViewer() {
    viewer_.Create("MOLVIEW", nullptr);
    ShowWindow(viewer_.m_hWnd, SW_SHOW);
    SetActiveWindow(viewer_.m_hWnd);
    ReadPdbFile(BigFile(), "VIEWER", ViewerElementTable.elements, Molecule);
    Molecule.captionPending = false;  // no too-many-atoms box in a benchmark
    UpdateWindow(viewer_.m_hWnd);
  }
  ~OpenViewer() { viewer_.DestroyWindow(); }
  HWND window() const { return viewer_.m_hWnd; }
  // The pixel at the view centre, where the chain's atoms overlap: not the white ground once painted.
  bool Painted() const {
    HDC dc = GetDC(viewer_.m_hWnd);
    const COLORREF centre = GetPixel(dc, 200 + static_cast<int>(Molecule.atoms[0].x * Molecule.viewScale),
                                     200 + static_cast<int>(Molecule.atoms[0].y * Molecule.viewScale));
    ReleaseDC(viewer_.m_hWnd, dc);
    return IsWindowVisible(viewer_.m_hWnd) && centre != RGB(255, 255, 255);
  }

 private:
  Cwm_MOLVIEWDlg viewer_{"MOLVIEW", nullptr};
};

void PaintViewerFrame(benchmark::State& state) {
  if (!PrepareData()) return state.SkipWithError("no shipped data");
  OpenViewer viewer;
  const RECT area{0, 0, 430, 428};
  for (auto _ : state) {
    InvalidateRect(viewer.window(), &area, TRUE);
    UpdateWindow(viewer.window());
  }
  if (!viewer.Painted()) state.SkipWithError("the viewer did not paint");
  state.counters["atoms"] = static_cast<double>(Molecule.atoms.size());
}
BENCHMARK(PaintViewerFrame)->Unit(benchmark::kMillisecond);

// Delivers the queued input and paints what it invalidated.
void Pump(HWND window) {
  MSG message;
  while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  UpdateWindow(window);
}

// A drag as the mouse makes it: button down in the picture, 100 moves each delivered and painted, button up.
void Drag100Moves(benchmark::State& state) {
  if (!PrepareData()) return state.SkipWithError("no shipped data");
  OpenViewer viewer;
  HWND window = viewer.window();
  const auto at = [window](int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
  };
  const float before = Molecule.atoms[0].x;
  for (auto _ : state) {
    InjectMouseMove(at(100, 100));
    InjectMouseButton(MouseButton::kLeft, true);
    Pump(window);
    for (int i = 1; i <= 100; ++i) {
      InjectMouseMove(at(100 + (i % 2 == 0 ? i : -i) / 4, 100 + i / 8));
      Pump(window);
    }
    InjectMouseButton(MouseButton::kLeft, false);
    Pump(window);
  }
  if (!viewer.Painted() || Molecule.atoms[0].x == before) state.SkipWithError("the drag did not turn the molecule");
}
BENCHMARK(Drag100Moves)->Unit(benchmark::kMillisecond);

}  // namespace
