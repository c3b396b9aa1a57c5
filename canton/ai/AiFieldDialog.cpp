// The option icons of the Appenzell Innerrhoden fields: GHB.N046, GHB.N049 and GHC.N045 open
// the Uri helper dialogs of the main return under their own captions; every other icon goes to
// the federal dialogs, which open a federal schedule or the overwrite confirmation.
#include "canton/ai/AiCantonLayer.h"

#include "canton/common/ProfitEquityDialogKeys.h"
#include "canton/ur/UrCantonLayer.h"

namespace canton::ai {

void AiCantonLayer::ShowFieldDialog(const QString& dialogName) {
  ShowProfitEquityFieldDialog(dialogName, ur::ShowUriHelperDialog);
}

}  // namespace canton::ai
