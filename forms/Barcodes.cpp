#include "forms/Barcodes.h"

#include "forms/PageGlobals.h"
#include "platform/Dialogs.h"
#include "platform/TempDir.h"

#include <QImage>

#include <zint.h>

namespace forms {
namespace {

std::unique_ptr<BarcodeRoutines>& installed() {
  static auto routines = std::make_unique<BarcodeRoutines>();
  return routines;
}

// Renders the content with the symbology into a PNG file; a library error is shown.
void render(int symbology, const QString& content, const QString& path) {
  if (platform::tempDir().isEmpty()) return;
  const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
  if (!symbol) return;
  symbol->symbology = symbology;
  symbol->input_mode = UNICODE_MODE;
  symbol->scale = 2;
  const QByteArray data = content.toUtf8();
  const int status = ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                                static_cast<int>(data.size()), 0);
  if (status >= ZINT_ERROR) {
    platform::dialogs().msgBoxVLM(QString::fromUtf8(symbol->errtxt), 0, QStringLiteral("Error #") + QString::number(status));
    return;
  }
  const QImage image(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, symbol->bitmap_width * 3,
                     QImage::Format_RGB888);
  image.save(path, "PNG");
}

QString symbolPath(QString name, const QString& programWide, const QString& removed) {
  if (name.isEmpty()) name = programWide;
  for (QChar c : removed) name.remove(c);
  return platform::tempDir() + QLatin1Char('/') + name + QStringLiteral(".png");
}

}  // namespace

QString BarcodeRoutines::Code39Content(const QString&, std::int16_t) {
  pageGlobals().gCode39Content.clear();
  return {};
}

QString BarcodeRoutines::Code128Content(const QString&, std::int16_t) {
  pageGlobals().gCode128Content.clear();
  return {};
}

void BarcodeRoutines::DrawCode39(const QString& content, std::int16_t) {
  render(BARCODE_CODE39, content, Code39WmfPath(content));
}

void BarcodeRoutines::DrawCode128(const QString& content, std::int16_t, std::int16_t, const QString&) {
  render(BARCODE_CODE128, content, Code128WmfPath(content));
}

void BarcodeRoutines::DrawAztecSymbol(const QString& content, const QString& comment, const QString&,
                                      const QString& filePath, bool) {
  render(BARCODE_AZTEC, content,
         filePath.isEmpty() ? platform::tempDir() + QStringLiteral("/barcode") + comment + QStringLiteral(".png") : filePath);
}

BarcodeRoutines& barcodeRoutines() { return *installed(); }

std::unique_ptr<BarcodeRoutines> setBarcodeRoutines(std::unique_ptr<BarcodeRoutines> routines) {
  auto previous = std::move(installed());
  installed() = routines ? std::move(routines) : std::make_unique<BarcodeRoutines>();
  return previous;
}

QString Code39WmfPath(const QString& name) {
  return symbolPath(name, pageGlobals().gCode39Content, QStringLiteral("*/"));
}

QString Code128WmfPath(const QString& name) { return symbolPath(name, pageGlobals().gCode128Content, QStringLiteral("/")); }

}  // namespace forms
