#pragma once

#include "exchange/ZintSymbol.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;

// One PDF417 symbol of the barcode sheet, encoded with zint from bytes, with its size on paper:
// a module 0.254 mm wide (3 dots at 300 dpi), a row 3 modules high, scaled by the canton's
// width and height percentages.
namespace exchange {

inline constexpr double kModuleMm = 0.254;

struct Pdf417Settings {
  int eccLevel = 6;
  int columns = 0;  // data columns; 0 lets the encoder choose
  // Macro PDF417: segment index from 1, count (2 or more) and file id; no macro when count is 0.
  int segmentIndex = 0;
  int segmentCount = 0;
  QByteArray fileId;
};

class Pdf417Symbol {
 public:
  // zint's status; ZINT_ERROR and above is a failure, with the library's text in error().
  int encode(const QByteArray& data, const Pdf417Settings& settings);
  QString error() const;
  int rows() const;
  int columns() const;  // data columns

  // The size in millimetres at the scale (percent; 100 the symbol's own size).
  double widthMm(double widthPercent) const;
  double heightMm(double heightPercent) const;
  // Paints the modules black with their top-left at (x, y) mm on a painter whose unit is a
  // device pixel of `dotsPerMm`.
  void paint(QPainter& painter, double x, double y, double widthPercent, double heightPercent, double dotsPerMmX,
             double dotsPerMmY) const;

 private:
  double unit() const;
  std::unique_ptr<ZintSymbol> symbol_;
};

}  // namespace exchange
