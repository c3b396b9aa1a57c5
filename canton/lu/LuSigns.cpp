#include "canton/lu/LuSigns.h"

#include "core/Currency.h"

namespace canton::lu {
namespace {

// The amount negated, written as it is read back; a blank amount stays blank.
QString negated(FormFields& fields, const char* amount) {
  const core::Currency value = fields.num(amount);
  return value == core::Currency() ? fields[amount] : (-value).toString();
}

}  // namespace

void VorzeichenAnwenden(FormFields& fields, std::span<const SignPair> pairs) {
  for (const auto& [sign, amount] : pairs)
    if (fields[sign].trimmed() == QLatin1String("-")) fields[amount] = negated(fields, amount);
}

void VorzeichenAbtrennen(FormFields& fields, std::span<const SignPair> pairs) {
  for (const auto& [sign, amount] : pairs) {
    if (fields.num(amount) < core::Currency()) {
      fields[amount] = negated(fields, amount);
      fields[sign] = QStringLiteral("-");
    } else {
      fields[sign].clear();
    }
  }
}

}  // namespace canton::lu
