#include "platform/Printer.h"

#include "platform/PdfPrinter.h"
#include "platform/PrinterFonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include <cmath>
#include <utility>

namespace platform {

PrinterError::PrinterError(int n, const QString& description) : std::runtime_error(description.toStdString()), number(n) {}

std::optional<QSizeF> paperMillimetres(std::int16_t paperSize) {
  switch (paperSize) {
    case PaperLetter: return QSizeF(215.9, 279.4);
    case PaperLegal: return QSizeF(215.9, 355.6);
    case PaperA3: return QSizeF(297, 420);
    case PaperA4: return QSizeF(210, 297);
    default: return std::nullopt;
  }
}

Printer::Printer(QString deviceName) { settings_.deviceName = std::move(deviceName); }

Printer::~Printer() = default;

std::optional<QString> Printer::printPdfFile(const QString&, int, int, int) {
  return QStringLiteral("the printer %1 has no queue that takes a file.").arg(DeviceName());
}

void Printer::setPaperSize(std::int16_t paper) {
  if (!hasPaper(paper)) throw PrinterError(380, QStringLiteral("Invalid property value"));
  settings_.paperSize = paper;
}

void Printer::setOrientation(std::int16_t orientation) {
  if (orientation != 1 && orientation != 2) throw PrinterError(380, QStringLiteral("Invalid property value"));
  settings_.orientation = orientation;
}

void Printer::setDuplex(std::int16_t duplex) {
  if (!hasDuplex(duplex)) throw PrinterError(380, QStringLiteral("Invalid property value"));
  settings_.duplex = duplex;
}

void Printer::setColorMode(std::int16_t mode) {
  if (mode != 1 && mode != 2) throw PrinterError(380, QStringLiteral("Invalid property value"));
  settings_.colorMode = mode;
}

void Printer::setPaperBin(std::int16_t bin) { settings_.paperBin = bin; }
void Printer::setCopies(std::int16_t copies) { settings_.copies = copies < 1 ? std::int16_t(1) : copies; }

bool Printer::hasPaper(std::int16_t paper) const { return paperMillimetres(paper).has_value(); }
bool Printer::hasDuplex(std::int16_t duplex) const { return duplex >= 1 && duplex <= 3; }

PageGeometry Printer::geometry(std::int16_t paper, std::int16_t orientation) const {
  PageGeometry page;
  const QSizeF size = paperMillimetres(paper).value_or(QSizeF(210, 297));
  const bool landscape = orientation == 2;
  page.widthMm = landscape ? size.height() : size.width();
  page.heightMm = landscape ? size.width() : size.height();
  return page;
}

std::int32_t Printer::capability(DeviceCap cap) const {
  const PageGeometry page = geometry(settings_.paperSize, settings_.orientation);
  const double dpi = resolution();
  auto px = [&](double mm) { return static_cast<std::int32_t>(std::lround(mm * dpi / 25.4)); };
  switch (cap) {
    case DeviceCap::HorzSize: return static_cast<std::int32_t>(page.widthMm - page.leftMm - page.rightMm + 1e-9);
    case DeviceCap::VertSize: return static_cast<std::int32_t>(page.heightMm - page.topMm - page.bottomMm + 1e-9);
    case DeviceCap::LogPixelsX:
    case DeviceCap::LogPixelsY: return static_cast<std::int32_t>(dpi);
    case DeviceCap::PhysicalOffsetX: return px(page.leftMm);
    case DeviceCap::PhysicalOffsetY: return px(page.topMm);
    case DeviceCap::PhysicalWidth: return px(page.widthMm);
    case DeviceCap::PhysicalHeight: return px(page.heightMm);
  }
  return 0;
}

const Printer::BuiltFont& Printer::builtFont() const {
  const double dpi = resolution();
  const BuiltFont* b = builtFont_ ? &*builtFont_ : nullptr;
  if (!b || b->name != fontName_ || b->size != fontSize_ || b->bold != fontBold_ || b->italic != fontItalic_ ||
      b->resolution != dpi) {
    QFont f(printerFontFamily(fontName_));
    // Sized in device pixels so that metrics and drawing agree on any paint device.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize_ * dpi / 72.0))));
    f.setBold(fontBold_);
    f.setItalic(fontItalic_);
    f.setKerning(false);
    builtFont_.emplace(BuiltFont{fontName_, fontSize_, fontBold_, fontItalic_, dpi, f, QFontMetricsF(f), {}});
    builtFont_->ownGlyph.fill(-1);
  }
  return *builtFont_;
}

QFont Printer::font() const { return builtFont().font; }

double Printer::TextWidth(const QString& text) const {
  return builtFont().metrics.horizontalAdvance(text) * 25.4 / resolution();
}

bool Printer::TextEndsBefore(const QString& text, double x, double limit) const {
  const BuiltFont& built = builtFont();
  const double widest = built.metrics.maxWidth() * 25.4 / resolution();
  const bool ownGlyphs = std::all_of(text.begin(), text.end(), [&](QChar c) {
    if (c.unicode() < 0x20 || c.unicode() > 0xFF) return false;
    std::int8_t& known = built.ownGlyph[c.unicode() - 0x20];
    if (known < 0) known = built.metrics.inFont(c) ? 1 : 0;
    return known == 1;
  });
  if (ownGlyphs && x + widest * static_cast<double>(text.size()) < limit) return true;
  return x + TextWidth(text) < limit;
}

double Printer::TextHeight(const QString&) const { return builtFont().metrics.height() * 25.4 / resolution(); }

QPainter* Printer::painter() {
  const PageGeometry page = geometry(settings_.paperSize, settings_.orientation);
  if (!open_) {
    QPaintDevice* device = beginDocument(settings_, page);
    if (!device) return nullptr;
    painter_ = keptPainter();
    if (!painter_) {
      ownPainter_ = std::make_unique<QPainter>();
      if (!ownPainter_->begin(device)) {
        ownPainter_.reset();
        abortDocument();
        return nullptr;
      }
      painter_ = ownPainter_.get();
    }
    open_ = true;
    pagePending_ = false;
  } else if (pagePending_) {
    beginPage(page);
    pagePending_ = false;
  }
  return painter_;
}

void Printer::textState(QPainter& p) {
  const BuiltFont& built = builtFont();
  // Setting the same font again costs the engine a font change per text.
  if (p.font() != built.font) p.setFont(built.font);
  static const QPen black(Qt::black);
  if (p.pen() != black) p.setPen(black);
}

void Printer::Print(const QString& line) {
  const double height = TextHeight(line);
  if (QPainter* p = painter()) {
    textState(*p);
    p->drawText(QPointF(toPixels(CurrentX), toPixels(CurrentY) + builtFont().metrics.ascent()), line);
  }
  CurrentX = 0;
  CurrentY += height;
}

void Printer::Line(double x1, double y1, double x2, double y2) {
  if (QPainter* p = painter()) {
    QPen pen(Qt::black);
    pen.setWidthF(resolution() / 254.0);  // a tenth of a millimetre
    if (drawStyle_ == 1) pen.setStyle(Qt::DashLine);
    if (drawStyle_ == 2) pen.setStyle(Qt::DotLine);
    p->setPen(pen);
    p->drawLine(QPointF(toPixels(x1), toPixels(y1)), QPointF(toPixels(x2), toPixels(y2)));
  }
  CurrentX = x2;
  CurrentY = y2;
}

void Printer::PaintPicture(const QImage& picture, double x, double y, std::optional<double> width, std::optional<double> height) {
  if (picture.isNull()) return;
  QPainter* p = painter();
  if (!p) return;
  const double w = width ? toPixels(*width) : picture.width() * resolution() / std::max(1.0, picture.dotsPerMeterX() * 0.0254);
  const double h = height ? toPixels(*height) : picture.height() * resolution() / std::max(1.0, picture.dotsPerMeterY() * 0.0254);
  p->drawImage(QRectF(toPixels(x), toPixels(y), w, h), picture);
}

void Printer::TextAt(QPointF pixel, std::int32_t escapement, const QString& text) {
  QPainter* p = painter();
  if (!p) return;
  textState(*p);
  const double ascent = builtFont().metrics.ascent();
  if (escapement % 3600 == 0) {
    p->drawText(pixel + QPointF(0, ascent), text);
    return;
  }
  p->save();
  p->translate(pixel);
  p->rotate(-escapement / 10.0);
  p->drawText(QPointF(0, ascent), text);
  p->restore();
}

void Printer::NewPage() {
  if (open_) pagePending_ = true;
  CurrentX = 0;
  CurrentY = 0;
}

void Printer::closePainter() {
  if (ownPainter_) ownPainter_->end();
  ownPainter_.reset();
  painter_ = nullptr;
  open_ = false;
  pagePending_ = false;
  CurrentX = 0;
  CurrentY = 0;
}

bool Printer::EndDoc() {
  if (!open_) return true;
  closePainter();
  return finishDocument();
}

void Printer::KillDoc() {
  if (!open_) return;
  closePainter();
  abortDocument();
}

namespace {

std::unique_ptr<Printer>& current() {
  static std::unique_ptr<Printer> printer;
  return printer;
}

std::unique_ptr<PrinterCollection>& collection() {
  static std::unique_ptr<PrinterCollection> installed;
  return installed;
}

// Until start-up installs the system's printers, the PDF printer alone.
class PdfOnly final : public PrinterCollection {
 public:
  std::vector<QString> names() const override { return {kPdfPrinterName}; }
  QString defaultName() const override { return {}; }
  std::unique_ptr<Printer> open(const QString& name) const override {
    return name == kPdfPrinterName ? openPdfPrinter() : nullptr;
  }
};

}  // namespace

Printer& currentPrinter() {
  if (!current()) {
    current() = openPdfPrinter();
  }
  return *current();
}

void setCurrentPrinter(std::unique_ptr<Printer> printer) {
  if (current() && current()->documentOpen()) current()->EndDoc();
  current() = std::move(printer);
}

const PrinterCollection& printers() {
  if (!collection()) collection() = std::make_unique<PdfOnly>();
  return *collection();
}

std::unique_ptr<PrinterCollection> setPrinters(std::unique_ptr<PrinterCollection> c) {
  std::swap(collection(), c);
  return c;
}

}  // namespace platform
