/*
 * Holds the rules for what may be typed into a field and how it is stored, along with field
 * lengths and the zoom steps of keys. StoredNumericValue() has scan() split the text into sign,
 * digits and exponent, then scaled() rounds by moving digits in a string, so the rounding involves
 * no binary fractions. The functions keep no state between calls and can be used in any order.
 */
#include "forms/FieldInputRules.h"

#include "core/Error.h"
#include "core/NumericValue.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace forms {
namespace {

// A number read from its digits: digits x 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;
  // "12.50" is held as digits "1250" with exponent -2.
  long long exponent = 0;
};

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads the number at the start of the text and ignores what follows it, so "12abc" gives 12.
// Without a digit, as in "-" or ".", there is no number.
std::optional<Decimal> scan(QString text) {
  text.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
  if (text.startsWith(QLatin1Char('&'))) {
    try {
      text = core::amountOf(text).toString();
    } catch (const core::Error&) {
      return std::nullopt;
    }
  }
  Decimal d;
  qsizetype i = 0;
  if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) d.negative = text[i++] == QLatin1Char('-');
  for (; i < text.size() && isDigit(text[i]); ++i) d.digits += static_cast<char>(text[i].unicode());
  if (i < text.size() && text[i] == QLatin1Char('.')) {
    for (++i; i < text.size() && isDigit(text[i]); ++i) {
      d.digits += static_cast<char>(text[i].unicode());
      --d.exponent;
    }
  }
  if (d.digits.empty()) return std::nullopt;
  if (i < text.size() && QStringLiteral("EeDd").contains(text[i])) {
    qsizetype j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) negativeExponent = text[j++] == QLatin1Char('-');
    long long e = 0;
    // The cap keeps a long exponent from overflowing; scaled() turns away values that become too
    // large.
    for (; j < text.size() && isDigit(text[j]); ++j) e = std::min(e * 10 + (text[j].unicode() - '0'), 1'000'000LL);
    d.exponent += negativeExponent ? -e : e;
  }
  return d;
}

bool allZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

// The magnitude times 10^places as whole digits, rounded half away from zero or (towardsFloor)
// cut with a negative number's fraction carried up. Nothing when it is beyond any field.
std::optional<std::string> scaled(const Decimal& d, int places, bool towardsFloor) {
  // For "12.345" at 2 places the digits are "12345" and the shift is -3 + 2 = -1: the 5 is dropped
  // and 1234 rounds up to 1235.
  const long long shift = d.exponent + places;
  std::string whole = d.digits;
  bool roundUp = false;
  if (shift >= 0) {
    // Checked before appending, so a huge exponent cannot create a huge string.
    if (shift + static_cast<long long>(whole.size()) > 40) return std::nullopt;
    whole.append(static_cast<std::size_t>(shift), '0');
  } else {
    const auto cut = static_cast<std::size_t>(-shift);
    // The zeros put the first dropped digit in its true position: digit "5" with a cut of 2
    // becomes "05", so the 0 decides and nothing is rounded up.
    if (cut > whole.size()) whole.insert(0, cut - whole.size(), '0');
    const std::string dropped(whole, whole.size() - cut);
    whole.erase(whole.size() - cut);
    // Towards the floor, -12.3 becomes magnitude 13 and 12.9 becomes 12.
    roundUp = towardsFloor ? d.negative && !allZero(dropped) : dropped.front() >= '5';
  }
  if (whole.empty()) whole.assign(1, '0');
  if (roundUp) {
    // Carries through trailing nines: 199 becomes 200, and 99 becomes 00 and then gets a leading
    // 1.
    std::size_t k = whole.size();
    while (k > 0 && whole[k - 1] == '9') whole[--k] = '0';
    if (k == 0) whole = "1" + whole;
    else ++whole[k - 1];
  }
  const std::size_t first = whole.find_first_not_of('0');
  return first == std::string::npos ? std::string("0") : whole.substr(first);
}

}  // namespace

QString StoredNumericValue(const QString& text, std::int16_t noOfDigits, bool wholePart) {
  const std::optional<Decimal> number = scan(text);
  if (!number) return {};
  const int places = noOfDigits > 0 ? noOfDigits : 0;
  // A typed zero is kept as written, "0" or "0.00", while a value that only rounds to zero, such
  // as "0.3", is stored as an empty string further down.
  if (places == 0 && allZero(number->digits)) return text;
  const std::optional<std::string> digits = scaled(*number, places, places == 0 && wholePart);
  // A number too long to scale is handed back unchanged.
  if (!digits) return text;
  std::string body = *digits;
  if (places > 0) {
    const auto decimals = static_cast<std::size_t>(places);
    // Pads so that a digit remains before the point: "5" at 2 decimals becomes "005" and then
    // "0.05".
    if (body.size() <= decimals) body = std::string(decimals + 1 - body.size(), '0') + body;
    body = body.substr(0, body.size() - decimals) + "." + body.substr(body.size() - decimals);
  } else if (body == "0") {
    return {};
  }
  // Drops the sign of a value rounded to zero: "-0.001" at 2 decimals gives "0.00".
  const bool zero = allZero(*digits);
  return (number->negative && !zero ? QStringLiteral("-") : QString()) + QString::fromStdString(body);
}

// Judges a single key and is narrower than IsAmountInput(), which also lets a comma and
// apostrophes through.
bool IsAmountKey(QChar ch) { return isDigit(ch) || ch == QLatin1Char('-') || ch == QLatin1Char('.') || ch == QLatin1Char(' '); }

// Unfinished input such as an empty text or a lone "-" passes, so true does not mean that a number
// is there.
bool IsAmountInput(const QString& text) {
  bool digitSeen = false;
  bool signSeen = false;
  bool pointSeen = false;
  for (const QChar ch : text) {
    if (ch == QLatin1Char(' ') || ch == QLatin1Char('\'')) continue;
    if (isDigit(ch)) {
      digitSeen = true;
    } else if (ch == QLatin1Char('-')) {
      // A sign after a digit or the point would be cut off when the amount is read.
      if (signSeen || digitSeen || pointSeen) return false;
      signSeen = true;
    } else if (ch == QLatin1Char('.') || ch == QLatin1Char(',')) {
      if (pointSeen) return false;
      pointSeen = true;
    } else {
      return false;
    }
  }
  return true;
}

bool IsControlCharacter(QChar ch) { return ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() <= 0x9F); }

bool ControlCharacterInside(const QString& text) {
  const auto other = [](QChar ch) { return !IsControlCharacter(ch); };
  const auto first = std::find_if(text.begin(), text.end(), other);
  // base() points just past the last ordinary character. In a text without one, first is the end
  // and last the beginning, and the comparison below then prevents any_of() from running over a
  // reversed range. Control characters at either end do not count: "a\n" gives false, "a\tb" true.
  const auto last = std::find_if(text.rbegin(), text.rend(), other).base();
  return first < last && std::any_of(first, last, IsControlCharacter);
}

// Character 0x00FF is refused although Windows-1252 can encode it.
bool StorableCharacter(QChar ch) { return ch != QChar(0x00FF) && platform::win1252::fromUnicode(ch).has_value(); }

int NumericMaxLength(const QString& kanton, const QString& formCode, const QString& page) {
  if (kanton == QStringLiteral("GE") && formCode == QStringLiteral("GH") && page == QStringLiteral("A")) return 15;
  for (const char* code : {"BL", "BS", "SO", "ZG"})
    if (kanton == QLatin1String(code)) return 12;
  return 10;
}

int ComboNumericMaxLength(const QString& kanton, const QString& ziffern, std::int16_t noOfIntegers, std::int16_t noOfDigits,
                          const QString& formCode, const QString& page) {
  const int point = noOfDigits > 0 ? 1 : 0;
  // Halves go to the even number in the default rounding mode: 5 integers give 2 and 7 give 4,
  // plus one place for the point if there are decimals.
  if (kanton != QStringLiteral("GE") && ziffern.startsWith(QStringLiteral("##")))
    return static_cast<int>(std::nearbyint(noOfIntegers / 2.0)) + point;
  if (formCode == QStringLiteral("GH") && page == QStringLiteral("A")) return 15;
  return noOfIntegers + point;
}

// Apostrophes and outer spaces are not counted: "1'234.50" has length 7.
qsizetype AmountLength(const QString& text) {
  QString cleaned = text;
  cleaned.remove(QLatin1Char('\''));
  return cleaned.trimmed().size();
}

QString LargestAmount(int length, std::int16_t noOfDigits) {
  const int decimals = std::max<int>(0, noOfDigits);
  // The point and the decimals come out of the length, but at least one integer digit stays.
  // Length 10 with 2 decimals leaves 7, shown as 9'999'999.99.
  const int integers = std::max(1, decimals > 0 ? length - decimals - 1 : length);
  QString shown;
  for (int i = 0; i < integers; ++i) {
    if (i > 0 && (integers - i) % 3 == 0) shown += QLatin1Char('\'');
    shown += QLatin1Char('9');
  }
  if (decimals > 0) shown += QLatin1Char('.') + QString(decimals, QLatin1Char('9'));
  return shown;
}

std::int16_t FederalFieldMaxLength(const QString& pageCode, const QString& name, std::int16_t index) {
  if ((pageCode == QStringLiteral("VSA") || pageCode == QStringLiteral("PGA")) && name == QStringLiteral("VA") && index == 8) return 7;
  return 0;
}

// ctrl gives the sign only for code 48 and the range from 49 to 57 and 97 to 105; the other steps
// have a fixed direction.
ZoomKey ZoomKeyOf(int vk, bool ctrl, bool alt) {
  const int sign = ctrl ? 1 : -1;
  switch (vk) {
    case 96: return {ZoomKey::FitWidth, 0};
    case 48: return {ZoomKey::Step, 10 * sign};
    case 45: return {ZoomKey::Step, -10};
    case 35: return {ZoomKey::Step, -1};
    case 40: return {ZoomKey::Step, -2};
    case 34: return {ZoomKey::Step, -3};
    case 37: return {ZoomKey::Step, -4};
    case 12: return {ZoomKey::Step, -5};
    case 39: return {ZoomKey::Step, -6};
    case 36: return {ZoomKey::Step, -7};
    case 38: return {ZoomKey::Step, -8};
    case 33: return {ZoomKey::Step, -9};
    case 189: return {ZoomKey::Step, -20};
    case 50: return {ZoomKey::Nothing, 0};
    case 107: return {ZoomKey::Step, 20};
    case 109: return alt && !ctrl ? ZoomKey{ZoomKey::Nothing, 0} : ZoomKey{ZoomKey::Step, -20};
    default: break;
  }
  // 50 is missing from this range because the switch has already answered it. Code 53 gives 5 with
  // ctrl and -5 without.
  if (vk == 49 || (vk >= 51 && vk <= 57)) return {ZoomKey::Step, (vk - 48) * sign};
  if (vk >= 97 && vk <= 105) return {ZoomKey::Step, (vk - 96) * sign};
  return {};
}

// Values outside the range go to the nearer limit: 10 becomes 20 and 600 becomes 500.
int LimitZoom(int zoom) { return std::clamp(zoom, 20, 500); }

}  // namespace forms
