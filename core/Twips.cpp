/*
 * Works out twips per pixel for each axis once, at construction, then divides by it towards pixels
 * and multiplies by it on the way back, rounding to the nearest whole number.
 */
#include "core/Twips.h"

#include <QPaintDevice>

#include <cmath>

namespace core {
namespace {

constexpr double kTwipsPerInch = 1440.0;

double perPixel(int dpi) { return kTwipsPerInch / dpi; }

}  // namespace

Twips::Twips(const QPaintDevice& device)
    : perPixelX_(perPixel(device.logicalDpiX())), perPixelY_(perPixel(device.logicalDpiY())) {}

int Twips::toPixelsX(double twips) const { return static_cast<int>(std::lround(twips / perPixelX_)); }
int Twips::toPixelsY(double twips) const { return static_cast<int>(std::lround(twips / perPixelY_)); }
int Twips::fromPixelsX(int pixels) const { return static_cast<int>(std::lround(pixels * perPixelX_)); }
int Twips::fromPixelsY(int pixels) const { return static_cast<int>(std::lround(pixels * perPixelY_)); }

QRect Twips::toPixels(const QRect& twips) const {
  // Position and size are rounded separately, so the right edge can differ by a pixel from a
  // directly converted one: at 15 twips per pixel, 22 and 22 give 1 + 1, while 44 gives 3.
  return {toPixelsX(twips.x()), toPixelsY(twips.y()), toPixelsX(twips.width()), toPixelsY(twips.height())};
}

QRect Twips::fromPixels(const QRect& pixels) const {
  return {fromPixelsX(pixels.x()), fromPixelsY(pixels.y()), fromPixelsX(pixels.width()), fromPixelsY(pixels.height())};
}

}  // namespace core
