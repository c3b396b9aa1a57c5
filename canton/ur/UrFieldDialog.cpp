// The option icons of the Uri fields: GHB.N046, GHB.N049 and GHC.N045 open the helper dialogs
// of the main return; every other icon goes to the federal dialogs, which open a federal
// schedule or the overwrite confirmation.
#include "canton/ur/UrCantonLayer.h"

#include "canton/common/ProfitEquityDialogKeys.h"
#include "canton/common/ProfitEquityDialogs.h"

#include <QApplication>

namespace canton::ur {

void UrCantonLayer::ShowFieldDialog(const QString& dialogName) {
  ShowProfitEquityFieldDialog(dialogName, [this](const QString& name) { ShowHelperDialog(name); });
}

void UrCantonLayer::ShowHelperDialog(const QString& dialogName) { ShowUriHelperDialog(dialogName); }

void ShowUriHelperDialog(const QString& dialogName) {
  QWidget* parent = QApplication::activeWindow();
  if (dialogName == QLatin1String("DLGGHVN046_1")) {
    DLGGJVN046_1 dialog(parent);
    dialog.exec();
  } else if (dialogName == QLatin1String("DLGGHVN049_1")) {
    DLGGJVN049_1 dialog(parent);
    dialog.exec();
  } else {
    DLGGJVN045_2 dialog(parent);
    dialog.exec();
  }
}

}  // namespace canton::ur
