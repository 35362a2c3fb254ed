// The generated layer of the named-formula editor (template "MOLCLC2").
#pragma once

#include <utility>

#include "framework/generated_dialog.h"
#include "framework/record_editor_dlg.h"

// Controls 109 to 112 get the grey setup, and they are the only range this editor lists.
inline constexpr ControlSetup kMolclc2Controls[] = {{109, 112, Grey()}};
inline constexpr DialogSetup kMolclc2Setup{kMolclc2Controls};

class Cwm_MOLCLC2BaseDlg : public CGeneratedDialog<CRecordEditorDlg> {
 public:
  // The layout and list-editor config come from the derived editor; the config is moved into the
  // generated record editor base.
  Cwm_MOLCLC2BaseDlg(const RecordEditorLayout& layout, RecordListEditorConfig config, const char* name, CWnd* parent)
      : CGeneratedDialog(kMolclc2Setup, layout, std::move(config), name, parent) {}
};
