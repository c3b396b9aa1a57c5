#pragma once

#include <QString>

// The header and footer texts of a printed report and its fonts, as the report window prints
// them on every page: "{\par }" starts a line, "|" separates the left, centre and right parts.
namespace core {

struct ReportTexts {
  QString header;
  QString footer;
  double headerFooterFontSize = 10;
  bool headerFooterBold = true;
  double bodyFontSize = 10;
  bool bodyBold = true;
};

}  // namespace core
