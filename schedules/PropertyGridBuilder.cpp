/*
 * Turns a real-estate schedule's definition and stored contents into header, data and totals
 * grids, and the edited data grid back into contents. Contents are items parted by a broken bar: a
 * row count, a second item, then one item per row with its cells parted by tabs. Building fills a
 * fixed number of rows and sets the surplus aside in rowsBeyond; the caller hands that list back
 * on storing, so that those rows are appended again. A single entry can also be written back
 * alone, between the rows already stored.
 */
#include "schedules/PropertyGridBuilder.h"

#include "core/ActionLog.h"
#include "core/ConfigLists.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "schedules/CellLists.h"
#include "schedules/ScheduleGridOps.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <utility>

namespace schedules {
namespace {

const QChar kTab = QLatin1Char('\t');
const QChar kBar(0x00A6);
const QChar kTick(252);
// The fixed column of a real-estate grid, twips.
constexpr int kPropertyFixedColumn = 350;

QString part(const QString& text, int n) { return core::POD166(text, static_cast<std::int16_t>(n)); }

// Logs a definition item that is no number once per build of the grid; it counts 0.
int intPart(const Aufstellung& schedule, const QString& text, int n, const char* field) {
  const QString p = part(text, n).trimmed();
  if (p.isEmpty()) return 0;
  if (core::isNumeric(p)) return static_cast<int>(core::numericValue(p));
  try {
    core::LogAction(QStringLiteral("BuildPropertyGrid ") + schedule.key, QStringLiteral("0"),
                    QString::fromLatin1(field) + QLatin1Char(' ') + p);
  } catch (const core::Error&) {
    // Without an action log the note is lost; the grid still opens.
  }
  return 0;
}

// The stored rows of the contents, from item 3 on.
QStringList storedRows(const QString& content) {
  QStringList rows;
  // The first two calls only move the cursor past the count and the second item. The count decides
  // how many rows are read, so an empty or unreadable one gives none.
  qsizetype cursor = 0;
  core::Parse_Out_Pos(content, 1, cursor);
  core::Parse_Out_Pos(content, 2, cursor);
  const int stored = part(content, 1).trimmed().toInt();
  for (int r = 0; r < stored; ++r) rows << core::Parse_Out_Pos(content, 2, cursor);
  return rows;
}

// A keyword picks a ready-made list; other text is itself the list. A list without entries comes
// back as an empty string.
QString columnList(const Aufstellung& schedule, int c, const QString& k) {
  const core::Projekt& p = core::gProjekt();
  QString list;
  if (k == QLatin1String("WERTSCHRIFTEN")) {
    list = lists::FillSecuritiesCodeList();
  } else if (k == QLatin1String("LAND")) {
    QString canton = p.Kanton() == QLatin1String("GE") ? QStringLiteral("GE") : QString();
    list = core::GetListD1(canton);
  } else if (k == QLatin1String("LANDD2")) {
    list = core::GetListD2();
  } else if (k == QLatin1String("LANDD3")) {
    list = core::GetListD3();
  } else if (k == QLatin1String("KANTONE")) {
    list = lists::FillCantonList(p.Sprachwahl, false);
  } else if (k == QLatin1String("GEMEINDEN")) {
    list = QStringLiteral("|") + lists::SeparatorToTab(lists::FillPlaceList(p.Kanton()));
  } else if (k == QLatin1String("fiskaroxml")) {
    list = QStringLiteral("|") + lists::SeparatorToTab(ScheduleFieldList(schedule, part(schedule.Data, c + 3)));
  } else {
    list = lists::SeparatorToTab(k);
  }
  return lists::IsEmptyList(list) ? QString() : list;
}

}  // namespace

void BuildPropertyGrid(Aufstellung& schedule, PropertyGrid& property, const BuildOptions& options) {
  BuildPropertyGrid(schedule, property.grids, property.rowsBeyond, options);
}

// The order matters: counts before rows, rows before columns, and column types before the check
// boxes, which are recognised by dataType. Header and totals copy the finished columns last.
void BuildPropertyGrid(Aufstellung& schedule, ScheduleGrids& grids, QStringList& rowsBeyond, const BuildOptions& options) {
  // 1. The contents, a linked definition's copied in.
  LoadScheduleContent(schedule);
  if (!schedule.LinkedTo.trimmed().isEmpty()) {
    if (Aufstellung* linked = scheduleState().gAufstellungen.Item(schedule.LinkedTo.trimmed())) {
      LoadScheduleContent(*linked);
      schedule.Inhalt = linked->Inhalt;
    }
  }
  // 2.–3. Widths, the form's rows and the supplementary-sheet flag.
  const QString widths = schedule.Breite2.isEmpty() ? schedule.Breite : schedule.Breite2;
  // With vollstaendig both values stay blank, so step 10 hides nothing.
  const int formRows = options.vollstaendig ? 0 : intPart(schedule, schedule.Data, 1, "Data 1");
  const QString sheetFlag = options.vollstaendig ? QString() : part(schedule.Typ, 3);
  // Data opens with three counts: form rows, cells per row and lines per entry. One code per cell
  // follows from item 4 on, row after row. Negative counts become 0; the lines are at least 1.
  const int n = std::max(0, intPart(schedule, schedule.Data, 2, "Data 2"));
  const int L = std::max(1, intPart(schedule, schedule.Data, 3, "Data 3"));
  const int t = std::max(0, intPart(schedule, schedule.Typ, 5, "Typ 5"));
  // 4.–6. Caption, text, buttons, width.
  grids.caption = schedule.Titel;
  grids.text = schedule.Text;
  grids.textBold = false;
  grids.letter.clear();
  grids.navigation = !options.ohneNavigation;
  grids.gridWidth = options.designedWidth;
  if (const int w = intPart(schedule, schedule.Typ, 2, "Typ 2"); w > 0) grids.gridWidth = w;
  grids.lines = L;
  // 7. Questions.
  grids.questions.clear();
  for (int i = 1; i <= scheduleState().gAufFragen.Count(); ++i) {
    const core::Frage& q = scheduleState().gAufFragen.Item(i);
    if (q.MenuKey != schedule.key || (q.Verh && !options.spouse)) continue;
    grids.questions.push_back({q.key, q.Text, q.Value != 0, q.ValueEF != 0, !q.Beilage.trimmed().isEmpty()});
  }
  // 8. Header rows.
  const int h = std::max(0, intPart(schedule, schedule.Caption, 1, "Caption 1"));
  const int cols = n + 1;
  grids.header.reset(h, cols);
  // Captions start at item 2, n to a header row: with n = 4, column 2 of the second row is item 4
  // + 2 + 1 = 7.
  for (int i = 0; i < h; ++i)
    for (int c = 0; c < cols; ++c) grids.header.cell(i, c).text = part(schedule.Caption, i * n + c + 1);
  // 9. Exactly t data rows; the stored rows beyond them are kept aside.
  const QStringList stored = storedRows(schedule.Inhalt);
  ScheduleGridModel& data = grids.data;
  // Row 0 is a hidden placeholder, so stored rows begin at grid row 1.
  data.reset(1 + t, cols);
  data.inputRow = false;
  data.setRowHidden(0, true);
  for (int r = 0; r < std::min<qsizetype>(t, stored.size()); ++r) {
    const QStringList cells = stored[r].split(kTab);
    for (int c = 1; c < cols; ++c) data.cell(r + 1, c).text = cells.value(c - 1);
    // Cells stored past the last column have no place in the grid; they stay with the row so that
    // storing can append them.
    if (cells.size() > n) data.beyond(r + 1) = cells.mid(n);
  }
  rowsBeyond = stored.mid(t);
  // 10. As supplementary sheet, the rows the form shows are hidden.
  if (options.beiblatt && sheetFlag == QLatin1String("1")) {
    while (data.Rows() < formRows + 2) data.appendGridRow();
    // The last L form rows stay visible: 6 form rows with 2 lines per entry hide rows 1 to 4.
    for (int r = 1; r <= formRows - L; ++r) data.setRowHidden(r, true);
  }
  // 11. The width sum, spouse-only columns left out for a return without spouse.
  auto hiddenForSpouse = [&](int c) { return part(schedule.Ehefrau, c).trimmed() == QLatin1String("1") && !options.spouse; };
  int d = 0;
  for (int c = 1; c <= n; ++c)
    if (!hiddenForSpouse(c)) d += intPart(schedule, widths, c, "Breite");
  // 13. The columns.
  data.column(0).width = kPropertyFixedColumn;
  const int available = grids.gridWidth - kPropertyFixedColumn - 350;
  int shown = 0;
  for (int c = 1; c <= n; ++c) shown += hiddenForSpouse(c) ? 0 : 1;
  for (int c = 1; c <= n; ++c) {
    GridColumn& column = data.column(c);
    // A spouse-only column keeps its place at width 0, so that column numbers still match the
    // definition items and stored cells. The others share the space by weight: 30 and 50 with 8000
    // available give 3000 and 5000. Without weights they share it equally.
    if (hiddenForSpouse(c)) column.width = 0;
    else column.width = d > 0 ? intPart(schedule, widths, c, "Breite") * available / d : available / std::max(1, shown);
    column.dataType = intPart(schedule, schedule.Datentyp, c, "Datentyp");
    const QString maxLength = part(schedule.MaxLength, c).trimmed();
    if (!maxLength.isEmpty() &&
        (column.dataType == kTypeSingle || column.dataType == kTypeDouble || column.dataType == kTypeCurrency)) {
      const qsizetype point = maxLength.indexOf(QLatin1Char('.'));
      // A MaxLength of "8.2" gives "#,###.00", a plain "8" gives "#,###".
      column.format = point < 0 ? QStringLiteral("#,###")
                                : QStringLiteral("#,###.") + QString(maxLength.mid(point + 1).toInt(), QLatin1Char('0'));
    }
    const QString k = part(schedule.ComboList, c).trimmed();
    // Column lists are set only when the definition names no lines per entry; with several lines
    // the list depends on the line and is chosen when an edit starts.
    if (part(schedule.Data, 3).trimmed().isEmpty() && !k.isEmpty()) {
      try {
        column.list = columnList(schedule, c, k);
      } catch (const core::Error&) {
        column.list.clear();
      }
    }
    for (int r = 1; r < data.Rows(); ++r) {
      // With n = 4, row 2, column 1 reads item 4 + 1 + 3 = 8. The link code is kept whole; what
      // follows the X is the key of the contents behind the cell.
      const QString code = part(schedule.Data, (r - 1) * n + c + 3);
      if (!code.startsWith(QLatin1Char('X'))) continue;
      data.cell(r, c).data = code;
      data.cell(r, c).picture = CellPicture::Dialog;
    }
  }
  // 15. Check boxes: "1", "-1" and "ü" are ticked.
  for (int r = 1; r < data.Rows(); ++r)
    for (int c = 1; c <= n; ++c) {
      if (data.column(c).dataType != kTypeCheckBox) continue;
      GridCell& cell = data.cell(r, c);
      cell.checked = cell.text == QLatin1String("1") || cell.text == QLatin1String("-1") || cell.text == QString(kTick);
      // From here on the tick lives only in checked; leftover text such as "0" would make
      // PropertyStatus take the row as filled.
      cell.text.clear();
    }
  // 17.–18. The header and totals follow the data grid's columns.
  for (int c = 0; c < cols; ++c) {
    grids.header.column(c).width = data.column(c).width;
    grids.header.column(c).headerAlignment = c == 0 ? 0 : part(schedule.FixedAlign, c).trimmed().toInt();
  }
  grids.totals.reset(1, cols);
  for (int c = 0; c < cols; ++c) {
    grids.totals.column(c).width = data.column(c).width;
    if (!part(schedule.MaxLength, c).trimmed().isEmpty()) grids.totals.column(c).format = data.column(c).format;
    grids.totals.column(c).dataType = data.column(c).dataType == kTypeCheckBox ? 0 : data.column(c).dataType;
  }
  data.refresh();
}

QString PropertyStatus(ScheduleGridModel& grid, const Aufstellung& schedule, bool spouse) {
  // Runs before the text test, so the mandatory marks go even when the grid is empty.
  const bool incomplete = CheckScheduleComplete(grid, schedule, spouse);
  bool text = false;
  for (int r = 1; r < grid.Rows() && !text; ++r)
    for (int c = 1; c < grid.Cols() && !text; ++c) {
      const GridCell& cell = grid.cell(r, c);
      // Cells marked C are left out because their text comes from the layout, not from the user.
      text = cell.data != QLatin1String("C") && (!cell.text.trimmed().isEmpty() || cell.checked);
    }
  if (!text) return QStringLiteral("-1");
  return incomplete ? QStringLiteral("0") : QStringLiteral("1");
}

bool StorePropertyGrid(const ScheduleGridModel& grid, const QStringList& rowsBeyond, Aufstellung& schedule, bool locked) {
  if (locked) return false;
  QString content = ScheduleGridContent(grid, schedule);
  if (!rowsBeyond.isEmpty()) {
    // The grid's rows up to t, then the stored rows beyond it as they were.
    const int t = std::max(0, part(schedule.Typ, 5).trimmed().toInt());
    QString rows;
    // Each row up to t is written, empty where the grid is shorter, so that the kept rows land
    // behind row t again, where BuildPropertyGrid cuts them off.
    for (int r = 1; r <= t; ++r) {
      QStringList values;
      for (int c = 1; c < grid.Cols(); ++c) {
        const GridCell& cell = r < grid.Rows() ? grid.cell(r, c) : GridCell();
        if (cell.data == QLatin1String("C")) values << QString();
        else if (grid.column(c).dataType == kTypeCheckBox) values << (cell.checked ? QString(kTick) : QString());
        else values << cell.text;
      }
      if (r < grid.Rows()) values << grid.beyond(r);
      rows += values.join(kTab) + kBar;
    }
    // With t = 10 and 3 kept rows the count is 13.
    content = QString::number(t + rowsBeyond.size()) + kBar + kBar + rows + rowsBeyond.join(kBar) + kBar;
  }
  if (!ScheduleContentChanged(schedule.Inhalt, content)) return false;
  const QString old = std::exchange(schedule.Inhalt, content);
  bool unchanged = false;
  try {
    MarkScheduleEdited(schedule, 0, unchanged);
  } catch (const core::Error&) {
    // The definition keeps what is stored, so that storing again finds the grid changed.
    schedule.Inhalt = old;
    throw;
  }
  return true;
}

void WriteBackPropertyEntry(int r, const ScheduleGridModel& grid, Aufstellung& schedule) {
  // r must be the last line of an entry and lie inside the grid: with A = 3 and r = 6, rows 4 to 6
  // are taken from it.
  const int A = std::max(1, part(schedule.Data, 3).trimmed().toInt());
  const int t = std::max(0, part(schedule.Typ, 5).trimmed().toInt());
  const QStringList stored = storedRows(schedule.Inhalt);
  const int s = static_cast<int>(stored.size());
  // The count grows only for an entry past the stored rows: with A = 1, 4 stored rows and r = 6
  // give 6, and row 5 is written empty.
  QString content = QString::number(std::max(r, s)) + kBar + part(schedule.Inhalt, 2) + kBar;
  for (int i = 1; i <= r - A; ++i) content += stored.value(i - 1) + kBar;
  for (int g = r - A + 1; g <= r; ++g) {
    for (int c = 1; c < grid.Cols(); ++c) {
      const GridCell& cell = grid.cell(g, c);
      if (cell.data == QLatin1String("C")) {
        // A locked cell is stored empty.
      } else if (grid.column(c).dataType == kTypeCheckBox) {
        if (cell.checked) content += kTick;
      } else {
        content += cell.text;
      }
      const QStringList& beyond = grid.beyond(g);
      if (c < grid.Cols() - 1) content += kTab;
      else if (!beyond.isEmpty()) content += kTab + beyond.join(kTab);
    }
    content += kBar;
  }
  // Rows after the entry come from the old contents; positions up to t without a stored row become
  // empty items.
  for (int i = r + 1; i <= std::max(t, s); ++i) content += stored.value(i - 1) + kBar;
  schedule.Inhalt = content;
  bool unchanged = false;
  MarkScheduleEdited(schedule, 0, unchanged);
}

}  // namespace schedules
