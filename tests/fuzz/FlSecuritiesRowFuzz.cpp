// The securities row's readers and the cash-bond valuation without a database: any row texts
// (separated by TAB) give holdings, valor, term and rate, and a valued cash bond whose tax
// value and interest are number texts or empty, never a fault.
#include "canton/fl/FlSecurities.h"
#include "core/NumericValue.h"
#include "tests/fuzz/FuzzInput.h"

#include <QStringList>

#include <cstdlib>

namespace {

void numberOrEmpty(const QString& text) {
  if (!text.isEmpty() && !core::isNumeric(text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QStringList cells = fuzz::text(data, size).split(QLatin1Char('\t'));
  canton::fl::SecuritiesRow row;
  for (int i = 0; i < canton::fl::kSecuritiesRowSize && i < cells.size(); ++i) row[i] = cells.at(i);
  namespace field = canton::fl::field;

  const canton::fl::Holdings holdings = canton::fl::readHoldings(row, 2014);
  if (holdings.positions.empty() || (!holdings.packed && holdings.positions.size() != 2)) std::abort();
  // A purchase counts its quantity's magnitude.
  for (std::size_t k = 1; k < holdings.positions.size(); ++k)
    if (holdings.positions[k].bought < core::Currency()) std::abort();
  canton::fl::readValor(row[field::kValor]);
  canton::fl::readTerm(row[field::kTerm]);
  canton::fl::cashBondRate(row[field::kDistribution], row[field::kRate]);
  canton::fl::readRowDate(row[field::kPurchase], 2014);

  canton::fl::ValuationContext context;
  context.taxYear = 2014;
  const bool listed = size > 0 && (data[0] & 1) != 0;
  context.currencyRow = [listed](const QString&) -> std::optional<canton::fl::CurrencyRow> {
    if (!listed) return std::nullopt;
    return canton::fl::CurrencyRow{120.0F, 100};
  };
  fuzz::answer([&] {
    canton::fl::KassenobligationBewerten(row, nullptr, context);
    numberOrEmpty(row[field::kTaxValue]);
    numberOrEmpty(row[field::kIncome]);
  });
  return 0;
}
