/*
 * Opens a print dialog by name and puts the program's state in order around it. ShowPrintDialog
 * goes straight to AufrufDruck unless FB is set; then OpenPrintDialog first closes the main form
 * and afterwards reloads the return and its page. AufrufDruck runs the dialog modally and clears
 * the page state once it closes.
 */
#include "printing/PrintEntryPoints.h"

#include "clients/Kunde.h"
#include "core/CantonLayer.h"
#include "core/ClearOnExit.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/PrintRun.h"
#include "forms/ShellServices.h"
#include "printing/PrintDialogs.h"
#include "shell/Menu_Mdi.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"

#include <QCoreApplication>

namespace printing {
namespace {

// The toolbar while a print dialog is open: the page buttons and history off.
const QString kPrintDialogToolbar = QStringLiteral("-1 -1 00 -1 00 00 00 00 00 00 00 00 00 -1 00 -1 -1 -1 -1 -1");

// The return was handed to another build or refused: its master data and context go.
void releaseRefusedReturn() {
  core::Felder& felder = core::gFelder();
  while (felder.Count() > 0) felder.Remove(1);
  felder.Changed = false;
  clients::gKunde() = clients::Kunde{};
  shell::returnServices().forgetOpenReturn();
}

}  // namespace

void ShowPrintDialog(const QString& dialog) {
  if (core::gProjekt().FB) {
    OpenPrintDialog(dialog);
    return;
  }
  if (!shell::hasOpenReturn() && !shell::FNBlaettern(false)) return;
  AufrufDruck(dialog);
}

void OpenPrintDialog(const QString& dialog) {
  shell::CloseMainForm(false);
  // Page and return id are copied, because AufrufDruck clears shared state before they are put
  // back.
  const core::TaxForm page = core::gTaxForm();
  const QString returnId = clients::returnContext().gOpenReturnId;
  forms::ShellServices& shell = forms::shellServices();
  shell.TOOLBAR_ENABLE(kPrintDialogToolbar, false, false, 1, 0);
  shell.MenusTopEnable(0);
  // Lets the toolbar and menu changes show before the modal dialog takes over.
  QCoreApplication::processEvents();
  AufrufDruck(dialog);
  core::gTaxForm() = page;
  clients::returnContext().gOpenReturnId = returnId;
  if (!shell::returnServices().KundeInit(returnId.toInt(), true)) return;
  shell::LoadToobarForms(page.DBField + QLatin1Char(' ') + page.Name + page.page);
}

void AufrufDruck(const QString& dialog) {
  core::enterProc(QStringLiteral("AufrufDruck"));
  if (!shell::otherParts().SwitchProgram(QString())) {
    releaseRefusedReturn();
    return;
  }
  core::Projekt& p = core::gProjekt();
  {
    p.FD = true;
    // Declared ahead of the other steps, so FD stays set until both clearing calls are done and is
    // reset on an exception too.
    const core::ClearOnExit printing(p.FD);
    forms::resetRunNotices();
    // The window is destroyed at the end of this statement, before the clearing; an unknown name
    // shows nothing, but the clearing still runs.
    if (std::unique_ptr<QDialog> window = MakePrintDialog(dialog, shell::loadedMenuMdi())) window->exec();
    shell::ClearAll(false);
    core::cantonLayer().ClearAllKanton();
  }
}

}  // namespace printing
