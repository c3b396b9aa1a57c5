/*
 * Values one row of the securities list for a tax year and writes tax value, income and the listed
 * details back into the row as text. WertschriftBewerten chooses the way by the type code: bonds
 * and share-like papers are worked out from the price list's distributions, cash bonds from their
 * own term, rate and coupon day, and other types are left alone. What depends on the open return
 * (tax year, period, canton, exchange rates) arrives in a ValuationContext, which
 * openReturnContext fills from the project, the master data and the client database. Failed
 * queries, overflows and unreadable ex-dates leave as core::Error.
 */
#include "canton/fl/FlSecurities.h"

#include "canton/fl/FlSecuritiesPriceList.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QMetaType>
#include <QStringList>

#include <cmath>

namespace canton::fl {
namespace {

using core::Currency;

QString textOf(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }
// A text of blanks counts as not set, so that it does not displace a fallback value.
bool isSet(const QVariant& value) { return !value.isNull() && !value.toString().trimmed().isEmpty(); }

double toDouble(Currency amount) { return static_cast<double>(amount.raw()) / Currency::kScale; }

// A floating-point product back into an amount; one beyond the amount's range is an overflow.
Currency fromDouble(double value) {
  // The test for finite values is needed beside the limit, because a NaN compares false with any
  // bound and would slip past it.
  if (!std::isfinite(value) || std::fabs(value) > 9e14) throw core::Error(6, QStringLiteral("Overflow"));
  return Currency::fromDouble(value);
}

Currency amountOf(const QVariant& value) {
  if (value.isNull()) return {};
  // Only floating-point values take the way through double with its range check. Everything else
  // is read from its text, which spares decimal amounts a binary rounding.
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) return fromDouble(value.toDouble());
  return core::amountOf(value.toString());
}

// A stored date: a date value, an ISO text as SQLite keeps dates, or "dd.mm.yyyy".
std::optional<QDate> dateOf(const QVariant& value) {
  if (value.isNull()) return std::nullopt;
  if (value.typeId() == QMetaType::QDate) return value.toDate();
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().date();
  // The first ten characters are enough for an ISO date and cut off a time of day, so "2023-05-01
  // 00:00:00" reads as 1 May 2023. The form with dots is tried last.
  const QString text = value.toString().trimmed();
  if (const QDate iso = QDate::fromString(text.left(10), Qt::ISODate); iso.isValid()) return iso;
  return readDate(text);
}

// Rounded to 0.05: the integer part of 20 x value + 0.5, divided by 20.
Currency twentieths(Currency value) {
  // 12.33 gives 246.6 + 0.5 = 247.1, cut to 247, and so 12.35; 12.32 gives 246.9, cut to 246, and
  // so 12.30.
  const Currency scaled = value * 20 + Currency::fromRaw(Currency::kScale / 2);
  return Currency::fromRaw(scaled.floor().raw() / 20);
}

// Zero becomes an empty cell, here and in plainText.
QString moneyText(Currency amount) { return amount == Currency() ? QString() : core::FNRUND(amount); }
QString plainText(Currency amount) { return amount == Currency() ? QString() : amount.toString(); }

// Both end days belong to the period. A missing date is never inside, so a holding without a sale
// date does not count as sold.
bool inPeriod(const std::optional<QDate>& date, const QDate& from, const QDate& to) {
  return date && *date >= from && *date <= to;
}

// The master data's value as text, a date written "dd.mm.yyyy"; "" when the column is missing.
QString masterText(const QString& column) {
  // The items count from 1, and column names match without regard to case.
  const core::Felder& felder = core::gFelder();
  for (int i = 1; i <= felder.Count(); ++i) {
    const core::Feld& feld = felder.Item(i);
    if (feld.key.compare(column, Qt::CaseInsensitive) != 0) continue;
    if (const QDate* date = feld.Wert.as<QDate>()) return dateText(*date);
    return core::feldTextIn(felder, column);
  }
  return {};
}

platform::Database& clientDb() {
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) throw core::Error(91, QStringLiteral("Object variable or With block variable not set"));
  return *db;
}

// Turns a failed query into an exception, so callers can use the rows without a check of their
// own.
platform::SqlRows select(const QString& sql, const QVariantList& params) {
  auto rows = clientDb().select(sql, params);
  if (!rows.ok()) throw core::Error(rows.error().number, rows.error().description());
  return std::move(rows).value();
}

// The ex-date of a distribution: the payment date without an ex day, else the ex day and
// month in the tax year, or in the year before when it is paid in an earlier month.
std::optional<QDate> exDate(const PriceListRow& r, const std::optional<QDate>& payment, int taxYear) {
  const QString ex = textOf(r.EX_Datum).trimmed();
  if (ex.isEmpty()) return payment;
  const int paidMonth = payment ? payment->month() : 0;
  // Example for tax year 2023: ex day "15.12." paid in January gives 15.12.2022, because month 1
  // lies before month 12; ex day "15.03." paid in April gives 15.03.2023. The first five
  // characters drop a closing dot before the year is added.
  const int exMonth = static_cast<int>(numberOf(ex.mid(3, 2)));
  const int year = paidMonth < exMonth ? taxYear - 1 : taxYear;
  return readDate(ex.left(5) + QLatin1Char('.') + QString::number(year));
}

}  // namespace

std::optional<float> WaehrungsKursLesen(const QString& code) {
  // The tax year is the year before the project's. A project of 2024 looks for a rate of 2023 and
  // then for one of 2022.
  const int taxYear = core::gProjekt().Year() - 1;
  for (int year : {taxYear, taxYear - 1}) {
    const platform::SqlRows rows =
        select(QStringLiteral("SELECT \"Kurs\", \"Pro\" FROM \"WAEHRUNG_Def\" WHERE \"WHRG\" = ? AND \"Jahr\" = ?"), {code, year});
    if (rows.rows.empty()) continue;
    const int pro = rows.rows.front().at(1).toInt();
    // The rate is quoted for this many units: 0.65 for 100 makes 0.0065 per unit. A zero here ends
    // the search at once, without a look at the year before.
    if (pro == 0) return std::nullopt;
    return rows.rows.front().at(0).toFloat() / static_cast<float>(pro);
  }
  return std::nullopt;
}

ValuationContext openReturnContext() {
  const core::Projekt& p = core::gProjekt();
  ValuationContext context;
  context.taxYear = p.Year() - 1;
  context.kanton = p.Kanton();
  context.periodFrom = masterText(QStringLiteral("SteuerPflVonSt"));
  context.periodTo = masterText(QStringLiteral("SteuerPflBisSt"));
  context.rate = WaehrungsKursLesen;
  // Unlike the rate above, this takes the first stored row of the currency whatever its year, and
  // leaves the division by the units to the caller. Both queries run when they are called, so the
  // client database must be open during the valuation.
  context.currencyRow = [](const QString& code) -> std::optional<CurrencyRow> {
    const platform::SqlRows rows = select(
        QStringLiteral("SELECT \"Kurs\", \"Pro\" FROM \"WAEHRUNG_Def\" WHERE \"WHRG\" = ? ORDER BY rowid LIMIT 1"), {code});
    if (rows.rows.empty()) return std::nullopt;
    return CurrencyRow{rows.rows.front().at(0).toFloat(), static_cast<std::int16_t>(rows.rows.front().at(1).toInt())};
  };
  return context;
}

// Works in two passes: the first runs over the distributions and collects income and tax value per
// holding slot, the second writes the slots as text. Slot 0 is the base holding, the slots after
// it are the purchases and sales.
DistributionResult AusschuettungenLesen(SecuritiesRow& row, FlPriceList& list, IncomeSums& sums,
                                        const ValuationContext& context) {
  using namespace field;
  DistributionResult result;
  const int year = context.taxYear;
  row[kDistribution].clear();
  // Each end of the period falls back by itself to the calendar year when its date is missing or
  // unreadable.
  const QDate from = readDate(context.periodFrom).value_or(QDate(year, 1, 1));
  const QDate to = readDate(context.periodTo).value_or(QDate(year, 12, 31));
  Holdings holdings = readHoldings(row, year);
  const Valor valor = readValor(row[kValor]);
  const std::vector<PriceListRow> rows = list.distributions(valor.number, valor.sequence, year);
  if (rows.empty()) {
    // Without distributions the result stays "not found", and WertschriftBewerten then leaves tax
    // value and income as they are.
    row[kSale].clear();
    return result;
  }
  result.found = true;
  const bool bond = row[kType].left(2).toUpper() == QLatin1String("OB");
  const QChar sep = kListSeparator;
  Currency amount;
  int entries = 0;
  QString detail;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PriceListRow& r = rows[i];
    // These cells are written before the period is checked, so after the loop they hold the values
    // of the last listed distribution, even one outside the period.
    row[kCurrency] = textOf(r.Waehrungscode);
    row[kTaxValuePerUnit] =
        context.kanton == QLatin1String("BL") && isSet(r.SteuerwertBL) ? textOf(r.SteuerwertBL) : textOf(r.Steuerwert);
    row[kNominal] = textOf(r.Nominalwert);
    row[kRate] = textOf(r.Zins);
    result.abbreviation = textOf(r.Abkuerzung).trimmed();
    const std::optional<QDate> payment = dateOf(r.Zahlbar_bis);
    const QString paymentText = payment ? dateText(*payment) : textOf(r.Zahlbar_bis);

    static const QStringList kWithoutIncome{QStringLiteral("KEP"), QStringLiteral("KG"), QStringLiteral("(KG)"),
                                            QStringLiteral("(G)")};
    // These abbreviations count as no income even where the list carries an amount. Otherwise a
    // tax amount other than zero goes before the gross amount in CHF.
    if (kWithoutIncome.contains(result.abbreviation))
      amount = Currency();
    else if (isSet(r.Steuerbetrag) && amountOf(r.Steuerbetrag) != Currency())
      amount = amountOf(r.Steuerbetrag);
    else if (isSet(r.Bruttobetrag_CHF))
      amount = amountOf(r.Bruttobetrag_CHF);

    if (bond) {
      // A bond shows the amount of its last distribution, while other papers add up those inside
      // the period further down.
      row[kDistribution] = amount.toString();
      row[kPaymentDate] = paymentText;
    }
    if (!inPeriod(payment, from, to)) continue;

    const std::optional<QDate> ex = exDate(r, payment, year);
    if (!ex) throw core::Error(13, QStringLiteral("Type mismatch: EX_Datum ") + textOf(r.EX_Datum));
    const Currency perUnit = core::amountOf(row[kTaxValuePerUnit]);
    const bool first = i == 0;
    // Units entitled to this distribution. With a base of 100, 50 bought before the ex-date and 30
    // sold after it, 150 units count; at 2 per unit that is 200 for the base slot and 100 for the
    // purchase.
    Currency units = holdings.base;
    HoldingSlot& held = holdings.positions.front();
    held.income += amount * holdings.base;
    if (first) held.taxValue += perUnit * holdings.base;
    for (std::size_t k = 1; k < holdings.positions.size(); ++k) {
      HoldingSlot& slot = holdings.positions[k];
      const bool bought = inPeriod(slot.boughtOn, from, to);
      const bool sold = inPeriod(slot.soldOn, from, to);
      // Strictly before: a purchase on the ex-date itself does not earn the distribution, and a
      // sale on that day still keeps it.
      if (bought && *slot.boughtOn < *ex) {
        units += slot.bought;
        slot.income += slot.bought * amount;
      }
      if (sold && *slot.soldOn < *ex) {
        units -= slot.sold;
        slot.income -= slot.sold * amount;
      }
      // The tax value ignores the ex-date, which governs income alone, and is added for the first
      // listed row only, since each further row would count the same holding again.
      if (first && bought) slot.taxValue += slot.bought * perUnit;
      if (first && sold) slot.taxValue -= slot.sold * perUnit;
    }
    if (!bond) row[kDistribution] = (core::amountOf(row[kDistribution]) + amount).toString();

    Currency gross = amount * units;
    const Currency nominal = core::amountOf(row[kNominal]);
    // A bond's units are a nominal total and its amount applies to one nominal value: 20 on a
    // nominal of 1000 with 5000 held gives 100000 / 1000 = 100. The test also prevents a division
    // by zero.
    if (bond && nominal > Currency()) gross = gross / nominal;
    // Each distribution is rounded before it is added, so the total is a sum of rounded amounts.
    gross = twentieths(gross);
    sums.withTax += gross;
    if (r.withHoldingTax.toBool()) result.withholding = true;
    if (units > Currency() && gross > Currency()) {
      ++entries;
      detail += paymentText.left(5) + QStringLiteral(": ");
      if (bond)
        detail += core::GetSprachText(QStringLiteral("Nennwert")) + QStringLiteral(" CHF ") + units.toString();
      else
        detail += units.toString() + QLatin1Char(' ') + core::GetSprachText(QString::fromUtf8("Stück")) +
                  QString::fromUtf8(" à CHF ") + amount.toString();
      detail += sep;
      // Fills two cells per entry: the amount stands in the first with withholding tax and in the
      // second without, and the other stays empty so that the number of cells does not change.
      detail += result.withholding ? core::FNRUND(gross) + sep : QString(sep) + core::FNRUND(gross);
      detail += sep;
    }
  }

  const qsizetype transactions = static_cast<qsizetype>(holdings.positions.size()) - 1;
  // The base holding of a packed list is a slot of its own.
  const qsizetype slotCount = holdings.base > Currency() && holdings.packed ? transactions + 1 : transactions;
  // The number of entries comes first, then the entries, the item separator and the number of
  // slots; the slot texts are appended below in the same cell.
  row[kSale] = QString::number(entries) + sep + detail + kItemSeparator + QString::number(slotCount) + sep;

  const double participation = numberOf(row[kTerm]);
  // The term is read as a percentage here, so 50 halves the income of each slot; a text with a
  // slash is not taken for one.
  const bool share = !bond && participation > 0 && !row[kTerm].contains(QLatin1Char('/'));
  const Currency nominal = core::amountOf(row[kNominal]);
  // Stays 1 when no rate is found or the rate is not positive.
  float rate = 1;
  if (bond && nominal > Currency()) {
    const std::optional<float> listed = context.rate ? context.rate(row[kCurrency]) : std::nullopt;
    if (listed && *listed > 0) rate = *listed;
  }
  QStringList taxValues;
  for (std::size_t j = 0; j < holdings.positions.size(); ++j) {
    const HoldingSlot& slot = holdings.positions[j];
    Currency income = slot.income;
    if (share) income = fromDouble(toDouble(income) * participation / 100);
    QString taxValue;
    if (!bond) taxValue = core::Trm(core::AufRunden(slot.taxValue));
    income = core::AufRunden(income);
    if (bond && nominal > Currency()) {
      income = income / nominal;
      // The value per unit of such a bond is a percentage: 5000 held at 98 gives 490000, and at a
      // rate of 1 that makes 4900, cut to whole francs.
      taxValue = core::Trm(fromDouble(std::floor(static_cast<double>(rate) * toDouble(slot.taxValue) / 100)));
    }
    taxValues << taxValue;
    // The skip comes after the tax value was noted, so the total below includes the base slot even
    // when it gets no text.
    if (j == 0 && slot.bought <= Currency()) continue;
    const QString incomeText = plainText(income);
    row[kSale] += (slot.bought - slot.sold).toString() + sep + dateText(slot.boughtOn) + sep + dateText(slot.soldOn) + sep +
                  taxValue + sep + (result.withholding ? incomeText + sep : QString(sep) + incomeText) + sep;
  }
  result.taxValue = core::FnAdd(taxValues);
  row[kWithholding] = result.withholding ? QStringLiteral("mit") : QStringLiteral("ohne");
  return result;
}

// The price list may be null; the price is then 100 unless the row holds one.
void KassenobligationBewerten(SecuritiesRow& row, FlPriceList* list, const ValuationContext& context) {
  using namespace field;
  const int year = context.taxYear;
  // Code, rate and previous-year rate; the row keeps its text, so that a repeated valuation
  // does not grow it.
  const QStringList parts = (row[kCurrency] + QLatin1Char('|')).split(QLatin1Char('|'));
  auto current = static_cast<float>(numberOf(parts.value(1)));
  // A rate in the row's own cell goes first, then the stored currency row, then 1.
  if (current == 0) {
    const std::optional<CurrencyRow> found =
        context.currencyRow ? context.currencyRow(parts.value(0).trimmed()) : std::nullopt;
    current = 1;
    if (found) {
      const float units = found->Pro == 0 ? 1.0F : static_cast<float>(found->Pro);
      current = found->Kurs / units;
    }
  }
  if (current == 0) current = 1;
  // Cuts to whole hundredths. The 0.1 catches products that binary arithmetic leaves just short:
  // 1998.9999999999998 still becomes 1999 and not 1998.
  const double amount = std::floor(numberOf(row[kQuantity]) * static_cast<double>(current) * 100 + 0.1) * 0.01;

  const Term term = readTerm(row[kTerm]);
  QString price = QStringLiteral("100");
  if (list) {
    const QString satz = row[kRate].trimmed().isEmpty() ? QStringLiteral("1") : row[kRate];
    const std::optional<QVariantList> prices = list->cashBondPrices(satz);
    const std::optional<QDate> due = readDate(row[kPaymentDate] + QLatin1Char('.') + QString::number(term.maturity));
    if (prices && due)
      for (int i = 1; i <= 9; ++i)
        if (QDate(year + i, 6, 30) >= *due) {
          // The position is the number of years to the first 30 June on or after the due date. For
          // tax year 2023, a paper due on 15.03.2026 takes position 3 and one due on 01.09.2026
          // position 4; beyond nine years the price stays 100.
          if (i < prices->size()) price = textOf(prices->at(i));
          break;
        }
  }
  // A price already in the row is kept; only an empty or zero one is filled.
  if (numberOf(row[kPrice]) == 0) row[kPrice] = price;
  row[kTaxValuePerUnit] = row[kPrice];

  const double rate = cashBondRate(row[kDistribution], row[kRate]);
  // Tax value and income cover different years: a term from 2020 to 2025 has a tax value in 2020
  // to 2024 and income in 2021 to 2025.
  row[kTaxValue] = year < term.issue || year >= term.maturity
                       ? QString()
                       : core::Trm(fromDouble(std::floor(amount * numberOf(row[kTaxValuePerUnit]) / 100)));
  row[kIncome] = term.issue >= year || term.maturity < year ? QString() : core::FNRUND(fromDouble(amount * rate / 100));

  const std::optional<QDate> couponBefore = readDate(row[kPaymentDate] + QLatin1Char('.') + QString::number(year - 1));
  const std::optional<QDate> coupon = readDate(row[kPaymentDate] + QLatin1Char('.') + QString::number(year));
  const QDate yearEnd(year, 12, 31);
  // These corrections must follow the two assignments above, which would fill the cells again. A
  // purchase on or after the coupon day earns no income.
  if (const auto bought = readRowDate(row[kPurchase], year); bought && couponBefore) {
    if (coupon && *bought >= *coupon) row[kIncome].clear();
    if (*bought >= yearEnd) row[kTaxValue].clear();
  }
  if (const auto sold = readRowDate(row[kSale], year); sold && couponBefore) {
    // A sale on the coupon day itself already loses the income, and one up to 31 December the tax
    // value.
    if (coupon && *sold <= *coupon) row[kIncome].clear();
    if (*sold <= yearEnd) row[kTaxValue].clear();
  }
}

// Only the first two letters of the type count, in either case. An empty or unknown type is
// Unvalued.
SecurityKind securityKind(const SecuritiesRow& row) {
  const QString code = row[field::kType].left(2).toUpper();
  if (code == QLatin1String("OB") || code == QLatin1String("OA")) return SecurityKind::Bond;
  static const QStringList kShareLike{QStringLiteral("AK"), QStringLiteral("AN"), QStringLiteral("DE"), QStringLiteral("FO"),
                                      QStringLiteral("US"), QStringLiteral("AC"), QStringLiteral("AA")};
  if (kShareLike.contains(code)) return SecurityKind::ShareLike;
  if (code == QLatin1String("KA")) return SecurityKind::CashBond;
  return SecurityKind::Unvalued;
}

// The result tells whether the type is one that gets valued, not whether anything was found: it is
// true even for a paper without distributions.
bool WertschriftBewerten(SecuritiesRow& row, FlPriceList& list, const ValuationContext& context) {
  switch (securityKind(row)) {
    case SecurityKind::Bond:
    case SecurityKind::ShareLike: {
      IncomeSums sums;
      const DistributionResult result = AusschuettungenLesen(row, list, sums, context);
      if (result.found) {
        row[field::kTaxValue] = result.taxValue;
        row[field::kIncome] = moneyText(sums.withTax);
        row[field::kIncomeWithoutTax] = moneyText(sums.withoutTax);
      }
      return true;
    }
    case SecurityKind::CashBond:
      KassenobligationBewerten(row, &list, context);
      return true;
    case SecurityKind::Unvalued:
      return false;
  }
  return false;
}

}  // namespace canton::fl
