// What the viewer benchmarks share: the shipped data in a working folder of its own with a 6,000-atom PDB file
// and one of almost no extent, and the viewer open on the first.
#pragma once

#include <filesystem>
#include <string>

#include "molview/molview_dialog.h"
#include "molview/viewer_state.h"
#include "platform/core/api.h"

// The picture area a frame repaints.
inline constexpr RECT kViewerFrameArea{0, 0, 430, 428};

const std::filesystem::path& ViewerHome();
// Copies the shipped data and writes the big file (once); false without shipped data. The folder is removed
// at exit.
bool PrepareViewerData();
// A helix-like chain of 6,000 C, N, O and S atoms (about 450 KB); the viewer keeps 2,501 of them.
std::string BigViewerFile();
// 1,000 carbon atoms at one point and one 0.001 away: scaled to fit, each atom is a circle of some 106,000
// pixels round the whole picture.
std::string PointViewerFile();

// The viewer made as a modeless, visible and active window with the big file read, so that the benchmark
// thread keeps running and every frame paints the window's surface.
class OpenViewer {
 public:
  OpenViewer();
  ~OpenViewer();
  OpenViewer(const OpenViewer&) = delete;
  OpenViewer& operator=(const OpenViewer&) = delete;

  HWND window() const { return viewer_.m_hWnd; }
  // The view centre, where the chain's atoms overlap, in client and in window coordinates.
  POINT Centre() const;
  POINT CentreInWindow() const;
  // The window is visible and the centre is not the white ground.
  bool Painted() const;

 private:
  Cwm_MOLVIEWDlg viewer_{"MOLVIEW", nullptr};
};
