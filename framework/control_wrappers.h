// The control wrappers of the dialogs: one framework class per kind of control, each the shared wrapper body
// on its class-library control class, and the thin classes the dialogs hold. Picture buttons are
// graphic_button.h.
#pragma once

#include "framework/sim_control.h"
#include "platform/afx/button_wnd.h"
#include "platform/afx/static_wnd.h"

class CSimStatic : public CSimControl<CStatic> {};
class CSimButton : public CSimControl<CButton> {};
// The class library has no CEdit, CListBox or CComboBox yet: these wrap CWnd until it does.
class CSimEdit : public CSimControl<CWnd> {};
class CSimListBox : public CSimControl<CWnd> {};
class CSimComboBox : public CSimControl<CWnd> {};

class CUserStatic : public CSimStatic {};
class CUserEdit : public CSimEdit {};
class CUserListBox : public CSimListBox {};
class CUserComboBox : public CSimComboBox {};
class CUserButton : public CSimButton {};
