// The generated layer of the weak acid/base dialog (template "SYREBASE") and its data editor ("SYREKONST"):
// labels grey, the concentration brackets large, the column captions small.
#pragma once

#include <utility>

#include "framework/generated_dialog.h"
#include "framework/record_editor_dlg.h"
#include "framework/sim_modal_dlg.h"
#include "solution/equilibria_fonts_setup.h"

inline constexpr ControlSetup kSyrebaseControls[] = {
    {101, 111, Grey()},
    {116, 116, Grey()},
    {118, 118, Grey()},
    {128, 128, Grey()},
    {135, 135, Grey()},
    {137, 137, Grey()},
    {144, 144, Grey()},
    {156, 156, Grey()},
    {158, 159, Grey()},
    {169, 169, Grey()},
    {10194, 10195, Grey()},
    {10199, 10199, Grey()},
    {10257, 10259, Grey()},
    {10267, 10271, Grey()},
    {10277, 10277, Grey()},
    {119, 124, Grey(&kBracketFont)},
    {129, 134, Grey(&kBracketFont)},
    {140, 143, Grey(&kBracketFont)},
    {150, 155, Grey(&kBracketFont)},
    {115, 115, Grey(&kCaptionFont)},
    {117, 117, Grey(&kCaptionFont)},
    {166, 166, Grey(&kCaptionFont)},
};
inline constexpr DialogSetup kSyrebaseSetup{kSyrebaseControls};

class Cwm_SYREBASEBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_SYREBASEBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kSyrebaseSetup, name, parent) {}
};

inline constexpr ControlSetup kSyrekonstControls[] = {
    {100, 101, Grey()}, {103, 104, Grey()}, {106, 109, Grey()}, {111, 114, Grey()},
    {117, 134, Grey()}, {102, 102, Grey(&kCaptionFont)},
};
inline constexpr DialogSetup kSyrekonstSetup{kSyrekonstControls};

class Cwm_SYREKONSTBaseDlg : public CGeneratedDialog<CRecordEditorDlg> {
 public:
  Cwm_SYREKONSTBaseDlg(const RecordEditorLayout& layout, RecordListEditorConfig config, const char* name, CWnd* parent)
      : CGeneratedDialog(kSyrekonstSetup, layout, std::move(config), name, parent) {}
};
