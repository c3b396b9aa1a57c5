// The options icons of the Solothurn fields: the two profit fields of the main form open their
// helper dialogs; every other icon goes to the federal dialogs, which open a federal schedule
// or the overwrite confirmation.
#include "canton/so/SoCantonLayer.h"

#include "canton/so/frmProfitSource.h"
#include "core/FederalForms.h"

#include <QApplication>

namespace canton::so {

void SoCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  if (name == QLatin1String("DLGGHVN013_1") || name == QLatin1String("DLGGHVN024_1")) {
    ShowProfitSourceDialog(name);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

void SoCantonLayer::ShowProfitSourceDialog(const QString& dialogName) {
  // The options icon names the main form's field; the dialog is the family member of its key.
  QString key = dialogName;
  key.replace(QStringLiteral("DLGGH"), QStringLiteral("DLGGJ"), Qt::CaseInsensitive);
  const ProfitSourceMember* member = profitSourceMember(key);
  if (!member) return;
  frmProfitSource dialog(*member, QApplication::activeWindow());
  dialog.exec();
}

}  // namespace canton::so
