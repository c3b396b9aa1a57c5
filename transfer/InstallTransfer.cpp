#include "transfer/InstallTransfer.h"

#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <memory>

namespace transfer {
namespace {

class TransferTargetsImpl final : public shell::TransferTargets {
 public:
  void frmBackDatsImpExpBlaettern() override { ShowTransferBrowser(shell::commandState().mbyteAktuellerTyp); }
};

}  // namespace

void ShowTransferBrowser(std::uint8_t mode) {
  transfer::frmBackDatsImpExpBlaettern window(shell::loadedMenuMdi());
  window.mbyteAktuellerTyp = mode;
  if (window.Load()) window.exec();
}

void installTransfer() { shell::setTransferTargets(std::make_unique<TransferTargetsImpl>()); }

}  // namespace transfer
