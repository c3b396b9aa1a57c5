#pragma once

#include <QString>

namespace platform {

// The installed family that stands for a face the page descriptions name: the metric-compatible
// Liberation faces for Arial, Times New Roman and Courier New, DejaVu Sans for the symbol
// faces, "OCR B" for the OCR faces; any other face is kept.
QString printerFontFamily(const QString& face);

// Whether the printer can set the face: the family it stands for is installed.
bool printerFontAvailable(const QString& face);

}  // namespace platform
