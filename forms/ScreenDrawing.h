#pragma once

#include "forms/ElementDrawing.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace forms {

class Eingaben;
class Linie;
class Options;
class Oval;
class PageContent;
class Texte;

// The page window as the drawing sees it: its back buffer, scroll bars and controls. Rectangles
// are window millimetres (page millimetres times zoom minus the scroll offset).
class DrawSurface {
 public:
  virtual ~DrawSurface() = default;
  virtual int logicalDpiY() const = 0;
  // A painter on the back buffer, cleared to white when asked; endPaint closes it and asks
  // for a repaint.
  virtual QPainter* beginPaint(bool clear) = 0;
  virtual void endPaint() = 0;
  virtual void setScrollsEnabled(bool enabled) = 0;
  virtual int hScrollValue() const = 0;
  virtual int vScrollValue() const = 0;
  virtual void AdaptScrolls() = 0;
  virtual void RefreshAfterDraw() = 0;
  virtual void M_Text_Platz_Form() = 0;
  virtual void placePicture(int number, const QRectF& rect) = 0;
  // An empty file leaves the icon's picture as it is; the tool tip is the one the page reader
  // stored for the icon.
  virtual void placeOption(int number, const QString& file, const QRectF& rect, const QString& tag,
                           const QString& toolTip) = 0;
  // An empty icon clears the button's image.
  virtual void placeContextButton(const QRectF& rect, const QString& iconFile) = 0;
  virtual void resetPointer() = 0;
  // The copy mark printed on copies; none by default.
  virtual QImage copyMarkPicture() const { return {}; }
};

// Draws one element; tests put a recording painter here.
class ElementPainter {
 public:
  virtual ~ElementPainter() = default;
  virtual bool texte(Texte& text, const DrawDevice& device, const char* collection);
  virtual bool eingaben(Eingaben& field, const DrawDevice& device, const char* collection);
  virtual void linie(const Linie& line, const DrawDevice& device, const char* collection);
  virtual void oval(const Oval& oval, const DrawDevice& device, const char* collection);
  // On the printer: fields with a size (0 the field's own) and target, lines and ovals.
  virtual bool printField(Eingaben& field, const DrawDevice& device, const char* collection, float size, const QString& target);
  virtual void printLinie(const Linie& line, const DrawDevice& device, const char* collection);
  virtual void printOval(const Oval& oval, const DrawDevice& device, const char* collection);
};

// The window's drawing state.
struct ScreenDrawState {
  bool mblnLoading = false;
  std::int16_t iZoom = 100;
  std::int16_t iZoomDrawn = 0;
  float sngClientX = 0;
  float sngClientY = 0;
  float sngShiftX = 0;
  float sngShiftY = 0;
  std::int16_t iPage = 0;
  std::int16_t iLinkPage = 0;
  bool bolIsGH = false;
};

// Paints the page: "PRINTER" (any case) prints it after the common start; anything else draws
// on the window. The turning flags and the A3 flag are the caller's, set by the printing.
class PageDrawing {
 public:
  PageDrawing(PageContent& content, ScreenDrawState& state, DrawSurface& surface, ElementPainter& painter)
      : content_(content), state_(state), surface_(surface), painter_(painter) {}

  // False when the page was not drawn: a failure has been shown, the page is still loading, or
  // there is no printer object to print to.
  bool Draw_Form(const QString& strScreenPrinter = QString(), bool bolOnlyEingaben = false, bool bolNoEndDoc = false,
                 bool* bolRotate = nullptr, bool* bolClockWise = nullptr, bool* bolA3DruckEin = nullptr, bool bolNoDialog = false,
                 bool blnFromForm = false);

  // The icon file an option shows, by the link rules; empty leaves the icon unchanged. Wide:
  // the supplementary-sheet icon, four widths wide.
  struct OptionPicture {
    QString file;
    bool wide = false;
  };
  OptionPicture optionPicture(const Options& option);

 private:
  bool drawScreen(bool bolOnlyEingaben);
  void placeControls();
  void failed(const QString& strScreenPrinter);

  PageContent& content_;
  ScreenDrawState& state_;
  DrawSurface& surface_;
  ElementPainter& painter_;
};

}  // namespace forms
