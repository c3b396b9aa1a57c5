#pragma once

#include <QString>

// A text put out as one document of the report window, shown modally (lists of missing
// entries, check reports).
namespace printing {

void PrintTextReport(const QString& text);

}  // namespace printing
