// The IR band, MS fragment and NMR shift editors of the spectroscopy reference files, each on the file of the
// current language.
#pragma once

#include "reference/spectrum_reference_editor_dialog.h"

class Cwm_MASSIRDATDlg : public CReferenceEditorDlg {
 public:
  Cwm_MASSIRDATDlg(const char* name, CWnd* parent);

 protected:
  // The eight wavenumber pairs; reversed pairs are put in order in their fields.
  std::string CheckFields() override;
  std::string TextTooLong() const override;
  const char* EnglishCaption() const override { return "SPECTROSCOPY - IR DATA"; }
};

class Cwm_MASSMSDATDlg : public CReferenceEditorDlg {
 public:
  Cwm_MASSMSDATDlg(const char* name, CWnd* parent);

 protected:
  // The isotope formula must parse; its mass goes to the calculated-mass field.
  std::string CheckFields() override;
  std::string TextTooLong() const override;
  const char* EnglishCaption() const override { return "SPECTROSCOPY - MS DATA"; }
};

class Cwm_MASSNMRDlg : public CReferenceEditorDlg {
 public:
  Cwm_MASSNMRDlg(const char* name, CWnd* parent);
  int InitUserDialog() override;

 protected:
  std::string CheckFields() override;
  std::string TextTooLong() const override;
  const char* EnglishCaption() const override;
};
