// The option icons of the Glarus fields: GHB.N049, GHB.N050 and GHC.N011 open the helper
// dialogs of the main return; every other icon, also another one of the main return, goes to
// the federal dialogs, which open a federal schedule or the overwrite confirmation.
#include "canton/gl/GlCantonLayer.h"
#include "canton/gl/GlHelperDialogs.h"

#include "core/FederalForms.h"

#include <QApplication>

namespace canton::gl {

void GlCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  for (const char* key : {"DLGGHVN049_1", "DLGGHVN050_1", "DLGGHVN011_2"}) {
    if (name == QLatin1String(key)) {
      ShowHelperDialog(name);
      return;
    }
  }
  core::federalForms().OpenDialogSchedule(name);
}

void GlCantonLayer::ShowHelperDialog(const QString& dialogName) {
  QWidget* parent = QApplication::activeWindow();
  if (dialogName == QLatin1String("DLGGHVN049_1")) {
    DLGGJVN049_1 dialog(parent);
    dialog.exec();
  } else if (dialogName == QLatin1String("DLGGHVN050_1")) {
    DLGGJVN050_1 dialog(parent);
    dialog.exec();
  } else {
    DLGGJVN011_2 dialog(parent);
    dialog.exec();
  }
}

}  // namespace canton::gl
