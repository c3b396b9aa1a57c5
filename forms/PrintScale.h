#pragma once

#include <QString>

#include <cstdint>

namespace forms {

// Rounds an amount to four decimals.
double Amount4(double value);

// What decides the scale of a printed page; lengths in millimetres.
struct ScaleInput {
  bool a3 = false;              // one half of an A3 sheet
  double PW = 0, PH = 0;        // printable area
  double FW = 0, FH = 0;        // paper form
  double topMargin = 0, leftMargin = 0;
  std::int16_t O = 1;           // the printer's orientation
  std::int16_t R = 1;           // the orientation asked for
  std::int32_t whereToPrint = 2;
  bool duplex = false;
  bool turn180 = false;         // inner sides turned and this page is one
  QString kanton, form, page;
};

struct ScaleResult {
  double s = 1;
  double offX = 0, offY = 0;
  double sheetWidth = 0, sheetHeight = 0;
};

// The scale factor that fits the form into the printable area, with the form, canton and
// build rules, and the A3 corrections of the shifts and the sheet size.
ScaleResult PrintScale(const ScaleInput& in, ScaleResult current);

}  // namespace forms
