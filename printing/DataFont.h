#pragma once

#include <QString>

namespace printing {

// The font the values are printed in onto original forms: the data font of the calibration
// dialog, which is loaded for it without a window when it is not open; a size below 1
// counts as 10.
struct DataFont {
  QString name;
  double size = 10;
  bool bold = false;
  bool italic = false;
};
DataFont ReadDataFont();
// Makes it the current printer's font.
void ApplyDataFont();

}  // namespace printing
