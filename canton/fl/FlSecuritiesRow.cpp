/*
 * Turns the texts of a securities row into dates, quantities, years and rates, with a default
 * where a text cannot be read. The number conversions catch core::Error and give 0, and the date
 * readers give nothing, for which readHoldings puts in its own dates. The functions share no state
 * and can be called in any order.
 */
#include "canton/fl/FlSecuritiesRow.h"

#include "core/Error.h"
#include "core/NumericValue.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace canton::fl {
namespace {

// Takes the digits 0 to 9 alone, so a sign or a blank inside the text gives nothing. The greatest
// length also keeps the value within int; the callers ask for four digits at most.
std::optional<int> digits(const QString& text, int minLength, int maxLength) {
  if (text.size() < minLength || text.size() > maxLength) return std::nullopt;
  int value = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    value = value * 10 + (c.unicode() - '0');
  }
  return value;
}

core::Currency amount(const QString& text) {
  try {
    return core::amountOf(text);
  } catch (const core::Error&) {
    return {};
  }
}

core::Currency magnitude(core::Currency value) { return value < core::Currency() ? -value : value; }

}  // namespace

std::optional<QDate> readRowDate(const QString& text, int taxYear) {
  const QString trimmed = text.trimmed();
  const QStringList parts = trimmed.split(QLatin1Char('.'));
  // Only the form with exactly five characters is completed by the tax year: "05.03" in 2020 is
  // 05.03.2020. "5.3" goes on to readDate, which wants three parts and gives nothing.
  if (trimmed.size() == 5 && parts.size() == 2) {
    const auto day = digits(parts.at(0), 1, 2);
    const auto month = digits(parts.at(1), 1, 2);
    if (!day || !month) return std::nullopt;
    // The day is checked against the tax year, so "29.02" is a date in 2020 and nothing in 2021.
    const QDate date(taxYear, *month, *day);
    return date.isValid() ? std::optional(date) : std::nullopt;
  }
  return readDate(trimmed);
}

std::optional<QDate> readDate(const QString& text) {
  const QStringList parts = text.trimmed().split(QLatin1Char('.'));
  if (parts.size() != 3) return std::nullopt;
  const auto day = digits(parts.at(0), 1, 2);
  const auto month = digits(parts.at(1), 1, 2);
  auto year = parts.at(2).size() == 2 ? digits(parts.at(2), 2, 2) : digits(parts.at(2), 4, 4);
  if (!day || !month || !year) return std::nullopt;
  // The century turns at 30: "29" becomes 2029 and "30" becomes 1930.
  if (parts.at(2).size() == 2) *year += *year < 30 ? 2000 : 1900;
  const QDate date(*year, *month, *day);
  return date.isValid() ? std::optional(date) : std::nullopt;
}

QString dateText(const std::optional<QDate>& date) {
  return date ? date->toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

Holdings readHoldings(const SecuritiesRow& row, int taxYear) {
  Holdings holdings;
  // A missing date must not shorten the holding period, so the defaults lie before the start and
  // after the end of the tax year.
  const QDate unsetPurchase(taxYear - 1, 1, 1);
  const QDate unsetSale(2099, 12, 31);
  const QString& purchase = row[field::kPurchase];
  holdings.packed = purchase.contains(kListSeparator);
  if (!holdings.packed) {
    holdings.base = amount(row[field::kQuantity]);
    holdings.positions.push_back({holdings.base, {}, std::nullopt, std::nullopt, {}, {}});
    // In the plain form the quantity stands in slot 0 and the dates in slot 1, which has no
    // quantity of its own.
    HoldingSlot slot;
    slot.boughtOn = readRowDate(purchase, taxYear).value_or(unsetPurchase);
    slot.soldOn = readRowDate(row[field::kSale], taxYear).value_or(unsetSale);
    holdings.positions.push_back(slot);
    return holdings;
  }
  // Part 0 is the base, part 2 the count, and the transactions start at part 3; part 1 is not
  // read. "100ÿxÿ2ÿ15.03.2020¦40¦1ÿ30.09.2020¦25¦2" gives base 100, a purchase of 40 in slot 1 and
  // a sale of 25 in slot 2.
  const QStringList parts = purchase.split(kListSeparator);
  holdings.base = amount(parts.value(0));
  holdings.positions.push_back({holdings.base, {}, std::nullopt, std::nullopt, {}, {}});
  const double stated = numberOf(parts.value(2));
  const qsizetype present = std::max<qsizetype>(0, parts.size() - 3);
  // The stated count is capped before the cast, since a double too large for the integer type has
  // no defined result. With two transactions present, a count of 5 reads both, 1 reads the first
  // and 0 or less reads none; the index below therefore stays within the parts.
  const qsizetype count = stated < 1 ? 0 : std::min<qsizetype>(present, static_cast<qsizetype>(std::min(stated, 1e9)));
  for (qsizetype k = 1; k <= count; ++k) {
    const QStringList item = parts.at(2 + k).split(kItemSeparator);
    const QString kind = item.value(2).trimmed();
    HoldingSlot slot;
    slot.boughtOn = unsetPurchase;
    slot.soldOn = unsetSale;
    if (kind == QLatin1String("1")) {
      slot.boughtOn = readDate(item.value(0)).value_or(unsetPurchase);
      // A purchase counts by its size, so "-40" is taken as 40, while a sale keeps the sign it is
      // written with.
      slot.bought = magnitude(amount(item.value(1)));
    } else if (kind == QLatin1String("2")) {
      slot.soldOn = readDate(item.value(0)).value_or(unsetSale);
      slot.sold = amount(item.value(1));
    }
    // A transaction of another kind still takes a slot, without a quantity, so that slot k remains
    // transaction k.
    holdings.positions.push_back(slot);
  }
  return holdings;
}

Valor readValor(const QString& text) {
  const QString trimmed = text.trimmed();
  // "123456 (2)" gives the number "123456" and sequence 2; any other ending, such as "(3)", stays
  // part of the number with sequence 0.
  for (int sequence : {1, 2}) {
    const QString suffix = QStringLiteral("(%1)").arg(sequence);
    if (trimmed.endsWith(suffix)) return {trimmed.chopped(suffix.size()).trimmed(), sequence};
  }
  return {trimmed, 0};
}

Term readTerm(const QString& text) {
  Term term;
  // The clamp keeps the cast within int. "2015-2023" gives issue 2015 and maturity 2023; a text of
  // just four characters gives the same year for both.
  term.issue = static_cast<int>(std::clamp(numberOf(text.left(4)), -1e6, 1e6));
  const int maturity = static_cast<int>(std::clamp(numberOf(text.right(4)), -1e6, 1e6));
  term.maturity = maturity < 1900 ? 9999 : maturity;
  return term;
}

double cashBondRate(const QString& interest, const QString& rateText) {
  const double rate = numberOf(interest);
  if (rate != 0 || rateText.isEmpty()) return rate;
  // In "3 1/4" the blank is at 1, so the whole is 3, the fraction "1/4" and the rate 3.25. Without
  // a blank the index is -1 and the text is read from its start as a fraction alone: "1/2" gives
  // 0.5.
  const qsizetype blank = rateText.indexOf(QLatin1Char(' '));
  const double whole = blank < 0 ? 0 : numberOf(rateText.left(blank));
  const QString fraction = rateText.mid(blank + 1, 3);
  static const std::array<std::pair<const char*, double>, 10> kFractions{{{"1/2", 0.5},
                                                                          {"1/4", 0.25},
                                                                          {"3/4", 0.75},
                                                                          {"1/8", 0.125},
                                                                          {"2/8", 0.25},
                                                                          {"3/8", 0.375},
                                                                          {"4/8", 0.5},
                                                                          {"5/8", 0.625},
                                                                          {"6/8", 0.75},
                                                                          {"7/8", 0.875}}};
  for (const auto& [text, value] : kFractions)
    if (fraction == QLatin1String(text)) return whole + value;
  return whole;
}

double numberOf(const QString& text) {
  try {
    const double value = core::numericValue(text);
    // Infinity and NaN become 0 because the callers clamp and cast the result, and a clamp lets
    // NaN through.
    return std::isfinite(value) ? value : 0;
  } catch (const core::Error&) {
    return 0;
  }
}

}  // namespace canton::fl
