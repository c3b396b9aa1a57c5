#pragma once

#include <QString>

#include <optional>

namespace printing {

// The font the values are printed in onto original forms, as the calibration dialog keeps
// it under the canton key; a size below 1 counts as 10.
struct DataFont {
  QString name;
  double size = 10;
  bool bold = false;
  bool italic = false;
};
DataFont ReadDataFont();
// While one lives, the font is read once and kept (a page printed onto its form).
class DataFontCache {
 public:
  DataFontCache();
  ~DataFontCache();
  DataFontCache(const DataFontCache&) = delete;
  DataFontCache& operator=(const DataFontCache&) = delete;
};
// Makes it the current printer's font.
void ApplyDataFont();

}  // namespace printing
