// The "ListBox" control: single or multiple selection, sorted or in insertion order, tab stops, a vertical
// scroll bar shown when needed, LBN_ notifications for what the user does (never for what a program sets).
// A combo box uses one as its list, as a child (simple combo) or a popup (drop-down).
#pragma once

#include <vector>

#include "platform/controls/control_base.h"
#include "platform/controls/list_model.h"
#include "platform/controls/window_scroll_bar.h"

class ListBoxControl : public ControlBase, private ScrollTarget {
 public:
  ListBoxControl(HWND window, const CREATESTRUCT& create);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The object of a "ListBox" window, or null.
  static ListBoxControl* From(HWND window);

  ListModel& model() { return model_; }
  const ListModel& model() const { return model_; }
  int ItemHeight() const { return metrics_.LineHeight(); }
  // The item under a client point, or -1 (below the last item, say).
  int ItemAt(POINT point) const;
  int TopIndex() const { return top_; }
  // Selects an item as the user does: scrolled into view, LBN_SELCHANGE when the selection changed. False when
  // the control died meanwhile.
  bool SelectByUser(int index);
  // A user's click on an item: selects it, or toggles it in a multiple-selection list (always noticed).
  bool ClickItemByUser(int index);
  void ScrollIntoView(int index);
  // Runs what a click or key that changed the list does now: scroll bar, repaint.
  void ContentChanged();
  // The drop-down list of a combo box: its items light up under the pointer.
  void set_tracks_pointer(bool tracks) { tracks_pointer_ = tracks; }
  void PointerAt(POINT screen_point);
  // A press on the list's scroll bar at a screen point: tracked until released.
  void PressScrollBar(POINT screen_point) { vbar_.Press(screen_point, *this); }
  bool OnScrollBar(POINT screen_point) const;

 private:
  bool notifies() const;
  int VisibleRows() const;
  RECT ItemRect(int index) const;
  void SetTop(int top);
  void UpdateScrollBar();
  void FontChanged() override;
  // Without LBS_NOINTEGRALHEIGHT the height asked for at creation shrinks to whole item rows (at least one).
  void FitWholeRows();
  void Invalidate();

  void Paint(HDC dc) override;
  void PaintItem(HDC dc, int index, const RECT& rect);
  std::vector<int> TabStopsInPixels() const;

  void OnMouseDown(POINT point, bool double_click);
  void OnMouseMove(POINT point);
  void OnMouseUp();
  void OnKeyDown(UINT key);
  void OnChar(unsigned char character);
  void MoveCaret(int index);

  LRESULT HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT AddedAt(int index);

  ScrollGeometry Layout() override { return vbar_.Layout(); }
  void Scroll(UINT code, int position) override;

  ListModel model_;
  TextMetrics metrics_;
  WindowScrollBar vbar_;
  bool wants_scroll_bar_ = false;
  bool redraw_ = true;
  bool focused_ = false;
  bool tracks_pointer_ = false;
  int created_client_height_ = 0;
  int top_ = 0;
  int caret_ = 0;  // the item with the focus rectangle
  std::vector<int> tab_stops_;  // dialog units; empty: every 32
  // A press being followed: the selection when it began, and whether it was a double click.
  bool pressing_ = false;
  int selection_at_press_ = -1;
  bool double_click_ = false;
};

LRESULT ListBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
