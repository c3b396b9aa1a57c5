// The options icons of the Graubünden pages that open a schedule of their field; every other
// icon opens the federal helper of its name.
#include "canton/gr/GrCantonLayer.h"

#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/PageSchedules.h"

#include <utility>

namespace canton::gr {
namespace {

// The helper name of an icon and the schedule it opens. A schedule key of three characters
// less belongs to a sheet of form 16.1 and starts with the open sheet's group.
constexpr std::pair<const char*, const char*> kSchedules[] = {
    {"DLGHJVA003_0", "HJ0HJAVA104"}, {"DLGHJVA007_0", "HJ0HJAVN018"}, {"DLGHJVN000_1", "HJ0HJBVN045"},
    {"DLGKJVA011_0", "KJAKJAVA033"}, {"DLGKJVN001_3", "KJAKJDVN049"}, {"DLGKJVN057_3", "KJAKJDVN105"},
    {"DLGKJVN059_3", "KJAKJDVN105"}, {"DLGKJVN112_3", "KJAKJDVN154"}, {"DLGWJVA000_0", "WJVWJAVN039"},
    {"DLGD2VA000_0", "D2LD2AVN060"}, {"DLGD3VA000_0", "D3LD3AVN084"}, {"DLGKBVA006_0", "KBAVA012"},
    {"DLGKBVN016_0", "KBAVN035"},
};

}  // namespace

void GrCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  for (const auto& [dialog, schedule] : kSchedules) {
    if (name != QLatin1String(dialog)) continue;
    QString key = QLatin1String(schedule);
    if (key.size() == 8) key.prepend(core::gTaxForm().DBField);
    bool first = false;
    bool second = false;
    bool third = false;
    forms::pageSchedules().OpenSchedule(key, first, second, third);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

}  // namespace canton::gr
