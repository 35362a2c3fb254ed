// The generated layer of the solubility-product dialog (template "SOLUPROD") and its data editor ("SOLUDATA"):
// labels grey, the concentration brackets large, the column captions small.
#pragma once

#include <utility>

#include "framework/generated_dialog.h"
#include "framework/record_editor_dlg.h"
#include "framework/sim_modal_dlg.h"
#include "solution/equilibria_fonts_setup.h"

inline constexpr ControlSetup kSoluprodControls[] = {
    {108, 108, Grey()},
    {111, 117, Grey()},
    {119, 119, Grey()},
    {122, 123, Grey()},
    {125, 126, Grey()},
    {131, 131, Grey()},
    {134, 136, Grey()},
    {141, 142, Grey()},
    {144, 144, Grey()},
    {149, 150, Grey()},
    {158, 159, Grey()},
    {10194, 10195, Grey()},
    {10199, 10199, Grey()},
    {10204, 10205, Grey()},
    {10221, 10226, Grey()},
    {10231, 10232, Grey()},
    {10236, 10237, Grey()},
    {10242, 10243, Grey()},
    {10272, 10276, Grey()},
    {127, 130, Grey(&kBracketFont)},
    {137, 140, Grey(&kBracketFont)},
    {145, 148, Grey(&kBracketFont)},
    {154, 157, Grey(&kBracketFont)},
    {109, 110, Grey(&kCaptionFont)},
    {118, 118, Grey(&kCaptionFont)},
};
inline constexpr DialogSetup kSoluprodSetup{kSoluprodControls};

class Cwm_SOLUPRODBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_SOLUPRODBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kSoluprodSetup, name, parent) {}
};

inline constexpr ControlSetup kSoludataControls[] = {
    {100, 101, Grey()}, {105, 110, Grey()}, {112, 114, Grey()}, {117, 117, Grey()},
    {119, 120, Grey()}, {102, 104, Grey(&kCaptionFont)}, {115, 116, Grey(&kCaptionFont)},
};
inline constexpr DialogSetup kSoludataSetup{kSoludataControls};

class Cwm_SOLUPROClicked100BaseDlg : public CGeneratedDialog<CRecordEditorDlg> {
 public:
  Cwm_SOLUPROClicked100BaseDlg(const RecordEditorLayout& layout, RecordListEditorConfig config, const char* name,
                               CWnd* parent)
      : CGeneratedDialog(kSoludataSetup, layout, std::move(config), name, parent) {}
};
