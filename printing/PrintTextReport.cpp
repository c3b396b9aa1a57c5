#include "printing/PrintTextReport.h"

#include "printing/ReportTextWindow.h"

namespace printing {

void PrintTextReport(const QString& text) { ShowReportText(text); }

}  // namespace printing
