/*
 * Checks a schedule of register entries row by row and reports the rows with findings, one message
 * line per test. The work sits in checkRegisterList, which takes the schedule key, the column of
 * the amount and the index of the "no entries" mark, so that forms with other layouts can share
 * it. CheckFormBL loads its messages first and then calls it.
 */
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/PageMessages.h"
#include "core/ValueStore.h"

namespace canton::ge {

namespace checks {
namespace {

// A register number: its digits without the dots, 13 or 11 of them.
bool wrongNumber(const QString& number) {
  if (number.size() != 13 && number.size() != 11) return true;
  for (QChar ch : number)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return true;
  return false;
}

}  // namespace

void checkRegisterList(const QString& key, int valueCell, int noEntriesIndex) {
  const auto special = [](const ScheduleRows& r, int i) {
    const QString kind = core::trimBlanks(r.cell(i, 4));
    return core::trimBlanks(r.cell(i, 2)) == QLatin1String("PP") &&
           (kind == QLatin1String("Co") || kind == QLatin1String("Ca"));
  };
  const auto number = [](const ScheduleRows& r, int i) { return r.cell(i, 1).remove(QLatin1Char('.')); };
  const ScheduleRows rows(key);
  const RowLists lists = scanRows(
      key, {
               [](const ScheduleRows& r, int i) { return r.blank(i, 2); },
               [=](const ScheduleRows& r, int i) {
                 const QString n = number(r, i);
                 // wrongNumber also rejects an empty text, so an ordinary row may leave its number
                 // out, whereas a special row (PP with Co or Ca) is flagged without one.
                 return !special(r, i) && !n.isEmpty() && wrongNumber(n);
               },
               [=](const ScheduleRows& r, int i) { return special(r, i) && wrongNumber(number(r, i)); },
               [](const ScheduleRows& r, int i) { return r.blank(i, 3); },
               [=](const ScheduleRows& r, int i) { return r.amount(i, valueCell) <= core::Currency(); },
               [](const ScheduleRows& r, int i) { return r.blank(i, 4) || r.blank(i, 5); },
           });
  setRowLines(lists, 0);
  // This is a reference into the stored values, so the clear below removes the mark from the form
  // itself.
  QString& noEntries = core::VA()(handover::kA, noEntriesIndex);
  setLine(rows.size() == 0 && noEntries != QString(QChar(252)), 6);
  if (rows.size() > 0) noEntries.clear();
}

}  // namespace checks

// The register entries of the company's shares.
void GeCantonLayer::CheckFormBL() {
  checks::loadMessages("BL");
  checks::checkRegisterList(QStringLiteral("BLLBLAVX000"), 10, 202);
}

}  // namespace canton::ge
