// The molecule viewer's costs, headless (painting into the window's surface, no display): reading a PDB file of
// 6,000 atoms, one frame of the kept atoms painted into the visible viewer, a drag of 100 mouse moves each
// redrawn, and a molecule of almost no extent opened and painted. molview_x11_bench.cpp times the frame on an
// X server.
#include <benchmark/benchmark.h>

#include "bench/molview/viewer_fixture.h"
#include "platform/controls/button.h"
#include "platform/core/input.h"
#include "platform/dialogs/file_dialog.h"

namespace {

void ReadPdb6000Atoms(benchmark::State& state) {
  if (!PrepareViewerData()) return state.SkipWithError("no shipped data");
  ViewerParams params = LoadViewerParams(ViewerHome() / "dats" / "mwpara.dat", 47);
  MoleculeData molecule;
  for (auto _ : state) {
    ReadPdbFile(BigViewerFile(), "VIEWER", params.elements, molecule);
    benchmark::DoNotOptimize(molecule.atoms.data());
  }
  if (molecule.atomRecordCount != 6000) state.SkipWithError("the file was not read whole");
}
BENCHMARK(ReadPdb6000Atoms)->Unit(benchmark::kMillisecond);

void PaintViewerFrameHeadless(benchmark::State& state) {
  if (!PrepareViewerData()) return state.SkipWithError("no shipped data");
  OpenViewer viewer;
  const RECT area = kViewerFrameArea;
  for (auto _ : state) {
    InvalidateRect(viewer.window(), &area, TRUE);
    UpdateWindow(viewer.window());
  }
  if (!viewer.Painted()) state.SkipWithError("the viewer did not paint");
  state.counters["atoms"] = static_cast<double>(Molecule.atoms.size());
}
BENCHMARK(PaintViewerFrameHeadless)->Unit(benchmark::kMillisecond);

// The viewer's costliest picture: Open pressed, the file dialog answered with the molecule of almost no extent,
// the file read and the frame of 1,001 circles, each round the whole picture, painted.
void OpenAndPaintPointMolecule(benchmark::State& state) {
  if (!PrepareViewerData()) return state.SkipWithError("no shipped data");
  OpenViewer viewer;
  const std::filesystem::path file = PointViewerFile();
  SetFileDialogAnswerer([file](const OPENFILENAME&) { return file; });
  HWND open = GetDlgItem(viewer.window(), 100);
  for (auto _ : state) {
    SendMessage(open, BM_CLICK, 0, 0);
    UpdateWindow(viewer.window());
  }
  SetFileDialogAnswerer(nullptr);
  if (Molecule.atoms.size() != 1001 || !viewer.Painted()) state.SkipWithError("the molecule was not opened");
  state.counters["scale"] = Molecule.viewScale;
}
BENCHMARK(OpenAndPaintPointMolecule)->Unit(benchmark::kMillisecond);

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
  if (!PrepareViewerData()) return state.SkipWithError("no shipped data");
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
