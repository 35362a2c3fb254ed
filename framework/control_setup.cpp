#include "framework/control_setup.h"

#include "base/cp1252.h"
#include "framework/bitmap_drawing.h"
#include "framework/control_wrappers.h"
#include "framework/graphic_button.h"
#include "framework/repick_list_box.h"

namespace {

struct ColorValues {
  bool text_on;
  COLORREF text;
  COLORREF background;
};

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

ColorValues ValuesOf(ControlColors colors) {
  switch (colors) {
    case ControlColors::kWhite: return {false, kBlack, kWhite};
    case ControlColors::kBlackOnBlack: return {true, kBlack, kBlack};
    case ControlColors::kBlueOnGrey: return {true, RGB(0, 0, 255), kGrey};
    case ControlColors::kRedOnGrey: return {true, RGB(255, 0, 0), kGrey};
    case ControlColors::kBlackOnGrey: return {true, kBlack, kGrey};
    case ControlColors::kDefault:
    case ControlColors::kGrey: break;
  }
  return {false, kBlack, kGrey};
}

template <typename Wrapper>
void ApplyLook(Wrapper& wrapper, const ControlLook& look) {
  if (const ControlFont* font = look.font) {
    wrapper.SetControlFont(font->height, 0, 0, 0, font->weight, font->italic, font->underline, 0, ANSI_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, font->face);
  }
  if (look.colors == ControlColors::kDefault) return;
  const ColorValues values = ValuesOf(look.colors);
  wrapper.SetColors(values.text_on, values.text, TRUE, values.background, TRANSPARENT);
  wrapper.SetBackgroundBrush(values.background);
}

void ApplyPicture(CSimGraphicButton& button, const ControlLook& look) {
  switch (look.picture) {
    case ControlPicture::kStretched: button.SetPicture(look.bitmap, kDrawStretched); break;
    case ControlPicture::kCentred: button.SetPicture(look.bitmap, kDrawCentred); break;
    case ControlPicture::kButtonFace: button.SetButtonPictures(look.bitmap, kDrawStretched); break;
    case ControlPicture::kBackdrop: button.SetBackdropPicture(look.bitmap, kDrawStretched); break;
    case ControlPicture::kNone: break;
  }
}

template <typename Wrapper>
std::unique_ptr<CWnd> AttachWrapper(CWnd& dialog, int id, const ControlLook& look) {
  auto wrapper = std::make_unique<Wrapper>();
  if (!wrapper->SubclassDlgItem(static_cast<UINT>(id), &dialog)) return nullptr;
  if constexpr (std::is_same_v<Wrapper, CUserGraphicButton>) {
    ApplyPicture(*wrapper, look);
  } else {
    ApplyLook(*wrapper, look);
  }
  return wrapper;
}

// The wrapper class follows the control's window class.
std::unique_ptr<CWnd> AttachTo(CWnd& dialog, HWND control, int id, const ControlLook& look) {
  if (look.picture != ControlPicture::kNone) return AttachWrapper<CUserGraphicButton>(dialog, id, look);
  const std::string window_class = GetClassNameOf(control);
  if (EqualsIgnoreCase1252(window_class, "Static")) return AttachWrapper<CUserStatic>(dialog, id, look);
  if (EqualsIgnoreCase1252(window_class, "Edit")) return AttachWrapper<CUserEdit>(dialog, id, look);
  if (EqualsIgnoreCase1252(window_class, "ListBox")) {
    if (look.repicks) return AttachWrapper<RepickListBox>(dialog, id, look);
    return AttachWrapper<CUserListBox>(dialog, id, look);
  }
  if (EqualsIgnoreCase1252(window_class, "ComboBox")) return AttachWrapper<CUserComboBox>(dialog, id, look);
  if (EqualsIgnoreCase1252(window_class, "Button")) return AttachWrapper<CUserButton>(dialog, id, look);
  return nullptr;
}

}  // namespace

void AttachedControls::Attach(CWnd& dialog, std::span<const ControlSetup> controls) {
  for (const ControlSetup& setup : controls) {
    for (int id = setup.first_id; id <= setup.last_id; ++id) {
      HWND control = ::GetDlgItem(dialog.m_hWnd, id);
      if (!control || CWnd::FromHandlePermanent(control)) continue;
      if (auto wrapper = AttachTo(dialog, control, id, setup.look)) wrappers_.push_back(std::move(wrapper));
    }
  }
}
