#pragma once

#include "core/CantonLayer.h"
#include "core/FederalForms.h"
#include "core/Projekt.h"
#include "shell/CommandTargets.h"
#include "shell/OtherParts.h"
#include "shell/ReturnServices.h"
#include "tests/support/CoreFixture.h"

#include <QStringList>

#include <cstdint>

namespace shell {
class Menu_Mdi;
}

namespace mainwindow_tests {

inline const QString kSourceDir = QStringLiteral(FISKARO_SOURCE_DIR "/");
inline const QString kProgramDir = QStringLiteral(FISKARO_PROGRAM_DIR);

// What the doubles were asked, in order.
QStringList& calls();

// The canton layer's stand-in: stage 1 of the standard menus, a forms menu with the main
// form "GHS GHA" (pages A and B) and the form "WS" of two pages, stage 2; reads, writes and
// calculations are recorded.
class StandInCanton final : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  void KantonWriteUebergabe(const QString& formCode) override;
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  void ClearAllKanton() override;
  // The Geneva pages: "IBS IVA" for associations, none for kinds 3 to 5, else "IBS IBA".
  std::optional<QString> SteuerberechnungFormKey(std::int16_t kind) override;
  void KalkHauptformular() override;
  // The hand-over value the writer builds for the main form and for each page.
  QString builtMainHandOver;
  QString builtPageHandOver;
};

// The parts built elsewhere: every call is recorded; the answers are set by the test.
class RecordingParts final : public shell::OtherParts {
 public:
  bool switchAnswer = true;
  bool mayChangePassword = true;
  // The guided-input step fails with an error.
  bool stepFails = false;
  // The return the browser opens, or none (0).
  std::int32_t browserOpens = 0;
  shell::BrowserState browser;

  bool SwitchProgram(const QString& key) override;
  bool MayChangePassword() override { return mayChangePassword; }
  void showBrowser(bool flag) override;
  shell::BrowserState browserState() override { return browser; }
  void Rechner() override;
  void GotoAssistantStep(const QString& key, bool first, bool second) override;
};

// The federal forms' sheet captions, recorded.
class RecordingFederalCaptions final : public core::FederalForms {
 public:
  void UpdateSalaryCertificateCaptions(std::int16_t mode) override;
  void UpdateFormMACaptions(std::int16_t mode, std::int16_t& highestSheet) override;
};

// The targets of the commands: each call is recorded with the mode the dispatcher set for it.
class RecordingPrint final : public shell::PrintTargets {
 public:
  void ShowPrintDialog(const QString& dialog) override;
  void PrintModeClick(const QString& command) override;
  void frmDrucken() override;
  QString StandardPrinterName() override;
  void SelectPrinter(const QString& name) override;
  void DruckSchacht() override;
};
class RecordingTransfer final : public shell::TransferTargets {
 public:
  void frmBackDatsImpExpBlaettern() override;
  void frmBackDatsImpExp() override;
  void Backup() override;
};
class RecordingOffice final : public shell::OfficeTargets {
 public:
  void FAKTURA() override;
  void Fakt_Def() override;
  void frmRtfEditor() override;
  void frmVorlageListe() override;
  void frmFehlerBericht() override;
  void TroubleDate() override;
  void Erf_Grd_RemoteLoad(const QString& action, bool modal) override;
  void Kund_Exp() override;
  void Kund_Exp_Kopieren() override;
  void frmBlaetternFristen() override;
  void frmFristenBehoerden() override;
  void frmAuswahlFristen() override;
  void FEHL_UNT() override;
  void PrintEmpfangsBriefe(bool openReturn) override;
};
class RecordingTools final : public shell::ToolTargets {
 public:
  void frmImportBarcode() override;
  void frmOptionen() override;
  void TestTool(const QString& tool, bool random) override;
  void ImportMandateCsv() override;
  void frmSteuerfuss() override;
  // Records the kind; shows a window for every kind but 3.
  bool SteuerberechnungFenster(std::int16_t kind) override;
};
class RecordingClientWindows final : public shell::ClientWindows {
 public:
  void Stamm() override;
  void frmSach(bool blnSach) override;
};

// The return routines: recorded, and otherwise the default's.
class RecordingReturns final : public shell::ReturnServices {
 public:
  bool KundeInit(std::int32_t returnId, bool flag) override;
  void SaveCurrentStammdaten() override;
  void StammdatenSpeichern(const QString& mode) override;
  void LoadUebergabeCache() override;
  void releaseReturn(bool keepMenu) override;
  void LoadStammdaten(std::int32_t returnId) override;
  void ResetLastFieldTypes() override;
};

// The Geneva build with the stand-ins installed, its pages in the test folder and the main
// window loaded with its menus (not shown).
class MainWindowFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Fresh program state with the Geneva build and the doubles installed.
  void installDoubles();
  // Builds the menus and loads the main window.
  shell::Menu_Mdi& loadMainWindow();
  // Opens return 42 (through the default's KundeInit).
  static void openReturn();
  // Text of every top menu's caption, in order.
  static QStringList topMenus();
  // The keys of the entries of a group, in order.
  static QStringList keysOfGroup(std::int16_t group);

  StandInCanton* canton = nullptr;
  RecordingParts* parts = nullptr;
  RecordingReturns* returns = nullptr;
};

}  // namespace mainwindow_tests
