/*
 * Lets a test draw a form page without a window and then check what happened. The surface paints
 * into an image and writes the calls that act on the page into one log, so their order can be
 * compared, while the scroll getters just return what the test has set. Rectangles of placed
 * controls are kept beside the log, in call order. The element painter notes an element first and
 * then hands it to the real ElementPainter, so the pixels are those of the real drawing.
 */
#pragma once

#include "forms/ScreenDrawing.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <memory>
#include <optional>

namespace forms_testing {

// The page window's surface for the drawing: a white buffer, scroll values to set, and a log
// of every call.
class RecordingSurface final : public forms::DrawSurface {
 public:
  QStringList log;
  QImage buffer = QImage(800, 1200, QImage::Format_RGB32);
  int hValue = 0;
  int vValue = 0;
  bool scrollsEnabled = true;
  struct Option {
    QString file;
    QRectF rect;
    QString tag;
    QString toolTip;
  };
  std::vector<Option> options;
  std::vector<QRectF> pictures;
  std::optional<QRectF> contextRect;
  QString contextIcon;

  RecordingSurface() {
    // 3780 dots per metre are 96 dpi (3780 * 0.0254 = 96.01), the same value logicalDpiY reports;
    // the two must change together. The fill is needed because a new QImage has undefined pixels.
    buffer.setDotsPerMeterX(3780);
    buffer.setDotsPerMeterY(3780);
    buffer.fill(Qt::white);
  }
  int logicalDpiY() const override { return 96; }
  QPainter* beginPaint(bool clear) override {
    log << (clear ? QStringLiteral("beginPaint clear") : QStringLiteral("beginPaint"));
    if (clear) buffer.fill(Qt::white);
    // An image takes one painter at a time, so endPaint has to come before the next beginPaint.
    painter_ = std::make_unique<QPainter>(&buffer);
    return painter_.get();
  }
  void endPaint() override {
    log << QStringLiteral("endPaint");
    painter_.reset();
  }
  void setScrollsEnabled(bool enabled) override {
    scrollsEnabled = enabled;
    log << (enabled ? QStringLiteral("scrolls on") : QStringLiteral("scrolls off"));
  }
  int hScrollValue() const override { return hValue; }
  int vScrollValue() const override { return vValue; }
  void AdaptScrolls() override { log << QStringLiteral("AdaptScrolls"); }
  void RefreshAfterDraw() override {
    // An open painter gets its own log text, so a comparison of the log also shows a refresh made
    // before endPaint.
    log << (painter_ ? QStringLiteral("RefreshAfterDraw with painter open") : QStringLiteral("RefreshAfterDraw"));
  }
  void M_Text_Platz_Form() override { log << QStringLiteral("M_Text_Platz_Form"); }
  void placePicture(int number, const QRectF& rect) override {
    log << QStringLiteral("picture %1").arg(number);
    pictures.push_back(rect);
  }
  void placeOption(int number, const QString& file, const QRectF& rect, const QString& tag,
                   const QString& toolTip) override {
    log << QStringLiteral("option %1").arg(number);
    options.push_back({file, rect, tag, toolTip});
  }
  void placeContextButton(const QRectF& rect, const QString& iconFile) override {
    log << QStringLiteral("context button");
    contextRect = rect;
    contextIcon = iconFile;
  }
  void resetPointer() override { log << QStringLiteral("pointer"); }

 private:
  // Declared after buffer and so destroyed before it: a QPainter must not outlive the image it
  // paints on.
  std::unique_ptr<QPainter> painter_;
};

// Draws for real and records each element drawn as "collection:name or text"; can fail one.
class RecordingElementPainter final : public forms::ElementPainter {
 public:
  QStringList drawn;
  QString failOn;

  bool texte(forms::Texte& text, const forms::DrawDevice& device, const char* collection) override {
    drawn << QString::fromLatin1(collection);
    // The entry is already in drawn here, so the failing text is the last one noted. An empty
    // failOn fails nothing.
    if (!failOn.isEmpty() && text.Text == failOn) return false;
    return ElementPainter::texte(text, device, collection);
  }
  bool eingaben(forms::Eingaben& field, const forms::DrawDevice& device, const char* collection) override {
    // Fields are noted with their Index, as in "name:3"; the other kinds leave the collection name
    // alone.
    drawn << QString::fromLatin1(collection) + QLatin1Char(':') + QString::number(field.Index);
    return ElementPainter::eingaben(field, device, collection);
  }
  void linie(const forms::Linie& line, const forms::DrawDevice& device, const char* collection) override {
    drawn << QString::fromLatin1(collection);
    ElementPainter::linie(line, device, collection);
  }
  void oval(const forms::Oval& oval, const forms::DrawDevice& device, const char* collection) override {
    drawn << QString::fromLatin1(collection);
    ElementPainter::oval(oval, device, collection);
  }
};

}  // namespace forms_testing
