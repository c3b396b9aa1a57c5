#include "exchange/SymbolFile.h"

#include "exchange/ZintSymbol.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

namespace exchange {

int rotationOf(std::int16_t orientation) {
  switch (orientation) {
    case 1:
      return 90;
    case 2:
      return 180;
    case -1:
      return 270;
    default:
      return 0;
  }
}

QString symbolErrorText(int code) {
  switch (code) {
    case 1:
      return QStringLiteral("Invalid Message");
    case 14:
      return QStringLiteral("Bar code too large");
    case 17:
      return QStringLiteral("Unable to create metafile file (bad filename, unable to open file, etc...)");
    default:
      return QStringLiteral("Unknown Error");
  }
}

SymbolError renderSymbolFile(Symbology symbology, const QByteArray& data, int rotation, const QString& path, const QString& comment) {
  auto fail = [](int code) { return SymbolError{code, symbolErrorText(code)}; };
  if (QFile::exists(path) && !QFile::remove(path)) return fail(17);
  ZintSymbol symbol(symbology == Symbology::Code39 ? BARCODE_CODE39 : symbology == Symbology::Code128 ? BARCODE_CODE128 : BARCODE_AZTEC);
  symbol->scale = 5;
  symbol->output_options |= BARCODE_QUIET_ZONES;
  const int status = symbol.encodeRaster(data, rotation);
  if (status >= ZINT_ERROR) {
    if (status == ZINT_ERROR_TOO_LONG) return fail(14);
    if (status == ZINT_ERROR_INVALID_DATA) return fail(1);
    if (status == ZINT_ERROR_FILE_ACCESS || status == ZINT_ERROR_FILE_WRITE) return fail(17);
    return fail(99);
  }
  // One bit per pixel, so that a PDF keeps the bars sharp (no lossy image compression), at
  // 600 dpi where the symbol is shown in its own size.
  QImage image = QImage(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, symbol->bitmap_width * 3, QImage::Format_RGB888)
                     .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  image.setDotsPerMeterX(23622);
  image.setDotsPerMeterY(23622);
  if (!comment.isEmpty()) image.setText(QStringLiteral("Comment"), comment);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) return fail(17);
  return {};
}

}  // namespace exchange
