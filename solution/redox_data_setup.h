// The generated layer of the redox data editor (template "REDOXDAT").
#pragma once

#include <utility>

#include "framework/generated_dialog.h"
#include "framework/record_editor_dlg.h"

// There are two id pairs, both greyed; no picture is set in this dialog.
inline constexpr ControlSetup kRedoxdatControls[] = {{108, 111, Grey()}, {114, 120, Grey()}};
inline constexpr DialogSetup kRedoxdatSetup{kRedoxdatControls};

class Cwm_REDOXDATBaseDlg : public CGeneratedDialog<CRecordEditorDlg> {
 public:
  // The REDOXDAT setup goes to the generated layer, while the layout and the moved config go on to
  // the record editor base.
  Cwm_REDOXDATBaseDlg(const RecordEditorLayout& layout, RecordListEditorConfig config, const char* name, CWnd* parent)
      : CGeneratedDialog(kRedoxdatSetup, layout, std::move(config), name, parent) {}
};
