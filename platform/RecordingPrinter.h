#pragma once

#include "platform/Printer.h"

#include <QPaintDevice>
#include <QImage>
#include <QRectF>

#include <memory>
#include <vector>

namespace platform {

// One drawing call as the recording printer saw it: positions in millimetres from the corner
// of the printable area, the angle in tenths of a degree counter-clockwise.
struct RecordedDraw {
  enum Kind { Text, Line, Ellipse, Path, Picture } kind = Text;
  QString text;
  QRectF rect;  // texts: where their ink lies; lines: from the first point to the second
  QString family;
  double pixelSize = 0;
  bool bold = false;
  std::int32_t angle = 0;
  QImage image;  // pictures: what was painted
};

struct RecordedPage {
  PageGeometry geometry;
  std::vector<RecordedDraw> draws;
};

// A finished file handed to the printer.
struct RecordedFileJob {
  QString path;
  int firstPage = 0;
  int lastPage = 0;
  int copies = 0;
};

struct RecordedDocument {
  JobSettings job;
  std::vector<RecordedPage> pages;
  bool ended = false;
  bool cancelled = false;
};

// A printer that keeps what it is asked to print, for tests. Its paper geometry, bins,
// resolution and faults are set by the test.
class RecordingPrinter final : public Printer {
 public:
  explicit RecordingPrinter(QString name = QStringLiteral("Recorder"));
  ~RecordingPrinter() override;

  std::vector<RecordedDocument> documents;
  PageGeometry a4{210, 297, 5, 5, 5, 5};
  double dpi = 600;
  std::vector<platform::PaperBin> paperBins;
  std::vector<std::int16_t> papers{PaperLetter, PaperLegal, PaperA3, PaperA4};
  bool canDuplex = true;
  std::intptr_t handle = 1;
  bool failBegin = false;
  bool failEnd = false;
  std::vector<RecordedFileJob> fileJobs;
  bool failFileJob = false;

  std::vector<platform::PaperBin> bins() const override { return paperBins; }
  bool hasPaper(std::int16_t paper) const override;
  bool hasDuplex(std::int16_t duplex) const override { return duplex == 1 || canDuplex; }
  std::intptr_t hDC() const override { return handle; }
  std::optional<QString> printPdfFile(const QString& path, int firstPage, int lastPage, int copies) override;
  // Every text drawn in every document, in order.
  std::vector<RecordedDraw> texts() const;

 protected:
  PageGeometry geometry(std::int16_t paper, std::int16_t orientation) const override;
  double resolution() const override { return dpi; }
  QPaintDevice* beginDocument(const JobSettings& job, const PageGeometry& page) override;
  void beginPage(const PageGeometry& page) override;
  bool finishDocument() override;
  void abortDocument() override;

 private:
  class Device;
  std::unique_ptr<Device> device_;
};

}  // namespace platform
