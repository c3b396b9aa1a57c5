#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Where the definitions go: the page of a key, the pages a schedule is listed on, the layout
// an input builds from its formats and the keys the gross-up case leaves out.
namespace schedules {

// Positions 1-3, a blank and positions 4-6 of the key: "EBL EBA" for "EBLEBAVA065".
QString definitionPageKey(const QString& key);
// The pages of the key's group and form that list a schedule: its own page (position 6) and
// each other page A to D whose index n occurs as "_n" in its layout, in page order.
QStringList schedulePageKeys(const QString& key, const QString& data);
// "1¦", the count, "¦¦" and the targets of the input's formats that begin with "P", "E" or
// "R" (from their third character, each followed by "¦"), read up to the first empty
// format; "" when no format carries a target.
QString BuildInputLayout(const QString& zifferFormat);
// With the gross-up flag of the open return: the schedules and questions the build's canton
// does not load.
bool SkipGrossUpSchedule(const QString& key);
bool SkipGrossUpQuestion(const QString& key);

}  // namespace schedules
