#include "core/Currency.h"

#include <limits>

namespace core {

std::optional<Currency> Currency::parse(const QString& input) {
  const QString text = input.trimmed();
  int i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t whole = 0;
  int digits = 0;
  for (; i < text.size() && text[i].isDigit(); ++i, ++digits) {
    const int d = text[i].digitValue();
    if (whole > (kMax / kScale - d) / 10) return std::nullopt;
    whole = whole * 10 + d;
  }
  std::int64_t fraction = 0;
  int fractionDigits = 0;
  int roundDigit = -1;
  bool stickyBeyond = false;
  if (i < text.size() && text[i] == QLatin1Char('.')) {
    for (++i; i < text.size() && text[i].isDigit(); ++i, ++digits) {
      const int d = text[i].digitValue();
      if (fractionDigits < 4) {
        fraction = fraction * 10 + d;
        ++fractionDigits;
      } else if (roundDigit < 0) {
        roundDigit = d;
      } else if (d != 0) {
        stickyBeyond = true;
      }
    }
  }
  if (i != text.size() || digits == 0) return std::nullopt;
  for (int k = fractionDigits; k < 4; ++k) fraction *= 10;

  if (whole == kMax / kScale && fraction > kMax % kScale) return std::nullopt;
  std::int64_t raw = whole * kScale + fraction;
  if (roundDigit > 5 || (roundDigit == 5 && (stickyBeyond || (raw % 2) != 0))) {
    if (raw == kMax) return std::nullopt;
    ++raw;
  }
  return fromRaw(negative ? -raw : raw);
}

QString Currency::toString() const {
  const bool negative = raw_ < 0;
  // Work in unsigned so that the smallest value has a magnitude too.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
  const std::uint64_t whole = magnitude / kScale;
  std::uint64_t fraction = magnitude % kScale;
  QString out = negative ? QStringLiteral("-") : QString();
  out += QString::number(whole);
  if (fraction != 0) {
    QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    out += QLatin1Char('.') + digits;
  }
  return out;
}

}  // namespace core
