#include "exchange/SymbolFile.h"

#include "exchange/MonoPng.h"
#include "exchange/ZintSymbol.h"

#include <QFile>

#include <bit>
#include <cstdint>
#include <cstring>

namespace exchange {
namespace {

// Eight pixel letters as one byte, the first in the highest bit: the lowest bit of each
// letter, gathered by one multiplication (each bit lands on its own place, without carries).
unsigned char packEight(const unsigned char* letters) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, letters, sizeof word);
  } else {
    for (int i = 0; i < 8; ++i) word |= std::uint64_t{letters[i]} << (8 * i);
  }
  return static_cast<unsigned char>(((word & 0x0101010101010101ULL) * 0x8040201008040201ULL) >> 56);
}

// The symbol's pixel letters as picture rows of one bit per pixel, as the threshold conversion
// of the colour bitmap gives it: '1' (ink) and '0' (paper) differ in their lowest bit. A row
// like the one before (each module is several rows high) is copied.
MonoScanlines monoPicture(const zint_symbol& symbol) {
  const int width = symbol.bitmap_width;
  const int height = symbol.bitmap_height;
  MonoScanlines picture(width, height);
  const std::size_t bytesPerRow = picture.bytesPerRow();
  const auto rowLength = static_cast<std::size_t>(width);
  for (int y = 0; y < height; ++y) {
    const unsigned char* pixels = symbol.bitmap + static_cast<std::size_t>(y) * rowLength;
    unsigned char* line = picture.row(y);
    if (y > 0 && std::memcmp(pixels, pixels - rowLength, rowLength) == 0) {
      std::memcpy(line, picture.row(y - 1), bytesPerRow);
      continue;
    }
    int x = 0;
    for (; x + 8 <= width; x += 8) line[x >> 3] = packEight(pixels + x);
    for (; x < width; ++x) line[x >> 3] |= static_cast<unsigned char>((pixels[x] & 1) << (7 - (x & 7)));
  }
  return picture;
}

// The picture written to the path, which the caller has made free; a failed write takes the
// file away again, so that none is left half written. The files live in the run's temporary
// folder and are read back by this program: they need no flush to the disk.
bool writePicture(const QByteArray& png, const QString& path) {
  if (png.isEmpty()) return false;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(png) == png.size() && file.flush()) return true;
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
  if (!QFile::remove(path) && QFile::exists(path)) return fail(17);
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
  constexpr int kDotsPerMeter = 23622;
  if (!writePicture(monoPng(monoPicture(*symbol.get()), kDotsPerMeter, comment), path)) return fail(17);
  return {};
}

}  // namespace exchange
