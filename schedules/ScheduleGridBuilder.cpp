/*
 * Turns a schedule definition, whose fields are strings of numbered parts, into the models and
 * settings that a schedule window shows. BuildScheduleGrid runs once from top to bottom: contents,
 * sizes, questions, header, data rows, columns, check boxes and fixed texts, and last the header
 * and totals widths, which are copied from the finished data columns. For the drop-down lists it
 * calls ScheduleColumnList, which resolves keywords and falls back on ScheduleFieldList for the
 * list of a form field. Column and row positions are computed from the column count in part 2 of
 * Data, so the strings of a definition must agree on it.
 */
#include "schedules/ScheduleGridBuilder.h"

#include "core/ActionLog.h"
#include "core/ConfigLists.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "schedules/CellLists.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

namespace schedules {
namespace {

const QChar kTab = QLatin1Char('\t');
// The stored text of a ticked check box is this one character; any other text counts as not
// ticked.
const QChar kTick(252);

// Parts count from 1, and a lookup passes its number as 16 bits.
QString part(const QString& text, int n) { return core::POD166(text, static_cast<std::int16_t>(n)); }

int intPart(const QString& text, int n) {
  const QString p = part(text, n).trimmed();
  try {
    // The cast cuts decimals off, so "12.7" gives 12. Blank, non-numeric and unreadable parts give
    // 0, so callers cannot tell a missing part from a real 0.
    return core::isNumeric(p) ? static_cast<int>(core::numericValue(p)) : 0;
  } catch (const core::Error&) {
    return 0;
  }
}

// The column's spouse code as a number (a blank part is 0: always shown).
int spouseCode(const QString& ehefrau, int c) { return intPart(ehefrau, c); }

// Notes a definition the grid cannot show as designed; the grid opens all the same.
void logDefinition(const Aufstellung& schedule, const QString& what) {
  try {
    core::LogAction(QStringLiteral("BuildScheduleGrid ") + schedule.key, QStringLiteral("0"), what);
  } catch (const core::Error&) {
    // Without an action log the note is lost; the window still opens.
  }
}

// Code 1 needs a spouse, code 2 needs none. A code outside 0 to 2 is not counted here, because
// such a column later gets a fixed width instead of a share.
bool columnShown(int code, bool spouse) { return code == 0 || (code == 1 && spouse) || (code == 2 && !spouse); }

}  // namespace

// A code is one letter, a three-digit field number and optionally "_" with a page number. Without
// the suffix the page is the sixth character of the schedule's key.
QString ScheduleFieldList(const Aufstellung& schedule, const QString& code) {
  if (code.size() < 4) return {};
  QString page = schedule.key.mid(5, 1);
  const qsizetype underscore = code.indexOf(QLatin1Char('_'));
  // The page number counts from 0 for "A": "T012_2" asks for field 12 on page "C".
  if (underscore > 0) page = QString(QChar(QLatin1Char('A').unicode() + code.mid(underscore + 1).toInt()));
  return core::GetListEntries(schedule.key.left(2), page, code.left(1), static_cast<std::int16_t>(code.mid(1, 3).toInt()),
                              core::gProjekt().Sprachwahl);
}

QString ScheduleColumnList(const Aufstellung& schedule, int col, const QString& raw) {
  const QString keyword = raw.trimmed();
  const core::Projekt& p = core::gProjekt();
  QString list;
  if (keyword == QLatin1String("TITELART")) list = lists::FillScheduleTitelArtList(schedule.key.mid(3, 2));
  else if (keyword == QLatin1String("WERTSCHRIFTEN")) list = lists::FillSecuritiesCodeList();
  else if (keyword == QLatin1String("KANTONE")) list = lists::FillCantonList(p.Sprachwahl, false);
  else if (keyword == QLatin1String("KANTONEO")) list = lists::FillCantonList(p.Sprachwahl, true);
  else if (keyword == QLatin1String("GEMEINDEN")) list = lists::SeparatorToTab(lists::FillPlaceList(QString()));
  else if (keyword == QLatin1String("DEVISEN")) list = lists::FillCurrencyList();
  else if (keyword == QLatin1String("AARGAU") || keyword == QLatin1String("DOMICIL")) list = keyword;
  else if (keyword == QLatin1String("LAND")) {
    QString canton = p.Kanton() == QLatin1String("GE") ? p.Kanton() : QString();
    list = core::GetListD1(canton);
  } else if (keyword == QLatin1String("LANDD2")) {
    list = core::GetListD2();
  } else if (keyword == QLatin1String("LANDD3")) {
    list = core::GetListD3();
  } else if (keyword == QLatin1String("fiskaroxml")) {
    // Data holds three counts before its cell codes, so the code of column 1 is part 4.
    list = lists::SeparatorToTab(ScheduleFieldList(schedule, part(schedule.Data, col + 3)));
  } else if (!lists::IsEmptyList(keyword)) {
    list = lists::SeparatorToTab(keyword);
  } else {
    // A part of only "|": the field list of the column's own cell code.
    list = lists::SeparatorToTab(ScheduleFieldList(schedule, part(schedule.Data, col + 3)));
  }
  // A list without entries becomes an empty string, so callers can test with isEmpty. "AARGAU" is
  // exempt and passes through as a bare keyword.
  return lists::IsEmptyList(list) && keyword != QLatin1String("AARGAU") ? QString() : list;
}

void BuildScheduleGrid(Aufstellung& schedule, ScheduleGrids& grids, const BuildOptions& options) {
  // 1. Contents, a linked definition's copied in.
  if (!options.inhaltGeladen) {
    // With inhaltGeladen set this block is skipped, so the caller must have filled Inhalt already,
    // for a linked schedule too.
    LoadScheduleContent(schedule);
    if (!schedule.LinkedTo.trimmed().isEmpty()) {
      if (Aufstellung* linked = scheduleState().gAufstellungen.Item(schedule.LinkedTo.trimmed())) {
        LoadScheduleContent(*linked);
        // Overwrites the schedule's own contents in the definition itself, not just in the grid.
        // If the linked key is not found, the own contents stay.
        schedule.Inhalt = linked->Inhalt;
      }
    }
  }
  // 2. Widths.
  const QString widths = schedule.Breite2.isEmpty() ? schedule.Breite : schedule.Breite2;
  // 3. Kind "D": no securities buttons.
  grids.securitiesButtons = part(schedule.Typ, 1) != QLatin1String("D");
  // 4. The form's own table.
  const int formRows = options.vollstaendig ? 0 : intPart(schedule.Data, 1);
  // For vollstaendig the form row count is 0 and this flag is empty, which later switches off both
  // the hiding of rows and the fixed texts.
  const QString sheetFlag = options.vollstaendig ? QString() : part(schedule.Typ, 3);
  const int n = intPart(schedule.Data, 2);
  grids.lines = std::max(1, intPart(schedule.Data, 3));
  const int L = grids.lines;
  // 5. Caption and text.
  grids.caption = schedule.Titel;
  grids.text = part(schedule.Text, 1);
  grids.textAlignment = intPart(schedule.Text, 2);
  grids.textBold = !part(schedule.Text, 3).isEmpty();
  grids.letter = part(schedule.Text, 4);
  // 6. Navigation.
  grids.navigation = !options.ohneNavigation;
  // 7. The grid's width.
  grids.gridWidth = options.designedWidth;
  const QString typWidth = part(schedule.Typ, 2).trimmed();
  if (!typWidth.isEmpty()) {
    // A positive number replaces the designed width; anything else is logged and the designed
    // width stays.
    if (core::isNumeric(typWidth) && core::numericValue(typWidth) > 0) grids.gridWidth = static_cast<int>(core::numericValue(typWidth));
    else logDefinition(schedule, QStringLiteral("grid width ") + typWidth);
  }
  // 8. Questions.
  grids.questions.clear();
  grids.questionSpouseColumn = false;
  for (int i = 1; i <= scheduleState().gAufFragen.Count(); ++i) {
    const core::Frage& q = scheduleState().gAufFragen.Item(i);
    // Questions marked Verh are left out when there is no spouse.
    if (q.MenuKey != schedule.key || (q.Verh && !options.spouse)) continue;
    grids.questions.push_back({q.key, q.Text, q.Value != 0, q.ValueEF != 0, !q.Beilage.trimmed().isEmpty()});
    if (q.Ehefrau == QLatin1String("1") && options.spouse) grids.questionSpouseColumn = true;
  }
  if (!grids.questions.empty()) {
    grids.questionHeaders = {core::GetSprachText(QStringLiteral("Stpfl.")), core::GetSprachText(QStringLiteral("Eheg.")), schedule.TextFragen};
    if (grids.questionSpouseColumn) {
      // With 9615 twips the text column gets 8365, which leaves 50 twips of the grid unused.
      grids.questionWidths = {600, 600, grids.gridWidth - 1250};
      grids.questionHeaderHidden = false;
    } else {
      grids.questionHeaders[0].clear();
      // Width 0 hides the spouse column, and the text column takes the rest: 9015 of 9615 twips.
      grids.questionWidths = {600, 0, grids.gridWidth - 600};
      grids.questionHeaderHidden = schedule.TextFragen.trimmed().isEmpty();
    }
  }
  // 9. Header rows.
  const int h = intPart(schedule.Caption, 1);
  const int cols = n + 1;
  grids.header.reset(std::max(0, h), cols);
  // Part 1 of Caption is the row count, so the titles of columns 1 to n start at part 2. With n =
  // 3 the second header row takes parts 5 to 7.
  for (int i = 0; i < h; ++i)
    for (int c = 0; c < cols; ++c) grids.header.cell(i, c).text = part(schedule.Caption, i * n + c + 1);
  // 10. Data rows: the hidden row 0, the stored rows, the input row.
  const int stored = intPart(schedule.Inhalt, 1);
  ScheduleGridModel& data = grids.data;
  // Four stored rows make six grid rows: hidden row 0, rows 1 to 4 and input row 5.
  data.reset(1 + stored + 1, cols);
  data.setRowHidden(0, true);
  // The rows in one pass over the contents: count, the unused part, then one part per row.
  qsizetype cursor = 0;
  core::Parse_Out_Pos(schedule.Inhalt, 1, cursor);
  core::Parse_Out_Pos(schedule.Inhalt, 2, cursor);
  for (int r = 0; r < stored; ++r) {
    const QStringList cells = core::Parse_Out_Pos(schedule.Inhalt, 2, cursor).split(kTab);
    // A stored row may have fewer cells than the grid has columns; value() then gives an empty
    // text.
    for (int c = 1; c < cols; ++c) data.cell(r + 1, c).text = cells.value(c - 1);
    // Cells past the last column have no place in the grid, so they are kept beside the row rather
    // than dropped.
    if (cells.size() > n) data.beyond(r + 1) = cells.mid(n);
  }
  // 11. As supplementary sheet, the rows the form shows are hidden.
  if (options.beiblatt && sheetFlag == QLatin1String("1")) {
    while (data.Rows() < formRows + 2) data.appendGridRow();
    // The form's last entry stays visible. With 10 form rows and 2 lines per entry, rows 1 to 8
    // are hidden, and the grid has been extended to at least 12 rows.
    for (int r = 1; r <= formRows - L; ++r) data.setRowHidden(r, true);
  }
  // 12. The width sum.
  const bool taxDue = schedule.key.startsWith(QLatin1String("TD"));
  int d = 0;
  for (int c = 1; c <= n; ++c) {
    // For "TD" keys the spouse codes do not affect the sum; the gross-up option keeps columns
    // after the eleventh out of it.
    if (taxDue) {
      if (!options.grossUpOption || c <= 11) d += intPart(widths, c);
    } else if (columnShown(spouseCode(schedule.Ehefrau, c), options.spouse)) {
      d += intPart(widths, c);
    }
  }
  if (n > 0 && d == 0)
    logDefinition(schedule, QStringLiteral("width sum 0"));
  // 14. The columns.
  data.column(0).width = kFixedColumnWidth;
  // The designed widths are proportions of this space. At 9615 twips it is 8965, so widths 2000,
  // 1000 and 1000 become 4482, 2241 and 2241; multiplying before dividing keeps the integer loss
  // below one twip per column. If the sum is 0, the columns share the space equally.
  const int available = grids.gridWidth - kFixedColumnWidth - 350;
  for (int c = 1; c <= n; ++c) {
    GridColumn& column = data.column(c);
    const int e = spouseCode(schedule.Ehefrau, c);
    if ((e == 1 && !options.spouse) || (e == 2 && options.spouse)) column.width = 0;
    else if (e < 0 || e > 2) column.width = 1000;
    else column.width = d > 0 ? intPart(widths, c) * available / d : available / n;
    column.dataType = intPart(schedule.Datentyp, c);
    if (!taxDue && column.dataType == kTypeDate) column.headerAlignment = 1;
    const QString kalk = options.vollstaendig ? QString() : part(schedule.Kalk, c);
    const QString maxLength = part(schedule.MaxLength, c).trimmed();
    // Calculated columns, whose Kalk part starts with "C", get no format here. For the others the
    // digits after the point set the decimals: "9.2" gives "#,###.00" and "9" gives "#,###".
    if (!kalk.startsWith(QLatin1Char('C')) && !maxLength.isEmpty() &&
        (column.dataType == kTypeSingle || column.dataType == kTypeDouble || column.dataType == kTypeCurrency)) {
      const qsizetype point = maxLength.indexOf(QLatin1Char('.'));
      column.format = point < 0 ? QStringLiteral("#,###")
                                : QStringLiteral("#,###.") + QString(maxLength.mid(point + 1).toInt(), QLatin1Char('0'));
    }
    const QString code = part(schedule.Data, c + 3);
    if (L < 2) {
      const QString listPart = part(schedule.ComboList, c).trimmed();
      if (!listPart.isEmpty()) {
        column.list = ScheduleColumnList(schedule, c, listPart);
        if (column.list.isEmpty() && core::runState().gInternalMode && schedule.ComboList != QStringLiteral("AARGAU\u00A6"))
          logDefinition(schedule, listPart + QStringLiteral(" =  LEER"));
      }
    } else {
      // With several lines per entry this is the list for the first line's code; the controller's
      // setEditLists replaces it with that of the line being edited.
      column.list = lists::SeparatorToTab(ScheduleFieldList(schedule, code));
      if (lists::IsEmptyList(column.list)) column.list.clear();
    }
    // An "X" code in the first line marks the whole column as links: "X012" is stored as "A012" in
    // the cells, and EnterCell does not open an editor on "A" cells outside the real estate
    // window. The input row gets the code but no picture, as in the controller's insert command.
    if (code.startsWith(QLatin1Char('X'))) {
      for (int r = 1; r < data.Rows(); ++r) {
        data.cell(r, c).data = QStringLiteral("A") + code.mid(1);
        if (r < data.Rows() - 1) data.cell(r, c).picture = CellPicture::Link;
      }
    }
  }
  // 16. Check boxes and fixed texts.
  for (int r = 1; r < data.Rows(); ++r) {
    for (int c = 1; c <= n; ++c) {
      GridCell& cell = data.cell(r, c);
      if (data.column(c).dataType == kTypeCheckBox) {
        // The tick must be read before the text is cleared, since the state is then held in
        // checked alone.
        cell.checked = cell.text == QString(kTick);
        cell.text.clear();
      }
      if (r > formRows) continue;
      // Codes run row by row: with n = 5, row 2 column 1 is part 9.
      const QString code = part(schedule.Data, (r - 1) * n + c + 3);
      // Runs after the contents are filled in, so the fixed text replaces a stored one. The first
      // two characters of the code are not part of the text.
      if (code.startsWith(QLatin1Char('T'))) cell.text = code.mid(2);
    }
  }
  // 18. The header follows the data grid's widths.
  for (int c = 0; c < cols; ++c) {
    grids.header.column(c).width = data.column(c).width;
    grids.header.column(c).headerAlignment = c == 0 ? 0 : intPart(schedule.FixedAlign, c);
  }
  // The totals row takes the data grid's columns and formats.
  grids.totals.reset(1, cols);
  for (int c = 0; c < cols; ++c) {
    grids.totals.column(c).width = data.column(c).width;
    grids.totals.column(c).format = data.column(c).format;
    // A check box column becomes type 0 here, so that the totals row does not treat its cell as a
    // check box.
    grids.totals.column(c).dataType = data.column(c).dataType == kTypeCheckBox ? 0 : data.column(c).dataType;
  }
  // Stands last so that the refresh finds texts, widths and hidden rows complete.
  data.refresh();
}

}  // namespace schedules
