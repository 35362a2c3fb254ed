// Modal and modeless dialogs from template names.
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_create.h"
#include "platform/dialogs/modal_loop.h"

namespace {

// Hands `start` a request for the template `template_name`; `missing` when there is no such template.
template <typename Result, typename Start>
Result StartFromTemplate(const char* template_name, HWND parent, DLGPROC proc, LPARAM param, Result missing,
                         Start start) {
  // The template lives in this frame and the request points into it, so start must be done with it
  // before returning.
  std::optional<DialogTemplate> dialog_template = FindDialogTemplate(template_name);
  if (!dialog_template) return missing;
  DialogCreateRequest request;
  request.dialog_template = &*dialog_template;
  request.parent = parent;
  request.proc = proc;
  request.param = param;
  return start(request);
}

}  // namespace

// The instance handle is unused: templates are looked up by name alone. A missing template gives
// -1 here and null for the modeless form.
INT_PTR DialogBoxParam(HINSTANCE, const char* template_name, HWND parent, DLGPROC proc, LPARAM param) {
  return StartFromTemplate<INT_PTR>(template_name, parent, proc, param, -1, &RunModalDialog);
}

INT_PTR DialogBox(HINSTANCE instance, const char* template_name, HWND parent, DLGPROC proc) {
  return DialogBoxParam(instance, template_name, parent, proc, 0);
}

HWND CreateDialogParam(HINSTANCE, const char* template_name, HWND parent, DLGPROC proc, LPARAM param) {
  return StartFromTemplate<HWND>(template_name, parent, proc, param, nullptr, &CreateDialogFromTemplate);
}

HWND CreateDialog(HINSTANCE instance, const char* template_name, HWND parent, DLGPROC proc) {
  return CreateDialogParam(instance, template_name, parent, proc, 0);
}
