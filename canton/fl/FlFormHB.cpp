#include "canton/fl/FlFormHB.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "canton/fl/FlCantonLayer.h"
#include "canton/fl/FlFormDF.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"


namespace canton::fl {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;

enum class Period { Quarterly, HalfYearly, Yearly };

class ModifiedEquity {
 public:
  ModifiedEquity(core::ValueArrays& arrays, const FlCalcInputs& in) : f_(arrays, QStringLiteral("HBLHB")), in_(in) {}

  void run() {
    if (f_.flag("AVD001")) f_["AVN052"] = item("HCS", kA, 2);
    if (f_.flag("AVD002")) f_["AVN056"] = item("HCS", kA, 1);
    makeNegative(0, 7);
    f_["AVR013"] = item("H00", kB, 1);
    f_["AVR014"] = item("I00", kB, 1);
    for (int j = 0; j <= 2; ++j) {
      const int n = 4 * j;
      r(j) = written(num(n) * 7 + num(n + 1) * 5 + num(n + 2) * 3 + num(n + 3), 8);
    }
    if (f_.flag("AVD003")) f_["AVN081"] = core::FnAdd({item("DFL", kB, 18), f_["AVN051"]});
    makeNegative(67, 71);

    // The balances are averaged before their column totals are formed.
    const Period groups = period(2);
    for (int k = 0; k <= 2; ++k) r(3 + k) = balance(12 + 5 * k, groups);
    r(10) = balance(47, groups);
    r(11) = balance(52, groups);
    for (int i = 0; i <= 4; ++i) f_.at(kA, 'N', 57 + i) = core::FnAdd({n(12 + i), n(17 + i), n(22 + i)});
    f_["AVR012"] = core::FnAdd({r(3), r(4), r(5)});
    f_["AVR016"] = f_["AVR012"];
    f_["AVR017"] = balance(77, period(12));
    f_["AVR018"] = core::FNDiff(QStringLiteral("0"), f_["AVR016"]);
    f_["AVR019"] = core::Fn_Max(QStringLiteral("0"), core::FnAdd({f_["AVR017"], f_["AVR018"]}));
    f_["AVR020"] = core::FN_Prozent_Von(f_["AVR019"], QStringLiteral("6"), 9, 0);

    // Group 3 is always averaged by quarter.
    for (int k = 0; k <= 2; ++k) r(6 + k) = balance(27 + 5 * k, Period::Quarterly);
    f_["AVR024"] = core::FnAdd({r(6), r(7), r(8)});
    f_["AVR021"] = core::FnAdd({f_["AVN082"], f_["AVN083"], f_["AVN084"]});
    f_["AVR022"] = core::FN_Prozent_Von(f_["AVR024"], QStringLiteral("4"), 9, 0);
    f_["AVR023"] = core::Fn_Max(QStringLiteral("0"), core::FNDiff(f_["AVR022"], f_["AVR021"]));
  }

 private:
  QString item(const char* group, int page, int n) const { return in_.item(QLatin1String(group), page, n); }
  QString& n(int index) { return f_.at(kA, 'N', index); }
  QString& r(int index) { return f_.at(kA, 'R', index); }
  core::Currency num(int index) { return f_.numAt(kA, 'N', index); }
  bool ticked(int index) { return f_.at(kA, 'A', index) == QStringLiteral("ü"); }

  void makeNegative(int from, int to) {
    for (int i = from; i <= to; ++i) n(i) = negativeAmount(n(i));
  }

  // The mode of the boxes yearly, half-yearly and quarterly at first..first + 2: the yearly box
  // wins; with neither of the first two ticked the quarterly box is ticked.
  Period period(int first) {
    if (ticked(first)) return Period::Yearly;
    if (ticked(first + 1)) return Period::HalfYearly;
    f_.at(kA, 'A', first + 2) = QStringLiteral("ü");
    return Period::Quarterly;
  }

  // sum / parts computed exactly and rounded once half away from zero to whole units; "" for 0.
  static QString written(core::Currency sum, std::int64_t parts) {
    return core::Trm(core::RatioRounded(sum, core::Currency::fromInt(1), core::Currency::fromInt(parts), 0));
  }

  // The time-weighted average of the balance row b0..b4 at `first`; the mode empties the
  // quarter values it does not use.
  QString balance(int first, Period mode) {
    const core::Currency b0 = num(first), b1 = num(first + 1), b2 = num(first + 2), b3 = num(first + 3),
                         b4 = num(first + 4);
    switch (mode) {
      case Period::Yearly:
        for (int i = 1; i <= 3; ++i) n(first + i).clear();
        return written(b0 + b4, 2);
      case Period::HalfYearly:
        n(first + 1).clear();
        n(first + 3).clear();
        return written(b0 * 4 + (b2 - b0) * 3 + (b4 - b2), 4);
      case Period::Quarterly: break;
    }
    return written(b0 * 8 + (b1 - b0) * 7 + (b2 - b1) * 5 + (b3 - b2) * 3 + (b4 - b3), 8);
  }

  FormFields f_;
  const FlCalcInputs& in_;
};

}  // namespace

void KalkFormHBOn(core::ValueArrays& form, const FlCalcInputs& in) {
  FormFields(form, QStringLiteral("HBLHB")).checkAmounts();
  core::ValueArrays work = form;
  ModifiedEquity(work, in).run();
  form = std::move(work);
}

void KalkFormHB() {
  KalkKopfFelder();
  KalkFormHBOn(core::valueStore().pages, handOverInputs());
}

}  // namespace canton::fl
