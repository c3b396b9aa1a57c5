#pragma once

#include "printing/PrintGridRows.h"

#include <QString>

#include <initializer_list>
#include <vector>

// Small helpers the parts of the form-drawing print dialog share.
namespace printing {

// The build's canton is the one named, or one of those named.
bool isCanton(const char* canton);
bool isCanton(std::initializer_list<const char*> cantons);

// Page j (0 to 3) of a page-table row exists: its letter stands in the row's page letters.
bool PageExists(const std::vector<GridCell>& row, int page);

// A master-data value as text ("" when the column is missing).
QString MasterText(const QString& column);

}  // namespace printing
