#pragma once

#include "forms/Drawable.h"

#include <QString>

#include <cstdint>

namespace forms {

// A line or rectangle of a page (record types 10 to 29, 90 and 91).
class Linie : public Drawable {
 public:
  float X = 0;
  float Y = 0;
  float X2 = 0;
  float Y2 = 0;
  // 1: the rectangle with corners (X, Y) and (X2, Y2); anything else a straight line.
  std::int16_t shape = 0;
  std::int32_t BorderColor = 0;
  std::int32_t FillColor = 0;
  // Pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible, 6 inside solid.
  std::int16_t DrawStyle = 0;
  std::int16_t Printable = 0;

  // Parses a column list. Equal pen and fill colours hide the outline (DrawStyle 5). Any
  // conversion error leaves a blank line at 0, 0 drawn with DrawStyle 1.
  void Coordinates(const QString& columns);

  // Pen width; 0 or less is kept as 1.
  std::int16_t Width() const { return width_; }
  void setWidth(std::int16_t width) { width_ = width > 0 ? width : std::int16_t{1}; }
  // Fill style: 0 solid, 1 transparent; any other value is kept as 0.
  std::int16_t FillStyle() const { return fillStyle_; }
  void setFillStyle(std::int16_t style) { fillStyle_ = style == 1 ? std::int16_t{1} : std::int16_t{0}; }

 private:
  std::int16_t width_ = 1;
  std::int16_t fillStyle_ = 0;
};

}  // namespace forms
