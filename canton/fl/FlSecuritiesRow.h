#pragma once

#include "core/Currency.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The securities row of the valuation and the readers of its texts: the holdings of field 6,
// the valor of field 5, the term of field 1, the cash-bond rate of field 2 and the dates. The
// readers take any text: what is no number or date reads as the defaults of the valuation.
namespace canton::fl {

// Between the parts of a packed list of holdings and of the detail text of the distributions.
inline constexpr QChar kListSeparator(0xFF);
// Between date, quantity and kind of one transaction, and before the slot count of the detail.
inline constexpr QChar kItemSeparator(0xA6);

inline constexpr int kSecuritiesRowSize = 27;
// The 27 texts of one security: the schedule row's columns 0 to 26.
using SecuritiesRow = std::array<QString, kSecuritiesRowSize>;

// Row fields the valuation reads and writes.
namespace field {
inline constexpr int kWithholding = 0;
inline constexpr int kTerm = 1;
inline constexpr int kRate = 2;
inline constexpr int kTaxValuePerUnit = 3;
inline constexpr int kNominal = 4;
inline constexpr int kValor = 5;
inline constexpr int kPurchase = 6;
inline constexpr int kSale = 7;
inline constexpr int kDistribution = 8;
inline constexpr int kPaymentDate = 9;
inline constexpr int kCurrency = 10;
inline constexpr int kType = 11;
inline constexpr int kQuantity = 12;
inline constexpr int kPrice = 14;
inline constexpr int kTaxValue = 15;
inline constexpr int kIncome = 16;
inline constexpr int kIncomeWithoutTax = 21;
}  // namespace field

// A date "d.m.yyyy" (one or two digits for day and month; a two-digit year is 1930-2029);
// nothing for any other text.
std::optional<QDate> readDate(const QString& text);
// A purchase or sale date of a row: "dd.mm" in the tax year, else as readDate.
std::optional<QDate> readRowDate(const QString& text, int taxYear);
// A date written "dd.mm.yyyy"; "" for none.
QString dateText(const std::optional<QDate>& date);

// One slot of the holding: slot 0 the base holding, the others a purchase or a sale, with
// the income and tax value the distributions give it.
struct HoldingSlot {
  core::Currency bought;
  core::Currency sold;
  std::optional<QDate> boughtOn;
  std::optional<QDate> soldOn;
  core::Currency income;
  core::Currency taxValue;
};

struct Holdings {
  bool packed = false;         // field 6 held a packed list
  core::Currency base;         // the base quantity
  std::vector<HoldingSlot> positions;  // slot 0 the base holding, then transactions 1 to n
};

// The holdings of the row (field 6 a packed list "base ÿ … ÿ n ÿ date¦quantity¦kind ÿ …", else
// field 12 with one slot of the purchase date of field 6 and the sale date of field 7). Unset
// purchase dates are 1 January of the year before the tax year, unset sale dates 31.12.2099;
// a "dd.mm" date lies in the tax year. A count beyond the transactions present reads those.
Holdings readHoldings(const SecuritiesRow& row, int taxYear);

// The valor of field 5 without a suffix "(1)" or "(2)", which gives the sequence number (else 0).
struct Valor {
  QString number;
  int sequence = 0;
};
Valor readValor(const QString& text);

// Issue and maturity year of a term text (first and last four characters); a maturity before
// 1900 is 9999.
struct Term {
  int issue = 0;
  int maturity = 9999;
};
Term readTerm(const QString& text);

// The interest rate of a cash bond: the number of field 8, or when that is 0 the rate text of
// field 2 ("3 1/4": the whole number before the blank and the listed fraction after it; an
// unlisted fraction counts 0).
double cashBondRate(const QString& interest, const QString& rateText);

// The number of a text (0 for no number), as the program reads texts as numbers.
double numberOf(const QString& text);

}  // namespace canton::fl
