/*
 * Turns painting into a list of draws that a test can read. beginDocument() records a document
 * with its first page and hands out a Device; a QPainter on it drives RecordingEngine, which
 * converts positions to millimetres and appends each draw to the last page of the last document.
 * beginPage() adds a page and switches the device's geometry; finishDocument() and abortDocument()
 * mark how the job ended. A page must therefore be open before anything is painted.
 */
#include "platform/RecordingPrinter.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

#include <cmath>

namespace platform {

namespace {

// Claims all features, so QPainter passes coordinates untransformed and the draw methods have to
// apply transform_ themselves.
class RecordingEngine final : public QPaintEngine {
 public:
  explicit RecordingEngine(RecordingPrinter& printer, double dpi) : QPaintEngine(AllFeatures), printer_(printer), dpi_(dpi) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyTransform) transform_ = state.transform();
  }
  Type type() const override { return User; }

  // The base class turns the text into outlines and paints them, which comes back into drawPath()
  // while inText_ is set. There the ink is gathered in glyphs_ instead of being recorded, so one
  // text item yields one draw.
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    RecordedDraw draw;
    draw.kind = RecordedDraw::Text;
    draw.text = item.text();
    // The glyph outlines give where the text's ink lies.
    inText_ = true;
    glyphs_ = QRectF();
    QPaintEngine::drawTextItem(p, item);
    inText_ = false;
    // Text without ink, such as a blank, keeps only its mapped start point; the size then means
    // nothing.
    draw.rect = glyphs_.isValid() ? glyphs_ : mmRect(QRectF(transform_.map(p), QSizeF()));
    draw.family = item.font().family();
    // pixelSize() is -1 for a font set in points: 12 points at 600 dpi become 12 * 600 / 72 = 100
    // pixels.
    draw.pixelSize = item.font().pixelSize() > 0 ? item.font().pixelSize() : item.font().pointSizeF() * dpi_ / 72.0;
    draw.bold = item.font().bold();
    // Qt's y axis points down, so its angles run clockwise and the sign is turned: rotate(-90)
    // gives m11 = 0 and m12 = -1, recorded as 900.
    draw.angle = static_cast<std::int32_t>(std::lround(-std::atan2(transform_.m12(), transform_.m11()) * 1800.0 / M_PI));
    add(draw);
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      const QLineF l = transform_.map(lines[i]);
      // A line drawn leftwards or upwards has a negative width or height here, which keeps its
      // direction.
      add({RecordedDraw::Line, QString(), QRectF(QPointF(mm(l.x1()), mm(l.y1())), QPointF(mm(l.x2()), mm(l.y2()))), {}, 0, false, 0, {}});
    }
  }
  void drawEllipse(const QRectF& r) override { add({RecordedDraw::Ellipse, QString(), mmRect(transform_.mapRect(r)), {}, 0, false, 0, {}}); }
  void drawPath(const QPainterPath& path) override {
    if (inText_) {
      glyphs_ = glyphs_.united(mmRect(transform_.map(path).boundingRect()));
      return;
    }
    add({RecordedDraw::Path, QString(), mmRect(transform_.map(path).boundingRect()), {}, 0, false, 0, {}});
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << points[i];
    add({RecordedDraw::Path, QString(), mmRect(transform_.map(polygon).boundingRect()), {}, 0, false, 0, {}});
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) add({RecordedDraw::Path, QString(), mmRect(transform_.mapRect(rects[i])), {}, 0, false, 0, {}});
  }
  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF&) override {
    // The source rectangle is ignored: the whole pixmap is kept even when only a part is painted.
    add({RecordedDraw::Picture, QString(), mmRect(transform_.mapRect(r)), {}, 0, false, 0, pixmap.toImage()});
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override {
    add({RecordedDraw::Picture, QString(), mmRect(transform_.mapRect(r)), {}, 0, false, 0, image});
  }

 private:
  double mm(double px) const { return px * 25.4 / dpi_; }
  QRectF mmRect(const QRectF& r) const { return QRectF(mm(r.x()), mm(r.y()), mm(r.width()), mm(r.height())); }
  void add(const RecordedDraw& draw) { printer_.documents.back().pages.back().draws.push_back(draw); }

  RecordingPrinter& printer_;
  double dpi_;
  QTransform transform_;
  bool inText_ = false;
  QRectF glyphs_;
};

}  // namespace

class RecordingPrinter::Device final : public QPaintDevice {
 public:
  Device(RecordingPrinter& printer, double dpi) : engine_(printer, dpi), dpi_(dpi) {}
  ~Device() override = default;
  QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine_); }
  PageGeometry page;

 protected:
  // The device is as large as the printable area: 210 mm paper with 5 mm margins at 600 dpi is 200
  // mm or 4724 pixels wide, fractions cut off.
  int metric(PaintDeviceMetric metric) const override {
    const double px = dpi_ / 25.4;
    switch (metric) {
      case PdmWidth: return static_cast<int>((page.widthMm - page.leftMm - page.rightMm) * px);
      case PdmHeight: return static_cast<int>((page.heightMm - page.topMm - page.bottomMm) * px);
      case PdmWidthMM: return static_cast<int>(page.widthMm - page.leftMm - page.rightMm);
      case PdmHeightMM: return static_cast<int>(page.heightMm - page.topMm - page.bottomMm);
      case PdmNumColors: return 0x7fffffff;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return static_cast<int>(dpi_);
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  RecordingEngine engine_;
  double dpi_;
};

RecordingPrinter::RecordingPrinter(QString name) : Printer(std::move(name)) {}
// KillDoc() has to run here: in the base destructor virtual calls no longer reach the overrides
// above, and documents and device_ are already destroyed.
RecordingPrinter::~RecordingPrinter() { KillDoc(); }

std::optional<QString> RecordingPrinter::printPdfFile(const QString& path, int firstPage, int lastPage, int copies) {
  if (failFileJob) return QStringLiteral("the recorder refused the job.");
  fileJobs.push_back({path, firstPage, lastPage, copies});
  return std::nullopt;
}

bool RecordingPrinter::hasPaper(std::int16_t paper) const { return std::find(papers.begin(), papers.end(), paper) != papers.end(); }

std::vector<RecordedDraw> RecordingPrinter::texts() const {
  std::vector<RecordedDraw> result;
  for (const RecordedDocument& document : documents)
    for (const RecordedPage& page : document.pages)
      for (const RecordedDraw& draw : page.draws)
        if (draw.kind == RecordedDraw::Text) result.push_back(draw);
  return result;
}

// Every paper takes its margins from a4. PaperA4 takes its size from there too, except in
// orientation 2, which keeps the size the base class gives.
PageGeometry RecordingPrinter::geometry(std::int16_t paper, std::int16_t orientation) const {
  PageGeometry page = Printer::geometry(paper, orientation);
  page.leftMm = a4.leftMm;
  page.topMm = a4.topMm;
  page.rightMm = a4.rightMm;
  page.bottomMm = a4.bottomMm;
  if (paper == PaperA4 && orientation != 2) page = a4;
  return page;
}

QPaintDevice* RecordingPrinter::beginDocument(const JobSettings& job, const PageGeometry& page) {
  if (failBegin) return nullptr;
  documents.push_back({job, {RecordedPage{page, {}}}, false, false});
  // The engine copies dpi, so a changed resolution reaches the recorded positions only with the
  // next document.
  device_ = std::make_unique<Device>(*this, dpi);
  device_->page = page;
  return device_.get();
}

void RecordingPrinter::beginPage(const PageGeometry& page) {
  documents.back().pages.push_back({page, {}});
  device_->page = page;
}

bool RecordingPrinter::finishDocument() {
  documents.back().ended = !failEnd;
  return !failEnd;
}

void RecordingPrinter::abortDocument() {
  // An abort may come before any document was begun, when back() would be undefined.
  if (!documents.empty()) documents.back().cancelled = true;
}

}  // namespace platform
