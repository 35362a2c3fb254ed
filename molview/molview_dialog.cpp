#include "molview/molview_dialog.h"

#include "base/cp1252_literal.h"
#include "base/paths.h"
#include "base/shown_path.h"
#include "chemcore/language.h"
#include "framework/dialog_fields.h"
#include "molview/molecule_drawing.h"
#include "molview/molecule_view_logic.h"
#include "molview/run_functions.h"
#include "molview/viewer_state.h"
#include "platform/afx/file_dialog.h"
#include "platform/afx/paint_dc.h"
#include "platform/core/api.h"
#include "platform/core/cursor.h"
#include "platform/dialogs/message_box.h"
#include "settings/settings.h"

namespace {

constexpr ControlFont kFixedsys11{"Fixedsys", -11};
constexpr ControlSetup kMolviewControls[] = {
    {100, 100, Picture(ControlPicture::kButtonFace, "TBOPEN")},
    {101, 101, Grey()},
    {102, 102, FontOnly(&kFixedsys11)},
    {105, 108, Grey()},
    {111, 113, Grey()},
};
constexpr DialogSetup kMolviewSetup{kMolviewControls, WHITE_BRUSH};

constexpr int kOpenButton = 100;
constexpr int kTextPane = 102;
constexpr int kRotateAsPointBox = 111;
constexpr int kStatisticsRadio = 112;
constexpr int kFileInfoRadio = 113;
constexpr RECT kViewArea{0, 0, kViewAreaRight, kViewAreaBottom};

constexpr const char* kNorwegianCaption = "3-D MOLEKYLFRAMVISER";
constexpr const char* kEnglishCaption = "MOLECULAR 3-D VIEWER";
constexpr const char* kPdbFilter = "PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|";

constexpr EnglishText kEnglishTexts[] = {
    {IDCANCEL, "Close"},
    {105, "Size"},
    {106, "File info"},
    {107, "Molecule"},
    {108, "Atom"},
    {112, "Statistics"},
    {kFileInfoRadio, "File info"},
};

const char* TooManyAtomsText() {
  return LanguageCode == kLanguageNorwegian
             ? "Molekylet vil bli framvist ufullstendig p.g.a. at den\n\nøvre grensen for antall atomer har blitt "
               "overskredet !"_cp
             : "To many atoms in molecule.\n\nMany of the atoms in the molecule will not be viewed!";
}

}  // namespace

Cwm_MOLVIEWBaseDlg::Cwm_MOLVIEWBaseDlg(const char* name, CWnd* parent)
    : CGeneratedDialog(kMolviewSetup, name, parent) {}

BEGIN_MESSAGE_MAP(Cwm_MOLVIEWDlg, Cwm_MOLVIEWBaseDlg)
  ON_WM_PAINT()
  ON_WM_ACTIVATE()
  ON_WM_LBUTTONDOWN()
  // A press soon after another at the same place comes as a double click: it starts a drag all the same.
  AFX_ENTRY(WM_LBUTTONDBLCLK, AfxCallMouse, OnLButtonDown)
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_BN_CLICKED(kOpenButton, OpenPdbFile)
  ON_BN_CLICKED(103, ZoomIn)
  ON_BN_CLICKED(104, ZoomOut)
  ON_BN_CLICKED(109, EnlargeAtoms)
  ON_BN_CLICKED(110, ShrinkAtoms)
  ON_BN_CLICKED(kRotateAsPointBox, ToggleRotateAsPoint)
  ON_BN_CLICKED(kStatisticsRadio, ShowStatistics)
  ON_BN_CLICKED(kFileInfoRadio, ShowFileInfo)
END_MESSAGE_MAP()

int Cwm_MOLVIEWDlg::InitUserDialog() {
  LoadMolViewParams();
  return 1;
}

void Cwm_MOLVIEWDlg::LoadMolViewParams() {
  Molecule = MoleculeData{};
  const std::filesystem::path file = MapDataPath("dats\\mwpara.dat");
  int error = 0;
  ViewerElementTable = LoadViewerParams(file, LanguageCode, &error);
  Molecule.pdbFolder = ViewerElementTable.pdbFolder;
  // Any language code but Norwegian shows the viewer in English.
  const bool norwegian = LanguageCode == kLanguageNorwegian;
  ShowTrebinMessage(*this, NoViewerElementsMessage(ViewerElementTable, file.generic_string(), error, norwegian));
  SetWindowText(norwegian ? kNorwegianCaption : kEnglishCaption);
  if (!norwegian)
    for (const EnglishText& english : kEnglishTexts) SetDlgItemText(english.id, english.text);
  if (MolViewRotateAsPoint == 1) CheckDlgButton(kRotateAsPointBox, BST_CHECKED);
  CheckDlgButton(MolViewInfoMode == 0 ? kStatisticsRadio : kFileInfoRadio, BST_CHECKED);
}

void Cwm_MOLVIEWDlg::OpenPdbFile() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                     kPdbFilter, this);
  dialog.m_ofn.lpstrInitialDir = Molecule.pdbFolder.c_str();
  if (dialog.DoModal() != IDOK) return;
  const std::string path = dialog.GetPathName();
  const bool norwegian = LanguageCode == kLanguageNorwegian;
  if (ReadPdbFile(path, norwegian ? kNorwegianCaption : kEnglishCaption, ViewerElementTable.elements, Molecule) ==
      PdbFileRead::kTooLarge) {
    const std::string text = PdbFileTooLargeMessage(ShownFileSystemPath(path), LanguageCode);
    ::MessageBox(m_hWnd, text.c_str(), "TREBIN", MB_OK);
    return;
  }
  ShowMoleculeTexts();
}

// The pane takes the chosen text and the drawing area is redrawn; the paint then takes the caption over.
void Cwm_MOLVIEWDlg::ShowMoleculeTexts() {
  if (!Molecule.captionPending) return;
  ShowPaneText();
  InvalidateRect(&kViewArea, TRUE);
}

void Cwm_MOLVIEWDlg::ShowPaneText() {
  SetDlgItemText(kTextPane, (MolViewInfoMode == 0 ? Molecule.statisticsText : Molecule.infoText).c_str());
}

void Cwm_MOLVIEWDlg::OnPaint() {
  bool warn = false;
  if (Molecule.captionPending) {
    SetWindowText(Molecule.caption.c_str());
    Molecule.captionPending = false;
    warn = Molecule.atomRecordCount > static_cast<int>(Molecule.atoms.size());
  }
  {
    CPaintDC dc(this);
    if (!skipNextRotation_ && viewerActive_) RotateMolecule(Molecule);
    skipNextRotation_ = false;
    const bool asPoints = MolViewRotateAsPoint == 1 && dragging_;
    DrawMoleculeCircles(dc, MoleculeCircles(Molecule, ViewerElementTable.elements, AtomSizeFactor, asPoints));
  }
  // Once per file, after the paint: a box raised inside it would be repainted over and over.
  if (warn) {
    HWND owner = m_hWnd;
    PostUiTask([owner] { MessageBox(owner, TooManyAtomsText(), "TREBIN", MB_OK); });
  }
}

void Cwm_MOLVIEWDlg::OnActivate(UINT state, CWnd*, BOOL) { viewerActive_ = state != WA_INACTIVE; }

void Cwm_MOLVIEWDlg::OnLButtonDown(UINT, CPoint point) {
  if (!viewerActive_) return;
  dragging_ = true;
  lastPoint_ = downPoint_ = point;
}

void Cwm_MOLVIEWDlg::OnMouseMove(UINT, CPoint point) {
  const bool buttonDown = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
  if (!buttonDown || point == lastPoint_ || !viewerActive_ || !dragging_) return;
  Molecule.rotationY = kRadiansPerPixel * static_cast<float>(lastPoint_.x - point.x);
  Molecule.rotationX = kRadiansPerPixel * static_cast<float>(lastPoint_.y - point.y);
  lastPoint_ = point;
  if (point.x >= kViewAreaRight) dragging_ = false;
  InvalidateRect(&kViewArea, TRUE);
}

void Cwm_MOLVIEWDlg::OnLButtonUp(UINT, CPoint point) {
  if (MolViewRotateAsPoint != 1 || !viewerActive_ || point == downPoint_) return;
  dragging_ = false;
  InvalidateRect(&kViewArea, TRUE);
}

void Cwm_MOLVIEWDlg::RedrawMolecule() {
  skipNextRotation_ = true;
  InvalidateRect(&kViewArea, TRUE);
}

void Cwm_MOLVIEWDlg::ZoomIn() {
  Molecule.viewScale = ZoomedIn(Molecule.viewScale, Molecule.baseViewScale);
  RedrawMolecule();
}

void Cwm_MOLVIEWDlg::ZoomOut() {
  Molecule.viewScale = ZoomedOut(Molecule.viewScale, Molecule.baseViewScale);
  RedrawMolecule();
}

void Cwm_MOLVIEWDlg::EnlargeAtoms() {
  AtomSizeFactor = LargerAtoms(AtomSizeFactor);
  RedrawMolecule();
}

void Cwm_MOLVIEWDlg::ShrinkAtoms() {
  AtomSizeFactor = SmallerAtoms(AtomSizeFactor);
  RedrawMolecule();
}

void Cwm_MOLVIEWDlg::ToggleRotateAsPoint() { MolViewRotateAsPoint = MolViewRotateAsPoint == 1 ? 0 : 1; }

void Cwm_MOLVIEWDlg::ShowStatistics() {
  MolViewInfoMode = 0;
  ShowPaneText();
}

void Cwm_MOLVIEWDlg::ShowFileInfo() {
  MolViewInfoMode = 1;
  ShowPaneText();
}

int RunMolViewDialog(CWnd* parent) { return RunModalDialog<Cwm_MOLVIEWDlg>("MOLVIEW", parent); }
