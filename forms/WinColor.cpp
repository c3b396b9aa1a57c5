/*
 * Packs and unpacks colour values with red in the low byte, and greys single colours or whole
 * pictures through one shared luma formula.
 */
#include "forms/WinColor.h"

#include <cmath>

namespace forms {
namespace {

// The weights add up to 1, so channels of 0 to 255 give a grey of 0 to 255; pure red gives 76.
int luma(int red, int green, int blue) {
  return static_cast<int>(std::lround(0.299 * red + 0.587 * green + 0.114 * blue));
}

}  // namespace

QColor WinColor(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

std::int32_t WinRGB(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

std::int32_t GreyColour(std::int32_t colour, const QString&, std::int16_t colorMode) {
  if (colorMode != 1 || colour == 0xFFFFFF || colour == 0) return colour;
  const int g = luma(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return WinRGB(g, g, g);
}

QImage PictureToGrey(const QImage& picture) {
  // RGB32 guarantees one QRgb per pixel, which the cast below relies on; the source picture stays
  // unchanged.
  QImage grey = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      const int g = luma(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
      line[x] = qRgb(g, g, g);
    }
  }
  return grey;
}

}  // namespace forms
