#pragma once

#include "core/Drucker.h"
#include "exchange/BarcodeSheet.h"
#include "exchange/Pdf417Symbol.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Printer.h"
#include "tests/support/CoreFixture.h"

#include <QImage>
#include <QPainter>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <vector>

namespace exchange_testing {

// The Geneva build with no page, printer or barcode state left from another test.
class ExchangeFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    reset();
    geneva(dir());
    core::gProjekt().Kapital = true;
  }
  void TearDown() override {
    reset();
    CoreFixture::TearDown();
  }

 private:
  static void reset() {
    forms::resetPageGlobals();
    forms::resetPrintRun();
    forms::setBarcodeRoutines(nullptr);
    exchange::setSheetPages(nullptr);
    exchange::setSymbolEncoder(nullptr);
    core::resetDrucker();
    platform::setCurrentPrinter(nullptr);
  }
};

// What a barcode reader finds in a picture: every symbol it reads.
inline std::vector<ZXing::Result> readSymbols(const QImage& picture, ZXing::BarcodeFormats formats = ZXing::BarcodeFormat::Any) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(grey.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setFormats(formats);
  hints.setTryHarder(true);
  return ZXing::ReadBarcodes(view, hints);
}

// The one symbol of a picture that holds only it.
inline ZXing::Result readSymbol(const QImage& picture) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(grey.bytesPerLine()));
  return ZXing::ReadBarcode(view);
}

inline QByteArray bytesOf(const ZXing::Result& result) {
  const auto& bytes = result.bytes();
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A symbol painted at its own size at 300 dpi on white with a quiet zone.
inline QImage pictureOf(const exchange::Pdf417Symbol& symbol) {
  const double dots = 300 / 25.4;
  QImage image(static_cast<int>((symbol.widthMm(100) + 10) * dots), static_cast<int>((symbol.heightMm(100) + 10) * dots),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  symbol.paint(painter, 5, 5, 100, 100, dots, dots);
  return image;
}

}  // namespace exchange_testing
