#pragma once

#include <QString>

#include <cstdint>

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
  // The distance of header and footer from the paper's edge and the top margin, in twips;
  // 0 keeps the page set-up's.
  std::int32_t headerMargin = 0;
  std::int32_t topMargin = 0;
};

}  // namespace core
