#include "core/NumericValue.h"

#include "core/Error.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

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

bool isDigit(QStringView text, qsizetype i) {
  return i < text.size() && text[i].unicode() >= u'0' && text[i].unicode() <= u'9';
}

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

// Appends the run of decimal digits from i on and answers where it ends.
qsizetype appendDigits(QStringView text, qsizetype i, std::string& digits) {
  const qsizetype begin = i;
  while (isDigit(text, i)) ++i;
  const qsizetype count = i - begin;
  if (count > 0) {
    const std::size_t at = digits.size();
    digits.resize(at + static_cast<std::size_t>(count));
    for (qsizetype k = 0; k < count; ++k)
      digits[at + static_cast<std::size_t>(k)] = static_cast<char>(text[begin + k].unicode());
  }
  return i;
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
  i = appendDigits(text, i, n.digits);
  if (i < text.size() && text[i] == QLatin1Char('.')) {
    const qsizetype end = appendDigits(text, i + 1, n.digits);
    n.exponent -= end - (i + 1);
    i = end;
  }
  if (n.digits.empty()) return {};
  if (isOneOf(text, i, u'E', u'e') || isOneOf(text, i, u'D', u'd')) {
    qsizetype j = i + 1;
    bool negativeExponent = false;
    if (isOneOf(text, j, u'+', u'-')) negativeExponent = text[j++] == QLatin1Char('-');
    if (isDigit(text, j)) {
      long long value = 0;
      for (; isDigit(text, j); ++j)
        if (value < kExponentLimit) value = value * 10 + (text[j].unicode() - u'0');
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

// The text scanned with its blanks left out; most texts have none and are read in place.
ScannedNumber scanWithoutBlanks(const QString& text) {
  if (std::none_of(text.begin(), text.end(), isBlank)) return scan(text);
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (!isBlank(c)) out.append(c);
  return scan(out);
}

// A plain decimal (an optional sign, at most 14 digits, optionally "." and at most four
// digits), the form of nearly every stored amount, read without the general scan.
std::optional<Currency> plainAmount(QStringView text) {
  const char16_t* at = text.utf16();
  const char16_t* const end = at + text.size();
  bool negative = false;
  if (at != end && (*at == u'-' || *at == u'+')) negative = *at++ == u'-';
  const auto digit = [&end](const char16_t* p) { return p != end && *p >= u'0' && *p <= u'9'; };
  std::int64_t value = 0;
  const char16_t* const wholeBegin = at;
  for (; digit(at); ++at) {
    if (at - wholeBegin == 14) return std::nullopt;
    value = value * 10 + (*at - u'0');
  }
  const auto whole = at - wholeBegin;
  int fraction = 0;
  if (at != end && *at == u'.')
    for (++at; digit(at) && fraction < 4; ++at, ++fraction) value = value * 10 + (*at - u'0');
  if (at != end || whole + fraction == 0) return std::nullopt;
  for (; fraction < 4; ++fraction) value *= 10;
  return Currency::fromRaw(negative ? -value : value);
}

}  // namespace

double numericValue(const QString& text) {
  // A plain decimal of up to 2^53 ten-thousandths is exact as an integer, and one division by
  // 10^4 rounds it correctly.
  if (const std::optional<Currency> plain = plainAmount(text); plain && std::abs(plain->raw()) < (std::int64_t{1} << 53)) {
    const double value = static_cast<double>(plain->raw()) / Currency::kScale;
    return value == 0 ? 0 : value;
  }
  const ScannedNumber n = scanWithoutBlanks(text);
  if (!n.found) return 0;
  if (n.isWhole) {
    if (n.wholeOverflows) overflow();
    return static_cast<double>(n.whole);
  }
  const auto first = n.digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  // "<digits>e<exponent>", on the stack unless the digits are many.
  const std::string_view significant = std::string_view(n.digits).substr(first);
  constexpr std::size_t kInline = 64;
  char inlineBuffer[kInline + 24];
  std::string longBuffer;
  char* ascii = inlineBuffer;
  if (significant.size() > kInline) {
    longBuffer.resize(significant.size() + 24);
    ascii = longBuffer.data();
  }
  char* end = std::copy(significant.begin(), significant.end(), ascii);
  *end++ = 'e';
  end = std::to_chars(end, end + 23, n.exponent).ptr;
  double value = 0;
  const auto result = std::from_chars(ascii, end, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Below the smallest float it is 0; above the largest an overflow.
    const long long magnitude = static_cast<long long>(n.digits.size() - first) + n.exponent;
    if (magnitude < 0) return 0;
    overflow();
  }
  return n.negative ? -value : value;
}

Currency amountOf(const QString& text) {
  if (const std::optional<Currency> plain = plainAmount(text)) return *plain;
  const ScannedNumber n = scanWithoutBlanks(text);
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
  if (plainAmount(text)) return true;
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  const ScannedNumber n = scan(QStringView(text).mid(begin, end - begin));
  return n.found && n.end == end - begin;
}

std::optional<Currency> numericAmount(QStringView text) {
  if (std::optional<Currency> plain = plainAmount(text)) return plain;
  const QString copy = text.toString();
  if (!isNumeric(copy)) return std::nullopt;
  return amountOf(copy);
}

}  // namespace core
