/*
 * Times the partnership calculation on a filled return, beside hand-written sums and splits in
 * Currency. FilledReturn supplies the same input to both, and each pass works on its own copy of
 * the form, so results written in one pass never become input of the next. The baseline parses the
 * amounts once before its loop, so its time covers the copy, the arithmetic and the writing of
 * texts, but not the reading of numbers.
 */
#include "core/Currency.h"
#include "core/NumericValue.h"
#include "core/ValueStore.h"
#include "federal/FormCalculations.h"
#include "tests/federal/TableContext.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using core::Currency;
using federal_testing::TableContext;

// Row numbers of the pages in the value arrays, counted from page A as 0.
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
constexpr int kPartners = 5;

// A partnership return with pages A to D filled, five partners and every split switched on.
struct FilledReturn {
  core::ValueArrays form = core::ValueStore().pages;
  core::ValueArrays main = core::ValueStore().mainForm;
  TableContext context;

  FilledReturn() {
    context.canton = QStringLiteral("BL");
    context.formCode = QStringLiteral("KK");
    context.group = QStringLiteral("KKA");
    context.address = {"", "Muster & Co", "Bahnhofstrasse 1", "", "4410 Liestal"};
    context.columns = {{"RegisterNr", "CH-280.1"}, {"PID", "P-77"}};
    context.records.insert(QStringLiteral("WK0 0"), TableContext::record({"7000", "700"}));
    context.records.insert(QStringLiteral("WK0 1"), TableContext::record({"8000", "800"}));
    form.VA(0, 14) = QStringLiteral("Liestal, 31.03.2016");
    form.VA(kD, 8) = QStringLiteral("Liestal");
    for (int i = 1; i <= 5; ++i) form.VD(kC, i) = QStringLiteral("1");
    for (int i = 1; i <= 4; ++i) form.VD(kD, i) = QStringLiteral("1");
    // The shares add up to 100. Page C keeps seven fields for a partner and page D six: the third
    // partner (i = 2) has the share in C 134, "1220.35" in C 140 and "5200.50" in D 16.
    const char* shares[] = {"30", "25.5", "20", "14.5", "10"};
    for (int i = 0; i < kPartners; ++i) {
      form.VN(kC, 120 + 7 * i) = QLatin1String(shares[i]);
      form.VN(kC, 126 + 7 * i) = QStringLiteral("%1.35").arg(1200 + 10 * i);
      form.VN(kD, 4 + 6 * i) = QStringLiteral("%1.50").arg(5000 + 100 * i);
    }
    for (int i = 78; i <= 119; ++i) form.VN(kC, i) = QStringLiteral("%1.45").arg(300 + 11 * i);
    for (int i = 160; i <= 178; ++i) form.VN(kC, i) = QStringLiteral("%1.5").arg(40 + i);
    for (int i = 12; i <= 49; ++i) form.VN(kB, i) = QStringLiteral("%1.25").arg(2000 + 13 * i);
    form.VR(kB, 10) = QStringLiteral("150001");
    form.VR(kB, 11) = QStringLiteral("2500.5");
    form.VR(kB, 12) = QStringLiteral("-7001");
  }
};

void Pair_PartnershipReturn_Ours(benchmark::State& state) {
  FilledReturn filled;
  for (auto _ : state) {
    // Only the form is copied; the main form and the context are handed over as they are in every
    // pass.
    core::ValueArrays form = filled.form;
    federal::CalcRun run{form, filled.main, filled.context, nullptr};
    federal::CalcFormKK(run);
    benchmark::DoNotOptimize(form.VR(kD, 3));
  }
}
BENCHMARK(Pair_PartnershipReturn_Ours);

// Rounds to whole units with halves away from zero. Working on the magnitude makes both signs
// behave alike: 2.5 becomes 3 and -2.5 becomes -3.
Currency whole(Currency amount) {
  const Currency half = Currency::fromRaw(Currency::kScale / 2);
  const Currency magnitude = amount < Currency() ? -amount : amount;
  const Currency rounded = (magnitude + half).trunc();
  return amount < Currency() ? -rounded : rounded;
}

// The amounts read once; each run copies the return, makes the same sums and splits on them
// and writes the results as texts.
void Pair_PartnershipReturn_Baseline(benchmark::State& state) {
  FilledReturn filled;
  // One list of amounts per page with the same indexes as VN. Text that isn't numeric becomes zero
  // instead of being left out, which would shift every later index.
  std::array<std::vector<Currency>, core::kPageRows> n;
  for (int page = 0; page < core::kPageRows; ++page)
    for (const QString& text : filled.form.VN.row(page))
      n[static_cast<std::size_t>(page)].push_back(core::isNumeric(text) ? core::amountOf(text) : Currency());
  const auto at = [&](int page, int i) { return n[static_cast<std::size_t>(page)][static_cast<std::size_t>(i)]; };
  // Includes the field at "to" and rounds each amount before adding: 1.45 twice gives 2, while
  // rounding the sum of 2.90 would give 3.
  const auto sum = [&](int page, int from, int to, int step) {
    Currency total;
    for (int i = from; i <= to; i += step) total += whole(at(page, i));
    return total;
  };
  // Taken from the filled return before the loop, because a pass overwrites B 10 in its own copy.
  const Currency results[] = {core::amountOf(filled.form.VR(kB, 10)), core::amountOf(filled.form.VR(kB, 11)),
                              core::amountOf(filled.form.VR(kB, 12))};
  const Currency hundred = Currency::fromInt(100);
  for (auto _ : state) {
    core::ValueArrays form = filled.form;
    // Gives each partner the rounded share of the total and adds what rounding lost or gained to
    // the first, so the parts always sum to the rounded total. For 150001 the shares come to
    // 45000, 38250, 30000, 21750 and 15000, together 150000, and the first partner ends with
    // 45001.
    const auto split = [&](int page, int first, int step, Currency total, int sharePage, int share, int shareStep) {
      Currency parts;
      std::array<Currency, kPartners> part{};
      for (int i = 0; i < kPartners; ++i) {
        part[static_cast<std::size_t>(i)] = whole(total * at(sharePage, share + shareStep * i) / hundred);
        parts += part[static_cast<std::size_t>(i)];
      }
      part[0] += whole(total) - parts;
      for (int i = 0; i < kPartners; ++i) form.VN(page, first + step * i) = part[static_cast<std::size_t>(i)].toString();
      return part;
    };
    std::array<std::array<Currency, kPartners>, 3> parts;
    // The three results go side by side into each partner's group: fields 121 to 123 for the first
    // partner, 128 to 130 for the second. Their sum follows in 124, 131 and so on.
    for (int r = 0; r < 3; ++r) parts[static_cast<std::size_t>(r)] = split(kC, 121 + r, 7, results[r], kC, 120, 7);
    Currency partnerTotal;
    for (int i = 0; i < kPartners; ++i) {
      const Currency t = parts[0][static_cast<std::size_t>(i)] + parts[1][static_cast<std::size_t>(i)] +
                         parts[2][static_cast<std::size_t>(i)];
      form.VN(kC, 124 + 7 * i) = t.toString();
      partnerTotal += t;
    }
    // Equals the sum of the three rounded results, as each split is exact: 150001 + 2501 - 7001 =
    // 145501.
    form.VR(kC, 14) = partnerTotal.toString();
    form.VR(kC, 15) = sum(kC, 126, 154, 7).toString();
    form.VR(kC, 16) = sum(kC, 160, 172, 1).toString();
    form.VR(kC, 17) = sum(kC, 173, 178, 1).toString();
    const Currency r6 = sum(kC, 78, 90, 1), r9 = sum(kC, 91, 103, 1), r7 = sum(kC, 104, 109, 1),
                   r10 = sum(kC, 110, 115, 1);
    // Kept unformatted because it is needed again for C 13 and for the first split on page D.
    const Currency r11 = r9 - r10;
    form.VR(kC, 8) = (r6 - r7).toString();
    form.VR(kC, 11) = r11.toString();
    const Currency n118 = whole(at(kC, 116)) + whole(at(kC, 117));
    form.VN(kC, 118) = n118.toString();
    form.VR(kC, 13) = (r11 + n118 - whole(at(kC, 119))).toString();
    const Currency r8 = sum(kB, 12, 23, 1), r9b = sum(kB, 30, 35, 1);
    form.VR(kB, 10) = (r8 - r9b).toString();
    form.VR(kB, 13) = (r8 - r9b + sum(kB, 43, 46, 1) + sum(kB, 47, 48, 1) - at(kB, 49)).toString();
    // The five amounts in D 4, 10, 16, 22 and 28, each rounded up from its half: 5001 + 5101 +
    // 5201 + 5301 + 5401 = 26005.
    const Currency first = sum(kD, 4, 28, 6);
    // These splits write fields 6, 7 and 8 of each partner's group on page D but take the shares
    // from page C, hence the separate page and step for them.
    split(kD, 6, 6, r11 - first, kC, 120, 7);
    split(kD, 7, 6, n118, kC, 120, 7);
    split(kD, 8, 6, at(kC, 119), kC, 120, 7);
    form.VR(kD, 3) = first.toString();
    benchmark::DoNotOptimize(form.VR(kD, 3));
  }
}
BENCHMARK(Pair_PartnershipReturn_Baseline);

}  // namespace
