// The Obwalden segment accounts, hidden equity and extension request.
#include "canton/ow/OwSmallForms.h"

#include "canton/common/SheetCalcContext.h"
#include "core/DecimalText.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

#include <array>

namespace canton::ow {
namespace {

void fillPlace(Sheet& s, int index) {
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("OW")), static_cast<std::int16_t>(index), kA, 0);
}

// The rate percent of the amount without decimals, "" for a rate or result of 0.
QString percentOf(const QString& amount, const QString& rate) {
  std::int16_t places = 9;
  return core::FN_Prozent_Von(amount, rate, places, 0);
}

// The part as a percentage of the whole with three decimals, "" for a whole or part of 0.
QString share(const QString& part, const QString& base) {
  std::int16_t places = 9;
  return core::FN_Prozent(part, base, places, 3);
}

// The larger of 0 and the amount as a plain number, "0" for zero and below.
QString higherOfZero(const QString& amount) { return core::decimalText(core::FnMax(QStringLiteral("0"), amount)); }

// The fixed rates of the seventeen asset rows of hidden equity.
constexpr std::array<int, 17> kRates{100, 85, 85, 85, 85, 90, 80, 60, 50, 70, 85, 50, 70, 70, 80, 0, 70};

}  // namespace

void KalkSROn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, 7);
    // 10 fills only a blank N54, before N56 takes it as its percentage and N55 is preset from it;
    // a typed value stays.
    if (s.n(kA, 54).trimmed().isEmpty()) s.n(kA, 54) = QStringLiteral("10");
    s.a(kA, 0) = s.master("PID");
    s.a(kA, 1) = s.master("NameSt") + QLatin1Char(' ') + s.master("VornameSt");
    s.a(kA, 2) = s.master("Strasse") + QStringLiteral(", ") + s.master("PLZ") + QLatin1Char(' ') + s.master("Ort");
    if (s.on(kA, 21)) {
      QString debts;
      // The total over BT0 to BT3 replaces N71 on each run; with flag 21 off the value already in
      // N71 stays.
      for (int j = 0; j <= 3; ++j) debts = sum({debts, s.item(QStringLiteral("BT%1").arg(j), kB, 1)});
      s.n(kA, 71) = debts;
    }
    if (s.on(kA, 22)) {
      QString income = s.item(QStringLiteral("ABA"), kA, 4);
      for (int j = 1; j <= 9; ++j) income = sum({income, s.item(QStringLiteral("AB%1").arg(j), kA, 4)});
      s.n(kA, 7) = sum({income});
    }
    // The columns repeat every three fields, and the last cell of a row is what its total leaves
    // after the others: 100 in N58 and 60 in N0 give 40 in N2.
    s.n(kA, 2) = rdiff(s.n(kA, 58), s.n(kA, 0));
    s.n(kA, 5) = rdiff(s.n(kA, 59), s.n(kA, 3));
    s.n(kA, 60) = rdiff(s.n(kA, 58), s.n(kA, 59));
    s.r(kA, 21) = rdiff(s.n(kA, 0), s.n(kA, 3));
    s.r(kA, 23) = rdiff(s.n(kA, 2), s.n(kA, 5));
    s.n(kA, 8) = rdiff(s.n(kA, 61), sum({s.n(kA, 6), s.n(kA, 7)}));
    s.n(kA, 11) = rdiff(s.n(kA, 62), s.n(kA, 9));
    s.n(kA, 14) = rdiff(s.n(kA, 63), s.n(kA, 12));
    s.n(kA, 17) = rdiff(s.n(kA, 64), s.n(kA, 15));
    s.n(kA, 20) = rdiff(s.n(kA, 65), sum({s.n(kA, 18), s.n(kA, 19)}));
    s.n(kA, 23) = rdiff(s.n(kA, 66), s.n(kA, 21));
    // N60 already holds the difference of the first two rows, so N58 and N59 stay out of the sum.
    // The middle column has cells only in N7 and N19; R24, R25 and R26 together make N67 again.
    s.n(kA, 67) = sum({s.n(kA, 60), s.sumN(kA, 61, 66)});
    s.r(kA, 24) = sum({s.r(kA, 21), s.sumN(kA, 6, 21, 3)});
    s.r(kA, 25) = sum({s.n(kA, 7), s.n(kA, 19)});
    s.r(kA, 26) = sum({s.r(kA, 23), s.sumN(kA, 8, 23, 3)});
    s.r(kA, 33) = share(s.r(kA, 24), s.n(kA, 67));
    s.r(kA, 34) = share(s.r(kA, 26), s.n(kA, 67));
    // Only the first seven of the ten lines are allocated by share, each under its own flag. For i
    // = 2 with flag 25 on, 2000 in N70 and a share of 25 in R33 give 500 in N30.
    for (int i = 0; i <= 6; ++i)
      if (s.on(kA, 23 + i)) s.n(kA, 24 + 3 * i) = percentOf(s.n(kA, 68 + i), s.r(kA, 33));
    // The last column takes the rest of each line, so it absorbs the rounding of the share and the
    // three cells add up to the line's amount.
    for (int i = 0; i <= 9; ++i) s.n(kA, 26 + 3 * i) = rdiff(s.n(kA, 68 + i), s.sumN(kA, 24 + 3 * i, 25 + 3 * i));
    s.n(kA, 78) = rdiff(s.n(kA, 67), s.sumN(kA, 68, 77));
    s.r(kA, 27) = rdiff(s.r(kA, 24), s.sumN(kA, 24, 51, 3));
    s.r(kA, 28) = rdiff(s.r(kA, 25), s.sumN(kA, 25, 52, 3));
    s.r(kA, 29) = rdiff(s.r(kA, 26), s.sumN(kA, 26, 53, 3));
    if (s.on(kA, 1)) s.n(kA, 56) = percentOf(s.r(kA, 27), s.n(kA, 54));
    if (s.on(kA, 2)) s.n(kA, 57) = sum({s.n(kA, 56), s.r(kA, 29)});
    // Preset only while blank: once N55 holds a value, a later change of N54 no longer reaches it.
    if (s.n(kA, 55).trimmed().isEmpty()) s.n(kA, 55) = s.n(kA, 54);
  });
}

void KalkVKOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    s.a(kA, 0) = s.master("PID");
    for (int r = 0; r <= 16; ++r) s.n(kA, 4 * r + 2) = QString::number(kRates.at(static_cast<std::size_t>(r)));
    // Row r occupies N4r to N4r+3, the last being the rate applied to the second: in row 1, 200 in
    // N5 at 85 gives 170 in N7. Row 15 has the rate 0, so N63 stays empty.
    for (int r = 0; r <= 16; ++r) s.n(kA, 4 * r + 3) = percentOf(s.n(kA, 4 * r + 1), s.n(kA, 4 * r + 2));
    s.r(kA, 0) = s.sumN(kA, 1, 65, 4);
    s.r(kA, 1) = s.sumN(kA, 3, 67, 4);
    s.r(kA, 2) = s.sumN(kA, 0, 64, 4);
    s.r(kA, 3) = s.r(kA, 2);
    s.n(kA, 69) = higherOfZero(rdiff(s.r(kA, 3), s.r(kA, 1)));
    s.n(kA, 71) = s.n(kA, 70);
    // The step of 2 adds N69 and N71 and passes over N70, which N71 already repeats; a step of 1
    // would count it twice.
    s.n(kA, 72) = s.sumN(kA, 69, 71, 2);
    s.n(kA, 76) = s.sumN(kA, 73, 75);
    s.n(kA, 77) = higherOfZero(rdiff(s.n(kA, 72), s.n(kA, 76)));
    // The smaller of N77 and N79, compared as numbers because a text comparison would put "10"
    // before "9".
    s.n(kA, 80) = s.num(kA, 77) < s.num(kA, 79) ? s.n(kA, 77) : s.n(kA, 79);
    if (s.n(kA, 87).trimmed().isEmpty()) s.n(kA, 87) = QStringLiteral("3.75");
    s.n(kA, 81) = plain(core::AufRunden((s.num(kA, 78) + s.num(kA, 79)) / core::Currency::fromInt(2)));
    s.n(kA, 82) = s.n(kA, 80);
    // The mean in N81 less the part in N82, never below 0. N88 and then N84 build on it, so this
    // order has to stay.
    s.n(kA, 83) = higherOfZero(rdiff(s.n(kA, 81), s.n(kA, 82)));
    s.n(kA, 88) = s.n(kA, 83);
    s.n(kA, 84) = percentOf(s.n(kA, 88), s.n(kA, 87));
    // Emptied first so that no result of an earlier run remains when N80 is 0 or less.
    s.n(kA, 86).clear();
    if (s.num(kA, 80) > core::Currency()) s.n(kA, 86) = higherOfZero(rdiff(s.n(kA, 85), s.n(kA, 84)));
  });
}

void KalkFROn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, 15);
    s.a(kA, 0) = s.master("PID");
    for (int line = 0; line <= 4; ++line) s.a(kA, 1 + line) = s.in().address(line);
    // Leaves only the lambda: place, PID and address are already written, and the contact block
    // keeps its present content while flag 1 is off.
    if (!s.on(kA, 1)) return;
    // The name alone decides: without VerName the client's data are used even if other
    // representative fields are filled.
    if (!s.master("VerName").isEmpty()) {
      s.a(kA, 11) = s.master("VerName");
      s.a(kA, 12) = s.master("VerTel");
      s.a(kA, 13) = s.master("VerAdresse") + QStringLiteral(", ") + s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt");
    } else {
      // Reuses the address lines written above, so they have to be filled before this block.
      s.a(kA, 11) = s.a(kA, 2);
      s.a(kA, 12) = s.master("TelGSt");
      s.a(kA, 13) = s.a(kA, 4) + QStringLiteral(", ") + s.a(kA, 5);
    }
  });
}

}  // namespace canton::ow
