/*
 * Collects allocation rows and tests their dates against the business year. Rows come from
 * listSheetRows, or from gAllocColumns by way of combinedEntries, and go to the two period checks.
 * The checks only ever set flags and never reset them, so one PeriodFlags can gather both results
 * and has to start out clear. Unreadable dates become a very early day, so that the comparisons
 * need no separate case for them.
 */
#include "canton/ge/GeAllocChecks.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/DateText.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"

#include <algorithm>

namespace canton::ge::checks {
namespace {

const QChar kBar(0xA6);
// A missing or invalid date lies long before any business year.
const QDate kLongBefore(1, 1, 1);

QDate dateOf(const QString& text) { return core::readDate(text).value_or(kLongBefore); }

struct Year {
  QDate begin;
  QDate end;
  // The first and the last day of the year still count as inside.
  bool outside(const QDate& d) const { return d < begin || d > end; }
};

// A column the master data lacks counts as no date.
QDate masterDate(const QString& column) {
  return core::gFelder().Contains(column) ? dateOf(core::feldText(column)) : kLongBefore;
}

Year businessYear() { return {masterDate(QStringLiteral("BeginnGJahr")), masterDate(QStringLiteral("EndeGJahr"))}; }

bool within(const QDate& d, const QDate& from, const QDate& to) { return d >= from && d <= to; }

}  // namespace

std::vector<AllocRow> listSheetRows() {
  std::vector<AllocRow> rows(5);
  // The sheet is stored group by group, five rows each: group 1, row 0 is text value 7, and group
  // 10, row 4 is 56.
  for (int r = 0; r < 5; ++r)
    for (int g = 0; g < 11; ++g) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(g)] = handover::va(handover::kA, 5 * g + 2 + r);
  return rows;
}

std::array<QString, 11> gAllocColumns(bool intercommunal) {
  const bool kapital = core::gProjekt().Kapital;
  const QString family = intercommunal ? (kapital ? QStringLiteral("EB") : QStringLiteral("VB"))
                                       : (kapital ? QStringLiteral("EA") : QStringLiteral("VA"));
  const int firstItem = intercommunal ? 34 : 3;
  std::array<QString, 11> columns;
  for (int g = 0; g < 11; ++g) {
    QString& text = columns[static_cast<std::size_t>(g)];
    // The fifth value gets its bar too, so that the text of sheet 1 begins a new entry. A sheet
    // without text adds nothing, and the entries of later sheets move up.
    for (int r = 0; r < 5; ++r) text += handover::va(handover::kA, 5 * g + 2 + r) + kBar;
    for (int sheet = 1; sheet <= 3; ++sheet)
      text += core::POD(family + QString::number(sheet), 0, static_cast<std::int16_t>(firstItem + g));
  }
  return columns;
}

std::vector<AllocRow> combinedEntries(const std::array<QString, 11>& columns) {
  // Always twenty rows; value(e) gives an empty text past the end of the list, and the checks pass
  // over such rows.
  std::vector<AllocRow> rows(20);
  for (int g = 0; g < 11; ++g) {
    const QStringList parts = columns[static_cast<std::size_t>(g)].split(kBar);
    for (int e = 0; e < 20; ++e) rows[static_cast<std::size_t>(e)][static_cast<std::size_t>(g)] = parts.value(e);
  }
  return rows;
}

void CheckPeriods(const std::vector<AllocRow>& rows, PeriodFlags& flags) {
  const Year year = businessYear();
  struct Period {
    QDate start;
    QDate end;
  };
  std::vector<Period> periods;
  for (const AllocRow& row : rows) {
    // Without a first kind the row's dates are ignored, even if filled in.
    if (core::isBlank(row[1])) continue;
    const Period p{dateOf(row[2]), dateOf(row[3])};
    if (year.outside(p.start) || year.outside(p.end)) flags.outside = true;
    periods.push_back(p);
  }
  if (periods.empty()) return;
  // The neighbour comparison below relies on this order by start date.
  std::stable_sort(periods.begin(), periods.end(), [](const Period& a, const Period& b) { return a.start < b.start; });
  QDate earliest(3000, 12, 31);
  QDate latest(1000, 1, 1);
  for (const Period& p : periods) {
    earliest = std::min(earliest, p.start);
    latest = std::max(latest, p.end);
  }
  if (year.begin < earliest) flags.gap = true;
  // After a period ending 31 March, a start on 31 March is an overlap, 1 April fits, and 2 April
  // leaves a gap. Gaps at either end of the year are tested separately.
  for (std::size_t i = 0; i + 1 < periods.size(); ++i) {
    if (periods[i].end >= periods[i + 1].start) flags.overlap = true;
    else if (periods[i + 1].start > periods[i].end.addDays(1)) flags.gap = true;
  }
  if (latest < year.end) flags.gap = true;
}

void CheckPeriodOverlap(const std::vector<AllocRow>& rows, PeriodFlags& flags) {
  const Year year = businessYear();
  for (const AllocRow& row : rows) {
    std::vector<std::pair<QDate, QDate>> periods;
    if (!core::isBlank(row[4])) periods.emplace_back(dateOf(row[5]), dateOf(row[6]));
    // Either the tick or the text is enough for the third kind to count.
    if (!core::isBlank(row[7]) || !core::isBlank(row[8])) periods.emplace_back(dateOf(row[9]), dateOf(row[10]));
    // Comes before the test for the first kind, so these dates are checked against the year even
    // in a row that has none.
    for (const auto& [from, to] : periods)
      if (year.outside(from) || year.outside(to)) flags.outside = true;
    if (core::isBlank(row[1])) continue;
    const QDate s1 = dateOf(row[2]);
    const QDate e1 = dateOf(row[3]);
    // The last two tests catch a period that encloses the first kind's: March to June around April
    // has neither end inside April. The second and third kinds are not compared with each other.
    for (const auto& [from, to] : periods)
      if (within(from, s1, e1) || within(to, s1, e1) || within(s1, from, to) || within(e1, from, to))
        flags.kindOverlap = true;
  }
}

}  // namespace canton::ge::checks
