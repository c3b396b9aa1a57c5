/*
 * Recomputes the main return from its own fields, the master data and the records other forms
 * handed over. The steps run in a fixed order on one Sheet and pass their results on through its
 * fields: the profit totals of page B lead to the taxable profits, and page B also feeds the
 * capital statement on page C. Fields with a link flag are overwritten only while the link holds,
 * so typed values survive. The layer method at the end puts the outcome into the shared stores.
 */
#include "canton/zh/ZhMainReturn.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/SheetInputs.h"
#include "canton/zh/ZhCantonLayer.h"
#include "core/Currency.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

#include <algorithm>

namespace canton::zh {
namespace {

using core::Currency;

const QString kAllocation = QStringLiteral("SAA");

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

class MainReturn {
 public:
  explicit MainReturn(Sheet& s) : s_(s) {}

  ZhMainReturnResult run() {
    masterData();
    federalColumn();
    profitTotals();
    netProfits();
    taxableProfits();
    participations();
    capital();
    yearResult();
    capitalTotals();
    ZhMainReturnResult result;
    // While the allocation hands over neither of these two values, the state's taxable profit N040
    // is the main result; with either of them present it is the state's net profit N053.
    const bool noFactors = !notZero(allocation(kC, 6)) && !notZero(allocation(kC, 9));
    result.hauptErgebnis = noFactors ? n(kB, 40) : n(kB, 53);
    result.netProfit = n(kB, 18);
    result.place = s_.a(kD, 20);
    result.record = record();
    return result;
  }

 private:
  QString& n(int page, int i) { return s_.n(page, i); }
  QString& a(int page, int i) { return s_.a(page, i); }
  // A flag that holds a number other than 0.
  bool nonZero(int page, int i) { return notZero(s_.d(page, i)); }
  QString allocation(int page, int field) const { return s_.item(kAllocation, page, field); }
  // The plain sum of numeric values from `from` to `to`, unrounded.
  Currency plainSum(int page, int from, int to) {
    // Decimals are kept here and the callers round once at the end: 10.60 and 20.60 reach whole()
    // as 31.20, not as two amounts already rounded.
    Currency total;
    for (int i = from; i <= to; ++i) total += s_.num(page, i);
    return total;
  }

  void masterData() {
    for (int line = 0; line <= 4; ++line) a(kA, 6 + line) = s_.in().address(line);
    a(kA, 46) = s_.master("UID");
    a(kA, 0) = s_.master("RegisterNr");
    a(kA, 1) = s_.in().municipality;
    if (s_.on(kA, 1)) {
      const QString first = s_.master("VerVorname");
      a(kA, 11) = s_.master("VerName") + (blank(first) ? QString() : QLatin1Char(' ') + first);
      a(kA, 12) = s_.master("VerAdresse");
      a(kA, 13) = s_.master("VerPLZ") + QLatin1Char(' ') + s_.master("VerOrt");
      a(kA, 14) = s_.master("VerTel");
    }
    if (s_.on(kA, 2)) {
      a(kA, 27) = s_.master("BeginnGJahr");
      a(kA, 28) = s_.master("EndeGJahr");
    }
    if (s_.on(kA, 3) && !blank(a(kA, 11) + a(kA, 12) + a(kA, 13) + a(kA, 14))) {
      a(kA, 38) = a(kA, 11);
      a(kA, 39) = a(kA, 12) + QStringLiteral(", ") + a(kA, 13) + QStringLiteral("    ") + a(kA, 14);
    }
  }

  // Page B: the first column is federal, the second the state's; the federal lines follow
  // their state lines while B.A005 is blank, and are emptied once it is ticked.
  void federalColumn() {
    const bool follows = blank(a(kB, 5));
    auto copy = [&](int i, int offset) {
      if (s_.on(kB, i)) n(kB, i) = follows ? n(kB, i + offset) : QString();
    };
    for (int i = 0; i <= 17; ++i)
      if (i != 6 && i != 9 && i != 15) copy(i, 21);
    for (int i = 46; i <= 48; ++i) copy(i, 3);
  }

  void profitTotals() {
    s_.r(kB, 0) = sum({s_.sumN(kB, 0, 12), n(kB, 46), n(kB, 47)});
    s_.r(kB, 1) = sum({s_.sumN(kB, 21, 33), n(kB, 49), n(kB, 50)});
    s_.r(kB, 2) = whole(plainSum(kB, 13, 17) + s_.num(kB, 48));
    // The state column has one line more, B.N039.
    s_.r(kB, 3) = whole(plainSum(kB, 34, 39) + s_.num(kB, 51));
    s_.r(kB, 4) = diff(s_.r(kB, 0), s_.r(kB, 2));
    s_.r(kB, 5) = diff(s_.r(kB, 1), s_.r(kB, 3));
  }

  void netProfits() {
    if (s_.on(kB, 52)) n(kB, 52) = rdiff(s_.r(kB, 4), n(kB, 45));
    if (s_.on(kB, 53)) {
      // A figure from the supplementary sheet replaces the computed profit outright. The test is
      // for empty text, so a handed-over "0" counts as a figure.
      const QString supplement = s_.item(QStringLiteral("EAA"), kB, 1).trimmed();
      n(kB, 53) = supplement.isEmpty() ? rdiff(s_.r(kB, 5), n(kB, 44)) : supplement;
    }
  }

  // The allocation's page D results when B.D100 chooses them, else its page C results; the
  // net profit while the allocation hands over none.
  QString allocated(const QString& pageC, const QString& pageD, const QString& net) {
    // Both pages are tested together: with 0 on page C, 800 on page D and B.D100 not set, the
    // result is page C's 0 and not the net profit.
    if (amountIn(pageC) + amountIn(pageD) == Currency()) return net;
    return nonZero(kB, 100) ? pageD : pageC;
  }

  void taxableProfits() {
    if (nonZero(kB, 18)) {
      n(kB, 18) = allocated(allocation(kC, 3), allocation(kD, 2), n(kB, 52));
      n(kB, 40) = allocated(allocation(kC, 2), allocation(kD, 1), n(kB, 53));
    }
    // Must follow the block above, since it takes what now stands in N018 and N040: a net profit
    // of 100000 with 60000 taxable leaves 40000.
    if (nonZero(kB, 19)) {
      n(kB, 19) = rdiff(n(kB, 52), n(kB, 18));
      n(kB, 42) = rdiff(n(kB, 53), n(kB, 40));
    }
  }

  // Both percentages follow the state net profit.
  void participations() {
    if (!nonZero(kB, 20)) return;
    const bool profit = notZero(n(kB, 53));
    n(kB, 20) = profit ? s_.item(QStringLiteral("ABA"), kB, 1) : QString();
    n(kB, 43) = profit ? s_.item(QStringLiteral("BEA"), kA, 1) : QString();
  }

  void capital() {
    // N025 copies N042 further down (offset 17), and both lie inside the sums of capitalTotals, so
    // an old value left here would count towards the capital.
    n(kC, 25).clear();
    n(kC, 42).clear();
    if (s_.on(kC, 1)) {
      a(kC, 2) = a(kA, 28);
      a(kC, 3) = a(kA, 28);
    }
    if (s_.on(kC, 0)) n(kC, 1) = blank(n(kB, 21)) ? n(kB, 0) : n(kB, 21);
    s_.r(kC, 0) = whole(s_.num(kC, 0) + s_.num(kC, 1));
    for (int line = 0; line <= 4; ++line) n(kC, 29 + line) = sum({n(kC, 47 + 2 * line), n(kC, 48 + 2 * line)});
    const bool follows = blank(a(kC, 13));
    for (int i = 11; i <= 26; ++i)
      if (i != 18 && i != 24 && s_.on(kC, i)) n(kC, i) = follows ? n(kC, i + 17) : QString();
    n(kC, 6) = n(kB, 35);
    n(kC, 8) = n(kB, 36);
    n(kC, 7).clear();
    s_.r(kC, 1) = whole(plainSum(kC, 2, 10));
    s_.r(kC, 2) = diff(s_.r(kC, 0), s_.r(kC, 1));
  }

  // The year's result on page C: a profit into lines 18 and 35, a loss as a positive amount
  // into lines 27 and 44. C.A013 is tested as it stands.
  void yearResult() {
    const QString& result = s_.r(kC, 2);
    const bool profit = s_.rnum(kC, 2) > Currency();
    const QString loss = whole(-s_.rnum(kC, 2));
    const bool leftOwn = a(kC, 13).isEmpty();
    if (s_.on(kC, 18)) {
      n(kC, 18) = profit && leftOwn ? result : QString();
      n(kC, 27) = !profit && leftOwn ? loss : QString();
    }
    if (s_.on(kC, 35)) {
      n(kC, 35) = profit ? result : QString();
      n(kC, 44) = profit ? QString() : loss;
    }
  }

  // Needs yearResult first: the sums include a profit in N018 and N035, while a loss in N027 and
  // N044 lies outside both ranges and is subtracted afterwards.
  void capitalTotals() {
    n(kC, 24).clear();
    n(kC, 41).clear();
    s_.r(kC, 3) = whole(plainSum(kC, 11, 26));
    s_.r(kC, 4) = whole(plainSum(kC, 28, 43));
    s_.r(kC, 5) = rdiff(s_.r(kC, 3), n(kC, 27));
    s_.r(kC, 6) = rdiff(s_.r(kC, 4), n(kC, 44));
    // The right block's first line caps the capital; "0" when both are blank.
    const Currency capped = std::min(s_.rnum(kC, 6), s_.num(kC, 28));
    n(kC, 46) = capped == Currency() ? QStringLiteral("0") : capped.toString();
    if (nonZero(kC, 45)) {
      // A handed-over capital counts only when it is above 0; otherwise the capped capital is
      // used, so N046 has to be written first.
      const QString canton = allocation(kB, 1);
      n(kC, 45) = amountIn(canton) > Currency() ? canton : n(kC, 46);
    }
  }

  // The fields are told apart by position, so their order is fixed and a blank one must still be
  // written to hold its place. Runs last, when the fields have their final values.
  QString record() {
    handover::Record r;
    for (const QString& item : {n(kB, 43), n(kB, 20), n(kB, 40), n(kB, 41), n(kC, 45), s_.r(kC, 6), n(kB, 18), n(kB, 53),
                                n(kB, 52)})
      r << item.trimmed();
    return r.text();
  }

  Sheet& s_;
};

}  // namespace

ZhMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  ZhMainReturnResult result;
  runOnCopy(mainForm, in, [&result](Sheet& s) { result = MainReturn(s).run(); });
  return result;
}

void ZhCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const ZhMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gNetProfit = result.netProfit;
  core::runState().gDefaultPlace = result.place;
  hauptErgebnis_ = result.hauptErgebnis;
}

}  // namespace canton::zh
