// The option icons of the Appenzell Ausserrhoden fields: GHB.N046, GHB.N049 and GHC.N045 open
// the helper dialogs of the main return under the build's captions; every other icon goes to
// the federal dialogs, which open a federal schedule or the overwrite confirmation.
#include "canton/ar/ArCantonLayer.h"
#include "canton/ar/ArHelperDialogs.h"

#include "canton/common/ProfitEquityDialogKeys.h"
#include "canton/common/ProfitEquityDialogs.h"

#include <QApplication>

namespace canton::ar {

std::unique_ptr<HelperDialog> makeHelperDialog(const QString& dialogName, QWidget* parent) {
  if (dialogName == QLatin1String("DLGGHVN046_1"))
    return std::make_unique<DLGGJVN046_1>(parent, TwoColumnCells{}, TwoColumnCaptions{"Steuerbarer Reingewinn bzw. Verlust"});
  if (dialogName == QLatin1String("DLGGHVN049_1"))
    return std::make_unique<DLGGJVN049_1>(parent, QStringLiteral("Satzbestimmender Reingewinn bzw. Verlust"));
  if (dialogName == QLatin1String("DLGGHVN045_2"))
    return std::make_unique<DLGGJVN045_2>(parent);
  return nullptr;
}

void ArCantonLayer::ShowFieldDialog(const QString& dialogName) {
  ShowProfitEquityFieldDialog(dialogName, [this](const QString& name) { ShowHelperDialog(name); });
}

void ArCantonLayer::ShowHelperDialog(const QString& dialogName) {
  if (std::unique_ptr<HelperDialog> dialog = makeHelperDialog(dialogName, QApplication::activeWindow())) dialog->exec();
}

}  // namespace canton::ar
