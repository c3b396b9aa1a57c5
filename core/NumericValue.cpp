#include "core/NumericValue.h"

#include "core/Error.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace core {
namespace {

// Written exponents beyond this take every amount and every float out of range either way.
constexpr long long kExponentLimit = 10'000'000;

[[noreturn]] void overflow() { throw Error(errc::kOverflow, QStringLiteral("Overflow")); }

struct ScannedNumber {
  bool found = false;
  bool negative = false;
  // A decimal number is digits x 10^exponent; a hexadecimal or octal one is `whole`.
  bool isWhole = false;
  std::string digits;
  long long exponent = 0;
  std::uint64_t whole = 0;
  bool wholeOverflows = false;
  qsizetype end = 0;
};

int digitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int d = 99;
  if (u >= u'0' && u <= u'9') d = u - u'0';
  else if (u >= u'a' && u <= u'f') d = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F') d = u - u'A' + 10;
  return d < base ? d : -1;
}

bool isDigit(QStringView text, qsizetype i) { return i < text.size() && digitValue(text[i], 10) >= 0; }

bool isOneOf(QStringView text, qsizetype i, char16_t a, char16_t b) {
  return i < text.size() && (text[i] == QChar(a) || text[i] == QChar(b));
}

ScannedNumber scanWhole(QStringView text, int base) {
  ScannedNumber n;
  n.isWhole = true;
  qsizetype i = 2;
  for (; i < text.size() && digitValue(text[i], base) >= 0; ++i) {
    const auto d = static_cast<std::uint64_t>(digitValue(text[i], base));
    if (n.whole > (UINT64_MAX - d) / static_cast<std::uint64_t>(base)) n.wholeOverflows = true;
    n.whole = n.whole * static_cast<std::uint64_t>(base) + d;
  }
  n.found = i > 2;
  n.end = i;
  return n;
}

ScannedNumber scan(QStringView text) {
  if (text.size() >= 2 && text[0] == QLatin1Char('&')) {
    if (isOneOf(text, 1, u'H', u'h')) return scanWhole(text, 16);
    if (isOneOf(text, 1, u'O', u'o')) return scanWhole(text, 8);
    return {};
  }
  ScannedNumber n;
  qsizetype i = 0;
  if (isOneOf(text, i, u'+', u'-')) n.negative = text[i++] == QLatin1Char('-');
  for (; isDigit(text, i); ++i) n.digits += static_cast<char>(text[i].unicode());
  if (i < text.size() && text[i] == QLatin1Char('.')) {
    for (++i; isDigit(text, i); ++i) {
      n.digits += static_cast<char>(text[i].unicode());
      --n.exponent;
    }
  }
  if (n.digits.empty()) return {};
  if (isOneOf(text, i, u'E', u'e') || isOneOf(text, i, u'D', u'd')) {
    qsizetype j = i + 1;
    bool negativeExponent = false;
    if (isOneOf(text, j, u'+', u'-')) negativeExponent = text[j++] == QLatin1Char('-');
    if (isDigit(text, j)) {
      long long value = 0;
      for (; isDigit(text, j); ++j)
        if (value < kExponentLimit) value = value * 10 + digitValue(text[j], 10);
      n.exponent += negativeExponent ? -value : value;
      i = j;
    }
  }
  n.found = true;
  n.end = i;
  return n;
}

// Blanks, tabs and line feeds do not count anywhere in the text.
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

QString withoutBlanks(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (!isBlank(c)) out.append(c);
  return out;
}

}  // namespace

double numericValue(const QString& text) {
  const ScannedNumber n = scan(withoutBlanks(text));
  if (!n.found) return 0;
  if (n.isWhole) {
    if (n.wholeOverflows) overflow();
    return static_cast<double>(n.whole);
  }
  const auto first = n.digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  const std::string ascii = n.digits.substr(first) + 'e' + std::to_string(n.exponent);
  double value = 0;
  const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Below the smallest float it is 0; above the largest an overflow.
    const long long magnitude = static_cast<long long>(n.digits.size() - first) + n.exponent;
    if (magnitude < 0) return 0;
    overflow();
  }
  return n.negative ? -value : value;
}

Currency amountOf(const QString& text) {
  const ScannedNumber n = scan(withoutBlanks(text));
  if (!n.found) return {};
  if (n.isWhole) {
    if (n.wholeOverflows || n.whole > static_cast<std::uint64_t>(INT64_MAX)) overflow();
    return Currency::fromInt(static_cast<std::int64_t>(n.whole));
  }
  const auto amount = Currency::fromDecimal(n.negative, n.digits, n.exponent);
  if (!amount) overflow();
  return *amount;
}

bool isNumeric(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  const ScannedNumber n = scan(QStringView(text).mid(begin, end - begin));
  return n.found && n.end == end - begin;
}

}  // namespace core
