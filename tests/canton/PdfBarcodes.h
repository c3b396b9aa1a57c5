#pragma once

#include "core/Zip.h"
#include "tests/canton/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <zlib.h>

#include <algorithm>
#include <map>
#include <vector>

namespace canton_tests {

// What a barcode reader finds on one page.
struct PageBarcodes {
  std::vector<QByteArray> pdf417;
  QStringList linear;
  QStringList aztec;
  // The bytes each Aztec symbol carries, in the order of `aztec`.
  std::vector<QByteArray> aztecBytes;
};

// The Aztec symbols of a page the reader finds in overlapping tiles of it: it looks for a
// symbol's centre from the middle of the picture, so a page of several symbols is read piece by
// piece. Each symbol's bytes once.
inline void readAztecTiles(const QImage& grey, PageBarcodes& page) {
  constexpr int kTile = 900;
  constexpr int kStride = 300;
  ZXing::DecodeHints hints;
  hints.setTryHarder(true);
  hints.setFormats(ZXing::BarcodeFormat::Aztec);
  for (int y = 0; y + kTile <= grey.height() + kStride; y += kStride) {
    for (int x = 0; x + kTile <= grey.width() + kStride; x += kStride) {
      const QImage tile = grey.copy(x, y, kTile, kTile);
      const ZXing::ImageView view(tile.constBits(), tile.width(), tile.height(), ZXing::ImageFormat::Lum,
                                  static_cast<int>(tile.bytesPerLine()));
      for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        const auto& bytes = result.bytes();
        const QByteArray symbol(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        if (std::find(page.aztecBytes.begin(), page.aztecBytes.end(), symbol) != page.aztecBytes.end()) continue;
        page.aztec << QString::fromStdString(result.text());
        page.aztecBytes.push_back(symbol);
      }
    }
  }
}

// Each page of the PDF (or its first lastPage pages) rasterised at 300 dpi as prefix-N.png
// (unless done already) and what a real barcode reader finds on it, of every kind or only PDF417;
// with `aztecTiles` the page's Aztec symbols are looked for tile by tile too.
inline std::vector<PageBarcodes> readPdfBarcodes(const QString& pdf, const QString& prefix, bool pdf417Only, bool rasterise = true,
                                                 int lastPage = 0, bool aztecTiles = false) {
  if (rasterise) {
    QStringList arguments{QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png")};
    if (lastPage > 0) arguments << QStringLiteral("-l") << QString::number(lastPage);
    QProcess::execute(QStringLiteral("pdftoppm"), arguments << pdf << prefix);
  }
  std::vector<PageBarcodes> pages;
  const QFileInfo info(prefix);
  for (const QString& name : QDir(info.path()).entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name)) {
    const QImage grey = QImage(info.path() + QLatin1Char('/') + name).convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    if (pdf417Only) hints.setFormats(ZXing::BarcodeFormat::PDF417);
    PageBarcodes& page = pages.emplace_back();
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
      const auto& bytes = result.bytes();
      if (result.format() == ZXing::BarcodeFormat::PDF417)
        page.pdf417.emplace_back(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
      else if (result.format() == ZXing::BarcodeFormat::Aztec) {
        page.aztec << QString::fromStdString(result.text());
        page.aztecBytes.emplace_back(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
      }
      else
        page.linear << QString::fromStdString(result.text());
    }
    if (aztecTiles) readAztecTiles(grey, page);
  }
  return pages;
}

// The archive the symbols carry written to folder/read.zip and unpacked into folder/unzipped:
// the names of its members there.
inline QStringList unzippedMembers(const QByteArray& archive, const QString& folder) {
  const QString zip = folder + QStringLiteral("/read.zip");
  QFile file(zip);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(archive);
  file.close();
  const QString target = folder + QStringLiteral("/unzipped");
  QDir().mkpath(target);
  core::UnzipFiles(zip, target, false, true, false, false, 0, {});
  return QDir(target).entryList(QDir::Files);
}

// A zlib stream inflated as far as it goes: a stream whose trailer is cut short still gives
// its whole output, which inflate has produced before it asks for the missing bytes.
inline QByteArray inflateShortened(const QByteArray& stream) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {};
  QByteArray out;
  QByteArray buffer(64 * 1024, Qt::Uninitialized);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
  z.avail_in = static_cast<uInt>(stream.size());
  int status = Z_OK;
  while (status == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer.data());
    z.avail_out = static_cast<uInt>(buffer.size());
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer.constData(), buffer.size() - static_cast<qsizetype>(z.avail_out));
    if (status == Z_OK && z.avail_in == 0 && z.avail_out != 0) break;
  }
  inflateEnd(&z);
  return out;
}

// The macro PDF417 symbols of the PDF's pages at 300 dpi, each page read as a whole: by their
// index in the series, and how many each page holds.
struct Pdf417Series {
  std::map<int, QByteArray> symbols;
  std::vector<int> perPage;
};
inline Pdf417Series readPdf417Series(const QString& pdf, const QString& prefix) {
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf, prefix});
  Pdf417Series series;
  const QFileInfo info(prefix);
  for (const QString& name : QDir(info.path()).entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name)) {
    const QImage grey = QImage(info.path() + QLatin1Char('/') + name).convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    int found = 0;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
      const auto& bytes = result.bytes();
      series.symbols[result.sequenceIndex()] =
          QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
      ++found;
    }
    series.perPage.push_back(found);
  }
  return series;
}

}  // namespace canton_tests
