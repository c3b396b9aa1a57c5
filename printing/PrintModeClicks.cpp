#include "printing/PrintModeClicks.h"

#include "clients/Kunde.h"
#include "core/ClearOnExit.h"
#include "core/Drucker.h"
#include "core/Error.h"
#include "core/LesenDB.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "federal/MissingEntries.h"
#include "forms/Barcodes.h"
#include "forms/Formular.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/Drucker.h"
#include "printing/PrintEntryPoints.h"
#include "printing/PrintTextReport.h"
#include "printing/PrintVariants.h"
#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"
#include "shell/RunOtherMenus.h"
#include "shell/frmBlaettern.h"

#include <QCoreApplication>

namespace printing {
namespace {

constexpr int kCritical = 16;

void saveMasterData() {
  shell::returnServices().SaveCurrentStammdaten();
  clients::returnContext().gStammdatenModus.clear();
}

// Without a page: the browser closes, and the command of the key runs as its menu entry.
void runKey(const QString& key) {
  if (shell::frmBlaettern* browser = shell::frmBlaettern::loaded()) browser->closeByCode();
  const std::int32_t entry = shell::FindMenu(key, true);
  if (entry == 0) return;
  shell::setCurrentMenu(entry);
  shell::RunOtherMenus(key);
}

// The list of what the open federal form lacks; "" for a complete form or another page.
QString missingEntries(const core::TaxForm& form) {
  const QString& name = form.Name;
  if (name == QLatin1String("ZI")) return federal::MissingEntriesForm826();
  if (name == QLatin1String("RV")) return federal::MissingEntriesForm25();
  if (name == QLatin1String("VS")) return federal::MissingEntriesForm103(0);
  if (name == QLatin1String("PG")) return federal::MissingEntriesForm103(1);
  if (name == QLatin1String("VT")) return federal::MissingEntriesForm106(form.DBField);
  if (name == QLatin1String("EP")) return federal::MissingEntriesForm7();
  return {};
}

// The page's printer object lives for the one drawing, however it ends.
struct PagePrinter {
  PagePrinter() { core::setDrucker(std::make_unique<Drucker>()); }
  ~PagePrinter() { core::resetDrucker(); }
  PagePrinter(const PagePrinter&) = delete;
  PagePrinter& operator=(const PagePrinter&) = delete;
};

void reportPrintError(int number, const QString& description) {
  platform::dialogs().msgBoxVLM(QString::number(number) + QStringLiteral(": ") + description, kCritical,
                                QStringLiteral("Aktuelle Seite"));
}

}  // namespace

void AktuelleSeite() {
  core::Projekt& p = core::gProjekt();
  const CurrentPagePrint variant = printVariants().currentPage;
  // Geneva prints a single page always with the copy watermark; the other builds leave it.
  const bool geneva = variant == CurrentPagePrint::Geneva;
  if (geneva) p.WatermarkCOPY = true;
  if (!p.FB || !shell::pageWindow()) return;
  const core::TaxForm form = core::gTaxForm();
  if (const QString missing = missingEntries(form); !missing.isEmpty()) {
    PrintTextReport(missing);
    return;
  }
  const bool checked = variant != CurrentPagePrint::Plain &&
                       (form.Name == QLatin1String("BC") ||
                        (geneva && (form.Name == QLatin1String("GH") || form.Name == QLatin1String("VE"))));
  if (checked && shell::barcodeTargets().CheckBarcode(true)) return;
  // The barcode page counts its sheets from its symbols, four to a sheet, unless a sheet of
  // the series is being printed.
  if (variant == CurrentPagePrint::CheckAndCount && form.DBField == QLatin1String("BCA") &&
      forms::pageGlobals().gBarcodePage == 0) {
    const int symbols = forms::barcodeRoutines().AnzahlBarcodes();
    forms::printRun().gBarcodeSheetTotal = static_cast<std::int16_t>((symbols + 3) / 4);
  }
  // The barcode check closes the page and opens it again: the window to draw is the one open now.
  forms::Formular* window = shell::pageWindow();
  if (!window) return;
  try {
    const PagePrinter printer;
    p.UnterDR = 0;
    window->Draw_Form(QStringLiteral("PRINTER"));
  } catch (const platform::PrinterError& e) {
    reportPrintError(e.number, QString::fromStdString(e.what()));
    return;
  } catch (const core::Error& e) {
    reportPrintError(e.number(), e.description());
    return;
  }
  if (form.Name == QLatin1String("B1")) {
    core::LesenDB(QStringLiteral("BCA BC"), QStringLiteral("A---"));
    shell::RunFormMenus(QStringLiteral("BCA BCA"));
  }
}

void PrintModeClick(const QString& command) {
  const bool page = core::gProjekt().FB;
  if (command == QLatin1String("Aktuelle Seite")) {
    AktuelleSeite();
    return;
  }
  if (command == QLatin1String("Barcode Inhalt in Textfile")) {
    shell::barcodeTargets().SaveBarcodeFile();
    return;
  }
  if (shell::Menu_Mdi* main = shell::loadedMenuMdi()) main->hideSteuerschuld();
  if (command == QLatin1String("Originalformulare")) {
    if (!page) return runKey(QStringLiteral("DRUCKAUFFORM"));
    saveMasterData();
    OpenPrintDialog(QStringLiteral("DruckaufForm"));
  } else if (command == QLatin1String("PC-Steuerformulare")) {
    if (!page) return runKey(QStringLiteral("DRUCKMITFORM"));
    saveMasterData();
    OpenPrintDialog(QStringLiteral("DruckMitForm"));
  } else if (command == QLatin1String("EPSON EPL-N2750")) {
    if (page) OpenPrintDialog(QStringLiteral("DruckAufFormEPSON"));
    else runKey(QStringLiteral("EPSONDRUCK"));
    QCoreApplication::processEvents();
  } else if (command == QLatin1String("PDF")) {
    if (!page) return runKey(QStringLiteral("DRUCKPDF"));
    saveMasterData();
    bool& pdfRun = forms::printRun().gPdfRun;
    pdfRun = true;
    const core::ClearOnExit endOfRun(pdfRun);
    OpenPrintDialog(QStringLiteral("DruckMitForm"));
  }
}

}  // namespace printing
