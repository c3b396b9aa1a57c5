#pragma once

#include "core/CantonLayer.h"
#include "core/Strings.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "platform/TempDir.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace forms_testing {

// The canton layer of the tests: records the calls, gives the attributes it is told per field
// code ("VA073") and a fixed barcode content.
class RecordingCanton final : public core::CantonLayer {
 public:
  QStringList optionChecks;  // "GHA VA 65"
  QHash<QString, QString> attributes;
  int barcodeCalls = 0;

  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override {
    CantonLayer::OptionCheck(pageCode, kind, index);
    optionChecks << pageCode + QLatin1Char(' ') + kind + QLatin1Char(' ') + QString::number(index);
    forms::pageGlobals().gFieldAttribute = attributes.value(kind + core::FnKey(index));
  }
  QString WriteBarcodeXml(bool) override {
    ++barcodeCalls;
    return QStringLiteral("the return's content");
  }
  QHash<int, QString> aztecData;
  QString BarcodeAztecData(std::int16_t n) override { return aztecData.value(n); }
};

class RecordingSchedules final : public forms::PageSchedules {
 public:
  QStringList keys;
  void ScheduleFieldAttribute(const QString& fieldKey) override { keys << fieldKey; }
};

// The barcode routines of the tests: record what is drawn, write a small picture into the
// symbol's file and give the linear contents they are told.
class RecordingBarcodes final : public forms::BarcodeRoutines {
 public:
  QString code39;
  QString code128;
  QStringList drawn;  // "128:75612000000", "39:…", "aztec:…"

  QString Code39Content(const QString& pictureName, std::int16_t pageNumber) override {
    BarcodeRoutines::Code39Content(pictureName, pageNumber);
    forms::pageGlobals().gCode39Content = code39;
    return code39;
  }
  QString Code128Content(const QString& pictureName, std::int16_t pageNumber, const QString& text, const QString& pageKey) override {
    BarcodeRoutines::Code128Content(pictureName, pageNumber, text, pageKey);
    forms::pageGlobals().gCode128Content = code128;
    return code128;
  }
  void DrawCode39(const QString& name, bool) override {
    drawn << QStringLiteral("39:") + name;
    write(forms::Code39WmfPath(name));
  }
  void DrawCode128(const QString& name, bool, bool, const QString&) override {
    drawn << QStringLiteral("128:") + name;
    write(forms::Code128WmfPath(name));
  }
  void DrawAztecSymbol(const QString& content, const QString& symbolName, const QString&, const QString& outputPath, bool) override {
    drawn << QStringLiteral("aztec:") + content;
    write(outputPath.isEmpty() ? platform::tempDir() + QStringLiteral("/barcode") + symbolName + QStringLiteral(".png") : outputPath);
  }

 private:
  static void write(const QString& path) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.save(path, "PNG");
  }
};

// Installs a recorder and keeps a pointer to it.
template <typename T, typename Install>
T& install(Install setter) {
  auto recorder = std::make_unique<T>();
  T& kept = *recorder;
  setter(std::move(recorder));
  return kept;
}

}  // namespace forms_testing
