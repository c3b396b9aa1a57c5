#pragma once

#include "core/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QtEndian>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <map>
#include <vector>

namespace canton_tests {

// What a barcode reader finds on one page.
struct PageBarcodes {
  std::vector<QByteArray> pdf417;
  QStringList linear;
  QStringList aztec;
};

// Each page of the PDF (or its first lastPage pages) rasterised at 300 dpi as prefix-N.png
// (unless done already) and what a real barcode reader finds on it, of every kind or only PDF417.
inline std::vector<PageBarcodes> readPdfBarcodes(const QString& pdf, const QString& prefix, bool pdf417Only, bool rasterise = true,
                                                 int lastPage = 0) {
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
      else if (result.format() == ZXing::BarcodeFormat::Aztec)
        page.aztec << QString::fromStdString(result.text());
      else
        page.linear << QString::fromStdString(result.text());
    }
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

inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A zlib stream inflated (Qt's uncompress wants the size first; 16 MB is room enough).
inline QByteArray inflateZlib(const QByteArray& stream) {
  QByteArray prefixed(4, '\0');
  qToBigEndian<quint32>(16u << 20, prefixed.data());
  return qUncompress(prefixed + stream);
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
