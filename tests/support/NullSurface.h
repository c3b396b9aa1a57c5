#pragma once

#include "forms/ScreenDrawing.h"

#include <QImage>

// A page's drawing surface that shows nothing: for printing a page without a window (tests,
// benchmarks). The copy mark is the picture set here.
namespace testing_support {

class NullSurface final : public forms::DrawSurface {
 public:
  int logicalDpiY() const override { return 96; }
  QPainter* beginPaint(bool) override { return nullptr; }
  void endPaint() override {}
  void setScrollsEnabled(bool) override {}
  int hScrollValue() const override { return 0; }
  int vScrollValue() const override { return 0; }
  void AdaptScrolls() override {}
  void RefreshAfterDraw() override {}
  void M_Text_Platz_Form() override {}
  void placePicture(int, const QRectF&) override {}
  void placeOption(int, const QString&, const QRectF&, const QString&, const QString&) override {}
  void placeContextButton(const QRectF&, const QString&) override {}
  void resetPointer() override {}
  QImage copyMarkPicture() const override { return copyMark; }
  QImage copyMark;
};

}  // namespace testing_support
