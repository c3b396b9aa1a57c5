/*
 * Rebuilds a stored table of tab-separated rows for the new year: TransformSchedule cuts the text
 * at the bars, passes each cell through masked, moves it to its new column and counts the rows it
 * keeps. CarriedSchedule holds that count with the joined rows and writes them in two layouts;
 * content() has the layout TransformSchedule reads.
 */
#include "transfer/ScheduleCarryOver.h"

#include "federal/ShareKinds.h"
#include "transfer/CarryOverDates.h"

#include <QStringList>

#include <algorithm>

namespace transfer {
namespace {

const QChar kBar(0x00A6);
const QChar kTab(u'\t');

QString field(const QStringList& fields, int j) { return j >= 1 && j <= fields.size() ? fields.at(j - 1) : QString(); }

// The cell value after the mask's rule; `drop` is set by a "D" on a value that is not blank.
QString masked(const QString& value, const QString& rule, bool& drop) {
  if (rule == QLatin1String("1")) return {};
  if (rule == QLatin1String("NY")) return NextYear(value);
  if (rule == QLatin1String("PG")) return federal::ShareCapitalKindText(value);
  if (rule == QLatin1String("D") && !value.trimmed().isEmpty()) drop = true;
  return value;
}

}  // namespace

bool CarriedSchedule::blank() const {
  return std::all_of(rows.begin(), rows.end(), [](QChar c) { return c == kTab || c == kBar || c == u' '; });
}

QString CarriedSchedule::resultText() const {
  return QString::number(count) + QChar(0xFF) + rows + QChar(0xFF);
}

QString CarriedSchedule::content() const { return QString::number(count) + kBar + kBar + rows; }

CarriedSchedule TransformSchedule(const QString& oldContent, const QString& mask, const QString& order,
                                  int newColumns, int oldColumns) {
  if (oldColumns <= 0) oldColumns = newColumns;
  QStringList fields = oldContent.split(kBar);
  const int stated = std::max(0, fields.value(0).trimmed().toInt());
  // After the count and the second field come the rows, each ended by "¦".
  fields = fields.mid(2);
  if (!fields.isEmpty() && oldContent.endsWith(kBar)) fields.removeLast();
  // A stated count above the rows found is cut to them; rows beyond the count are ignored.
  const int present = std::min<qsizetype>(stated, fields.size());

  CarriedSchedule carried;
  if (mask.isEmpty() && order.isEmpty()) {
    for (int i = 0; i < present; ++i) carried.rows += fields.at(i) + kBar;
    carried.count = present;
    return carried;
  }
  const QStringList rules = mask.split(kBar);
  const QStringList targets = order.split(kBar);
  const int width = std::max(newColumns, oldColumns);
  for (int i = 0; i < present; ++i) {
    const QStringList cells = fields.at(i).split(kTab);
    QStringList row(std::max(newColumns, 0));
    bool drop = false;
    for (int j = 1; j <= width; ++j) {
      const QString value = masked(j <= oldColumns ? field(cells, j) : QString(), field(rules, j), drop);
      // Entry j names the new column of old column j: with order 2¦1 and no mask, the row a, b
      // becomes b, a. An entry that is empty or not a number gives 0, and the cell is left out.
      const int target = order.isEmpty() ? j : field(targets, j).trimmed().toInt();
      if (target >= 1 && target <= newColumns) row[target - 1] = value;
    }
    // Tested after all cells, so one filled D cell discards the whole row, which is then not
    // counted either.
    if (drop) continue;
    carried.rows += row.join(kTab) + kBar;
    ++carried.count;
  }
  return carried;
}

}  // namespace transfer
