// The molecular calculator, its named-formula editor and the formula information window through the driver.
#include "calculators/formula_info_window.h"
#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "tests/support/dialog_fixture.h"

namespace {

constexpr int kFormula = 10000, kResult = 10001, kTable = 10114, kNames = 10120, kCalculate = 100;
constexpr int kOpenEditor = 10312;
constexpr int kName = 10167, kEditorFormula = 10165, kBefore = 10173, kAfter = 10174, kReplace = 10179,
              kDelete = 10144, kErase = 10176;
constexpr char kNorwegianFile[] = "dats/datfiles/atomdata/nomolclc.dat";
constexpr char kEnglishFile[] = "dats/datfiles/atomdata/enmolclc.dat";

std::string Record(const std::string& name, const std::string& formula) {
  return "\\\n\n" + name + "\n\n\n\n" + formula + "\n\n\n\n";
}

class MolecularCalculatorDialog : public ToolDialogTest {
 protected:
  void Calculate(std::string_view formula) {
    Type(kFormula, formula);
    PressEnter();
  }
  void OpenEditor() {
    HWND calculator = Dialog();
    Click(kOpenEditor);
    ASSERT_NE(Dialog(), calculator) << "the editor did not open";
  }
  void AddName(const char* name, const char* formula, int button) {
    Type(kName, name);
    Type(kEditorFormula, formula);
    Click(button);
  }
};

TEST_F(MolecularCalculatorDialog, CalculateShowsTheResultLineAndTheCompositionTable) {
  SetLanguage(kLanguageEnglish);
  Open(&RunMolecularCalculatorDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "MOLECULAR CALCULATOR");
  EXPECT_EQ(Text(101), "Atom" + std::string(7, ' ') + "Mol" + std::string(32, ' ') + "Mass(g)" +
                           std::string(20, ' ') + "Mass(%)");
  Calculate("H2SO4");
  EXPECT_EQ(Text(kResult), "Formula mass = 98.0795g/mol");
  EXPECT_EQ(Text(kTable),
            "H\t2\t\t2.01588\t\t2.055354\r\nO\t4\t\t63.9976\t\t65.250753\r\nS\t1\t\t32.066\t\t32.693894\r\n");
  struct Case {
    const char* formula;
    const char* result;
  };
  const Case cases[] = {
      {"2gH2SO4", "Amount(n) = 0.0203916mol"},
      {"2mH2SO4", "Mass = 196.159g"},
      {"2gS,H2SO4", "Mass = 6.11735g  Amount(n) = 0.0623714mol"},
      {"Na Cl", "Formula mass = 58.4425g/mol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Calculate(c.formula);
    EXPECT_EQ(Text(kResult), c.result);
    EXPECT_NE(Text(kTable), "");
  }
  Calculate("2gH2SO4");
  EXPECT_NE(Text(kTable).find("H\t0.0407832\t0.0411071\t2.055354\r\n"), std::string::npos) << Text(kTable);
}

TEST_F(MolecularCalculatorDialog, BadFormulasShowTheNumberedErrorAndNoTable) {
  struct Case {
    int language;
    const char* formula;
    const char* result;  // null: any error text
  };
  const Case cases[] = {
      {kLanguageEnglish, "Xx", "Error 1 :Misplaced or illegal symbol(s)/token(s) in formula  !"},
      {kLanguageNorwegian, "", "Feil 7 :Manglende formel/grunnstoff !"},
      {kLanguageNorwegian, "2gH0", nullptr},
      {kLanguageNorwegian, "1,5gH2O", nullptr},
      {kLanguageNorwegian, "1e300gH2O", nullptr},
      {kLanguageNorwegian, "H\xE6O", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    SetLanguage(c.language);
    Open(&RunMolecularCalculatorDialog);
    Calculate("H2O");
    ASSERT_NE(Text(kTable), "");
    Calculate(c.formula);
    if (c.result) {
      EXPECT_EQ(Text(kResult), c.result);
    } else {
      EXPECT_EQ(Text(kResult).rfind("Feil ", 0), 0u) << Text(kResult);
    }
    EXPECT_EQ(Text(kTable), "");
    Click(2);
  }
}

TEST_F(MolecularCalculatorDialog, ExamplesFillTheFieldAndLongInputIsCut) {
  Open(&RunMolecularCalculatorDialog);
  Click(105);
  EXPECT_EQ(Text(kFormula), "H[2]2SO4");
  EXPECT_EQ(Text(kResult), "");
  Click(kCalculate);
  EXPECT_NE(Text(kResult), "");
  Calculate("KMnO4");
  EXPECT_EQ(Text(kResult), "Formelmasse = 158.034g/mol");
  Type(kFormula, std::string(100, 'C'));
  EXPECT_EQ(Text(kFormula).size(), 78u);
}

TEST_F(MolecularCalculatorDialog, NamesAddedInTheEditorAppearInTheCalculatorWhenItClosesAndFillTheFormula) {
  Open(&RunMolecularCalculatorDialog);
  EXPECT_TRUE(ListItems(kNames).empty());
  OpenEditor();
  EXPECT_EQ(Driver().Text(Dialog()), "MOLEKYLKALKULATOR - NAVN OG FORMLER");
  AddName("Vann", "H2O", kBefore);
  AddName("Metan", "CH4", kAfter);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(ListItems(kNames), (std::vector<std::string>{"Vann", "Metan"}));
  Click(2);

  EXPECT_EQ(ReadData(kNorwegianFile), Record("Vann", "H2O") + Record("Metan", "CH4") + "\\\n");
  EXPECT_EQ(ListItems(kNames), (std::vector<std::string>{"Vann", "Metan"}));
  EXPECT_EQ(ListSelection(kNames), 0);
  Calculate("NaCl");
  const std::string before = Text(kResult);
  ClickListItem(kNames, 1);
  EXPECT_EQ(Text(kFormula), "CH4");
  EXPECT_EQ(Text(kResult), before);
  DoubleClickListItem(kNames, 1);
  EXPECT_EQ(Text(kResult), "Formelmasse = 16.0428g/mol");
}

TEST_F(MolecularCalculatorDialog, TheEditorRefusesBadFormulasAndDuplicatesAndBlanksALeadingBackslash) {
  WriteData(kNorwegianFile, Record("Vann", "H2O") + "\\\n");
  Open(&RunMolecularCalculatorDialog);
  OpenEditor();
  EXPECT_EQ(ListItems(kNames), std::vector<std::string>{"Vann"});

  AddName("Peroksid", "H2O2x", kBefore);
  EXPECT_EQ(TakeMessageBox(), "FORMELFEIL\n\n");
  AddName("vann", "H2O", kAfter);
  EXPECT_EQ(TakeMessageBox().value_or("").rfind("DUPLIKASJONSADVARSEL", 0), 0u);
  EXPECT_EQ(ReadData(kNorwegianFile), Record("Vann", "H2O") + "\\\n");
  EXPECT_EQ(ListItems(kNames), std::vector<std::string>{"Vann"});

  AddName("\\Is", "H2O", kAfter);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(Text(kName), " Is");
  EXPECT_EQ(ReadData(kNorwegianFile), Record("Vann", "H2O") + Record(" Is", "H2O") + "\\\n");

  AddName("Is", "D2O", kReplace);
  EXPECT_EQ(ReadData(kNorwegianFile), Record("Vann", "H2O") + Record("Is", "D2O") + "\\\n");
  Click(kDelete);
  EXPECT_EQ(ReadData(kNorwegianFile), Record("Vann", "H2O") + "\\\n");
  EXPECT_EQ(ListSelection(kNames), 0);
}

TEST_F(MolecularCalculatorDialog, TheEditorShowsARecordOnDoubleClickAndEnterDoesNothing) {
  WriteData(kNorwegianFile, Record("Vann", "H2O") + Record("Metan", "CH4") + "\\\n");
  Open(&RunMolecularCalculatorDialog);
  OpenEditor();
  ClickListItem(kNames, 1);
  EXPECT_EQ(Text(kName), "");
  DoubleClickListItem(kNames, 1);
  EXPECT_EQ(Text(kName), "Metan");
  EXPECT_EQ(Text(kEditorFormula), "CH4");
  Click(kEditorFormula);
  PressEnter();
  EXPECT_EQ(Driver().Text(Dialog()), "MOLEKYLKALKULATOR - NAVN OG FORMLER");
  Click(kErase);
  EXPECT_EQ(Text(kName), "");
  EXPECT_EQ(Text(kEditorFormula), "");
}

TEST_F(MolecularCalculatorDialog, EnglishUsesTheEnglishFileAndTexts) {
  WriteData(kEnglishFile, Record("Water", "H2O") + "\\\n");
  WriteData(kNorwegianFile, Record("Vann", "H2O") + "\\\n");
  SetLanguage(kLanguageEnglish);
  Open(&RunMolecularCalculatorDialog);
  EXPECT_EQ(ListItems(kNames), std::vector<std::string>{"Water"});
  EXPECT_EQ(Text(kOpenEditor), "Name and formula");
  OpenEditor();
  EXPECT_EQ(Driver().Text(Dialog()), "MOLECULAR CALCULATOR - NAME AND FORMULA");
  EXPECT_EQ(Text(kErase), "Erase text");
  AddName("Ice", "H2O2x", kAfter);
  EXPECT_EQ(TakeMessageBox(), "FORMULA ERROR\n\n");
}

class FormulaInformation : public ToolDialogTest {
 protected:
  void TearDown() override {
    Driver().Call([] { FormulaInfoText.clear(); });
    ToolDialogTest::TearDown();
  }
  Cwm_FORMELINFODlg* Show(const std::string& formula) {
    Driver().Call([formula] { FormulaInfoText = formula; });
    Cwm_FORMELINFODlg* window = nullptr;
    EXPECT_TRUE(Driver().Do([&window] { window = ShowFormulaInfo(CWnd::GetActiveWindow()); }));
    return Driver().Call([&window] { return window; });
  }
};

TEST_F(FormulaInformation, ShowsTheFormulaWithItsBlanksAndIsOneWindow) {
  HWND frame = Driver().ActiveWindow();
  Cwm_FORMELINFODlg* window = Show("H2 SO4");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Driver().Text(Dialog()), "FORMELINFORMASJON");
  EXPECT_EQ(Text(kResult), "Formelmasse = 98.0795g/mol");
  EXPECT_NE(Text(10156), "");
  EXPECT_EQ(Driver().Call([] { return FormulaInfoOpen; }), 1);

  ASSERT_TRUE(Driver().Do([frame] { SetActiveWindow(frame); }));
  EXPECT_EQ(Show(""), window);
  EXPECT_EQ(Text(kResult), "Feil 7 :Manglende formel/grunnstoff !");
  EXPECT_EQ(Text(10156), "");
  int windows = 0;
  for (HWND top : Driver().TopLevels()) windows += Driver().Text(top) == "FORMELINFORMASJON";
  EXPECT_EQ(windows, 1);

  Click(2);
  EXPECT_EQ(Driver().Call([] { return FormulaInfoOpen; }), 0);
  EXPECT_EQ(Driver().Call([] { return FormulaInfoWindow; }), nullptr);
}

TEST_F(FormulaInformation, TheResultFollowsTheLanguageButTheWindowStaysNorwegian) {
  SetLanguage(kLanguageEnglish);
  ASSERT_NE(Show("H2O"), nullptr);
  EXPECT_EQ(Text(kResult), "Formula mass = 18.0153g/mol");
  EXPECT_EQ(Driver().Text(Dialog()), "FORMELINFORMASJON");
  EXPECT_EQ(Text(2), "Lukk");
}

}  // namespace
