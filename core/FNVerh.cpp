/*
 * Turns the answer of HasSpouse into a 16-bit flag.
 */
#include "core/FNVerh.h"

#include "core/Globals.h"
#include "core/HasSpouse.h"

#include <QString>

namespace core {

std::int16_t FNVerh() {
  enterProc(QStringLiteral("FNVerh"));
  return HasSpouse() ? -1 : 0;
}

}  // namespace core
