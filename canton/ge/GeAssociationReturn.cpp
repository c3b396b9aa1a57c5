/*
 * Calculates the associations' return, page by page, and hands back the place that becomes the
 * program's default. KalkVE passes in the stored pages and the current inputs; KalkVEOn checks the
 * amounts and runs the calculation on a copy that replaces the pages at the end. Inside, page D
 * comes before page B, which deducts its totals, and the communal split follows page C, whose
 * result it divides. Many lines come in pairs of fields, an even index for the first column and
 * the next odd one for the second.
 */
#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeReturnDefaults.h"
#include "canton/ge/GeSheetMath.h"
#include "clients/StammChecks.h"
#include "core/DayCounts.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <algorithm>

namespace canton::ge {
namespace {

using core::Currency;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

const Currency kYearDays = Currency::fromInt(360);

// Drops the sign, so an amount entered as -250 counts the same as 250.
QString absWhole(Currency value) { return core::Trm(value < Currency() ? -value : value); }

// The associations' return VE, pages A to D.
class AssociationReturn {
 public:
  // The arrays and the inputs are kept by reference and must outlive the object; `f_` reaches the
  // same arrays by field name.
  AssociationReturn(core::ValueArrays& pages, const GeCalcInputs& in)
      : pages_(pages), f_(pages, QStringLiteral("VESVE")), in_(in) {}

  QString run() {
    f_["AVA050"] = f_["AVA050"].left(150);
    f_["AVA051"] = f_["AVA051"].left(150);
    ContribuableDefaultsOn(pages_, in_);
    // Fetched once here and passed to page B, where the days scale the profit.
    const std::int64_t days = businessYearDays();
    pageAHidden();
    f_["AVA049"] = clients::FormatCodeDeclaration(f_["AVA049"]);
    letterAddressAndContact(f_, in_);
    for (const int index : {28, 30, 31, 32, 33, 34}) {
      QString& field = f_.at(kA, 'A', index);
      field = normalDate(field);
    }
    refundAccount(f_, in_, "DVD008");
    // The order matters from here: B reads DVR000 and DVR001, and communalSplit reads CVR009 from
    // page C.
    pageD();
    pageB(days);
    pageC();
    communalSplit();
    // Has to follow communalSplit, which fills CVN042 from this very item when AVA024 is ticked.
    f_["CVD030"] = LeerWennGleich(f_["CVN042"], item("VBL", 0, 3));
    ContribuableDefaultsOn(pages_, in_);
    return f_["DVA026"];
  }

 private:
  QString item(const char* group, int page, int n) const { return in_.item(QLatin1String(group), page, n); }
  // FN_Obj_Add in its rounded mode over numeric or computed values of a page.
  QString sum(char kind, int page, int from, int to, int step) {
    const core::ValueArray& values = kind == 'R' ? pages_.VR : pages_.VN;
    return core::FN_Obj_Add(values.row(page), from, to, step, false);
  }
  QString& bn(int i) { return f_.at(kB, 'N', i); }
  QString& br(int i) { return f_.at(kB, 'R', i); }
  QString& cn(int i) { return f_.at(kC, 'N', i); }
  QString& cr(int i) { return f_.at(kC, 'R', i); }
  // Turns an amount into a deduction that can simply be added: 250 becomes -250, and a negative
  // amount becomes positive.
  static QString minus(const QString& amount) { return plain(-amountIn(core::FnAdd({amount}))); }

  // The days of the business year that fall into the tax period's year and the one before,
  // counted in a year of 360 days; 360 when neither holds them.
  std::int64_t businessYearDays() const {
    const QString begin = in_.master(QStringLiteral("BeginnGJahr"));
    const QString end = in_.master(QStringLiteral("EndeGJahr"));
    const int year = in_.year - 1;
    int a = 0;
    int b = 0;
    // With an input year of 2024, a begin in 2023 is counted through to the end date. A begin in
    // 2022 is split at the turn of the year and the two counts are added.
    if (begin.right(4) == QString::number(year)) {
      b = core::FnAnzahlTage(begin, end, kYearDays);
    } else if (begin.right(4) == QString::number(year - 1)) {
      a = core::FnAnzahlTage(begin, QStringLiteral("31.12.%1").arg(year - 1), kYearDays);
      b = core::FnAnzahlTage(QStringLiteral("01.01.%1").arg(year), end, kYearDays);
    }
    return a + b == 0 ? 360 : a + b;
  }

  void pageAHidden() {
    // The second field of each pair takes precedence, and the first is used just when the second
    // is blank.
    f_["AVD003"] = f_.blank("AVA017") ? f_["AVA016"] : f_["AVA017"];
    f_["AVD004"] = f_.blank("AVA019") ? f_["AVA018"] : f_["AVA019"];
    // Depends on AVA019, as the line above does, so that the code and AVD004 come from the same
    // choice.
    f_["AVD007"] = ContribuableCode(f_.blank("AVA019") ? f_["AVA046"] : f_["AVA047"]);
    f_["AVD005"] = f_.blank("AVA033") ? f_["AVA031"] : f_["AVA033"];
    f_["AVD006"] = f_.blank("AVA034") ? f_["AVA032"] : f_["AVA034"];
  }

  void pageD() {
    // Seven rows of two fields: row 2 has its amount in DVN004, its flag in DVD003 and its second
    // column in DVN005. The amount loses its sign first, so the copy is without sign too.
    for (int h = 0; h <= 6; ++h) {
      QString& amount = f_.at(kD, 'N', 2 * h);
      amount = absWhole(f_.numAt(kD, 'N', 2 * h));
      if (f_.at(kD, 'D', h + 1) == QLatin1String("1")) f_.at(kD, 'N', 2 * h + 1) = amount;
    }
    f_["DVR000"] = sum('N', kD, 0, 12, 2);
    f_["DVR001"] = sum('N', kD, 1, 13, 2);
  }

  void pageB(std::int64_t days) {
    for (int g = 0; g <= 22; ++g) {
      // Rows 19 and 20 are the fields BVN038 to BVN041, which are computed below and not copied
      // from the first column.
      if (g == 19 || g == 20) continue;
      if (f_.at(kB, 'D', g + 1) == QLatin1String("1")) bn(2 * g + 1) = bn(2 * g);
    }
    // Both totals of page D enter as negative values, since the column loop adds them to the
    // result.
    f_["BVN040"] = minus(f_["DVR000"]);
    f_["BVN041"] = minus(f_["DVR001"]);
    for (int c = 0; c <= 1; ++c) {
      br(c) = sum('N', kB, c, c + 10, 2);
      br(c + 2) = sum('N', kB, c + 12, c + 28, 2);
      br(c + 4) = core::FnAdd({bn(c + 30), bn(c + 32), bn(c + 34)});
      // Stops at zero: with 100 in BVR004 and 150 in BVN036, BVN038 is 0 and not -50.
      bn(c + 38) = core::Fn_Max(QStringLiteral("0"), core::FNDiff(br(c + 4), bn(c + 36)));
      br(c + 6) = core::FNDiff(br(c), core::FnAdd({br(c + 2), bn(c + 38)}));
      br(c + 8) = core::FnAdd({br(c + 6), bn(c + 40)});
    }
    // Reads BVR008, so it cannot move above the column loop.
    annualised(days);
    f_["BVN043"].clear();
    f_["BVR011"].clear();
    f_["BVR012"] = core::FnAdd({f_["BVR008"], f_["BVN044"]});
    f_["BVR013"] = core::FnAdd({f_["BVR009"], f_["BVN045"]});
    f_["BVN046"] = minus(item("VAL", 1, 1));
    f_["BVR014"] = core::FnAdd({f_["BVR012"], f_["BVN046"]});
    f_["BVR015"] = core::FnAdd({f_["BVR014"], f_["BVN047"], f_["BVN048"]});
    // With the tick, both amounts are taken over from the record VBL; without it, BVN051 is worked
    // out from the rate in BVN050.
    if (f_.ticked("AVA024")) {
      f_["BVN049"] = item("VBL", 1, 1);
      f_["BVN051"] = item("VBL", 1, 2);
    } else {
      f_["BVN051"] = core::FN_Prozent_Von(f_["BVR015"], f_["BVN050"], 9, 0);
    }
    f_["BVN053"] = core::FN_Prozent_Von(f_["BVR013"], f_["BVN052"], 9, 0);
  }

  // BVR010: the part of the profit above BVN042 brought to a year of 360 days, in whole francs;
  // a profit below BVN042 as it stands.
  void annualised(std::int64_t days) {
    const Currency profit = amountIn(f_["BVR008"]);
    const Currency base = amountIn(f_["BVN042"]);
    const Currency above = profit - base;
    // Below the base there is nothing to scale up, so the profit is taken over unchanged.
    if (above < Currency()) {
      f_["BVR010"] = f_["BVR008"];
      return;
    }
    // A day count below 1 makes both factor and divisor 1, which returns the profit itself and
    // keeps the division valid.
    const Currency yearDays = days < 1 ? Currency::fromInt(1) : Currency::fromInt(days);
    const Currency factor = days < 1 ? Currency::fromInt(1) : kYearDays;
    // Put over one divisor, so that rounding happens once. A profit of 50000, a base of 20000 and
    // 180 days give (30000 × 360 + 20000 × 180) / 180 = 80000.
    const Currency scaled = above * factor + base * yearDays;
    f_["BVR010"] = plain(quotient(scaled, Currency::fromInt(1), yearDays, 0, Halves::AwayFromZero).value_or(Currency()));
  }

  void pageC() {
    // Has to come before the copying below, so that a flagged second column receives the sum of
    // the five sheets and not the earlier entry.
    if (f_.flag("CVD026")) {
      QStringList parts;
      for (int sheet = 0; sheet <= 4; ++sheet) parts << in_.item(QStringLiteral("V0%1").arg(sheet), 0, 8);
      f_["CVN000"] = core::FnAdd(parts);
    }
    for (int r = 0; r <= 18; ++r)
      if (f_.at(kC, 'D', r + 4).trimmed() == QLatin1String("1")) cn(2 * r + 1) = cn(2 * r);
    // In each column the first nine rows are added up, the next nine are subtracted, and the row
    // at 36 or 37 is added to the difference.
    for (int c = 0; c <= 1; ++c) {
      cr(c) = sum('N', kC, c, c + 16, 2);
      cr(c + 2) = sum('N', kC, c + 18, c + 34, 2);
      cr(c + 4) = core::FNDiff(cr(c), cr(c + 2));
      cr(c + 6) = core::FnAdd({cr(c + 4), cn(c + 36)});
    }
    f_["CVN038"] = minus(item("VAL", 0, 1));
    f_["CVR008"] = core::FnAdd({f_["CVR006"], f_["CVN038"]});
    f_["CVR009"] = core::FnAdd({f_["CVR008"], f_["CVN039"]});
  }

  void communalSplit() {
    // With the tick, CVN040 to CVN044 are items 1 to 5 of the record VBL. The rates in CVN045 to
    // CVN048 played no part in them and are emptied.
    if (f_.ticked("AVA024")) {
      for (int index = 45; index <= 48; ++index) cn(index).clear();
      for (int n = 1; n <= 5; ++n) cn(39 + n) = item("VBL", 0, n);
      return;
    }
    // The two shares add up to 100: 20 in CVN045 makes CVN046 80. Without a first share, the
    // second share and the rate in CVN047 are emptied as well.
    if (f_.num("CVN045") == Currency()) {
      f_["CVN046"].clear();
      f_["CVN047"].clear();
    } else {
      f_["CVN046"] = plain(Currency::fromInt(100) - f_.num("CVN045"));
    }
    const auto percent = [](const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); };
    f_["CVN040"] = percent(f_["CVR009"], f_["CVN045"]);
    f_["CVN041"] = percent(f_["CVR009"], f_["CVN046"]);
    f_["CVN043"] = percent(f_["CVN040"], f_["CVN047"]);
    // Without a second part, the whole of CVR009 is the base. With CVR009 at 1000 and a first
    // share of 20, the rate applies to 800; with no first share, it applies to 1000.
    f_["CVN044"] = percent(f_.num("CVN041") == Currency() ? f_["CVR009"] : f_["CVN041"], f_["CVN048"]);
  }

  core::ValueArrays& pages_;
  FormFields f_;
  const GeCalcInputs& in_;
};

}  // namespace

QString KalkVEOn(core::ValueArrays& pages, const GeCalcInputs& in) {
  FormFields(pages, QStringLiteral("VESVE")).checkAmounts();
  // Working on a copy leaves the caller's pages as they were if the calculation throws halfway.
  core::ValueArrays work = pages;
  const QString place = AssociationReturn(work, in).run();
  pages = std::move(work);
  return place;
}

void GeCantonLayer::KalkVE() {
  core::ValueStore& store = core::valueStore();
  core::runState().gDefaultPlace = KalkVEOn(store.pages, currentCalcInputs());
  store.gPageChanged = true;
}

}  // namespace canton::ge
