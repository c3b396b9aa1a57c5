#include "exchange/SymbolFile.h"

#include "exchange/ZintSymbol.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstring>

namespace exchange {
namespace {

// The symbol's pixel letters as a black-on-white picture of one bit per pixel, as the
// threshold conversion of the colour bitmap gives it: '1' (ink) and '0' (paper) differ in
// their lowest bit. A row like the one before (each module is several rows high) is copied.
QImage monoPicture(const zint_symbol& symbol, const QString& comment) {
  const int width = symbol.bitmap_width;
  const int height = symbol.bitmap_height;
  QImage image(width, height, QImage::Format_Mono);
  image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  const auto bytesPerLine = static_cast<std::size_t>(image.bytesPerLine());
  const auto rowLength = static_cast<std::size_t>(width);
  for (int y = 0; y < height; ++y) {
    const unsigned char* pixels = symbol.bitmap + static_cast<std::size_t>(y) * rowLength;
    uchar* line = image.scanLine(y);
    if (y > 0 && std::memcmp(pixels, pixels - rowLength, rowLength) == 0) {
      std::memcpy(line, image.constScanLine(y - 1), bytesPerLine);
      continue;
    }
    std::fill_n(line, bytesPerLine, uchar(0));
    for (int x = 0; x < width; ++x) line[x >> 3] |= static_cast<uchar>((pixels[x] & 1) << (7 - (x & 7)));
  }
  image.setDotsPerMeterX(23622);
  image.setDotsPerMeterY(23622);
  if (!comment.isEmpty()) image.setText(QStringLiteral("Comment"), comment);
  return image;
}

// The picture written to the path, which the caller has made free; a failed write takes the
// file away again, so that none is left half written. The files live in the run's temporary
// folder and are read back once, by this program: they need no flush to the disk, and the
// fastest compression (quality 85 is zlib's level 1) serves them best.
bool writePicture(const QImage& image, const QString& path) {
  constexpr int kFastestCompression = 85;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (image.save(&file, "PNG", kFastestCompression) && file.flush()) return true;
  file.close();
  QFile::remove(path);
  return false;
}

}  // namespace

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
  // The bitmap as one letter per pixel ('1' ink, '0' paper) instead of three colour bytes.
  symbol->output_options |= BARCODE_QUIET_ZONES | OUT_BUFFER_INTERMEDIATE;
  const int status = symbol.encodeRaster(data, rotation);
  if (status >= ZINT_ERROR) {
    if (status == ZINT_ERROR_TOO_LONG) return fail(14);
    if (status == ZINT_ERROR_INVALID_DATA) return fail(1);
    if (status == ZINT_ERROR_FILE_ACCESS || status == ZINT_ERROR_FILE_WRITE) return fail(17);
    return fail(99);
  }
  // One bit per pixel, so that a PDF keeps the bars sharp (no lossy image compression), at
  // 600 dpi where the symbol is shown in its own size.
  const QImage image = monoPicture(*symbol.get(), comment);
  if (!writePicture(image, path)) return fail(17);
  return {};
}

}  // namespace exchange
