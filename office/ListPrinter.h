#pragma once

#include "office/ListOptions.h"
#include "office/ListTemplate.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace printing {
class ReportDocument;
}

// Laying a list template out on the page and printing its filled rows as table rows.
namespace office {

struct ListLayout {
  QString format;       // "<2500|>7500;"
  QString heading;      // "A|B;"
  QString rowTemplate;  // TAB, then the field texts separated by TAB
  QStringList headerCells;
};

// The amount columns: a field text of exactly one of these placeholders.
bool IsAmountField(const QString& field);
// The date columns, which sort as dates.
bool IsDateField(const QString& field);

// The printed widths in proportion to the template's on 10000 twips (portrait) or 15000
// (landscape); nothing when the widths add up to 0.
std::optional<ListLayout> ListLayoutFor(const ListenSpalten& columns, bool portrait);

// The cells of a filled row template (the text before the first TAB is no cell), as many
// as the template has columns.
QStringList ListRowCells(const QString& filled, std::size_t columns);

// Sorts the rows by the checked columns, the leftmost deciding first, stably: amounts as
// numbers, dates as dates (empty first), other cells as text without regard to case.
void SortListRows(std::vector<QStringList>& rows, const ListenSpalten& columns);

// An amount cell as the list prints it: a number as "#,###" in the Swiss form, any other
// text as it is.
QString ListAmountCell(const QString& cell);

// Adds the filled rows to the document's open table, sorted by the template's checked
// columns, in the options' font size (when above 0), a blank row before each with
// `leerzeile`.
void GridDrucken(printing::ReportDocument& document, const std::vector<QString>& filledRows,
                 const ListenSpalten& columns, const ListenOptionen& options);

}  // namespace office
