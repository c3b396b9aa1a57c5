/*
 * Answers questions about a schedule's stored text: column totals, days covered, completeness of a
 * guided step; it also moves one schedule into a form and saves that form. The functions look a
 * definition up by key in the shared scheduleState(), reload it from its row where needed, and,
 * for totals and days, parse Inhalt into lines and cells counted from 1. An unknown key is no
 * error but gives a neutral result: empty text, the year's days or a status. Loading overwrites
 * the shared definition, so a caller holding unsaved edits must not ask for a reload.
 */
#include "schedules/ScheduleSums.h"

#include "schedules/DefinitionKeys.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "schedules/ScheduleTransfer.h"

#include "core/CalculationEvent.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Dates.h"
#include "core/DelimitedFields.h"
#include "core/DayCounts.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Speichern.h"

#include <algorithm>
#include <vector>

namespace schedules {
namespace {

QString normalised(const QString& text) { return text.trimmed().toUpper(); }

// Zero is shown as empty text, also when only the rounding by AufRunden makes it zero; a raw total
// skips the rounding.
QString totalText(core::Currency total, bool raw) {
  if (total == core::Currency()) return {};
  if (raw) return total.toString();
  const core::Currency whole = core::AufRunden(total);
  return whole == core::Currency() ? QString() : whole.toString();
}

int firstLine(const Aufstellung& schedule, int fromReserved) {
  if (fromReserved == 0) return 1;
  const int rows = itemNumber(schedule.Data, 1);
  const int block = itemNumber(schedule.Data, 3);
  return block > 0 ? rows - block + 1 : rows;
}

// The remainder in C++ takes the sign of the dividend, so the step is added once more: for -1 and
// 4 the result is 3, not -1. The step must be above 0.
bool divisible(int value, int step) { return ((value % step) + step) % step == 0; }

// A column that cannot be read counts as no date instead of ending the day count.
QString liabilityDate(const QString& column) {
  try {
    return core::feldText(column);
  } catch (const core::Error&) {
    return {};
  }
}

QString dateText(const QString& cell) {
  QString entry = cell.trimmed();
  if (entry.isEmpty()) return {};
  return core::Is_Datum(entry, true, QString(), QStringLiteral("DD.MM.YYYY"), -1);
}

// Month and day of a "dd.mm.yyyy" date as "mmdd"; "" for none.
QString dayKey(const QString& date) { return date.size() >= 5 ? date.mid(3, 2) + date.left(2) : QString(); }

}  // namespace

QString SumScheduleColumn(const QString& key, const ColumnSum& sum) {
  Aufstellung* schedule = scheduleState().gAufstellungen.Item(key);
  if (!schedule) return {};
  if (sum.reload) LoadScheduleContent(*schedule);
  // In canton VD one entry can span several lines, and item 3 of Data gives their number;
  // elsewhere each line is an entry. The lower bound of 1 keeps divisible() from dividing by zero.
  const int step = core::gProjekt().Kanton() == QLatin1String("VD") ? std::max(1, itemNumber(schedule->Data, 3)) : 1;
  const ScheduleContent content = ScheduleContent::parse(schedule->Inhalt);
  const QString wanted = normalised(sum.matchValue);
  QString current;
  core::Currency total;
  for (int k = firstLine(*schedule, sum.fromReserved); k <= content.lines.size(); ++k) {
    if (k < 1) continue;
    if (sum.matchColumn > 0 && divisible(k - 1 + sum.matchOffset, step)) current = normalised(content.cell(k, sum.matchColumn));
    bool excluded = sum.exclusionColumn > 0 && sum.exclusionColumn != sum.matchColumn &&
                    normalised(content.cell(k, sum.exclusionColumn)) == normalised(sum.exclusionText);
    const core::Currency amount = core::amountOf(content.cell(k, sum.sumColumn));
    if (sum.zeroColumn > 0 && sum.zeroColumn != sum.matchColumn && core::amountOf(content.cell(k, sum.zeroColumn)) == core::Currency())
      excluded = true;
    // The option `all` lifts only the match test; the step and the exclusions still apply.
    if (divisible(k - 1 + sum.sumOffset, step) && !excluded && (sum.all || current == wanted)) total += amount;
  }
  return totalText(total, sum.raw);
}

QString SumScheduleColumnMarked(const QString& key, int markColumn, int listColumn, int sumColumn, const QString& list) {
  Aufstellung* schedule = scheduleState().gAufstellungen.Item(key);
  if (!schedule) return {};
  LoadScheduleContent(*schedule);
  const ScheduleContent content = ScheduleContent::parse(schedule->Inhalt);
  const QChar item(0xA6);
  core::Currency total;
  for (int k = 1; k <= content.lines.size(); ++k) {
    // Upper-casing lets both "ü" and "Ü" count as ticked.
    const bool ticked = normalised(content.cell(k, markColumn)) == QStringLiteral("Ü");
    // The value is searched with a ¦ on both sides, so "1" is not found inside "¦12¦". A line both
    // ticked and listed is added once.
    const bool listed = list.contains(item + content.cell(k, listColumn).trimmed() + item);
    if (ticked || listed) total += core::amountOf(content.cell(k, sumColumn));
  }
  return totalText(total, false);
}

QString SumScheduleColumnExcept(const QString& key, const QString& matchValue, int matchColumn, int markColumn,
                                int sumColumn, int fromReserved, bool reload, bool raw) {
  Aufstellung* schedule = scheduleState().gAufstellungen.Item(key);
  if (!schedule) return {};
  if (reload) LoadScheduleContent(*schedule);
  const ScheduleContent content = ScheduleContent::parse(schedule->Inhalt);
  core::Currency total;
  for (int k = std::max(1, firstLine(*schedule, fromReserved)); k <= content.lines.size(); ++k) {
    // An empty match value leaves out the lines whose match cell is empty.
    if (normalised(content.cell(k, matchColumn)) == normalised(matchValue)) continue;
    if (content.cell(k, markColumn) == QStringLiteral("ü")) continue;
    total += core::amountOf(content.cell(k, sumColumn));
  }
  return totalText(total, raw);
}

int CountScheduleDays(const QString& key, int fromColumn, int toColumn, bool reload, int conditionColumn) {
  const int yearDays = core::runState().gTageBasis;
  Aufstellung* schedule = scheduleState().gAufstellungen.Item(key);
  if (!schedule) return yearDays;
  if (reload) LoadScheduleContent(*schedule);
  const ScheduleContent content = ScheduleContent::parse(schedule->Inhalt);
  struct Period {
    QString from, to;
    int line;
  };
  std::vector<Period> periods;
  const bool conditioned = conditionColumn != -1 && conditionColumn > fromColumn && conditionColumn > toColumn;
  for (int k = 1; k <= content.lines.size(); ++k) {
    if (conditioned && content.cell(k, conditionColumn).trimmed().isEmpty()) continue;
    QString from = dateText(content.cell(k, fromColumn));
    QString to = dateText(content.cell(k, toColumn));
    // A missing start or end is replaced by that of the tax liability, so a line without dates
    // counts for the whole liability period.
    if (from.isEmpty()) from = dateText(liabilityDate(QStringLiteral("SteuerPflVonSt")));
    if (to.isEmpty()) to = dateText(liabilityDate(QStringLiteral("SteuerPflBisSt")));
    periods.push_back({from, to, k});
  }
  // The order goes by month and day, without the year. Equal starts are ordered by line number,
  // later line first, which keeps the result the same on every run.
  std::sort(periods.begin(), periods.end(), [](const Period& a, const Period& b) {
    const QString ka = dayKey(a.from), kb = dayKey(b.from);
    return ka != kb ? ka < kb : a.line > b.line;
  });
  std::vector<bool> used(periods.size(), false);
  int days = 0;
  for (std::size_t i = 0; i < periods.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    QString end = periods[i].to;
    // Because the starts are sorted, one pass forward joins overlapping periods. 01.01.-31.03. and
    // 01.02.-30.06. become 01.01.-30.06., while a period from 01.09. stays out and is counted by
    // itself.
    for (std::size_t j = i + 1; j < periods.size(); ++j) {
      if (used[j] || !(dayKey(periods[j].from) < dayKey(end))) continue;
      used[j] = true;
      if (dayKey(periods[j].to) > dayKey(end)) end = periods[j].to;
    }
    days += core::FnAnzahlTage(periods[i].from, end, core::Currency::fromInt(yearDays));
  }
  // No usable line also ends here with a sum of 0 and so gives the full year.
  return days < 1 ? yearDays : days;
}

QString AssistantStepStatus(const core::Assistent& step) {
  // The first letter of the step's key picks the source: S and F carry their own status, A names a
  // schedule and Z a figure made of several items; the name starts at the third character.
  const QChar kind = step.key.isEmpty() ? QChar() : step.key.at(0).toUpper();
  ScheduleState& state = scheduleState();
  if (kind == QLatin1Char('S') || kind == QLatin1Char('F')) return step.Status;
  if (kind == QLatin1Char('A')) {
    const QString key = step.key.mid(2);
    if (SkipGrossUpSchedule(key)) return {};
    Aufstellung* schedule = state.gAufstellungen.Item(key);
    if (!schedule) return {};
    // An empty status is taken as not loaded yet, so a schedule that has one is not read again.
    if (schedule->Status.isEmpty()) LoadScheduleContent(*schedule);
    return schedule->Status;
  }
  if (kind != QLatin1Char('Z')) return QStringLiteral("-1");
  const Aufstellung* figure = state.gZifferDefs.Item(step.key.mid(2));
  if (!figure) return QStringLiteral("-1");
  bool allEmpty = true;
  bool anyOpen = false;
  const int items = itemNumber(figure->Data, 1);
  // From item 3 on, Data holds pairs of kind and key: items 3 and 4 for the first, 5 and 6 for the
  // second.
  for (int i = 0; i < items; ++i) {
    const QString itemKind = core::POD166(figure->Data, static_cast<std::int16_t>(2 * i + 3));
    const QString key = core::POD166(figure->Data, static_cast<std::int16_t>(2 * i + 4));
    Aufstellung* definition = nullptr;
    if (itemKind == QLatin1String("E")) {
      definition = state.gEingabeDefs.Item(key);
      if (definition && definition->Status.isEmpty()) LoadScheduleContentRaw(*definition);
    } else if (itemKind == QLatin1String("A") && !SkipGrossUpSchedule(key)) {
      definition = state.gAufstellungen.Item(key);
      if (definition && definition->Status.isEmpty()) LoadScheduleContent(*definition);
    }
    // An item that is unknown, skipped or of another kind has no say in the result.
    if (!definition) continue;
    if (definition->Status != QLatin1String("-1")) allEmpty = false;
    if (definition->Status == QLatin1String("0")) anyOpen = true;
  }
  // "-1" and "1" together give "1", "-1" and "0" give "0", and only "-1", or no item found, gives
  // "-1".
  if (allEmpty) return QStringLiteral("-1");
  return anyOpen ? QStringLiteral("0") : QStringLiteral("1");
}

void TransferScheduleAndSave(const core::TaxForm& source, const core::TaxForm& target, const QString& key) {
  core::cantonLayer().KantonLesen(source.key.left(6), source.Pages);
  if (Aufstellung* schedule = scheduleState().gAufstellungen.Item(key)) {
    // Both flags are needed: Gelesen stops RecalcScheduleTotals from reloading the row over the
    // content in memory, and Changed stops it from returning early.
    schedule->Changed = true;
    schedule->Gelesen = true;
  }
  // This runs ahead of the try block, so an error from the transfer or its own save reaches the
  // caller.
  RecalcScheduleTotals(key, true, false);
  // A routine's error is shown and nothing half-computed is saved.
  try {
    bool noRedraw = true;
    core::cantonLayer().KantonKalk(false, false, noRedraw, source.Name);
  } catch (const core::Error& error) {
    core::ShowCalculationError(error.number(), error.description(), QStringLiteral("TransferScheduleAndSave"));
    return;
  }
  core::Speichern(target.IsGH, target.Name, target.DBField, target.Pages, false, false, false, false);
}

}  // namespace schedules
