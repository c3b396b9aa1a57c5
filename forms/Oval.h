#pragma once

#include "forms/Drawable.h"

#include <QString>

#include <cstdint>

namespace forms {

// A circle or ellipse of a page (record types 30 to 35).
class Oval : public Drawable {
 public:
  // Centre (mm).
  float X = 0;
  float Y = 0;
  float Radius = 0;
  // Height to width.
  float Ratio = 0;
  std::int32_t BorderColor = 0;
  std::int32_t FillColor = 0;
  std::int16_t Printable = 0;

  // Parses a column list; any conversion error leaves a blank oval at 0, 0 drawn with
  // DrawStyle 1. Equal colours change nothing here.
  void Coordinates(const QString& columns);

  // Pen width; 0 or less is kept as 1.
  std::int16_t Width() const { return width_; }
  void setWidth(std::int16_t width) { width_ = width > 0 ? width : std::int16_t{1}; }
  // Fill style and pen style: 0 or 1; any other value is kept as 0.
  std::int16_t FillStyle() const { return fillStyle_; }
  void setFillStyle(std::int16_t style) { fillStyle_ = zeroOrOne(style); }
  std::int16_t DrawStyle() const { return drawStyle_; }
  void setDrawStyle(std::int16_t style) { drawStyle_ = zeroOrOne(style); }

 private:
  static std::int16_t zeroOrOne(std::int16_t style) { return style == 1 ? std::int16_t{1} : std::int16_t{0}; }

  std::int16_t width_ = 1;
  std::int16_t fillStyle_ = 0;
  std::int16_t drawStyle_ = 0;
};

}  // namespace forms
