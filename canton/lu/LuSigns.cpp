#include "canton/lu/LuSigns.h"

#include "core/Currency.h"
#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"

namespace canton::lu {
namespace {

// The amount as typed, thousands separators ("'") skipped; a number too large for an amount
// is an overflow naming the field.
core::Currency amountOf(FormFields& fields, const char* code) {
  QString plain = fields[code];
  plain.remove(QLatin1Char('\''));
  if (plain.isEmpty()) return {};
  try {
    return core::amountOf(plain);
  } catch (const core::Error& error) {
    if (error.number() != core::errc::kOverflow) throw;
    throw core::Error(core::errc::kOverflow, fields.key(code) + QStringLiteral(": Overflow"));
  }
}

core::Currency magnitude(core::Currency value) { return value < core::Currency() ? -value : value; }

}  // namespace

// A text that reads as 0 stays as typed.
void VorzeichenAnwenden(FormFields& fields, std::span<const SignPair> pairs) {
  for (const auto& [sign, amount] : pairs) {
    if (fields[sign].trimmed() != QLatin1String("-")) continue;
    const core::Currency value = amountOf(fields, amount);
    if (value != core::Currency()) fields[amount] = core::Trm(-magnitude(value));
  }
}

void VorzeichenAbtrennen(FormFields& fields, std::span<const SignPair> pairs) {
  for (const auto& [sign, amount] : pairs) {
    const core::Currency value = amountOf(fields, amount);
    if (value < core::Currency()) {
      fields[amount] = core::Trm(-value);
      fields[sign] = QStringLiteral("-");
    } else {
      fields[sign].clear();
    }
  }
}

}  // namespace canton::lu
