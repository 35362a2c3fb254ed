// The dialog framework in one include: what every tool's dialogs are built on.
#pragma once

#include "framework/bitmap_drawing.h"
#include "framework/click_dialog_button.h"
#include "framework/control_setup.h"
#include "framework/control_wrappers.h"
#include "framework/dialog_life.h"
#include "framework/draw_3d.h"
#include "framework/generated_dialog.h"
#include "framework/graphic_button.h"
#include "framework/private_message.h"
#include "framework/resource_message.h"
#include "framework/sim_client_dlg.h"
#include "framework/sim_modal_dlg.h"
#include "framework/sim_modeless_dlg.h"
#include "platform/afx/afxwin.h"
#include "platform/afx/dialog.h"
#include "platform/dialogs/message_box.h"
