#include "bench/molview/viewer_fixture.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "bench/support/shipped_data_home.h"
#include "platform/gdi/drawing.h"

namespace {

const ShippedDataHome& Home() {
  static const ShippedDataHome home("molview");
  return home;
}

}  // namespace

const std::filesystem::path& ViewerHome() { return Home().path(); }

bool PrepareViewerData() {
  static const bool prepared = [] {
    if (!Home().ready()) return false;
    std::ofstream file(ViewerHome() / "big.pdb", std::ios::binary);
    file << "COMPND    GENERATED CHAIN\n";
    const char* names[] = {" N  ", " CA ", " C  ", " O  ", " SG "};
    char line[100];
    for (int i = 0; i < 6000; ++i) {
      const double t = i * 0.3;
      std::snprintf(line, sizeof line, "ATOM  %5d %-4s ALA A%4d    %8.3f%8.3f%8.3f  1.00  0.00           %c\n", i + 1,
                    names[i % 5], i / 5 + 1, 20 * std::cos(t) + (i % 7), 20 * std::sin(t), i * 0.01, names[i % 5][1]);
      file << line;
    }
    std::ofstream point(ViewerHome() / "point.pdb", std::ios::binary);
    for (int i = 0; i <= 1000; ++i) {
      std::snprintf(line, sizeof line, "ATOM  %5d  C   MOL A   1    %8.3f%8.3f%8.3f\n", i + 1, i == 1000 ? 0.001 : 0.0,
                    0.0, 0.0);
      point << line;
    }
    return file && point;
  }();
  return prepared;
}

std::string BigViewerFile() { return (ViewerHome() / "big.pdb").string(); }

std::string PointViewerFile() { return (ViewerHome() / "point.pdb").string(); }

OpenViewer::OpenViewer() {
  viewer_.Create("MOLVIEW", nullptr);
  ShowWindow(viewer_.m_hWnd, SW_SHOW);
  SetActiveWindow(viewer_.m_hWnd);
  ReadPdbFile(BigViewerFile(), "VIEWER", ViewerElementTable.elements, Molecule);
  Molecule.captionPending = false;  // no too-many-atoms box in a benchmark
  UpdateWindow(viewer_.m_hWnd);
}

OpenViewer::~OpenViewer() { viewer_.DestroyWindow(); }

POINT OpenViewer::Centre() const {
  return {200 + static_cast<int>(Molecule.atoms[0].x * Molecule.viewScale),
          200 + static_cast<int>(Molecule.atoms[0].y * Molecule.viewScale)};
}

POINT OpenViewer::CentreInWindow() const {
  POINT point = Centre();
  ClientToScreen(viewer_.m_hWnd, &point);
  RECT frame;
  GetWindowRect(viewer_.m_hWnd, &frame);
  return {point.x - frame.left, point.y - frame.top};
}

bool OpenViewer::Painted() const {
  HDC dc = GetDC(viewer_.m_hWnd);
  const POINT centre = Centre();
  const COLORREF pixel = GetPixel(dc, centre.x, centre.y);
  ReleaseDC(viewer_.m_hWnd, dc);
  return IsWindowVisible(viewer_.m_hWnd) && pixel != RGB(255, 255, 255);
}
