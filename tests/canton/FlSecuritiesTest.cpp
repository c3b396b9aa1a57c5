// The valuation of securities rows on a fixture price list and client database: distributions
// over the holding period, the valor lookup, bonds, cash bonds and the currency rates.
#include "canton/fl/FlSecurities.h"
#include "canton/fl/FlSecuritiesPriceList.h"
#include "core/DbState.h"
#include "tests/canton/FlSecuritiesFixture.h"
#include "tests/canton/LiechtensteinFixture.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using canton::fl::SecuritiesRow;
using canton_testing::FixtureDistribution;
using canton_testing::FixtureSecurity;
namespace field = canton::fl::field;

using namespace canton_testing::page_rows;

// Splits the parts inside one packed transaction, where kSep splits the fields. In the detail text
// it also stands between the list of payments and the list of positions.
const QChar kItem(0xA6);

// Sets up a client database with three currencies and a valuation context for 2014. The database
// comes first because writeCurrencies fills it through the global pointer; gtest skips the test
// body if the ASSERT_TRUE in SetUp fails.
class FlSecurities : public canton_testing::LiechtensteinFixture {
 protected:
  void SetUp() override {
    LiechtensteinFixture::SetUp();
    auto client = platform::Database::create(dir() + QStringLiteral("kunde.mdb"));
    ASSERT_TRUE(client.ok());
    core::gKundeDB() = std::move(client).value();
    // Rows for the rate lookup: EUR at 120 per 100, so 1.20, in the tax year; USD with a row for
    // 2013 only; JPY per 0 units, which cannot be divided by.
    canton_testing::writeCurrencies(*core::gKundeDB(), {{QStringLiteral("EUR"), 2014, 120, 100},
                                                        {QStringLiteral("USD"), 2013, 0.9, 1},
                                                        {QStringLiteral("JPY"), 2014, 0.8, 0}});
    context_.taxYear = 2014;
    context_.kanton = QStringLiteral("FL");
    context_.periodFrom = QStringLiteral("01.01.2014");
    context_.periodTo = QStringLiteral("31.12.2014");
    context_.rate = canton::fl::WaehrungsKursLesen;
    context_.currencyRow = canton::fl::openReturnContext().currencyRow;
  }
  void TearDown() override {
    list_.reset();
    core::gKundeDB().reset();
    LiechtensteinFixture::TearDown();
  }
  // Writes and opens a price list and keeps it in list_. A further call replaces the list behind a
  // reference returned earlier, so a test works with one list at a time.
  canton::fl::FlPriceList& list(const std::vector<FixtureSecurity>& securities,
                                const std::vector<FixtureDistribution>& distributions) {
    // The previous list is still open while the next file is written, so each call takes a new
    // name from the counter: EKL15-1, then EKL15-2.
    const QString path = dir() + QStringLiteral("EKL15-%1.FISK").arg(++lists_);
    canton_testing::writePriceList(path, securities, distributions);
    auto opened = canton::fl::FlPriceList::open(path);
    EXPECT_TRUE(std::holds_alternative<canton::fl::FlPriceList>(opened));
    list_.emplace(std::get<canton::fl::FlPriceList>(std::move(opened)));
    return *list_;
  }
  static SecuritiesRow share(const QString& valor, const QString& quantity) {
    SecuritiesRow row;
    row[field::kType] = QStringLiteral("AK");
    row[field::kValor] = valor;
    row[field::kQuantity] = quantity;
    return row;
  }

  canton::fl::ValuationContext context_;
  std::optional<canton::fl::FlPriceList> list_;
  int lists_ = 0;
};

FixtureDistribution paid(const char* valor, QDate payable, QVariant amount, const char* abbreviation = "") {
  FixtureDistribution d;
  d.valor = QLatin1String(valor);
  d.payable = payable;
  d.taxAmount = std::move(amount);
  d.abbreviation = QLatin1String(abbreviation);
  return d;
}

TEST_F(FlSecurities, DistributionsCountInTheTaxPeriodRoundedToFiveCents) {
  struct Case {
    const char* name;
    FixtureDistribution distribution;
    const char* quantity;
    const char* taxValue;
    const char* income;
  };
  // The tax value is 100 x 50 = 5000 and the income 100 x 2.5 = 250.00. The period includes 31
  // December; a payment one day later leaves both totals blank. Income goes to the nearest
  // multiple of 0.05: 12.37 is 247.4 steps, so 247 and 12.35, while 12.38 is 247.6 steps, so 248
  // and 12.40.
  const Case cases[] = {
      {"KEP pays nothing but the first row's tax value", paid("100", QDate(2014, 5, 1), 2.5, "KEP"), "100", "5000", ""},
      {"paid on 31 December", paid("100", QDate(2014, 12, 31), 2.5), "100", "5000", "250.00"},
      {"paid on 1 January of the next year", paid("100", QDate(2015, 1, 1), 2.5), "100", "", ""},
      {"12.37 down", paid("100", QDate(2014, 6, 1), 12.37), "1", "50", "12.35"},
      {"12.38 up", paid("100", QDate(2014, 6, 1), 12.38), "1", "50", "12.40"},
  };
  for (const Case& c : cases) {
    canton::fl::FlPriceList& prices = list({{QStringLiteral("100"), 0, 50}}, {c.distribution});
    SecuritiesRow row = share(QStringLiteral("100"), QLatin1String(c.quantity));
    ASSERT_TRUE(canton::fl::WertschriftBewerten(row, prices, context_)) << c.name;
    EXPECT_EQ(row[field::kTaxValue], QLatin1String(c.taxValue)) << c.name;
    EXPECT_EQ(row[field::kIncome], QLatin1String(c.income)) << c.name;
    EXPECT_EQ(row[field::kTaxValuePerUnit], QStringLiteral("50")) << c.name;
    EXPECT_EQ(row[field::kWithholding], QStringLiteral("ohne")) << c.name;
  }
}

TEST_F(FlSecurities, TheValorMatchesOnlyItselfAndItsSuffixGivesTheSequence) {
  canton::fl::FlPriceList& prices =
      list({{QStringLiteral("12345"), 0, 10}, {QStringLiteral("12345"), 2, 20}},
           {paid("12345", QDate(2014, 6, 1), 1), [] {
              FixtureDistribution d = paid("12345", QDate(2014, 6, 1), 3);
              d.sequence = 2;
              d.withholding = true;
              return d;
            }()});
  // The suffix (2) picks the price 20 and the payment of 3 per unit, so 10 x 3 = 30.00. Falling
  // back to sequence 0 would give a price of 10 and an income of 10.00.
  SecuritiesRow second = share(QStringLiteral("12345(2)"), QStringLiteral("10"));
  canton::fl::WertschriftBewerten(second, prices, context_);
  EXPECT_EQ(second[field::kTaxValuePerUnit], QStringLiteral("20"));
  EXPECT_EQ(second[field::kIncome], QStringLiteral("30.00"));
  EXPECT_EQ(second[field::kWithholding], QStringLiteral("mit"));

  // "_" is no wildcard: the row keeps what it held, the detail text is emptied.
  for (const char* valor : {"12_45", "1234%", "123"}) {
    // Read as LIKE patterns, the first two would find 12345; the third is only a prefix of it. The
    // values filled in beforehand show which fields a failed lookup leaves alone.
    SecuritiesRow other = share(QLatin1String(valor), QStringLiteral("10"));
    other[field::kTaxValue] = QStringLiteral("777");
    other[field::kIncome] = QStringLiteral("7.00");
    other[field::kSale] = QStringLiteral("01.02");
    canton::fl::WertschriftBewerten(other, prices, context_);
    EXPECT_EQ(other[field::kTaxValue], QStringLiteral("777")) << valor;
    EXPECT_EQ(other[field::kIncome], QStringLiteral("7.00")) << valor;
    EXPECT_TRUE(other[field::kTaxValuePerUnit].isEmpty()) << valor;
    EXPECT_TRUE(other[field::kSale].isEmpty()) << valor;
  }
}

TEST_F(FlSecurities, APackedListWeightsTheIncomeByTheHoldingAtEachExDate) {
  FixtureDistribution may = paid("200", QDate(2014, 5, 15), 1);
  FixtureDistribution november = paid("200", QDate(2014, 11, 20), 1);
  // The ex day is text without a year and lies before the payment on 20 November. The May payment
  // has none.
  november.exDay = QStringLiteral("15.11");
  canton::fl::FlPriceList& prices = list({{QStringLiteral("200"), 0, 10}}, {may, november});
  SecuritiesRow row = share(QStringLiteral("200"), QString());
  // Base 100, two transactions: 50 bought on 1 March, 30 sold on 1 September.
  row[field::kPurchase] = QStringLiteral("100") + kSep + kSep + QStringLiteral("2") + kSep + QStringLiteral("01.03.2014") +
                          kItem + QStringLiteral("-50") + kItem + QStringLiteral("1") + kSep + QStringLiteral("01.09.2014") +
                          kItem + QStringLiteral("30") + kItem + QStringLiteral("2");
  canton::fl::WertschriftBewerten(row, prices, context_);
  EXPECT_EQ(row[field::kIncome], QStringLiteral("270.00"));  // 150 units in May, 120 in November
  EXPECT_EQ(row[field::kTaxValue], QStringLiteral("1200"));  // (100 + 50 - 30) x 10
  // The sum per unit of both payments, 1 + 1, not their number: the single coupon of the bond test
  // gives 30 in this field.
  EXPECT_EQ(row[field::kDistribution], QStringLiteral("2"));
  const QString s(kSep);
  // Each position carries its own share of the income: the base earns 100 x 2 = 200, the purchase
  // 50 x 2 = 100, and the sale takes back 30 x 1 for November alone, together 270. The tax values
  // add up likewise, 1000 + 500 - 300 = 1200. The purchase has no end, written as 31.12.2099, and
  // the sale no start, written as 01.01.2013.
  const QString expected = QStringLiteral("2") + s + QStringLiteral("15.05: 150 Stück à CHF 1") + s + s +
                           QStringLiteral("150.00") + s + QStringLiteral("20.11: 120 Stück à CHF 1") + s + s +
                           QStringLiteral("120.00") + s + kItem + QStringLiteral("3") + s +
                           // slot 0, the purchase and the sale: quantity, dates, tax value, income
                           QStringLiteral("100") + s + s + s + QStringLiteral("1000") + s + s + QStringLiteral("200") + s +
                           QStringLiteral("50") + s + QStringLiteral("01.03.2014") + s + QStringLiteral("31.12.2099") + s +
                           QStringLiteral("500") + s + s + QStringLiteral("100") + s + QStringLiteral("-30") + s +
                           QStringLiteral("01.01.2013") + s + QStringLiteral("01.09.2014") + s + QStringLiteral("-300") + s +
                           s + QStringLiteral("-30") + s;
  EXPECT_EQ(row[field::kSale], expected);
}

TEST_F(FlSecurities, ABondIsPaidPerNominalAndValuedInPercentAtTheRate) {
  FixtureDistribution coupon = paid("300", QDate(2014, 6, 30), 30);
  // For a bond the price 101 is a percentage and 1000 the nominal to which the payment of 30
  // refers. A nominal of 5000 thus earns 5000 / 1000 x 30 = 150.00 and is worth 5000 x 1.01 =
  // 5050.
  canton::fl::FlPriceList& prices =
      list({{QStringLiteral("300"), 0, 101, 1000}, {QStringLiteral("301"), 0, 101, 1000, QStringLiteral("EUR")}},
           {coupon, paid("301", QDate(2014, 6, 30), 30)});
  SecuritiesRow row = share(QStringLiteral("300"), QStringLiteral("5000"));
  row[field::kType] = QStringLiteral("OBL");
  canton::fl::WertschriftBewerten(row, prices, context_);
  EXPECT_EQ(row[field::kIncome], QStringLiteral("150.00"));
  EXPECT_EQ(row[field::kTaxValue], QStringLiteral("5050"));
  EXPECT_EQ(row[field::kDistribution], QStringLiteral("30"));
  EXPECT_EQ(row[field::kPaymentDate], QStringLiteral("30.06.2014"));
  EXPECT_TRUE(row[field::kSale].startsWith(QStringLiteral("1") + kSep + QStringLiteral("30.06: Nennwert CHF 5000")));

  SecuritiesRow euro = share(QStringLiteral("301"), QStringLiteral("5000"));
  euro[field::kType] = QStringLiteral("OB");
  canton::fl::WertschriftBewerten(euro, prices, context_);
  EXPECT_EQ(euro[field::kTaxValue], QStringLiteral("6060"));  // 1.20 x 5050
}

TEST_F(FlSecurities, TheCurrencyRateComesFromTheTaxYearOrTheYearBefore) {
  // value_or(-1) turns a missing rate into a failed comparison instead of reading an empty
  // optional. USD has no row for 2014, so its 0.9 comes from 2013.
  EXPECT_FLOAT_EQ(canton::fl::WaehrungsKursLesen(QStringLiteral("EUR")).value_or(-1), 1.2F);
  EXPECT_FLOAT_EQ(canton::fl::WaehrungsKursLesen(QStringLiteral("USD")).value_or(-1), 0.9F);
  EXPECT_FALSE(canton::fl::WaehrungsKursLesen(QStringLiteral("JPY")));  // Pro 0
  EXPECT_FALSE(canton::fl::WaehrungsKursLesen(QStringLiteral("GBP")));
}

TEST_F(FlSecurities, ACashBondIsPricedByItsRemainingTermAndEarnsItsRateText) {
  struct Case {
    const char* name;
    // The year of issue followed by the year of maturity, so 20102020 runs from 2010 to 2020.
    const char* term;
    const char* rate;
    // May carry the row's own rate after a bar, as in EUR|1.5, which then takes precedence over
    // the currency table.
    const char* currency;
    const char* purchase;
    bool priceList;
    const char* taxValue;
    const char* income;
  };
  // At par, 10000 earns 3.25 % = 325.00. Maturity in 2014 leaves the interest but no tax value;
  // issue in 2014 does the reverse. With the list, 2020 - 2014 = 6 years select the sixth price,
  // 106 %, giving 10600. Euro rates multiply both results: 325 x 1.2 = 390.00 and 325 x 1.5 =
  // 487.50. A purchase on 1 July misses the coupon of 30 June but keeps the tax value.
  const Case cases[] = {
      {"3 1/4 at par", "20102020", "3 1/4", "CHF", "", false, "10000", "325.00"},
      {"2 5/8", "20102020", "2 5/8", "CHF", "", false, "10000", "262.50"},
      {"an unlisted fraction counts 0", "20102020", "3 1/3", "CHF", "", false, "10000", "300.00"},
      {"maturing in the tax year", "20102014", "3 1/4", "CHF", "", false, "", "325.00"},
      {"issued in the tax year", "20142020", "3 1/4", "CHF", "", false, "10000", ""},
      {"six years to run: the sixth price", "20102020", "3 1/4", "CHF", "", true, "10600", "325.00"},
      {"no row of its rate: at par", "20102020", "2 5/8", "CHF", "", true, "10000", "262.50"},
      {"euro at the table's rate", "20102020", "3 1/4", "EUR", "", false, "12000", "390.00"},
      {"euro at the row's own rate", "20102020", "3 1/4", "EUR|1.5", "", false, "15000", "487.50"},
      {"bought after the coupon", "20102020", "3 1/4", "CHF", "01.07.2014", false, "10000", ""},
      {"bought on the last day", "20102020", "3 1/4", "CHF", "31.12.2014", false, "", ""},
  };
  canton::fl::FlPriceList& prices = list({}, {});
  for (const Case& c : cases) {
    SecuritiesRow row;
    row[field::kType] = QStringLiteral("KA");
    row[field::kTerm] = QLatin1String(c.term);
    row[field::kRate] = QLatin1String(c.rate);
    row[field::kDistribution] = QStringLiteral("0");
    row[field::kPaymentDate] = QStringLiteral("30.06");
    row[field::kCurrency] = QLatin1String(c.currency);
    row[field::kQuantity] = QStringLiteral("10000");
    row[field::kPurchase] = QLatin1String(c.purchase);
    // A null price list is allowed and means valuation at par.
    canton::fl::KassenobligationBewerten(row, c.priceList ? &prices : nullptr, context_);
    EXPECT_EQ(row[field::kTaxValue], QLatin1String(c.taxValue)) << c.name;
    EXPECT_EQ(row[field::kIncome], QLatin1String(c.income)) << c.name;
    EXPECT_EQ(row[field::kCurrency], QLatin1String(c.currency)) << c.name;
  }
}

TEST_F(FlSecurities, AListWithoutItsTablesIsNamedWithTheDatabasesMessage) {
  const QString empty = dir() + QStringLiteral("EKL15.FISK");
  ASSERT_TRUE(platform::Database::create(empty).ok());
  // Three ways to fail: a database without tables, a path with no file, and a file that is no
  // database. The variant then holds the message instead of a list.
  for (const QString& path : {empty, dir() + QStringLiteral("missing.FISK"), writeFile(QStringLiteral("bad.FISK"), "no database")}) {
    auto opened = canton::fl::FlPriceList::open(path);
    ASSERT_TRUE(std::holds_alternative<QString>(opened)) << path.toStdString();
    EXPECT_TRUE(std::get<QString>(opened).contains(path)) << path.toStdString();
  }
}

TEST_F(FlSecurities, OptionsAndUnknownTypesAreLeftAsTheyAre) {
  // The list does hold valor 100 with a payment in the period, so only the type can stop the
  // valuation. Comparing with a copy of the row covers its other fields as well as the amounts.
  canton::fl::FlPriceList& prices = list({{QStringLiteral("100"), 0, 50}}, {paid("100", QDate(2014, 5, 1), 1)});
  for (const char* type : {"OP", "GO", "XY", ""}) {
    SecuritiesRow row = share(QStringLiteral("100"), QStringLiteral("10"));
    row[field::kType] = QLatin1String(type);
    const SecuritiesRow before = row;
    EXPECT_FALSE(canton::fl::WertschriftBewerten(row, prices, context_)) << type;
    EXPECT_EQ(row, before) << type;
  }
}

}  // namespace
