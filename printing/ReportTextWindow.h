#pragma once

#include <QString>

// Stand-in for the report window until it is built: a plain modal window that shows the
// text read-only with an OK button.
namespace printing {

void ShowReportText(const QString& text);

}  // namespace printing
