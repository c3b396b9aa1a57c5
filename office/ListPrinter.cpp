/*
 * Turns a list template and its filled rows into what the report document prints. The layout half
 * scales the column widths to the page and builds a row template whose placeholders are filled
 * elsewhere. The printing half takes the filled texts, cuts them at the tabs into cells, sorts
 * them and adds them to the table. Both halves rely on the same column order and on the tab that
 * starts each row template.
 */
#include "office/ListPrinter.h"

#include "core/Currency.h"
#include "core/Numbers.h"
#include "core/NumberPattern.h"
#include "printing/ReportDocument.h"

#include <QDate>

#include <algorithm>

namespace office {
namespace {

bool oneOf(const QString& field, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return field == QLatin1String(n); });
}

std::optional<core::Currency> amount(const QString& cell) { return core::Currency::parse(cell.trimmed()); }

QDate date(const QString& cell) { return QDate::fromString(cell.trimmed(), QStringLiteral("dd.MM.yyyy")); }

// Negative, zero or positive as a sorts before, with or after b in the column.
int compareCells(const QString& a, const QString& b, const ListenSpalte& column) {
  if (IsAmountField(column.field)) {
    const auto x = amount(a);
    const auto y = amount(b);
    if (x && y) return *x < *y ? -1 : (*y < *x ? 1 : 0);
    // A text such as "Streng Vertraulich" sorts after the numbers.
    if (x || y) return x ? -1 : 1;
  } else if (IsDateField(column.field)) {
    const bool ea = a.trimmed().isEmpty();
    const bool eb = b.trimmed().isEmpty();
    // Two empty dates count as equal, so the next sort column decides between the rows.
    if (ea || eb) return ea == eb ? 0 : (ea ? -1 : 1);
    const QDate x = date(a);
    const QDate y = date(b);
    if (x.isValid() && y.isValid()) return x < y ? -1 : (y < x ? 1 : 0);
    if (x.isValid() != y.isValid()) return x.isValid() ? -1 : 1;
  }
  // Reached by plain text columns, and by amount or date columns when neither cell can be parsed.
  return a.compare(b, Qt::CaseInsensitive);
}

}  // namespace

bool IsAmountField(const QString& field) {
  return oneOf(field, {"[Schulden]", "[Wertschriften]", "[S3aWertSt]", "[S3aWertEG]"});
}

bool IsDateField(const QString& field) {
  return oneOf(field, {"[Modified]", "[FormErhalten]", "[Erledigt]", "[Termin]", "[Eingereicht]", "[AntragBis]", "[Bewilligt]"});
}

// Widths 1000 and 3000 in portrait add up to 4000 and become 10000 * 1000 / 4000 = 2500 and 7500;
// with an amount in the second column the format is "<2500|>7500;".
std::optional<ListLayout> ListLayoutFor(const ListenSpalten& columns, bool portrait) {
  // 64 bits, so that adding int widths does not overflow. A negative width counts as 0 here and in
  // the loop below.
  qint64 sum = 0;
  for (const ListenSpalte& c : columns) sum += std::max(0, c.width);
  if (sum <= 0) return std::nullopt;
  const double total = portrait ? 10000 : 15000;
  ListLayout layout;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const ListenSpalte& c = columns[i];
    const QChar end = i + 1 == columns.size() ? QLatin1Char(';') : QLatin1Char('|');
    const auto width = static_cast<long long>(core::AufRunden(total * std::max(0, c.width) / static_cast<double>(sum)));
    layout.format += (IsAmountField(c.field) ? QLatin1Char('>') : QLatin1Char('<')) + QString::number(width) + end;
    layout.heading += c.heading + end;
    layout.rowTemplate += QLatin1Char('\t') + c.field;
    layout.headerCells << c.heading;
  }
  return layout;
}

// With two columns, TAB "Meier" TAB "1200" splits into "", "Meier" and "1200", and the empty first
// part is dropped. Short rows are padded with empty cells and surplus cells are cut, so callers
// may index a cell for each column.
QStringList ListRowCells(const QString& filled, std::size_t columns) {
  QStringList cells = filled.split(QLatin1Char('\t'));
  if (!cells.isEmpty()) cells.removeFirst();
  while (static_cast<std::size_t>(cells.size()) < columns) cells << QString();
  while (static_cast<std::size_t>(cells.size()) > columns && columns > 0) cells.removeLast();
  return cells;
}

void SortListRows(std::vector<QStringList>& rows, const ListenSpalten& columns) {
  std::vector<std::size_t> keys;
  for (std::size_t c = 0; c < columns.size(); ++c)
    if (columns[c].sort) keys.push_back(c);
  if (keys.empty()) return;
  std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
    // The first column that differs decides. When all are equal neither row is less, and the
    // stable sort keeps their given order.
    for (const std::size_t c : keys) {
      const int order = compareCells(a.value(static_cast<qsizetype>(c)), b.value(static_cast<qsizetype>(c)), columns[c]);
      if (order != 0) return order < 0;
    }
    return false;
  });
}

QString ListAmountCell(const QString& cell) {
  const auto value = amount(cell);
  return value ? core::formatPattern(*value, u"#,###") : cell;
}

void GridDrucken(printing::ReportDocument& document, const std::vector<QString>& filledRows,
                 const ListenSpalten& columns, const ListenOptionen& options) {
  if (options.schriftgrad > 0) document.font.size = options.schriftgrad;
  std::vector<QStringList> rows;
  rows.reserve(filledRows.size());
  for (const QString& filled : filledRows) rows.push_back(ListRowCells(filled, columns.size()));
  // Sorting comes before the amounts are formatted, so the comparison parses the cells as they
  // were filled in.
  SortListRows(rows, columns);
  for (QStringList& cells : rows) {
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (IsAmountField(columns[c].field)) cells[static_cast<qsizetype>(c)] = ListAmountCell(cells[static_cast<qsizetype>(c)]);
    if (options.leerzeile) document.AddTableRow({QStringLiteral(" ")});
    document.AddTableRow(cells);
  }
}

}  // namespace office
