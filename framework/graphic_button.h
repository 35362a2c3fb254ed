// Picture controls made of owner-drawn buttons: a single picture over the whole button, a backdrop that hides
// its button and is painted by the parent into the button's place, or a 3-D push button with a picture face.
// Pictures are bitmap resources, loaded at every drawing.
#pragma once

#include <string>

#include "platform/afx/button_wnd.h"

enum PictureMode : int {
  kNoPicture = 0,
  kSinglePicture = 1,
  kBackdropPicture = 2,
  kPictureButton = 3,
};

class CSimGraphicButton : public CButton {
 public:
  CSimGraphicButton() = default;
  ~CSimGraphicButton() override;

  // The draw mode is a BitmapDrawMode: how the bitmap fits its rectangle.
  void SetPicture(const char* bitmap_name, int draw_mode);
  void SetBackdropPicture(const char* bitmap_name, int draw_mode);
  void SetButtonPictures(const char* face_bitmap_name, int draw_mode);
  void FreePictures();

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  // A backdrop answers its parent's paint notice (lParam: the parent's PAINTSTRUCT*): it hides its own window
  // once and paints its picture into the parent. 1 when it did; 0 for everything else.
  LRESULT OnPrivateMessage(WPARAM code, LPARAM data);

  PictureMode picture_mode() const { return picture_mode_; }

 private:
  void SetPictures(PictureMode mode, std::string* slot, const char* bitmap_name, int draw_mode);

  std::string picture_name_;
  std::string face_picture_name_;
  int draw_mode_ = 0;
  bool hidden_ = false;
  PictureMode picture_mode_ = kNoPicture;

  DECLARE_MESSAGE_MAP()
};

class CUserGraphicButton : public CSimGraphicButton {};
