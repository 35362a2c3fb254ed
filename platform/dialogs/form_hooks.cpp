#include "platform/dialogs/form_hooks.h"

#include "platform/afx/form_view.h"
#include "platform/dialogs/dialog_create.h"

HWND CreateFormFromTemplate(const char* template_name, HWND parent, DWORD style, UINT id, SIZE* client_size) {
  std::optional<DialogTemplate> dialog_template = FindDialogTemplate(template_name);
  if (!dialog_template || !parent) return nullptr;
  DialogCreateRequest request;
  request.dialog_template = &*dialog_template;
  request.parent = parent;
  request.child = true;
  request.child_style = style | WS_CHILD;
  request.child_id = id;
  HWND form = CreateDialogFromTemplate(request);
  if (form && client_size) {
    RECT client;
    GetClientRect(form, &client);
    *client_size = {client.right, client.bottom};
  }
  return form;
}

void InstallFormViewHooks() {
  SetFormViewHooks({&CreateFormFromTemplate, &IsDialogMessage});
}
