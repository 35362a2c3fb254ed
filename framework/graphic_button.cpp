#include "framework/graphic_button.h"

#include "framework/bitmap_drawing.h"
#include "framework/draw_3d.h"
#include "framework/private_message.h"

BEGIN_MESSAGE_MAP(CSimGraphicButton, CButton)
  ON_REGISTERED_MESSAGE(PrivateMessageId, OnPrivateMessage)
END_MESSAGE_MAP()

CSimGraphicButton::~CSimGraphicButton() { FreePictures(); }

void CSimGraphicButton::SetPicture(const char* bitmap_name, int draw_mode) {
  SetPictures(kSinglePicture, &picture_name_, bitmap_name, draw_mode);
}

void CSimGraphicButton::SetBackdropPicture(const char* bitmap_name, int draw_mode) {
  SetPictures(kBackdropPicture, &picture_name_, bitmap_name, draw_mode);
}

void CSimGraphicButton::SetButtonPictures(const char* face_bitmap_name, int draw_mode) {
  SetPictures(kPictureButton, &face_picture_name_, face_bitmap_name, draw_mode);
}

void CSimGraphicButton::FreePictures() {
  picture_name_.clear();
  face_picture_name_.clear();
}

void CSimGraphicButton::SetPictures(PictureMode mode, std::string* slot, const char* bitmap_name, int draw_mode) {
  FreePictures();
  if (bitmap_name) *slot = bitmap_name;
  draw_mode_ = draw_mode;
  picture_mode_ = mode;
}

void CSimGraphicButton::DrawItem(LPDRAWITEMSTRUCT item) {
  switch (picture_mode_) {
    case kSinglePicture:
      // Selection and focus changes draw nothing: the picture shows no pressed state.
      if (item->itemAction == ODA_DRAWENTIRE) DrawBitmapItem(item, picture_name_, draw_mode_);
      break;
    case kPictureButton:
      Draw3dButton(item, face_picture_name_, draw_mode_);
      break;
    case kNoPicture:
    case kBackdropPicture:
      break;
  }
}

LRESULT CSimGraphicButton::OnPrivateMessage(WPARAM code, LPARAM data) {
  if (picture_mode_ != kBackdropPicture || code != kPaintNotice) return 0;
  if (!hidden_) {
    ShowWindow(SW_HIDE);
    hidden_ = true;
  }
  DrawBitmapAtControl(::GetParent(m_hWnd), reinterpret_cast<const PAINTSTRUCT*>(data), picture_name_,
                      GetDlgCtrlID(), draw_mode_);
  return 1;
}
