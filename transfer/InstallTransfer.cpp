/*
 * Connects the shell's transfer commands with the windows they open. installTransfer hands the
 * shell a target object, whose browser and import calls read the current mode from commandState
 * when the command runs, not when it is installed. It also registers the import, batch, carry-over
 * and address jobs.
 */
#include "transfer/InstallTransfer.h"

#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"
#include "shell/RunOtherMenus.h"
#include "transfer/AddressList.h"
#include "transfer/Backup.h"
#include "transfer/BrowserJobs.h"
#include "transfer/BatchJobs.h"
#include "transfer/CarryOverJobs.h"
#include "transfer/ImportJobs.h"
#include "transfer/frmBackDatsImpExp.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <memory>

namespace transfer {
namespace {

class TransferTargetsImpl final : public shell::TransferTargets {
 public:
  void frmBackDatsImpExpBlaettern() override { ShowTransferBrowser(shell::commandState().mbyteAktuellerTyp); }
  void frmBackDatsImpExp() override { ShowImportDialog(shell::commandState().mbyteFormtyp); }
  void Backup() override { ShowBackup(); }
};

}  // namespace

void ShowTransferBrowser(std::uint8_t mode) {
  transfer::frmBackDatsImpExpBlaettern window(shell::loadedMenuMdi());
  window.mbyteAktuellerTyp = mode;
  if (window.Load()) window.exec();
}

void ShowImportDialog(std::uint8_t mode) {
  transfer::frmBackDatsImpExp dialog(shell::loadedMenuMdi());
  dialog.mbyteFormtyp = mode;
  dialog.Load();
  dialog.exec();
  // Runs once the modal loop has ended, however the dialog was closed.
  dialog.afterClose();
}

void ShowBackup() {
  transfer::Backup dialog(shell::loadedMenuMdi());
  dialog.Load();
  dialog.exec();
  // The exit waits until exec() has returned, so that it does not start inside the dialog's own
  // modal loop.
  if (dialog.exitRequested()) shell::RunOtherMenus(QStringLiteral("EXIT"));
}

void installTransfer() {
  shell::setTransferTargets(std::make_unique<TransferTargetsImpl>());
  installImportJobs();
  installBatchJobs();
  installCarryOverJobs();
  browserJobs().loadAddressList = AdressenLaden;
  browserJobs().continueJobs[18] = AdressenImportieren;
}

}  // namespace transfer
