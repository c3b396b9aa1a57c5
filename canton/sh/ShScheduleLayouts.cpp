// Where the cells of the Schaffhausen schedules go on their pages: the two lists of the
// capital-gain sheet, the debts of form 14a and the securities of form 13; every other key
// gets the federal answer. The copies of the K00 lists on the later sheets take their
// template's layout through the copy.
#include "canton/sh/ShCantonLayer.h"

#include "canton/common/CapitalGainSchedules.h"
#include "canton/common/ScheduleLayoutTable.h"

namespace canton::sh {
namespace {

const ScheduleLayoutLine kLines[] = {
    {"K00KBAVA012", 4, 12, 0, "1-4: A006+2 A007+2 N000+4 N001+4 N002+4 N003+4 6x-"},
    {"K00KBAVN035", 4, 12, 0, "1-4: 6x- N016+6 N017+6 N018+6 N019+6 N020+6 N021+6"},
    {"SJVSJAVA000 SJVSJBVA000", 20, 6, 2, "1-20: A000+6 C A001+6 C C C A003+6 A005+6 A004+6 N000+2 A002+6 N001+2"},
    {"WJVWJAVN088", 23, 7, 0, "1-23: A000+2 A001+2 N000+4 N001+4 N002+4 - N003+4"},
};

}  // namespace

QString ShCantonLayer::AufstellungFeldZiel(const QString& key) {
  static const QHash<QString, QString> layouts = scheduleLayouts(kLines);
  return scheduleLayoutOrFederal(layouts, key);
}

// The capital-gain sheets K01 to K38 take the lists of K00.
void ShCantonLayer::AufstellungenAnlegen() { copyCapitalGainSchedules(38); }

}  // namespace canton::sh
