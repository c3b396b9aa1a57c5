#pragma once

#include "core/Currency.h"

#include <QString>

#include <cstdint>

namespace forms {

// A picture or barcode placeholder of a page (record types 36 to 39).
class Bilder {
 public:
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
  // A frame is drawn around the picture.
  bool Outline = false;
  // A file name in the page-description folder, or a barcode placeholder name.
  QString Picture;
  std::int16_t Printable = 0;
  std::int32_t MaskColor = 0;
  core::Currency Magnification;
  core::Currency Magnification_Printer;

  // Parses a column list: left, top, right and bottom edge, outline, picture and an optional
  // print rule. A conversion error keeps the columns read so far.
  void Coordinates(const QString& columns);
};

}  // namespace forms
