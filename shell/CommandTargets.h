#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// The windows and tools of other parts of the program that commands open, one interface per
// part. Each default is that part's stand-in until it is installed: it does nothing, or says
// that the function is not available where no other part is to bring it. The targets read the
// modes the dispatcher sets (CommandState) before it opens them.
namespace shell {

// Tells the user that the command's function is not available in this version.
void TellNotAvailable();

// What the dispatcher sets before a target opens.
struct CommandState {
  // The kind of letter or list of the letter editor and the list window: 0 municipality
  // letter, 1 authority letter, 2 missing-documents letter, 3 acknowledgement, 4 internal
  // notes, 5 list, 6 client list, 7 due deadlines, 10 invoice template, 11 missing-documents
  // e-mail; -1 none.
  std::int16_t gTemplateKind = -1;
  // The canton whose template subfolder the letter editor and the list window use; empty
  // for the main template folder.
  QString gVorlageKanton;
  std::uint8_t mbyteAktuellerTyp = 0;  // mode of the batch browser
  std::uint8_t mbyteFormtyp = 0;       // mode of the import and export dialog
};
CommandState& commandState();

// Printing and PDF output. The printing part installs the print dialogs; without it (the
// shell's own tests) no print dialog opens.
class PrintTargets {
 public:
  virtual ~PrintTargets() = default;
  // "DruckMitForm", "DruckaufForm", "DruckAufFormEPSON" or "DeleteForm".
  virtual void ShowPrintDialog(const QString& dialog) = 0;
  // A click on an entry of the print-mode menu, by the entry's command ("PDF", "Aktuelle Seite" …).
  virtual void PrintModeClick(const QString& command) = 0;
  virtual void frmDrucken();
  virtual QString StandardPrinterName();
  virtual void SelectPrinter(const QString& name);
  virtual void DruckSchacht();
};

// Backup, export and import.
class TransferTargets {
 public:
  virtual ~TransferTargets() = default;
  // The batch browser in the mode mbyteAktuellerTyp.
  virtual void frmBackDatsImpExpBlaettern();
  // The import and export dialog in the mode mbyteFormtyp, shown and unloaded.
  virtual void frmBackDatsImpExp();
  virtual void Backup();
};

// Office tools.
class OfficeTargets {
 public:
  virtual ~OfficeTargets() = default;
  virtual void FAKTURA();
  virtual void Fakt_Def();
  // The letter editor and the list window for gTemplateKind.
  virtual void frmRtfEditor();
  virtual void frmVorlageListe();
  virtual void frmFehlerBericht();
  virtual void TroubleDate();
  // The reference-table grid editor for the action ("GMDS", "RUECK", "WHRG", "KOBL").
  virtual void Erf_Grd_RemoteLoad(const QString& action, bool modal);
  // The address export dialog, and its writing of the address file without the dialog.
  virtual void Kund_Exp();
  virtual void Kund_Exp_Kopieren();
  // The deadline browser; it takes its mode from the current menu entry.
  virtual void frmBlaetternFristen();
  virtual void frmFristenBehoerden();
  virtual void frmAuswahlFristen();
  virtual void FEHL_UNT();
  virtual void PrintEmpfangsBriefe(bool openReturn);
};

// The remaining tools: barcode import, options, internal test tools, mandate import and the
// tax-multiplier window. The options, the test tools and the mandate import are the shell's
// and the client layer's own: their defaults open them. The canton layer installs the
// multiplier window; without it (the shell's own tests) the command opens nothing.
class ToolTargets {
 public:
  virtual ~ToolTargets() = default;
  virtual void frmImportBarcode();
  virtual void frmOptionen();
  // "TESTDATEN_STAMM", "TESTDATEN" (random numbers or not), "KENNZAHLVERGLEICH",
  // "GESAMTVERGLEICH", "KENNZAHLSPEICHERN".
  virtual void TestTool(const QString& tool, bool random);
  virtual void ImportMandateCsv();
  // Shows the tax multiplier window modally.
  virtual void frmSteuerfuss() = 0;
  // Shows the tax computation window of the build's canton for the legal-entity kind
  // modally; true when one was shown. Default: none.
  virtual bool SteuerberechnungFenster(std::int16_t kind);
};

// The barcode check and the barcode file of the open return. Without the barcode part (the
// shell's own tests) the check finds nothing and no file is written.
class BarcodeTargets {
 public:
  virtual ~BarcodeTargets() = default;
  // The canton's barcode check of the open page's return; true when it found messages
  // (printing is to stop). `quiet`: no message when it found nothing.
  virtual bool CheckBarcode(bool quiet);
  // Saves the return's barcode data as a file in the barcode folder (internal mode only).
  virtual void SaveBarcodeFile();
};

// The client-layer windows: representative firms and the staff lists.
class ClientWindows {
 public:
  virtual ~ClientWindows() = default;
  virtual void Stamm();
  // Case workers (true) or mandate leaders (false).
  virtual void frmSach(bool blnSach);
};

PrintTargets& printTargets();
TransferTargets& transferTargets();
OfficeTargets& officeTargets();
ToolTargets& toolTargets();
BarcodeTargets& barcodeTargets();
ClientWindows& clientWindows();
// Each installs its implementation (none: the stand-in) and returns the previous one.
std::unique_ptr<PrintTargets> setPrintTargets(std::unique_ptr<PrintTargets> targets);
std::unique_ptr<TransferTargets> setTransferTargets(std::unique_ptr<TransferTargets> targets);
std::unique_ptr<OfficeTargets> setOfficeTargets(std::unique_ptr<OfficeTargets> targets);
std::unique_ptr<ToolTargets> setToolTargets(std::unique_ptr<ToolTargets> targets);
std::unique_ptr<BarcodeTargets> setBarcodeTargets(std::unique_ptr<BarcodeTargets> targets);
std::unique_ptr<ClientWindows> setClientWindows(std::unique_ptr<ClientWindows> windows);
// The stand-ins and a fresh command state again.
void resetCommandTargets();

}  // namespace shell
