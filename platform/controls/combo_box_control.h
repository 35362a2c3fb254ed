// The "ComboBox" control: a field (an edit part for CBS_SIMPLE and CBS_DROPDOWN, the chosen item drawn for
// CBS_DROPDOWNLIST) and a list, shown below a simple combo and otherwise dropped down as a popup that never
// takes activation or focus, with its own message loop while it is open. CBN_ notifications to the parent.
#pragma once

#include <functional>
#include <string>

#include "platform/controls/control_base.h"

class ListBoxControl;
class ListModel;

class ComboBoxControl : public ControlBase {
 public:
  ComboBoxControl(HWND window, const CREATESTRUCT& create);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  static ComboBoxControl* From(HWND window);
  HWND edit() const { return edit_; }
  HWND list() const { return list_; }
  bool dropped() const { return dropped_; }
  // Chooses an item as the user does (CBN_SELCHANGE when the selection changed, then the field shows it).
  bool ChooseByUser(int index);
  // What a click choosing an item does without the list's loop: the focus, CBN_DROPDOWN (whose handler may
  // refill the list), then the choice of the item `which` finds. False when it finds none.
  bool PickByUser(const std::function<int(const ListModel&)>& which);

 private:
  DWORD kind() const { return style() & CBS_TYPEMASK; }
  bool editable() const { return kind() != CBS_DROPDOWNLIST; }
  ListBoxControl& List() const;
  int FieldHeight() const;
  RECT ButtonRect() const;
  RECT TextRect() const;
  void Arrange();
  void CreateParts(const CREATESTRUCT& create);
  void FontChanged() override;

  // Puts the item's text (or nothing) into the field without CBN_EDITCHANGE.
  void ShowSelection();
  void SetEditText(const std::string& text);
  bool FocusInside() const;
  void FocusChanged(bool gained);

  // The drop-down list and its loop.
  void DropDown();
  void CloseUp(bool choose);
  void PlaceList();
  // A message while the list is open: true when the loop took it.
  bool TrackMessage(const MSG& msg);
  // Keys of a closed combo (the field or the edit part): true when taken.
  bool OnKey(UINT key, bool alt);
  bool OnDroppedKey(UINT key);

  void Paint(HDC dc) override;
  LRESULT HandleComboMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnChildCommand(WPARAM wParam, LPARAM lParam);

  HWND edit_ = nullptr;
  HWND list_ = nullptr;
  int created_height_ = 0;  // the window's height at creation: field and drop-down list together
  int field_height_ = 20;
  bool dropped_ = false;
  bool close_requested_ = false;
  bool chosen_ = false;
  int selection_at_drop_ = -1;
  bool has_focus_ = false;
  bool setting_edit_ = false;
};

LRESULT ComboBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
