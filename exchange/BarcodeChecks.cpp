/*
 * Runs the canton's barcode check and saves barcode data to a file. CheckBarcode closes the open
 * page, has the canton layer check the data, prints its report if there is one and then reopens
 * the same return and page. SaveBarcodeFile saves the current form, has the barcode data produced
 * if none are held and writes them under a name made of canton and time. Both copy the global
 * current form first, so that they can come back to it.
 */
#include "exchange/BarcodeChecks.h"

#include "clients/Kunde.h"
#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "exchange/BarcodeCheckVariants.h"
#include "forms/PageGlobals.h"
#include "forms/ShellServices.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "printing/PrintTextReport.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"

#include <QDir>
#include <QSaveFile>

namespace exchange {
namespace {

constexpr std::int16_t kExclamation = 48;
const QString kCheckToolbar = QStringLiteral("-1 -1 00 -1 00 00 00 00 00 00 00 00 00 -1 00 -1 -1 -1 -1 -1");

// The hourglass for as long as it lives.
struct Busy {
  Busy() { platform::dialogs().setBusy(true); }
  ~Busy() { platform::dialogs().setBusy(false); }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

// A blank separates field and name, but the page follows the name directly.
QString pageKey(const core::TaxForm& form) { return form.DBField + QLatin1Char(' ') + form.Name + form.page; }

// "19.12.2026 16:58:03" with blanks, ":" and "." as "_".
QString stamp() {
  QString text = platform::clock::now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
  for (QChar& c : text)
    if (c == QLatin1Char(' ') || c == QLatin1Char(':') || c == QLatin1Char('.')) c = QLatin1Char('_');
  return text;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves an earlier file intact.
bool writeWhole(const QString& target, const QByteArray& data) {
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

bool CheckBarcode(bool quiet) {
  core::Projekt& p = core::gProjekt();
  // Leaves before the open page is touched; false therefore means that nothing was found, not that
  // a check took place.
  if (!p.FB || !barcodeCheckVariants().cantonCheck) return false;
  shell::CloseMainForm(false);
  // A copy, not a reference, since the global form may change during the check and is put back
  // from here afterwards.
  const core::TaxForm page = core::gTaxForm();
  const QString returnId = clients::returnContext().gOpenReturnId;
  QString report;
  {
    forms::ShellServices& shell = forms::shellServices();
    shell.TOOLBAR_ENABLE(kCheckToolbar, false, false, 1, 0);
    shell.MenusTopEnable(0);
    // Ends with this block, so the hourglass is gone before the report is printed or a message
    // appears.
    const Busy busy;
    report = core::cantonLayer().CheckBarcodeData();
  }
  // A report of nothing but blanks counts as no finding.
  const bool found = !report.trimmed().isEmpty();
  if (found) printing::PrintTextReport(report);
  core::gTaxForm() = page;
  clients::returnContext().gOpenReturnId = returnId;
  // The toolbar is loaded for the page only if the return could be opened again.
  if (shell::returnServices().KundeInit(returnId.toInt(), true)) shell::LoadToobarForms(pageKey(page));
  // Quiet suppresses just the message that nothing was found; a report is printed either way.
  if (!found && !quiet)
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgCheckBarcode1")) + QLatin1Char('\r') +
                                      core::GetSprachText(QStringLiteral("msgCheckBarcode2")),
                                  0, p.Caption);
  return found;
}

QString barcodeFileFolder() {
  QString folder = core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("PrintBarcode"),
                                      core::gProjekt().DbPfad + QStringLiteral("Barcode/"));
  folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // Callers append the file name directly, so the folder must end in a slash: "D:\Out" becomes
  // "D:/Out/".
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

void SaveBarcodeFile() {
  if (!core::runState().gInternalMode) return;
  const core::TaxForm form = core::gTaxForm();
  if (core::gProjekt().FB) core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, false, false, false);
  forms::PageGlobals& g = forms::pageGlobals();
  if (g.gBarcodeFile.isEmpty() || g.gBarcodeData.isEmpty()) g.gBarcodeFile = core::cantonLayer().WriteBarcodeXml(true);
  // Fetched only after the step above, which may have filled it.
  const QByteArray data = g.gBarcodeData;
  const QString folder = barcodeFileFolder();
  const QString target = folder + core::gProjekt().Kanton() + QLatin1Char('_') + stamp() + QStringLiteral(".bct");
  // Tested before the folder is made, so without data neither a folder nor a file appears.
  if (data.isEmpty()) {
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgBarcodeKeineDaten")), kExclamation,
                                  core::gProjekt().Caption);
  } else if (!QDir().mkpath(folder) || !writeWhole(target, data)) {
    platform::dialogs().msgBoxVLM(
        core::GetSprachText(QStringLiteral("msgBarcodeDateiFehler")).arg(QDir::toNativeSeparators(target)),
        kExclamation, core::gProjekt().Caption);
  }
  // Runs whether or not the file could be written.
  if (core::gProjekt().FB) core::cantonLayer().KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);
}

}  // namespace exchange
