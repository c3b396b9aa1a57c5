#pragma once

#include "core/CantonLayer.h"
#include "core/Drucker.h"
#include "core/TaxForms.h"
#include "platform/Database.h"
#include "printing/PrintFormPage.h"
#include "tests/printing/PrintingFixture.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace printing_tests {

// What a page window was asked to do while it drew a page to the printer.
struct DrawCall {
  QString key;
  bool noEndDoc = false;
  bool rotate = false;
  bool clockWise = false;
  bool a3 = false;
  std::int32_t whereToPrint = 0;
  std::int16_t paper = 0;
  std::int16_t orientation = 0;
  std::int16_t duplex = 0;
  std::int16_t bin = 0;
  QString pictureVariant;
  bool drawn = false;
  std::int16_t sheetNo = 0;
  std::int16_t sheetCount = 0;
  std::int16_t a3SheetPos = 0;
  QString device;
  std::int16_t colorMode = 0;
};

// A page window that opens the catalogue's pages, calls the calibration step as the page
// drawing does and writes one line for a page it draws, beginning and ending pages and jobs
// as the page drawing does.
class RecordingPageWindow final : public printing::PrintPageWindow {
 public:
  bool load(const QString& key) override;
  bool drawToPrinter(bool noEndDoc, bool& rotate, bool& clockWise, bool& a3) override;
  void unload() override { ++unloads; }
  std::vector<DrawCall> draws;
  // Runs after each page drawn (a click meanwhile, say).
  std::function<void()> afterDraw;
  // Set: the window fails to draw, as a page window that cannot print.
  bool drawNothing = false;
  // The pages ("GHS GHB") that the window fails to draw.
  QStringList refused;
  QStringList loads;
  int unloads = 0;
};

// The canton layer with the pages that have no printed original form.
class OriginalFormsCanton final : public core::CantonLayer {
 public:
  bool NoOriginalForm(const QString& pageCode) override { return withoutOriginal.contains(pageCode); }
  QString WriteBarcodeXml(bool) override {
    ++barcodeXmlCalls;
    return barcodeXml;
  }
  void KantonLesen(const QString& formKey, const QString& pages) override { reads << formKey + QLatin1Char('|') + pages; }
  QString CheckBarcodeData() override {
    ++barcodeChecks;
    return barcodeReport;
  }
  QSet<QString> withoutOriginal;
  QString barcodeReport;
  QString barcodeXml = QStringLiteral("<barcode/>");
  int barcodeXmlCalls = 0;
  int barcodeChecks = 0;
  QStringList reads;
};

// The printing fixture with a form-data database whose return 1234 is open, a catalogue built
// by the test, the recording page window and the canton layer above.
class PrintRunFixture : public PrintingFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  core::TaxForm& addPage(const QString& key, const QString& pages, std::int32_t width = 210, std::int32_t height = 297);
  // Stores a state row as the program stores it and opens the return again.
  void putState(const QString& kundeNr, const QString& group, const QString& plain);
  std::optional<QString> storedState(const QString& kundeNr, const QString& group);
  // Deletes every stored state of the group's pages.
  void removeStates(const QString& group);
  void reopen();
  platform::Database& db() { return *db_; }

  // PrintFormPage with the run's flags kept here.
  bool printPage(const QString& key, bool withForm = true, std::int16_t showDRInit = 1);

  bool noEndDoc = false;
  bool lastPagePortrait = false;
  bool a3 = false;
  bool noProgress = false;
  RecordingPageWindow* window = nullptr;
  OriginalFormsCanton* canton = nullptr;

 private:
  std::optional<platform::Database> db_;
};

}  // namespace printing_tests
