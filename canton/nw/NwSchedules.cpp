// The schedules of form 6K: the securities list and the two debt lists open from their dialog
// fields, and their cells go back into the fields of pages WJA and WJB. Every other dialog key
// goes to the federal dialogs, every other schedule key to the federal layouts.
#include "canton/nw/NwCantonLayer.h"

#include "canton/common/ScheduleLayoutTable.h"
#include "core/FederalForms.h"
#include "forms/PageSchedules.h"

namespace canton::nw {
namespace {

struct DialogSchedule {
  const char* dialog;
  const char* schedule;
};

constexpr DialogSchedule kSchedules[] = {
    {"DLGWJVA000_0", "WJVWJAVN066"},
    {"DLGWJVA000_1", "WJVWJBVN007"},
    {"DLGWJVA028_1", "WJVWJBVN031"},
};

// Each securities line: two texts, the quantity, a text and two amounts; each debt entry two
// lines, the creditor with three marked cells, then its text and three amounts.
const ScheduleLayoutLine kLines[] = {
    {"WJVWJAVN066", 23, 6, 0, "1-22: A000+3 A001+3 N000+3 A002+3 N001+3 N002+3; 23-23: - - N066 - N067 N068"},
    {"WJVWJBVN007", 16, 4, 2, "1-14: A000+4 G G G A002+4 N000+1 N008+1 N015+1; 15-15: - N007 - N022"},
    {"WJVWJBVN031", 18, 4, 2, "1-16: A028+4 G G G A030+4 N023+1 N032+1 N040+1; 17-17: - N031 - N048"},
};

}  // namespace

void NwCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  for (const auto& [dialog, schedule] : kSchedules) {
    if (name != QLatin1String(dialog)) continue;
    bool first = false;
    bool second = false;
    bool third = false;
    forms::pageSchedules().OpenSchedule(QLatin1String(schedule), first, second, third);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

QString NwCantonLayer::AufstellungFeldZiel(const QString& key) {
  static const QHash<QString, QString> layouts = scheduleLayouts(kLines);
  return scheduleLayoutOrFederal(layouts, key);
}

}  // namespace canton::nw
