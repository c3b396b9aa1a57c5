/*
 * Turns the coded strings of a schedule into marks, numbers, colours and totals on its grid, and
 * turns the grid back into stored contents. Data and PflichtFelder are read as lists of parts,
 * laid out line by line for the lines of one entry. Numerieren writes the cell codes that the
 * mandatory marks and the stored contents go by, so it has to run before them. Storing compares
 * the new contents with the old and saves only on a difference.
 */
#include "schedules/ScheduleGridOps.h"

#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "schedules/ScheduleStore.h"

namespace schedules {
namespace {

const QChar kTab = QLatin1Char('\t');
const QChar kBar(0x00A6);
// Stands for a checked box in the stored contents; a clear box is stored as an empty value.
const QChar kTick(252);
// The fixed cells' colours of the grid (0x00BBGGRR).
constexpr std::uint32_t kFixedBack = 0x00C0C0C0;
constexpr std::uint32_t kFixedFore = 0x00000000;

QString part(const QString& text, int n) { return core::POD166(text, static_cast<std::int16_t>(n)); }

// A part that is not numeric gives 0, and decimals are cut off.
int intPart(const QString& text, int n) {
  const QString p = part(text, n).trimmed();
  return core::isNumeric(p) ? static_cast<int>(core::numericValue(p)) : 0;
}

// The fixed column 0 is not counted; the result is the number of codes per line in Data.
int dataCols(const ScheduleGridModel& grid) { return grid.Cols() - 1; }

// Line k of row r within its entry.
int lineOf(int row, int L) {
  // Lines count from 0: with L = 3, row 5 lies in entry 1 and gives 5 − 3 − 1 = 1, the second
  // line.
  const int e = std::max(0, (row - 1) / L);
  return row - L * e - 1;
}

bool mandatory(const Aufstellung& schedule, int n, int row, int col, int L) {
  return part(schedule.PflichtFelder, (n + 1) * lineOf(row, L) + col) == QLatin1String("1");
}

}  // namespace

// The lower bound of 1 also keeps the divisions by the line count valid when the part is blank or
// 0.
int LinesPerEntry(const Aufstellung& schedule) { return std::max(1, intPart(schedule.Data, 3)); }

void MarkMandatoryCell(ScheduleGridModel& grid, const Aufstellung& schedule, int row, int col) {
  if (row >= grid.Rows() - 1 || row < 1 || col < 1 || col >= grid.Cols()) return;
  GridCell& cell = grid.cell(row, col);
  if (cell.data == QLatin1String("C")) return;
  // A checked box counts as filled although its text may be empty. This only sets marks; a cell
  // filled later keeps its mark until something else removes it.
  if (mandatory(schedule, dataCols(grid), row, col, LinesPerEntry(schedule)) && cell.text.trimmed().isEmpty() &&
      !(grid.column(col).dataType == kTypeCheckBox && cell.checked))
    cell.picture = CellPicture::Mandatory;
}

void MarkMandatoryCells(ScheduleGridModel& grid, const Aufstellung& schedule) {
  for (int r = 1; r < grid.Rows() - 1; ++r)
    for (int c = 1; c < grid.Cols(); ++c) MarkMandatoryCell(grid, schedule, r, c);
  grid.refresh();
}

// Judges by the mark and not by the cell's text, so the marks have to be up to date before the
// call.
bool CheckMandatoryCell(ScheduleGridModel& grid, const Aufstellung& schedule, int row, int col, const QString& rowText,
                        bool spouse) {
  GridCell& cell = grid.cell(row, col);
  if (cell.data == QLatin1String("C") || !mandatory(schedule, dataCols(grid), row, col, LinesPerEntry(schedule)) ||
      cell.picture == CellPicture::None)
    return false;
  bool incomplete = false;
  // A row without text is not incomplete, however many mandatory cells it has.
  if (cell.picture == CellPicture::Mandatory && !rowText.isEmpty() && (part(schedule.Ehefrau, col) != QLatin1String("1") || spouse))
    incomplete = true;
  cell.picture = CellPicture::None;
  return incomplete;
}

bool CheckScheduleComplete(ScheduleGridModel& grid, const Aufstellung& schedule, bool spouse) {
  bool incomplete = false;
  for (int r = 1; r < grid.Rows() - 1; ++r) {
    QString rowText;
    for (int c = 1; c < grid.Cols(); ++c) rowText += grid.cell(r, c).text.trimmed();
    // The call stands before the ||, so it runs for each cell and removes its mark; the other way
    // round, marks after the first gap would stay.
    for (int c = 1; c < grid.Cols(); ++c) incomplete = CheckMandatoryCell(grid, schedule, r, c, rowText, spouse) || incomplete;
  }
  grid.refresh();
  return incomplete;
}

// Sets the marks afresh because the check reads them, and the check then takes them away; a window
// that stays open has to mark again.
QString ScheduleStatus(ScheduleGridModel& grid, const Aufstellung& schedule, bool spouse) {
  MarkMandatoryCells(grid, schedule);
  const bool incomplete = CheckScheduleComplete(grid, schedule, spouse);
  // Two rows are the fixed row and the input row, so there is no entry to judge.
  if (grid.Rows() - 1 <= 1) return QStringLiteral("-1");
  return incomplete ? QStringLiteral("0") : QStringLiteral("1");
}

void ApplyExclusiveChecks(ScheduleGridModel& grid, const Aufstellung& schedule, int row, int col) {
  const QString code = part(schedule.Kalk, col) + QLatin1Char(',');
  const QStringList items = code.mid(1).split(QLatin1Char(','));
  if (code.startsWith(QLatin1Char('C'), Qt::CaseInsensitive)) {
    // The count includes itself: "C3,4,5" gives a count of 3, and the loop clears columns 4 and 5.
    const int count = items.value(0).trimmed().toInt();
    for (int i = 1; i < count && i < items.size(); ++i) {
      const int other = items[i].trimmed().toInt();
      if (other > 0 && other < grid.Cols()) grid.cell(row, other).checked = false;
    }
  } else if (code.startsWith(QLatin1Char('R'))) {
    const int L = LinesPerEntry(schedule);
    if (L < 2) return;
    // With L = 3, row 5 gives 1 + (4 / 3) * 3 = 4, so rows 4 and 6 are cleared and row 5 keeps its
    // state.
    const int entryFirst = 1 + ((row - 1) / L) * L;
    for (int r = entryFirst; r < entryFirst + L && r < grid.Rows(); ++r)
      if (r != row) grid.cell(r, col).checked = false;
  }
  grid.refresh();
}

void ShowColumnTotals(const ScheduleGridModel& grid, ScheduleGridModel& totals, const Aufstellung& schedule) {
  // Vaud sums the first line of each entry; the builds other than Geneva pass over a cell
  // they cannot read and still write the other totals.
  const QString canton = core::gProjekt().Kanton();
  const int step = canton == QLatin1String("VD") ? LinesPerEntry(schedule) : 1;
  const bool geneva = canton == QLatin1String("GE");
  if (totals.Rows() < 1) return;
  for (int c = 1; c < grid.Cols() && c < totals.Cols(); ++c) {
    if (!part(schedule.Kalk, c).trimmed().startsWith(QLatin1Char('T'))) continue;
    core::Currency sum;
    for (int r = 1; r < grid.Rows() - 1; r += step) {
      // Hidden rows do not count, so the totals match what is visible.
      if (grid.rowHidden(r)) continue;
      try {
        sum = sum + core::amountOf(grid.cell(r, c).text);
      } catch (const core::Error&) {
        // Columns already summed keep their new totals; this one and those after it keep their old
        // text.
        if (geneva) return;
      }
    }
    totals.cell(0, c).text = core::RmNull(QVariant(sum.toString()));
  }
  totals.refresh();
}

void Numerieren(ScheduleGridModel& grid, const Aufstellung& schedule) {
  const int L = LinesPerEntry(schedule);
  const int n = dataCols(grid);
  const int inputRow = grid.Rows() - 1;
  // With one line per entry this takes in the input row as well, which is why "Y" texts leave that
  // row out below.
  const int entries = (grid.Rows() - 1) / L;
  for (int i = 1; i <= entries; ++i) {
    const int first = 1 + (i - 1) * L;
    if (L > 1 && first < grid.Rows()) grid.cell(first, 0).text = QString::number(i);
    for (int b = 0; b < L; ++b) {
      const int r = first + b;
      if (r >= grid.Rows()) break;
      for (int c = 1; c <= n; ++c) {
        // The codes begin after the first three parts of Data: with n = 4, column 2 of the second
        // line (b = 1) is part 4 + 2 + 3 = 9.
        const QString code = part(schedule.Data, b * n + c + 3);
        GridCell& cell = grid.cell(r, c);
        if (code.startsWith(QLatin1Char('C'))) {
          cell.data = QStringLiteral("C");
          cell.backColor = kGreyCell;
          cell.text.clear();
        } else if (code.startsWith(QLatin1Char('G'))) {
          // Unlike "C", a "G" cell keeps its text and is stored with it.
          cell.data = QStringLiteral("G");
          cell.backColor = kGreyCell;
        } else if (code.startsWith(QLatin1Char('Y')) && r != inputRow) {
          cell.data = QStringLiteral("C");
          cell.text = code.mid(2);
          cell.backColor = kFixedBack;
          cell.foreColor = kFixedFore;
        }
      }
    }
  }
  int d = intPart(schedule.Data, 1);
  if (part(schedule.Typ, 3) == QLatin1String("1")) d -= L;
  // This second pass overrides the first: where its code is "C", a cell painted grey above takes
  // the fixed colour, except on the input row.
  for (int r = 1; r < inputRow; ++r) {
    const int k = r < 1 + d ? r : (r % L) + d - L;
    for (int c = 1; c <= n; ++c) {
      const QString code = part(schedule.Data, (k - 1) * n + c + 3);
      GridCell& cell = grid.cell(r, c);
      if (code.startsWith(QLatin1Char('T'))) {
        // Rows after the first d take their codes from an earlier line, k being at most d − 1, and
        // would otherwise repeat its fixed text.
        if (k != r) continue;
        grid.cell(r, 0).data = QStringLiteral("Nein");
        cell.data = QStringLiteral("C");
        // A missing part gives 0, which the model shows as left and top.
        cell.alignment = intPart(schedule.FixedAlign, c);
        cell.backColor = kFixedBack;
        cell.foreColor = kFixedFore;
        cell.text = code.mid(2);
      } else if (code.startsWith(QLatin1Char('B'))) {
        cell.data = QStringLiteral("C");
        cell.backColor = kGreyCell;
      } else if (code.startsWith(QLatin1Char('C'))) {
        cell.data = QStringLiteral("C");
        cell.backColor = kFixedBack;
      }
    }
  }
  grid.refresh();
}

QString ScheduleGridContent(const ScheduleGridModel& grid, const Aufstellung& schedule) {
  const int L = LinesPerEntry(schedule);
  QStringList rows;
  for (int r = 1; r < grid.Rows(); ++r) {
    QStringList values;
    for (int c = 1; c < grid.Cols(); ++c) {
      const GridCell& cell = grid.cell(r, c);
      // The text of a "C" cell comes from the layout, so only its place is kept, and the values
      // after it stay in their columns.
      if (cell.data == QLatin1String("C")) values << QString();
      else if (grid.column(c).dataType == kTypeCheckBox) values << (cell.checked ? QString(kTick) : QString());
      else values << cell.text;
    }
    values << grid.beyond(r);
    rows << values.join(kTab);
  }
  const int count = grid.Rows() - 2;
  int m = count;
  if (part(schedule.Typ, 1) == QLatin1String("L")) m = intPart(schedule.Typ, 5);
  int last = 0;
  // Goes back entry by entry to the last one with text: with 6 rows and L = 3 it joins rows 6, 5
  // and 4, then 3, 2 and 1. An entry with one filled line is kept whole.
  for (; m > 0; m -= L) {
    QString entry;
    for (int j = 0; j < L && m - j >= 1; ++j) entry += rows.value(m - j - 1);
    // Empty rows still consist of tabs; a tick remains, so an entry with just a checked box counts
    // as filled.
    entry.remove(kTab).remove(kBar);
    if (!entry.trimmed().isEmpty()) {
      last = m;
      break;
    }
  }
  QString content = QString::number(last) + kBar + kBar;
  for (int r = 0; r < last; ++r) content += rows.value(r) + kBar;
  return content;
}

bool ScheduleContentChanged(const QString& oldContent, const QString& newContent) {
  if (oldContent.trimmed().isEmpty()) {
    // The rows of the new contents, without their count, tabs and separators.
    QString rows = newContent.section(kBar, 2);
    // An empty grid gives "0¦¦", which would differ from blank old contents; without count and
    // separators both are empty and nothing counts as changed.
    rows.remove(kTab).remove(kBar);
    return rows.trimmed() != oldContent.trimmed();
  }
  return newContent.trimmed() != oldContent.trimmed();
}

bool StoreScheduleGrid(const ScheduleGridModel& grid, Aufstellung& schedule, bool locked) {
  if (locked) return false;
  const QString old = schedule.Inhalt;
  schedule.Inhalt = ScheduleGridContent(grid, schedule);
  // Inhalt keeps the newly written form even when nothing is saved.
  if (!ScheduleContentChanged(old, schedule.Inhalt)) return false;
  bool unchanged = false;
  try {
    MarkScheduleEdited(schedule, openReturnId(), unchanged);
  } catch (const core::Error&) {
    // The definition keeps what is stored, so that storing again finds the grid changed.
    schedule.Inhalt = old;
    throw;
  }
  return true;
}

}  // namespace schedules
