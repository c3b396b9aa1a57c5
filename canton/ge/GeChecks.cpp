/*
 * Provides the tools with which the form checks read values, scan schedules and write page
 * messages. A scan builds a ScheduleRows for a key, runs each RowTest on each row and returns one
 * list of row numbers per test; setRowLines then writes list n to line first + n. The order of the
 * tests in the ScanRows functions therefore decides which message a finding gets, and adding or
 * moving a test means adapting the line numbers in the callers. The set of missing schedules
 * already reported is shared by all scans until it is reset.
 */
#include "canton/ge/GeChecks.h"

#include "canton/ge/GeHandOverRecord.h"

#include "core/ActionLog.h"
#include "core/Error.h"
#include "core/Blanks.h"
#include "core/FormRows.h"
#include "core/HandOver.h"
#include "core/PageMessages.h"
#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <QSet>

namespace canton::ge::checks {
namespace {

const QChar kBar(0xA6);

QSet<QString>& reportedMissingSchedules() {
  static QSet<QString> reported;
  return reported;
}

// A missing schedule key is reported once per run; the save goes on.
void reportMissingSchedule(const QString& key) {
  QSet<QString>& reported = reportedMissingSchedules();
  if (reported.contains(key)) return;
  // The key is noted before the message box opens, so a further scan while it is open does not
  // report it again.
  reported.insert(key);
  const QString text = QStringLiteral("L'annexe %1 n'est pas définie; elle est contrôlée comme vide.").arg(key);
  // The log is a record only: the save goes on when it cannot be written.
  try {
    core::LogAction(text, QString(), QStringLiteral("ScheduleRows"));
  } catch (const core::Error&) {
  }
  platform::dialogs().msgBoxVLM(text, 0, QString());
}

}  // namespace

// Afterwards a schedule that is still missing is reported once more.
void resetMissingScheduleReports() { reportedMissingSchedules().clear(); }

void loadMessages(const char* formCode) { core::ReadPageErrFile(QLatin1String(formCode)); }

void setLine(bool on, int line, int page, bool mainForm, const QString& amount) {
  core::SetPageMessage(on, line, page, mainForm, amount);
}

ScheduleRows::ScheduleRows(const QString& key) {
  schedules::Aufstellung* definition = schedules::scheduleState().gAufstellungen.Item(key);
  if (!definition) {
    // Without any definitions loaded there is nothing to name as missing.
    if (schedules::scheduleState().gAufstellungen.Count() > 0) reportMissingSchedule(key);
    return;
  }
  schedules::LoadScheduleContent(*definition);
  QString content = definition->Inhalt;
  // Tabs and bars both separate cells, so one split handles either.
  content.replace(QLatin1Char('\t'), kBar);
  parts_ = content.split(kBar);
  // The first part is the number of rows; text that is no number gives 0 and a negative number is
  // raised to 0, so the scans find no rows.
  rows_ = std::max(0, parts_.value(0).trimmed().toInt());
  width_ = std::max(0, definition->Data.split(kBar).value(1).trimmed().toInt());
}

// Rows count from 1, and part 0 is the row count. With a width of 4, cell 3 of row 2 is part 1 + 4
// + 3 = 8. A part beyond the end gives an empty text, but c must stay below the width, or the cell
// comes from the next row.
QString ScheduleRows::cell(int i, int c) const { return parts_.value(1 + (i - 1) * width_ + c); }
bool ScheduleRows::blank(int i, int c) const { return core::isBlank(cell(i, c)); }
core::Currency ScheduleRows::amount(int i, int c) const { return amt(cell(i, c)); }

// The lists keep the order of the tests, and a row that meets several tests appears in each of
// their lists.
RowLists scanRows(const QString& key, const std::vector<RowTest>& tests) {
  const ScheduleRows rows(key);
  RowLists lists(tests.size());
  for (int i = 1; i <= rows.size(); ++i)
    for (std::size_t t = 0; t < tests.size(); ++t)
      if (tests[t](rows, i)) lists[t].push_back(i);
  return lists;
}

QString joinRows(const std::vector<int>& rows) {
  QStringList texts;
  for (int row : rows) texts << QString::number(row);
  return texts.join(QStringLiteral(", "));
}

// Without rows the line is still written, as off and without text; rows 2 and 5 give "en ligne: 2,
// 5".
void setRowLine(const std::vector<int>& rows, int line, int page) {
  core::SetPageMessage(!rows.empty(), line, page, false, {},
                       rows.empty() ? QString() : QStringLiteral("en ligne: ") + joinRows(rows));
}

void setRowLines(const RowLists& lists, int first) {
  for (std::size_t n = 0; n < lists.size(); ++n) setRowLine(lists[n], first + static_cast<int>(n));
}

namespace {
const core::Currency kZero;
}

RowLists ScanRowsAA(const QString& key) {
  return scanRows(key, {
                           [](const ScheduleRows& r, int i) { return r.blank(i, 1); },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 2) + r.amount(i, 3) < kZero; },
                           [](const ScheduleRows& r, int i) {
                             // A blank cell 5 is not compared. With 100 and -20 in cells 2 and 3
                             // the limit is 80, so 90 is flagged.
                             return !r.blank(i, 5) && r.amount(i, 5) > r.amount(i, 2) + r.amount(i, 3);
                           },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 7) < kZero; },
                       });
}

RowLists ScanRowsSJ(const QString& key, bool negatives) {
  // The second list exists only with negatives, so a caller may read at(1) just in that case.
  std::vector<RowTest> tests{[](const ScheduleRows& r, int i) { return r.blank(i, 1); }};
  if (negatives) tests.push_back([](const ScheduleRows& r, int i) { return r.amount(i, 3) < kZero; });
  return scanRows(key, tests);
}

RowLists ScanRowsWJ1(const QString& key) {
  return scanRows(key, {
                           [](const ScheduleRows& r, int i) { return r.blank(i, 1); },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 4) - r.amount(i, 5) < kZero; },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 8) < kZero; },
                       });
}

RowLists ScanRowsWJ2(const QString& key) {
  // Keeps wholly empty rows out of the first two tests; the two amount tests run on every row.
  auto filled = [](const ScheduleRows& r, int i) {
    QString joined;
    for (int c = 1; c <= 9; ++c) joined += core::trimBlanks(r.cell(i, c));
    return !joined.isEmpty();
  };
  return scanRows(key, {
                           [filled](const ScheduleRows& r, int i) { return filled(r, i) && r.blank(i, 2); },
                           [filled](const ScheduleRows& r, int i) {
                             return filled(r, i) && core::trimBlanks(r.cell(i, 3)).size() < 3;
                           },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 5) - r.amount(i, 6) < kZero; },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 9) < kZero; },
                       });
}

// Cells 7 and 8 must be given together, hence the pair of tests, one for each direction. The
// amount in cell 10 may not exceed the sum of cells 6 and 8: 900 against 1000 - 200 is flagged.
RowLists ScanRowsHH1(const QString& key) {
  return scanRows(key, {
                           [](const ScheduleRows& r, int i) { return r.blank(i, 2); },
                           [](const ScheduleRows& r, int i) { return r.blank(i, 4); },
                           [](const ScheduleRows& r, int i) { return !r.blank(i, 8) && r.blank(i, 7); },
                           [](const ScheduleRows& r, int i) { return !r.blank(i, 7) && r.blank(i, 8); },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 6) + r.amount(i, 8) < kZero; },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 10) > r.amount(i, 6) + r.amount(i, 8); },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 12) < kZero; },
                       });
}

RowLists ScanRowsHH2(const QString& key) {
  // The year is held as an amount to compare with cell 5: for a project year of 2024, 2023 passes
  // and 2024 is flagged.
  const core::Currency period = core::Currency::fromInt(core::gProjekt().Year() - 1);
  return scanRows(key, {
                           [](const ScheduleRows& r, int i) { return r.blank(i, 1); },
                           [period](const ScheduleRows& r, int i) { return r.amount(i, 5) > period; },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 7) > r.amount(i, 8); },
                           [](const ScheduleRows& r, int i) { return r.amount(i, 8) > r.amount(i, 6); },
                       });
}

// CheckFormHH picks lists 0 and 2 by index, so their places must not move.
RowLists ScanRowsHH3(const QString& key) {
  return scanRows(key, {
                           [](const ScheduleRows& r, int i) { return r.blank(i, 1); },
                           [](const ScheduleRows& r, int i) { return core::trimBlanks(r.cell(i, 3)).size() < 3; },
                           [](const ScheduleRows& r, int i) { return r.blank(i, 7); },
                       });
}

RowLists ScanRowsAlloc(const QString& key) {
  return scanRows(key, {
                           [](const ScheduleRows& r, int i) { return r.blank(i, 2); },
                           [](const ScheduleRows& r, int i) { return r.blank(i, 3); },
                       });
}

core::Currency amt(const QString& text) { return handover::amount(text); }

core::Currency amtSum(std::initializer_list<QString> texts) {
  core::Currency sum;
  for (const QString& text : texts) sum += amt(text);
  return sum;
}

// The sign does not matter and exactly 5 is still accepted: 105 against 100 gives false, 94
// against 100 true.
bool differsByMoreThan5(const QString& a, core::Currency b) {
  core::Currency d = amt(a) - b;
  if (d < kZero) d = -d;
  return d > core::Currency::fromInt(5);
}

// A record that cannot be read counts as having no state.
bool hasState(const QString& group) {
  const auto state = core::ReadRecForm(QStringLiteral("A"), group, QStringLiteral("ZUSTAND"));
  return state.ok() && !core::trimBlanks(state.value()).isEmpty();
}

QString podA(const char* group, int field) {
  return core::POD(QLatin1String(group), 0, static_cast<std::int16_t>(field));
}

// withSecond adds a second field of every annex to the first: CheckFormTR asks for both,
// CheckFormGH and the EA lines for the first alone.
core::Currency annexTotal(bool withSecond) {
  core::Currency sum = amt(podA("WJV", 10)) + amt(podA("SML", 5)) + amt(podA("AAL", 6));
  if (withSecond) sum += amt(podA("WJV", 7)) + amt(podA("SML", 3)) + amt(podA("AAL", 4));
  for (const char* sheet : {"H00", "H01", "H02", "H03", "H04"}) {
    sum += amt(podA(sheet, 7));
    if (withSecond) sum += amt(podA(sheet, 2));
  }
  return sum;
}

}  // namespace canton::ge::checks
