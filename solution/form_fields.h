// A dialog's fields bound to the members of a plain form: the dialog reads its fields into the form, lets the
// logic change the form and writes back only the fields whose text changed, so an input the logic leaves alone
// keeps its text as typed.
#pragma once

#include <span>
#include <string>

#include "framework/dialog_fields.h"

template <typename Form>
struct FormField {
  int id;
  std::string& (*text)(Form&);
  bool cleaned;  // read through the form's cleaning (a cut, blanks removed); else read as it stands
};

template <typename Form>
Form ReadForm(const CWnd& dialog, std::span<const FormField<Form>> fields,
              std::string (*clean)(const std::string&)) {
  Form form;
  for (const FormField<Form>& field : fields) {
    const std::string text = FieldText(dialog, field.id);
    field.text(form) = field.cleaned ? clean(text) : text;
  }
  return form;
}

template <typename Form>
void WriteChangedFields(const CWnd& dialog, std::span<const FormField<Form>> fields, Form before,
                        Form after) {
  for (const FormField<Form>& field : fields)
    if (field.text(after) != field.text(before)) SetFieldText(dialog, field.id, field.text(after));
}
