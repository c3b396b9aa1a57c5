// The Bern company window: the tariffs of profit and holding capital, and the record of the main
// return read into the window's inputs as it stands.
#include "tests/canton/CompanyWindowFixture.h"

#include "canton/be/BeFirmenSteuer.h"
#include "canton/common/frmBerechnung.h"
#include "core/Currency.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

using namespace canton_testing::company_window;

// The items of the main return's record the window reads: 14 (rate-determining capital), 19
// and 20 (deductions), 22 (profit), 23 (rate-determining profit), 24 (federal profit) and 25
// (capital).
QString record(const char* profit, const char* rateProfit, const char* federal, const char* capital, const char* rateCapital,
               const char* deductionState = "", const char* deductionFederal = "") {
  // The item numbers above count from 1 and the list from 0, so item 14 is items[13] and item 25
  // is items[24].
  QStringList items;
  for (int i = 0; i < 26; ++i) items << QString();
  items[13] = QLatin1String(rateCapital);
  items[18] = QLatin1String(deductionState);
  items[19] = QLatin1String(deductionFederal);
  items[21] = QLatin1String(profit);
  items[22] = QLatin1String(rateProfit);
  items[23] = QLatin1String(federal);
  items[24] = QLatin1String(capital);
  // The record also ends with a separator, giving 26 separators for 26 items.
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

class BeCompanyWindow : public CompanyWindowFixture {
 protected:
  BeCompanyWindow() : CompanyWindowFixture(rowOf("BE")) {}
};

TEST(BeFirmenSteuer, TheTariffs) {
  using canton::be::Steuersatz_Gewinn;
  using canton::be::Steuersatz_Holding;
  using core::Currency;
  // The rate is the whole tax divided by the profit: 775 on 30000, 3240 on 100000. 100099 has the
  // rate of 100000, so the part below a full hundred does not count. Zero and a loss give 0
  // instead of a division.
  const std::pair<int, double> profits[] = {{5000, 0.0155}, {30000, 775.0 / 30000}, {100000, 0.0324}, {1000000, 0.03915},
                                            {100099, 0.0324}, {0, 0}, {-5000, 0}};
  for (const auto& [profit, rate] : profits) EXPECT_NEAR(Steuersatz_Gewinn(Currency::fromInt(profit)), rate, 1e-12) << profit;
  // Here the part below a full thousand is dropped: 1000999 has the rate of 1000000. The largest
  // case adds four partial taxes to 16700 before dividing.
  const std::pair<std::int64_t, double> capitals[] = {{5000000, 0.00016}, {1000000, 0.0002}, {1000999, 0.0002}, {0, 0},
                                                      {211000000, (200.0 + 1500 + 10000 + 5000) / 211000000}};
  for (const auto& [capital, rate] : capitals)
    EXPECT_NEAR(Steuersatz_Holding(Currency::fromInt(capital)), rate, 1e-12) << capital;
}

TEST_F(BeCompanyWindow, TheReadingOfTheRecord) {
  struct Case {
    const char* name;
    QString record;
    QStringList vn;  // VN(0), VN(1), VN(2), VN(3), VN(4), VN(6), VN(7) as read
  };
  // In the first case the federal 100099 becomes 100000 in VN(1), while VN(0) and VN(6) keep
  // 100099. Without a federal profit, VN(1) comes from the rate-determining 5099, cut to 5000.
  // Negative amounts and items beyond the end of a short record leave the inputs empty.
  const Case cases[] = {
      {"the federal profit in hundreds", record("100099", "100099", "100099", "1000", "1000", "12.5", "7"),
       {"100099", "100000", "1000", "12.5", "7", "100099", "1000"}},
      {"no federal profit: the rate-determining one", record("5000", "5099", "", "", ""), {"5000", "5000", "", "", "", "5099", ""}},
      {"losses read as 0", record("-5000", "-5000", "-5000", "-10", "-10"), {"", "", "", "", "", "", ""}},
      {"a record with fewer items", QStringLiteral("01.01.2014") + QChar(0xFF) + QChar(0xFF), {"", "", "", "", "", "", ""}},
  };
  // One window serves all cases, so a reading also has to clear what the previous one filled in:
  // the losses follow a record that left 5000 in VN(0).
  canton::frmBerechnung w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handOver(c.record);
    w.Kalk_LESEN();
    QStringList got;
    // VN(5) is left out, so the position in the expected list is not the index from the sixth
    // entry on.
    for (const std::size_t i : {0, 1, 2, 3, 4, 6, 7}) got << w.VN[i]->text();
    EXPECT_EQ(got, c.vn);
  }
}

}  // namespace
