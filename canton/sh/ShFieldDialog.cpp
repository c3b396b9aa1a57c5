// The options icons of the Schaffhausen fields: the taxable profit of the main return's page B
// opens the business-years dialog, the two schedule fields of the open capital-gain sheet open
// that sheet's schedules, the securities list's first field opens its schedule; every other
// icon goes to the federal dialogs, which open a federal schedule or the overwrite
// confirmation.
#include "canton/sh/ShCantonLayer.h"

#include "canton/sh/BusinessYearsDialog.h"
#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/PageSchedules.h"

#include <QApplication>

namespace canton::sh {
namespace {

void open(const QString& key) {
  bool first = false;
  bool second = false;
  bool third = false;
  forms::pageSchedules().OpenSchedule(key, first, second, third);
}

}  // namespace

void ShCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  const QString sheet = core::gTaxForm().DBField;
  if (name == QLatin1String("DLGGHVN052_1")) {
    DLGGJVN052_1 dialog(QApplication::activeWindow());
    dialog.exec();
  } else if (name == QLatin1String("DLGKBVA006_0")) open(sheet + QStringLiteral("KBAVA012"));
  else if (name == QLatin1String("DLGKBVN016_0")) open(sheet + QStringLiteral("KBAVN035"));
  else if (name == QLatin1String("DLGWJVA000_0")) open(QStringLiteral("WJVWJAVN088"));
  else core::federalForms().OpenDialogSchedule(name);
}

}  // namespace canton::sh
