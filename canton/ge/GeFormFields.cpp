#include "canton/ge/GeFormFields.h"

#include "core/Numbers.h"

namespace canton::ge {

QString plain(core::Currency value) { return value == core::Currency() ? QString() : value.toString(); }

QString rund(core::Currency value) {
  // A multiple of 0.05 that is zero is written "0.00", any other not.
  const QString text = core::FNRUND(value);
  return text == QLatin1String("0.00") ? QString() : text;
}

QString zeroText(core::Currency value) { return value.toString(); }

core::Currency percentOf(core::Currency amount, core::Currency rate) {
  return amount * rate / core::Currency::fromInt(100);
}

}  // namespace canton::ge
