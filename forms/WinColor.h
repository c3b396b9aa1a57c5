#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>

namespace forms {

// Windows colour values hold red in the low byte (16378322 is RGB(210, 233, 249)).
QColor WinColor(std::int32_t value);
std::int32_t WinRGB(int red, int green, int blue);

// In monochrome printing (gColorMode 1) a colour other than white and black becomes the grey
// of its BT.601 luma; otherwise it stays. The element kind ("LINE", "TEXT", …) does not matter.
std::int32_t GreyColour(std::int32_t colour, const QString& kind, std::int16_t colorMode);
// Each pixel turned to its grey by the same rule.
QImage PictureToGrey(const QImage& picture);

}  // namespace forms
