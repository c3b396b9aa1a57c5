/*
 * Turns hand-over records into box texts and box texts into taxes, without touching the window.
 * Kalk_LESEN picks the record fields for each box. Kalk_Kap converts the texts, limits the
 * deductions, takes the profit rate from Steuersatz_Gewinn and derives the taxes and totals. An
 * amount beyond the range comes back as the index of a box instead of a result.
 */
#include "canton/bs/BsFirmenSteuer.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>
#include <cstdint>

namespace canton::bs {
namespace {

using core::Currency;

constexpr double kSatzBund = 0.085;
constexpr int kTageJahr = 360;
// Rates in ten-thousandths, the amounts' fixed point.
constexpr std::int64_t kGrundsatz = 900;
// 2000 stands for 0.20, as 900 above stands for 0.09.
constexpr std::int64_t kDeckel = 2000;
constexpr std::int64_t kDeckel2013 = 2050;

// Half up to three places in the ten-thousandths of an amount.
Currency dreiStellen(Currency wert) {
  // Adds half a unit and then rounds down: 1235 becomes 1240. C++ division truncates towards zero,
  // so a negative remainder takes one more off: -1236 gives -1231, then -124 and -1240.
  const std::int64_t raw = wert.raw();
  const std::int64_t halb = raw + 5;
  const std::int64_t zehntel = halb / 10 - (halb % 10 < 0 ? 1 : 0);
  return Currency::fromRaw(zehntel * 10);
}

// A deduction in percent: at most 100, three places.
Currency abzug(Currency wert) { return dreiStellen(std::min(wert, Currency::fromInt(100))); }

}  // namespace

double Steuersatz_Gewinn(Currency satzbestGewinn, Currency stbKapital, int jahr) {
  const std::int64_t deckel = jahr == 2013 ? kDeckel2013 : kDeckel;
  if (satzbestGewinn <= Currency()) return 0;
  // Starting from the cap lets a large ratio and a failed division end alike.
  std::int64_t satz = deckel;
  try {
    // A profit of 50'000 on a capital of 1'000'000 gives 500, so 900 + 500 = 1400, a rate of 0.14.
    // From a ratio of 0.11 the cap holds, in 2013 from 0.115.
    const std::int64_t verhaeltnis = stbKapital > Currency() ? (satzbestGewinn / stbKapital).raw() : 0;
    if (verhaeltnis < deckel - kGrundsatz) satz = kGrundsatz + verhaeltnis;
  } catch (const core::Error&) {
    // A ratio beyond the range lies far above the cap.
  }
  return alsDouble(dreiStellen(Currency::fromRaw(satz)));
}

BsFirmenRechnung Kalk_Kap(const BsFirmenEingaben& ein, double satzKapital) {
  std::array<Currency, kEingaben> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return BsBetragZuGross{static_cast<int>(i)};
    }
  }
  // Limited before anything is computed, so the returned texts show the limited value too: 120
  // comes back as 100.
  for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzug(vn[i]);

  BsFirmenErgebnis e;
  const double satz = Steuersatz_Gewinn(vn[8], vn[7], ein.jahr);
  e.mstrSatzGewinn = verein::formatDezimal(satz * 100, 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  // Without a usable number of days this is 0, and so is the capital tax.
  const Currency tage = Currency::fromInt(GanzeTage(ein.tage).value_or(0));
  try {
    const Currency vr0 = core::amountOf(core::FNRUND(Einfache_Steuer(vn[0], satz, {}, 100, alsDouble(vn[3]))));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    // Multiplied by the days before dividing by 360, since dividing first would lose places in
    // fixed point. A yearly tax of 5'250 gives 2'625 for 180 days.
    const Currency vr2 =
        rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) * tage / Currency::fromInt(kTageJahr));
    const Currency vr3 = vr0 + vr2;
    const Currency vr4 = rappen(vn[6] * 2 / Currency::fromInt(1000));
    // The property tax is the minimum of the cantonal burden.
    const Currency vr8 = std::max(vr3, vr4);
    // The greater of state and property tax counts, not their sum: with 800 and 1'000, vr8 is
    // 1'000, and a federal tax of 500 makes 1'500.
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {3, vr3}, {4, vr4},
                                                      {8, vr8}, {9, vr1}, {10, vr10}};
    // Formatted only after every amount is known; the federal tax fills both 1 and 9.
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return BsBetragZuGross{verein::groesstesFeld(vn)};
  }
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

std::array<std::optional<QString>, kEingaben> Kalk_LESEN(const QString& ghs, const QString& aba, const QString& hja,
                                                         bool kapital) {
  const QString trenner(QChar(0xFF));
  auto feld = [&trenner](const QString& record, std::int16_t n) { return core::Parse_Out_Direct(record, n, trenner); };
  auto betrag = [](const QString& item) {
    try {
      return core::Fn_Max(QStringLiteral("0"), item);
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  std::array<std::optional<QString>, kEingaben> vn;
  if (!kapital) {
    vn[6] = betrag(feld(hja, 2));
    return vn;
  }
  // Pairs of box index and field number in the main return's record; the two numberings are
  // unrelated.
  const std::pair<std::size_t, std::int16_t> felder[] = {{0, 5}, {8, 11}, {1, 6}, {2, 7}, {6, 9}, {7, 10}};
  for (const auto& [box, n] : felder) vn[box] = betrag(feld(ghs, n));
  // Taken over unchecked; Kalk_Kap applies the limit of 100.
  vn[3] = feld(aba, 1);
  vn[4] = feld(aba, 2);
  return vn;
}

}  // namespace canton::bs
