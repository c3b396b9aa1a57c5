#include "canton/ju/JuKalkLesen.h"

#include "core/Currency.h"
#include "core/DelimitedFields.h"

#include <optional>

namespace canton::ju {
namespace {

// The amount cut down to a multiple of `step` toward minus infinity, as whole-number text;
// "" when it is not above 0. A text that is no amount counts as 0.
QString cutDown(const QString& item, std::int64_t step) {
  const std::optional<core::Currency> amount = core::Currency::parse(item.trimmed());
  if (!amount) return {};
  const std::int64_t unit = step * core::Currency::kScale;
  std::int64_t q = amount->raw() / unit;
  if (amount->raw() % unit != 0 && amount->raw() < 0) --q;
  return q > 0 ? QString::number(q * step) : QString();
}

}  // namespace

std::array<QString, 5> Kalk_LESEN(const QString& uebergabe) {
  auto item = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  return {cutDown(item(4), 100), cutDown(item(6), 100), cutDown(item(7), 1000), item(2), item(3)};
}

}  // namespace canton::ju
