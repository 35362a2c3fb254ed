// The class library in one include.
#pragma once

#include "platform/afx/button_wnd.h"
#include "platform/afx/cmd_target.h"
#include "platform/afx/dc.h"
#include "platform/afx/dialog.h"
#include "platform/afx/form_view.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/gdi_objects.h"
#include "platform/afx/geometry.h"
#include "platform/afx/paint_dc.h"
#include "platform/afx/static_wnd.h"
#include "platform/afx/win_app.h"
#include "platform/afx/wnd.h"
#include "platform/core/api.h"
#include "platform/dialogs/message_box.h"
#include "platform/gdi/gdi.h"
