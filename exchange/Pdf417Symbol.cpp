/*
 * Encodes bytes into a PDF417 symbol and answers questions about its size and paints it from the
 * vector picture that the library keeps. encode() must come first; until then the sizes are 0, the
 * error text is empty and paint() draws nothing.
 */
#include "exchange/Pdf417Symbol.h"

#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace exchange {

// Each call starts with a fresh symbol, so the results of the call before are gone.
int Pdf417Symbol::encode(const QByteArray& data, const Pdf417Settings& settings) {
  symbol_ = std::make_unique<ZintSymbol>(BARCODE_PDF417);
  zint_symbol* s = symbol_->get();
  s->option_1 = settings.eccLevel;
  s->option_2 = settings.columns;
  s->show_hrt = 0;
  if (settings.segmentCount >= 2) {
    s->structapp.index = settings.segmentIndex;
    s->structapp.count = settings.segmentCount;
    // Copies at most one byte less than the field holds, which leaves room for the terminator.
    std::strncpy(s->structapp.id, settings.fileId.constData(), sizeof s->structapp.id - 1);
  }
  return symbol_->encodeVector(data);
}

QString Pdf417Symbol::error() const { return symbol_ ? QString::fromUtf8((*symbol_)->errtxt) : QString(); }
int Pdf417Symbol::rows() const { return symbol_ ? (*symbol_)->rows : 0; }
// A row has 17 modules per data column plus 69 for the start and stop patterns and the two row
// indicators: 103 modules wide means 2 columns.
int Pdf417Symbol::columns() const { return symbol_ ? ((*symbol_)->width - 69) / 17 : 0; }

// Vector units per module, by which the vector's lengths are divided to get modules. The fallback
// of 1 keeps those divisions defined.
double Pdf417Symbol::unit() const {
  const zint_symbol* s = symbol_ ? symbol_->get() : nullptr;
  return s && s->vector && s->width > 0 ? s->vector->width / s->width : 1;
}

double Pdf417Symbol::widthMm(double widthPercent) const {
  const zint_symbol* s = symbol_ ? symbol_->get() : nullptr;
  return s && s->vector ? s->vector->width / unit() * kModuleMm * widthPercent / 100 : 0;
}

double Pdf417Symbol::heightMm(double heightPercent) const {
  const zint_symbol* s = symbol_ ? symbol_->get() : nullptr;
  return s && s->vector ? s->vector->height / unit() * kModuleMm * heightPercent / 100 : 0;
}

void Pdf417Symbol::paint(QPainter& painter, double x, double y, double widthPercent, double heightPercent, double dotsPerMmX,
                         double dotsPerMmY) const {
  const zint_symbol* s = symbol_ ? symbol_->get() : nullptr;
  if (!s || !s->vector) return;
  // From vector units through modules and millimetres to device pixels; x and y are already
  // millimetres and take only the last step.
  const double sx = kModuleMm * widthPercent / 100 / unit() * dotsPerMmX;
  const double sy = kModuleMm * heightPercent / 100 / unit() * dotsPerMmY;
  QPainterPath path;
  // With the winding rule, rectangles that overlap stay filled instead of cancelling out.
  path.setFillRule(Qt::WindingFill);
  for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
    path.addRect(QRectF(x * dotsPerMmX + r->x * sx, y * dotsPerMmY + r->y * sy, r->width * sx, r->height * sy));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillPath(path, Qt::black);
  painter.restore();
}

}  // namespace exchange
