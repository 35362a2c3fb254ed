// Modal and modeless dialogs from template names.
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_create.h"
#include "platform/dialogs/modal_loop.h"

INT_PTR DialogBoxParam(HINSTANCE, const char* template_name, HWND parent, DLGPROC proc, LPARAM param) {
  std::optional<DialogTemplate> dialog_template = FindDialogTemplate(template_name);
  if (!dialog_template) return -1;
  DialogCreateRequest request;
  request.dialog_template = &*dialog_template;
  request.parent = parent;
  request.proc = proc;
  request.param = param;
  return RunModalDialog(request);
}

INT_PTR DialogBox(HINSTANCE instance, const char* template_name, HWND parent, DLGPROC proc) {
  return DialogBoxParam(instance, template_name, parent, proc, 0);
}

HWND CreateDialogParam(HINSTANCE, const char* template_name, HWND parent, DLGPROC proc, LPARAM param) {
  std::optional<DialogTemplate> dialog_template = FindDialogTemplate(template_name);
  if (!dialog_template) return nullptr;
  DialogCreateRequest request;
  request.dialog_template = &*dialog_template;
  request.parent = parent;
  request.proc = proc;
  request.param = param;
  return CreateDialogFromTemplate(request);
}

HWND CreateDialog(HINSTANCE instance, const char* template_name, HWND parent, DLGPROC proc) {
  return CreateDialogParam(instance, template_name, parent, proc, 0);
}
