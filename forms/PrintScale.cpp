/*
 * Computes the factor by which a form is shrunk to fit the printable area. Fixed values for some
 * forms and cantons mix with the computed fit, and later rules overwrite or cap earlier ones, so
 * their order matters.
 */
#include "forms/PrintScale.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace forms {
namespace {

bool oneOf(const QString& value, std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (value == QLatin1String(code)) return true;
  return false;
}

}  // namespace

double Amount4(double value) { return std::round(value * 10000.0) / 10000.0; }

ScaleResult PrintScale(const ScaleInput& in, ScaleResult r) {
  double s = 0;
  if (in.a3) {
    const double margin = in.O == 1 ? in.topMargin : in.leftMargin;
    // The short form side must fit half the long paper side less the margin. An area of 400 x 280
    // with margin 10 and a form of 210 x 297 gives 190/210 and 280/297, so s is 0.9048.
    s = Amount4(std::min({1.0, (std::max(in.PW, in.PH) / 2 - margin) / std::min(in.FW, in.FH), std::min(in.PW, in.PH) / std::max(in.FW, in.FH)}));
    if (r.offX != 0 && s != 0) r.offX = Amount4(r.offX - 2 * margin);
    if (r.offY != 0 && s != 0) r.offY = Amount4(r.offY - 2 * margin);
    if (in.turn180) {
      if (r.sheetWidth != 0 && s != 0) r.sheetWidth += 2 * margin;
      if (r.sheetHeight != 0 && s != 0) r.sheetHeight += margin;
    }
  } else {
    if (oneOf(in.form, {"VS", "PG", "RV"}))
      s = 0.99;
    else if (in.kanton == QLatin1String("LU") && oneOf(in.form, {"SJ", "D3", "BV", "BU", "BK", "MA"}))
      s = 0.9;
    else
      s = Amount4(std::min({1.0, in.PW / in.FW, in.PH / in.FH}));
    // Remembered so that a scale of 0.9 survives the duplex recalculation below.
    const double s0 = s;
    if (in.whereToPrint == 2 && in.duplex) {
      bool adjusted = false;
      if (in.R == 2 && in.O == 1) {
        s = Amount4(std::min(1.0, std::min(in.PW / in.FH, in.PH / in.FW)));
        adjusted = true;
      }
      if (in.R == 1 && in.O == 2) {
        s = Amount4(std::min(1.0, std::max(in.PW / in.FH, in.PH / in.FW)));
        adjusted = true;
      }
      if (adjusted && s0 == 0.9) s = 0.9;
    }
    if (in.kanton == QLatin1String("SZ") && in.form != QLatin1String("RV")) s = 0.96;
    // Outside the listed cantons this caps even the fixed 0.99, at 0.9429 after rounding.
    if (!oneOf(in.kanton, {"BS", "SZ", "ZH", "NE", "VD"})) s = Amount4(std::min(s, 0.942857143));
  }
  if (in.kanton == QLatin1String("GE") && in.form == QLatin1String("TR") && in.page == QLatin1String("A")) s = std::min(s, 0.9);
  r.s = s;
  return r;
}

}  // namespace forms
