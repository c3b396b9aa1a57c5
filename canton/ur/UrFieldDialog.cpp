// The option icons of the Uri fields: GHB.N046, GHB.N049 and GHC.N045 open the helper dialogs
// of the main return; every other icon goes to the federal dialogs, which open a federal
// schedule or the overwrite confirmation.
#include "canton/ur/UrCantonLayer.h"

#include "canton/common/ProfitEquityDialogKeys.h"
#include "core/CantonServices.h"

namespace canton::ur {

void UrCantonLayer::ShowFieldDialog(const QString& dialogName) {
  ShowProfitEquityFieldDialog(dialogName, [this](const QString& name) { ShowHelperDialog(name); });
}

// Stand-in until the helper dialogs are built: the overwrite confirmation.
void UrCantonLayer::ShowHelperDialog(const QString&) { core::cantonServices().ShowFrmOverwrite(); }

}  // namespace canton::ur
