#pragma once

#include "core/Currency.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

// What the Geneva form checks share: their message lines, the rows of a schedule as the
// checks read them, row lists and the amounts, dates and states they compare.
namespace canton::ge::checks {

// Loads the message table of the form (ReadPageErrFile).
void loadMessages(const char* formCode);
// Sets message line `line` of the page of the open form (or of the main form).
void setLine(bool on, int line, int page = 0, bool mainForm = false, const QString& amount = {});

// The rows of a schedule of the open return, loaded for the check. A key the definitions
// lack is reported once per run and reads as a schedule without rows.
class ScheduleRows {
 public:
  explicit ScheduleRows(const QString& key);
  int size() const { return rows_; }
  // Cell c of row i, both from 1; "" beyond the content.
  QString cell(int i, int c) const;
  bool blank(int i, int c) const;
  core::Currency amount(int i, int c) const;

 private:
  QStringList parts_;
  int rows_ = 0;
  int width_ = 0;
};

// Forgets which missing keys were reported, so that a new run reports them again.
void resetMissingScheduleReports();

using RowTest = std::function<bool(const ScheduleRows&, int)>;
using RowLists = std::vector<std::vector<int>>;

// For each test the rows (from 1) of the schedule that meet it, in row order.
RowLists scanRows(const QString& key, const std::vector<RowTest>& tests);
// "1, 3, 5".
QString joinRows(const std::vector<int>& rows);
// A row message: on when rows failed, with the suffix "en ligne: " and the rows.
void setRowLine(const std::vector<int>& rows, int line, int page = 0);
// Sets lines first, first + 1, … from the lists.
void setRowLines(const RowLists& lists, int first);

// The row scanners.
RowLists ScanRowsAA(const QString& key);
RowLists ScanRowsSJ(const QString& key, bool negatives);
RowLists ScanRowsWJ1(const QString& key);
RowLists ScanRowsWJ2(const QString& key);
RowLists ScanRowsHH1(const QString& key);
RowLists ScanRowsHH2(const QString& key);
RowLists ScanRowsHH3(const QString& key);
RowLists ScanRowsAlloc(const QString& key);

// The amount of a text; 0 for a text that is no number.
core::Currency amt(const QString& text);
// The sum of the amounts.
core::Currency amtSum(std::initializer_list<QString> texts);
// Differ by more than 5 francs.
bool differsByMoreThan5(const QString& a, core::Currency b);
// True when the page group's page A has a state (ZUSTAND, trimmed, not empty).
bool hasState(const QString& group);
// Field n of the hand-over record of page A of the group.
QString podA(const char* group, int field);
// S: item 10 of "WJV", 5 of "SML", 6 of "AAL" and 7 of "H00" to "H04" (plus the second items
// of the tax-rate form when `withSecond`: 7, 3, 4 and 2).
core::Currency annexTotal(bool withSecond);

}  // namespace canton::ge::checks

namespace canton::ge::checks {

// The list of the register entries of the BL and VP forms: the schedule's rows, the cell of
// the value that must be above 0 and the tick of page A that stands for "no entries".
void checkRegisterList(const QString& key, int valueCell, int noEntriesIndex);

}  // namespace canton::ge::checks
