#pragma once

#include "core/Currency.h"

#include <cstdint>

namespace forms {

// What the drawing sets on a text, line, oval or input field before drawing it: the zoom of the
// window, the scale of the printer, the size of the target area and the scroll offset (mm).
class Drawable {
 public:
  std::int32_t ClientX = 0;
  std::int32_t ClientY = 0;
  float ShiftX = 0;
  float ShiftY = 0;

  // 1 = 100 %; 0 or less is kept as 1.
  core::Currency Magnification() const { return magnification_; }
  void setMagnification(core::Currency value) { magnification_ = atLeastOne(value); }
  core::Currency Magnification_Printer() const { return magnificationPrinter_; }
  void setMagnification_Printer(core::Currency value) { magnificationPrinter_ = atLeastOne(value); }

 private:
  static core::Currency atLeastOne(core::Currency value) {
    return value > core::Currency() ? value : core::Currency::fromInt(1);
  }

  core::Currency magnification_ = core::Currency::fromInt(1);
  core::Currency magnificationPrinter_ = core::Currency::fromInt(1);
};

}  // namespace forms
