#include "schedules/ScheduleGridController.h"

#include "core/CantonLayer.h"
#include "core/ConfigLists.h"
#include "core/Dates.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "schedules/CellLists.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleGridOps.h"
#include "schedules/StoredSeparators.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace schedules {
namespace {

const QChar kSep(0x00A6);

QString part(const QString& text, int n) { return core::POD166(text, static_cast<std::int16_t>(n)); }

// The builds other than Geneva take their cells' lists by a few rules of their own.
bool otherBuild() { return core::gProjekt().Kanton() != QLatin1String("GE"); }

// A named list of a schedule cell in the builds other than Geneva; nothing for any other text.
std::optional<QString> namedList(const QString& name) {
  const std::int16_t language = core::gProjekt().Sprachwahl;
  if (name == QLatin1String("WERTSCHRIFTEN")) return lists::FillSecuritiesCodeList();
  if (name == QLatin1String("LAND")) {
    QString canton;
    return core::GetListD1(canton);
  }
  if (name == QLatin1String("LANDD3")) return core::GetListD3();
  if (name == QLatin1String("KANTONE")) return lists::FillCantonList(language, false);
  if (name == QLatin1String("KANTONEO")) return lists::FillCantonList(language, true);
  if (name == QLatin1String("DEVISEN")) return lists::FillCurrencyList();
  return std::nullopt;
}

bool noInput(const GridCell& cell) { return cell.data == QLatin1String("C") || cell.data == QLatin1String("G"); }

}  // namespace

ScheduleGridController::ScheduleGridController(ScheduleGridModel& grid, ScheduleGridModel& totals, Aufstellung& schedule,
                                               GridRules rules)
    : grid_(grid), totals_(totals), schedule_(schedule), rules_(rules), lines_(LinesPerEntry(schedule)) {
  copyBuffer_ = QStringList(lines_, QString());
}

void ScheduleGridController::Refresh() {
  if (realEstate()) {
    propertyRefresh();
    return;
  }
  try {
    core::cantonLayer().AufstellungUebertrag(schedule_.key, &grid_);
  } catch (const core::Error&) {
    // The recalculation's failure leaves the grid as it is; totals and marks still follow.
  }
  ShowColumnTotals(grid_, totals_, schedule_);
  Numerieren(grid_, schedule_);
  if (!securities()) MarkMandatoryCells(grid_, schedule_);
}

void ScheduleGridController::Activate() {
  Refresh();
  if (realEstate()) MarkMandatoryCells(grid_, schedule_);
  copyBuffer_ = QStringList(lines_, QString());
}

void ScheduleGridController::Rebuilt() {
  Refresh();
  if (realEstate()) MarkMandatoryCells(grid_, schedule_);
  row = std::clamp(row, 1, std::max(1, grid_.Rows() - 1));
  col = std::clamp(col, 1, std::max(1, grid_.Cols() - 1));
}

void ScheduleGridController::LineCommand(int index) {
  if (securities()) {
    securitiesLineCommand(index);
    return;
  }
  if (realEstate()) {
    propertyLineCommand(index);
    return;
  }
  if (locked || row < 1 || row >= grid_.Rows() || col < 0) return;
  if (grid_.cell(row, 0).data == QLatin1String("Nein")) return;
  const int L = lines_;
  const int e = std::max(0, (row - 1) / L);
  const int first = 1 + L * e;
  const int n = grid_.Cols() - 1;
  switch (index) {
    case 0:
      copyBuffer_ = QStringList(L, QString());
      for (int j = 0; j < L && first + j < grid_.Rows(); ++j)
        for (int c = 1; c <= n; ++c) copyBuffer_[j] += grid_.cell(first + j, c).text + kSep;
      break;
    case 1:
      for (int j = 0; j < L && first + j < grid_.Rows(); ++j)
        for (int c = 1; c <= n; ++c) {
          GridCell& cell = grid_.cell(first + j, c);
          cell.text = part(copyBuffer_.value(j), c);
          if (!cell.text.trimmed().isEmpty() && cell.picture == CellPicture::Mandatory) cell.picture = CellPicture::None;
        }
      break;
    case 2:
      if (isInputRow(row)) break;
      for (int j = 0; j < L && first < grid_.Rows() - 1; ++j) grid_.removeGridRow(first);
      row = std::min(grid_.Rows() - 2, std::max(1, first));
      if (row < 1) row = grid_.Rows() - 1;
      break;
    case 3: {
      row = first;
      for (int j = 0; j < L; ++j) {
        grid_.insertGridRow(row);
        for (int c = 1; c <= n; ++c) {
          const QString code = part(schedule_.Data, c + 3);
          if (!code.startsWith(QLatin1Char('X'))) continue;
          grid_.cell(row, c).data = QStringLiteral("A") + code.mid(1);
          if (!isInputRow(row)) grid_.cell(row, c).picture = CellPicture::Link;
        }
      }
      if (col >= 1) row = std::max(1, first);
      break;
    }
    default:
      break;
  }
  Refresh();
}

// The securities window's row commands: copy and paste need every line of the entry, delete
// works from the entry's first line only, and fixed-text rows are no exception. The cursor
// goes back to where it was, as far as the grid still reaches.
void ScheduleGridController::securitiesLineCommand(int index) {
  if (locked || row < 0 || col < 0 || row >= grid_.Rows()) return;
  const int r0 = row;
  const int c0 = col;
  const int L = lines_;
  const int e = std::max(0, (row - 1) / L);
  const int first = 1 + L * e;
  const int n = grid_.Cols() - 1;
  const bool wholeEntry = row >= 1 && first + L - 1 <= grid_.Rows() - 1;
  switch (index) {
    case 0:
      if (!wholeEntry) break;
      copyBuffer_ = QStringList(L, QString());
      for (int j = 0; j < L; ++j)
        for (int c = 1; c <= n; ++c) copyBuffer_[j] += grid_.cell(first + j, c).text + kSep;
      break;
    case 1:
      if (!wholeEntry) break;
      for (int j = 0; j < L; ++j)
        for (int c = 1; c <= n; ++c) grid_.cell(first + j, c).text = part(copyBuffer_.value(j), c);
      break;
    case 2:
      if (row < 1 || isInputRow(row) || row != first) break;
      for (int j = 0; j < L && first < grid_.Rows() - 1; ++j) grid_.removeGridRow(first);
      break;
    case 3:
      if (row < 1) break;
      for (int j = 0; j < L; ++j) {
        grid_.insertGridRow(first);
        for (int c = 1; c <= n; ++c) {
          const QString code = part(schedule_.Data, c + 3);
          if (!code.startsWith(QLatin1Char('X'))) continue;
          grid_.cell(first, c).data = QStringLiteral("A") + code.mid(1);
          grid_.cell(first, c).picture = CellPicture::Link;
        }
      }
      break;
    default:
      break;
  }
  Refresh();
  row = std::min(grid_.Rows() - 1, r0);
  col = c0;
}

int ScheduleGridController::lastColumn() const {
  for (int c = grid_.Cols() - 1; c >= 1; --c)
    if (grid_.column(c).width != 0) return c;
  return 0;
}

// A new entry before the input row as the keys make it: the input row becomes current, the
// insert runs, the new entry's last row gets its marks, and the cursor stands L − 2 rows below
// the insert's row, from where the key's own move goes on.
void ScheduleGridController::newEntry() {
  row = grid_.Rows() - 1;
  LineCommand(3);
  if (!securities())
    for (int c = 1; c < grid_.Cols(); ++c) MarkMandatoryCell(grid_, schedule_, grid_.Rows() - 2, c);
  row += lines_ - 2;
}

ScheduleGridController::Entry ScheduleGridController::EnterCell(int r, int c) {
  row = r;
  col = c;
  if (r < 0 || c < 0) return Entry::Nothing;
  const GridCell& cell = grid_.cell(r, c);
  if (realEstate()) {
    if (cell.data == QLatin1String("C")) {
      Tab();
      return Entry::PassedOver;
    }
    if (cell.data == QLatin1String("G") || cell.data.startsWith(QLatin1Char('X')) || IsLinkColumn(c) ||
        grid_.column(c).dataType == kTypeCheckBox)
      return Entry::Nothing;
    return Entry::Edit;
  }
  if (cell.data.trimmed().startsWith(QLatin1Char('A'))) return Entry::Nothing;
  if (noInput(cell) && (securities() || c != lastColumn())) {
    if (isInputRow(r)) return Entry::Nothing;
    Tab();
    return Entry::PassedOver;
  }
  return grid_.column(c).dataType == kTypeCheckBox ? Entry::Nothing : Entry::Edit;
}

void ScheduleGridController::LeaveCell(int r, int c) {
  // The date check runs once per visit: a cell entered again checks its date again.
  validatedRow_ = -1;
  validatedCol_ = -1;
  if (!securities() && !realEstate() && r >= 1 && r < grid_.Rows() && c >= 1 && c < grid_.Cols()) MarkMandatoryCell(grid_, schedule_, r, c);
}

void ScheduleGridController::step(bool back, int last) {
  auto passedOver = [&](int r, int c) {
    return grid_.column(c).width == 0 || (noInput(grid_.cell(r, c)) && c != last && !isInputRow(r));
  };
  do {
    if (back) {
      if (--col < 1) {
        if (row <= 1) {
          col = 1;
          return;
        }
        --row;
        col = last;
      }
    } else if (++col > last) {
      if (row >= grid_.Rows() - 1) {
        col = last;
        return;
      }
      ++row;
      col = 1;
    }
  } while (passedOver(row, col));
}

void ScheduleGridController::Tab(bool back) {
  if (grid_.column(col).dataType == kTypeCheckBox) skipEdit_ = true;
  const int last = lastColumn();
  if (!realEstate() && !back && col == last && row == grid_.Rows() - 2 && grid_.column(col).list.isEmpty()) newEntry();
  step(back, last);
}

void ScheduleGridController::Down() {
  if (!realEstate() && row == grid_.Rows() - 2 && grid_.column(col).list.isEmpty()) newEntry();
  if (row < grid_.Rows() - 1) ++row;
}

bool ScheduleGridController::BeforeEdit(int r, int c) {
  if (skipEdit_) {
    skipEdit_ = false;
    return false;
  }
  if (locked || r < 1 || c < 1 || isInputRow(r)) return false;
  if (securities() ? grid_.cell(r, c).data == QLatin1String("C") : noInput(grid_.cell(r, c))) return false;
  if (grid_.column(c).dataType == kTypeCheckBox) return false;
  if (realEstate() && (grid_.cell(r, c).data.startsWith(QLatin1Char('X')) || IsLinkColumn(c))) return false;
  try {
    if (realEstate()) setPropertyEditList(r, c);
    else if (securities()) setSecuritiesEditList(r, c);
    else if (otherBuild()) setOtherBuildEditList(r, c);
    else setEditLists(r, c);
  } catch (const core::Error&) {
    // A list that cannot be read leaves the cell without one; the entry is still typed.
    grid_.cell(r, c).list.clear();
  }
  return true;
}

// The lists of the cell about to be edited. One line per entry: the cell's own list from the
// line's ComboList part ("GEGEMEINDEN": the municipalities of the canton in the cell to the
// left); a keyword leaves the cell without a list of its own, so that the column's resolved
// list shows. Several lines, or a "DOMICIL" column: the column's list anew.
void ScheduleGridController::setEditLists(int r, int c) {
  const int n = grid_.Cols() - 1;
  const int k = (r - 1) % lines_;
  GridCell& cell = grid_.cell(r, c);
  GridColumn& column = grid_.column(c);
  const QString own = part(schedule_.ComboList, c).trimmed();
  const QString left = c > 1 ? grid_.cell(r, c - 1).text.trimmed() : QString();
  cell.list.clear();
  if (lines_ == 1 && own != QLatin1String("DOMICIL")) {
    const QString linePart = part(schedule_.ComboList, k * n + c).trimmed();
    if (linePart == QLatin1String("GEGEMEINDEN")) {
      column.list.clear();
      cell.list = lists::SeparatorToTab(lists::FillMunicipalityBfsList(left));
    } else if (linePart.contains(QLatin1Char('|'))) {
      cell.list = lists::SeparatorToTab(linePart);
    }
    if (lists::IsEmptyList(cell.list)) cell.list.clear();
    return;
  }
  column.list.clear();
  QString list;
  if (own == QLatin1String("TITELART")) list = lists::FillScheduleTitelArtList(schedule_.key.mid(3, 2));
  else if (own == QLatin1String("DEVISEN")) list = lists::FillCurrencyList();
  else if (own == QLatin1String("DOMICIL")) list = lists::FillDomicilList(core::gProjekt().Sprachwahl, left);
  else {
    list = lists::SeparatorToTab(own);
    if (list.isEmpty()) list = lists::SeparatorToTab(ScheduleFieldList(schedule_, part(schedule_.Data, k * n + c + 3)));
  }
  if (!lists::IsEmptyList(list)) column.list = list;
}

// The list of a cell in the builds other than Geneva: the definition of the cell's line
// (part line × n + c of ComboList). "GEGEMEINDEN" gives the municipalities of the canton in the
// cell to the left, a literal list itself; with several lines per entry the named lists are
// built, and "fiskaroxml" or a literal list without entries gives the target field's list.
// One line per entry leaves a named list to the column's resolved one.
void ScheduleGridController::setOtherBuildEditList(int r, int c) {
  const int n = grid_.Cols() - 1;
  const int line = (r - 1) % lines_;
  GridCell& cell = grid_.cell(r, c);
  cell.list.clear();
  const QString definition = part(schedule_.ComboList, line * n + c).trimmed();
  QString list;
  if (definition == QLatin1String("GEGEMEINDEN")) {
    list = lists::FillMunicipalityBfsList(c > 1 ? grid_.cell(r, c - 1).text.trimmed() : QString());
  } else if (lines_ > 1) {
    if (const std::optional<QString> named = namedList(definition)) {
      list = *named;
    } else {
      list = definition == QLatin1String("fiskaroxml") ? QString() : lists::SeparatorToTab(definition);
      if (lists::IsEmptyList(list)) list = ScheduleFieldList(schedule_, part(schedule_.Data, line * n + c + 3));
    }
  } else if (definition.contains(QLatin1Char('|'))) {
    list = definition;
  }
  list = lists::SeparatorToTab(list);
  if (!lists::IsEmptyList(list)) cell.list = list;
}

// The securities window's list of a cell: part c + line × (n + 1) of ComboList, a keyword
// resolved; a list without entries shows none (the internal mode names the part). In the
// builds other than Geneva a definition without entries takes the target field's list.
void ScheduleGridController::setSecuritiesEditList(int r, int c) {
  const int n = grid_.Cols() - 1;
  const int line = (r - 1) % lines_;
  GridCell& cell = grid_.cell(r, c);
  cell.list.clear();
  const QString k = part(schedule_.ComboList, c + line * (n + 1)).trimmed();
  QString list;
  if (k == QLatin1String("WERTSCHRIFTEN")) {
    list = lists::FillSecuritiesCodeList();
  } else if (k == QLatin1String("LAND")) {
    QString canton;
    list = core::GetListD1(canton);
  } else if (k == QLatin1String("LANDD3")) {
    list = core::GetListD3();
  } else if (k == QLatin1String("KANTONE")) {
    list = lists::FillCantonList(core::gProjekt().Sprachwahl, false);
  } else if (k == QLatin1String("DEVISEN")) {
    list = lists::FillCurrencyList();
  } else {
    list = k;
  }
  list = lists::SeparatorToTab(list);
  if (otherBuild() && lists::IsEmptyList(list))
    list = lists::SeparatorToTab(ScheduleFieldList(schedule_, part(schedule_.Data, line * n + c + 3)));
  if (!lists::IsEmptyList(list)) {
    cell.list = list;
  } else if (core::runState().gInternalMode && !k.isEmpty()) {
    platform::dialogs().msgBoxVLM(k + QStringLiteral(" = LEER"), 0, QString());
  }
}

bool ScheduleGridController::RowsMovable() const { return !locked && !realEstate() && part(schedule_.Data, 3).trimmed().isEmpty(); }

bool ScheduleGridController::MoveRow(int from, int to) {
  const int last = grid_.Rows() - 2;
  if (!RowsMovable() || from == to || from < 1 || to < 1 || from > last || to > last) return false;
  grid_.moveGridRow(from, to);
  Refresh();
  return true;
}

std::optional<QString> ScheduleGridController::ToolTip(int r, int c, bool internalMode) {
  if (internalMode) {
    if (r == tipRow_ && c == tipCol_) return std::nullopt;
    tipRow_ = r;
    tipCol_ = c;
    return QStringLiteral("Row:%1 Col:%2 Key:%3").arg(r).arg(c).arg(schedule_.key);
  }
  if (lines_ != 1 || realEstate()) return std::nullopt;
  return c == 0 ? core::GetSprachText(QStringLiteral("Verschieben von Zeilen mittels Drag and Drop")) : QString();
}

int ScheduleGridController::EditorMaxLength(int c, int r) const {
  if (!securities() && !realEstate() && part(schedule_.Kalk, c).startsWith(QLatin1Char('C'))) return 0;
  // The securities lists of the builds other than Geneva give each line of an entry its own
  // lengths: part c + line × (grid columns).
  const int line = securities() && otherBuild() && r >= 1 ? (r - 1) % lines_ : 0;
  const QString maxLength = part(schedule_.MaxLength, c + line * grid_.Cols()).trimmed();
  const int type = grid_.column(c).dataType;
  if ((!realEstate() && type == kTypeDate) || (securities() && type == kTypeCheckBox) || maxLength.isEmpty()) return 0;
  const qsizetype point = maxLength.indexOf(QLatin1Char('.'));
  return point < 0 ? maxLength.toInt() : maxLength.left(point).toInt() + 1;
}

QString ScheduleGridController::FilterTyping(int c, const QString& text) const {
  const int type = grid_.column(c).dataType;
  auto fits = [&](QChar ch, qsizetype at) {
    if (realEstate()) return (type != kTypeSingle && type != kTypeCurrency) || ch.isDigit() || ch == QLatin1Char('.');
    if (type == kTypeLong) return ch.isDigit();
    if (type == kTypeSingle || type == kTypeCurrency) return ch.isDigit() || ch == QLatin1Char('.');
    if (type == kTypeDouble) return ch.isDigit() || ch == QLatin1Char('.') || (ch == QLatin1Char('-') && at == 0);
    return true;
  };
  QString kept;
  kept.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i)
    if (fits(text.at(i), i)) kept += text.at(i);
  return kept;
}

std::optional<QString> ScheduleGridController::Validate(int r, int c, const QString& typed) {
  // A separator of the stored form that reached the editor by any way becomes a blank.
  QString text = WithoutStoredSeparators(typed);
  // Only the text that was checked in this visit of the cell is taken as typed when it comes
  // again; any other is checked.
  if (r != validatedRow_ || c != validatedCol_ || text != checkedText_) dateChecked_ = false;
  validatedRow_ = r;
  validatedCol_ = c;
  if (grid_.column(c).dataType == kTypeDate && !text.isEmpty() && !dateChecked_) {
    dateChecked_ = true;
    checkedText_ = text;
    const std::optional<QString> checked = checkDate(c, text);
    if (!checked) return std::nullopt;
    text = *checked;
  }
  if (realEstate()) edited_ = text.trimmed() != grid_.TextMatrix(r, c).trimmed();
  return text;
}

// A date entry by the build's rule: the pattern, whether a wrong date is told, whether day and
// month are completed with the year before, and whether a wrong date is refused.
std::optional<QString> ScheduleGridController::checkDate(int c, QString text) const {
  const QString canton = core::gProjekt().Kanton();
  const QString& key = schedule_.key;
  const QString refuse = QStringLiteral("C");
  QString result;
  if (realEstate()) {
    result = core::Is_Datum(text, false, refuse, QStringLiteral("DD.MM.YYYY"), 1);
  } else if (securities()) {
    if (canton == QLatin1String("ZH")) return core::Is_Datum(text, true, QString(), QStringLiteral("DD.MM"), 0);
    result = core::Is_Datum(text, false, refuse, QStringLiteral("DD.MM.YYYY"), 1);
  } else if (canton == QLatin1String("NW") && (key == QLatin1String("VPSVPBVA008") || key == QLatin1String("VPSVPBVA010"))) {
    result = core::Is_JahrOderDatum(text, true, QString(), QStringLiteral("DD.MM"));
  } else if (canton == QLatin1String("NW")) {
    result = core::Is_Datum(text, false, refuse, QStringLiteral("DD.MM.YYYY"), 0);
  } else if (canton == QLatin1String("TG") && (key == QLatin1String("GHSGHAVA033") || key == QLatin1String("GHSGHAVA073"))) {
    result = core::Is_Datum(text, true, QString(), QStringLiteral("DD.MM.YY"), 1);
  } else if (canton == QLatin1String("TG")) {
    result = core::Is_Datum(text, false, refuse, QStringLiteral("DD.MM.YYYY"), 0);
  } else {
    const QString kind = part(schedule_.MaxLength, c).trimmed();
    if (kind == QLatin1String("2")) result = core::Is_Datum(text, true, refuse, QStringLiteral("DD.MM.YY"), 1);
    else if (kind == QLatin1String("0")) result = core::Is_Datum(text, true, refuse, QStringLiteral("DD.MM"), 0);
    else if (kind == QLatin1String("6")) result = core::Is_Datum(text, true, refuse, QStringLiteral("MM.YYYY"), 1);
    else result = core::Is_Datum(text, false, refuse, QStringLiteral("DD.MM.YYYY"), 1);
  }
  if (result == refuse) return std::nullopt;
  return result;
}

void ScheduleGridController::AfterEdit(int r, int c) {
  if (realEstate()) {
    propertyAfterEdit(r, c);
    return;
  }
  GridCell& cell = grid_.cell(r, c);
  const int type = grid_.column(c).dataType;
  const double value = grid_.ValueMatrix(r, c);
  if (value != 0 && !grid_.column(c).format.contains(QLatin1Char('.')) && (type == kTypeDouble || type == kTypeCurrency)) {
    cell.text = core::AufRunden(core::amountOf(cell.text)).toString();
  } else if (type == kTypeSingle && part(schedule_.MaxLength, c).contains(QLatin1Char('.')) && value > 0) {
    cell.text = QString::number(std::round(value * 1000) / 1000, 'g', 15);
  }
  ApplyExclusiveChecks(grid_, schedule_, r, c);
  try {
    core::cantonLayer().AufstellungUebertrag(schedule_.key, &grid_);
  } catch (const core::Error&) {
    // As after a line command: the grid stays as typed.
  }
  if (cell.picture == CellPicture::Mandatory) cell.picture = CellPicture::None;
  ShowColumnTotals(grid_, totals_, schedule_);
  grid_.refresh();
}

}  // namespace schedules
