#pragma once

#include "canton/fl/FlSecuritiesRow.h"
#include "core/Currency.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The valuation of one securities row from the price list: the distributions of the tax year
// over the holding period (AusschuettungenLesen) and the cash bonds by remaining term
// (KassenobligationBewerten), with the currency rates of the client database.
namespace canton::fl {

class FlPriceList;

// A row of the client database's currency table for a cash bond, looked up by code alone.
struct CurrencyRow {
  float Kurs = 0;
  std::int16_t Pro = 0;
};

// What the valuation reads besides the row and the price list.
struct ValuationContext {
  int taxYear = 0;
  QString kanton;
  // The master data's tax period as stored; a text that is no date is 1 January or
  // 31 December of the tax year.
  QString periodFrom;
  QString periodTo;
  // WaehrungsKursLesen.
  std::function<std::optional<float>(const QString& code)> rate;
  // The first currency row of the code, any year.
  std::function<std::optional<CurrencyRow>(const QString& code)> currencyRow;
};

// The context of the open return: Projekt's year and canton, the master data's tax period,
// the client database's currency table.
ValuationContext openReturnContext();

// Kurs / Pro of Waehrung_Def for the tax year, else for the year before; nothing when there
// is no row or Pro is 0.
std::optional<float> WaehrungsKursLesen(const QString& code);

// The income of one security: with and without withholding tax.
struct IncomeSums {
  core::Currency withTax;
  core::Currency withoutTax;
};

struct DistributionResult {
  bool found = false;        // the price list holds the security for the tax year
  bool withholding = false;  // a distribution read carries withholding tax
  QString abbreviation;      // of the last distribution read
  QString taxValue;          // the sum of the slots' tax values, "" for 0
};

// Reads the security's distributions of the tax year and values its holding slots: fields 2,
// 3, 4, 8, 9, 10 and 0 from the list, the detail text and slots in field 7, each rounded
// gross income added to the first income sum. A security not listed for the tax year leaves
// the row's other fields as they were. Database errors are thrown as core::Error.
DistributionResult AusschuettungenLesen(SecuritiesRow& row, FlPriceList& list, IncomeSums& sums,
                                        const ValuationContext& context);

// Values a cash bond at the currency rate of field 10 ("code|rate"; without a rate the client
// database's): the price by remaining term into fields 14 and 3, the tax value into field 15
// and the interest of the tax year into field 16.
// Without a price list the price is 100. Database errors are thrown as core::Error.
void KassenobligationBewerten(SecuritiesRow& row, FlPriceList* list, const ValuationContext& context);

// How the row's type code (field 11, its first two characters in upper case) is valued.
enum class SecurityKind { Bond, ShareLike, CashBond, Unvalued };
SecurityKind securityKind(const SecuritiesRow& row);

// Values the row by its type: bonds and share-like types from their distributions (fields 15,
// 16 and 21, kept when the security is not listed), cash bonds by remaining term, options
// and unknown types left as they are. True when the row was valued.
bool WertschriftBewerten(SecuritiesRow& row, FlPriceList& list, const ValuationContext& context);

}  // namespace canton::fl
