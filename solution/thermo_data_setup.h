// The generated layer of the thermochemical data editor (template "TERMODATA").
#pragma once

#include <utility>

#include "framework/generated_dialog.h"
#include "framework/record_editor_dlg.h"

inline constexpr ControlSetup kTermodataControls[] = {
    {109, 121, Grey()},
    {125, 133, Grey()},
    {10165, 10171, White()},
    {107, 108, Picture(ControlPicture::kCentred, "DELTA")},
};
inline constexpr DialogSetup kTermodataSetup{kTermodataControls};

class Cwm_TERMODATABaseDlg : public CGeneratedDialog<CRecordEditorDlg> {
 public:
  Cwm_TERMODATABaseDlg(const RecordEditorLayout& layout, RecordListEditorConfig config, const char* name, CWnd* parent)
      : CGeneratedDialog(kTermodataSetup, layout, std::move(config), name, parent) {}
};
