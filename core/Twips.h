#pragma once

#include <QRect>

class QPaintDevice;

namespace core {

// Converts between twips (1/1440 inch) and the pixels of a device through its logical DPI:
// twips per pixel = 1440 / DPI, 15 at 96 dpi.
class Twips {
 public:
  explicit Twips(const QPaintDevice& device);

  double perPixelX() const { return perPixelX_; }
  double perPixelY() const { return perPixelY_; }

  int toPixelsX(double twips) const;
  int toPixelsY(double twips) const;
  int fromPixelsX(int pixels) const;
  int fromPixelsY(int pixels) const;

  QRect toPixels(const QRect& twips) const;
  QRect fromPixels(const QRect& pixels) const;

 private:
  double perPixelX_;
  double perPixelY_;
};

}  // namespace core
