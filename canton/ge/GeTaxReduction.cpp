/*
 * Fills page C by writing directly into the open form's arrays. The steps hand their results on
 * through the fields, so their order in run() matters: page A's values first, then the input
 * figures, the two cantonal taxes and last the communal parts, which read the bases left in CVN024
 * and CVN029. Companies are taxed at fixed percentages; for others the tax comes from the
 * progressive scales and the percentage is worked back from it. Fields tied to a CVD flag are
 * refreshed only while that flag is set.
 */
#include "canton/ge/GeTaxReduction.h"

#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeFormFields.h"
#include "canton/ge/GeSheetMath.h"
#include "canton/ge/GeTaxScales.h"
#include "core/Numbers.h"

#include <algorithm>

namespace canton::ge {
namespace {

using core::Currency;

// The rates of page C as the form shows them.
const char* const kProfitRate = "10";
const char* const kProfitCentimes = "88.5";
const char* const kRestRate = "43.5";
const char* const kCapitalRateWithProfit = "0.18";
const char* const kCapitalRate = "0.2";
const char* const kCapitalCentimes = "77.5";
const Currency kCommunalPart = Currency::fromInt(80);
const Currency kYearDays = Currency::fromInt(360);

// A loss or a negative capital counts as 0, so no tax below can turn negative through these
// inputs.
QString notNegative(const QString& text) { return zeroText(std::max(Currency(), amountIn(text))); }
QString rundOf(Currency amount, const QString& rate) { return rund(percentOf(amount, amountIn(rate))); }

class TaxReduction {
 public:
  // Keeps references only, so the arrays and `in` must outlive the object; nothing is copied or
  // stored back at the end.
  TaxReduction(core::ValueArrays& pages, core::ValueArrays& mainForm, const GeCalcInputs& in, bool repartition)
      : f_(pages, QString()), gh_(mainForm, QString()), in_(in), repartition_(repartition) {}

  void run() {
    f_["CVA007"] = f_["CVA009"] = f_["AVA007"];
    f_["CVA008"] = f_["CVA010"] = f_["AVA008"];
    f_["CVN013"] = f_["AVN030"];
    const Currency days = f_.num("CVN013");
    figures();
    profitTax();
    capitalTax(days);
    communal();
  }

 private:
  QString ves(int n) const { return in_.item(QStringLiteral("VES"), 1, n); }

  void figures() {
    // With the flag off, the values already in CVN000 and CVN001 stay and the taxes are computed
    // from them.
    if (f_.flag("CVD001")) {
      f_["CVN000"] = notNegative(in_.kapital ? gh_["BVR006"] : ves(1));
      f_["CVN001"] = notNegative(in_.kapital ? gh_["BVN051"] : ves(12));
    }
    if (f_.flag("CVD002")) f_["CVN002"] = notNegative(in_.kapital ? gh_["CVN037"] : ves(13));
    // Others get no fixed rate here; profitTax() derives theirs from the scale.
    if (in_.kapital) f_["CVN014"] = QLatin1String(kProfitRate);
    f_["CVN015"] = QLatin1String(kProfitCentimes);
    f_["CVN016"] = QStringLiteral("1");
    f_["CVN018"] = QLatin1String(kRestRate);
    // Taken over after the flagged lines, so that it follows a kept CVN001 as well as a refreshed
    // one.
    f_["CVN003"] = f_["CVN001"];
  }

  void profitTax() {
    Currency base;
    if (in_.kapital) {
      base = amountIn(core::FN_Prozent_Von(f_["CVN003"], f_["CVN014"], 9, 2));
    } else {
      // The scale is read at VES item 20 and its average rate applied to CVN003. With 50000 as the
      // rate-determining profit, the scale gives 2000 + 550 = 2550; a taxable profit of 30000 then
      // bears 30000 × 2550 / 50000 = 1530.
      f_["CVN024"] = plain(profitScaleTax(f_.num("CVN003"), amountIn(ves(20))));
      // The rate must be derived here, while CVN024 still holds the unrounded tax; the field is
      // overwritten with the rounded amount below.
      f_["CVN014"] = core::FN_Prozent(f_["CVN024"], f_["CVN003"], 9, 2);
      base = f_.num("CVN024");
    }
    f_["CVN024"] = rund(base);
    f_["CVN004"] = f_["CVN024"];
    f_["CVN025"] = rundOf(f_.num("CVN004"), f_["CVN015"]);
    // The centimes are a percentage of the rounded base: 1000 at 88.5 % gives 885, and CVR000
    // becomes 1885.
    f_["CVR000"] = plain(f_.num("CVN024") + f_.num("CVN025"));
  }

  void capitalTax(Currency days) {
    // A company with a blank CVN000 pays the higher capital rate, so figures() has to run before
    // this choice.
    if (in_.kapital) f_["CVN019"] = QLatin1String(f_.blank("CVN000") ? kCapitalRate : kCapitalRateWithProfit);
    // Any text in the main return's AVA049 sets both the centimes and CVN021 to 0.
    const bool noCentimes = !gh_["AVA049"].isEmpty();
    f_["CVN020"] = noCentimes ? QStringLiteral("0") : QLatin1String(kCapitalCentimes);
    f_["CVN021"] = noCentimes ? QStringLiteral("0") : QStringLiteral("1");
    f_["CVN023"] = QLatin1String(kRestRate);
    f_["CVN008"] = f_["CVN002"];
    // The capital is taxed for the days of the period, a year counting 360.
    const auto prorated = [&](Currency yearly) {
      // A capital of 500000 at 0.18 % gives 900 a year, and 450 for 180 days. Zero days give no
      // tax, and a quotient without a value counts as 0.
      return quotient(yearly, days, kYearDays, 4, Halves::AwayFromZero).value_or(Currency());
    };
    Currency base;
    if (in_.kapital) {
      base = prorated(percentOf(f_.num("CVN008"), f_.num("CVN019")));
    } else {
      f_["CVN029"] = plain(prorated(capitalScaleTax(f_.num("CVN008"), f_.num("AVN003"))));
      // CVN029 is already prorated at this point, so for a short period the derived rate is lower
      // than the scale's yearly average.
      f_["CVN019"] = core::FN_Prozent(f_["CVN029"], f_["CVN008"], 9, 2);
      base = f_.num("CVN029");
    }
    f_["CVN029"] = rund(base);
    f_["CVN009"] = f_["CVN029"];
    f_["CVN030"] = rundOf(f_.num("CVN009"), f_["CVN020"]);
    f_["CVR003"] = plain(f_.num("CVN029") + f_.num("CVN030"));
  }

  // The communal part of one tax: 80 % of the base (or page D's total), the multiplier, the
  // municipal tax and the cantonal rest of the fifth left.
  void communalPart(const char* base, const char* part, const char* multiplier, const char* tax, const char* rest,
                    const char* restTax, const char* restRate, const char* pageDPart, const char* pageDTax,
                    const char* partLink, const char* multiplierLink, const char* taxLink, const QString& m) {
    if (f_.flag(multiplierLink)) f_[multiplier] = repartition_ ? QString() : m;
    // The multiplier is set before this and the tax after it, because the tax reads both fields.
    // With the allocation, part and tax come from page D and the multiplier is emptied; each flag
    // still decides for its own field.
    if (f_.flag(partLink)) f_[part] = repartition_ ? f_[pageDPart] : rundOf(f_.num(base), plain(kCommunalPart));
    if (f_.flag(taxLink)) f_[tax] = repartition_ ? f_[pageDTax] : rundOf(f_.num(part), f_[multiplier]);
    // Computed whatever the flags say, so a kept or allocated part still leaves the matching rest.
    // Without the allocation, a base of 1000 splits into 800 and 200, and the rest at 43.5 % bears
    // 87.
    f_[rest] = plain(f_.num(base) - f_.num(part));
    f_[restTax] = rundOf(f_.num(rest), f_[restRate]);
  }

  void communal() {
    // One lookup by the municipality in CVA007 serves both taxes; without a lookup function the
    // multiplier is an empty text.
    const QString m = in_.multiplier ? in_.multiplier(f_["CVA007"]) : QString();
    communalPart("CVN024", "CVN006", "CVN017", "CVN027", "CVN007", "CVN028", "CVN018", "DVR002", "DVR003", "CVD003",
                 "CVD005", "CVD006", m);
    f_["CVR001"] = plain(f_.num("CVN027") + f_.num("CVN028"));
    f_["CVR002"] = plain(f_.num("CVR000") + f_.num("CVR001"));
    communalPart("CVN029", "CVN011", "CVN022", "CVN032", "CVN012", "CVN033", "CVN023", "DVR006", "DVR007", "CVD007",
                 "CVD008", "CVD009", m);
    f_["CVR004"] = plain(f_.num("CVN032") + f_.num("CVN033"));
    f_["CVR005"] = plain(f_.num("CVR003") + f_.num("CVR004"));
    f_["CVR006"] = plain(f_.num("CVR002") + f_.num("CVR005"));
  }

  FormFields f_;
  FormFields gh_;
  const GeCalcInputs& in_;
  bool repartition_;
};

}  // namespace

bool repartitionChosen(core::ValueArrays& mainForm, const GeCalcInputs& in) {
  // A company's choice is a tick on the main form, whereas the other return's item must equal this
  // exact character.
  if (in.kapital) return FormFields(mainForm, QString()).ticked("AVA024");
  return in.item(QStringLiteral("VES"), 0, 3) == QStringLiteral("ü");
}

void KalkIBCOn(core::ValueArrays& pages, core::ValueArrays& mainForm, const GeCalcInputs& in, bool repartition) {
  TaxReduction(pages, mainForm, in, repartition).run();
}

void GeCantonLayer::KalkIBC(core::ValueArrays& pages, core::ValueArrays& mainForm) {
  // The choice comes from gRepartition and is not read again from the return, so that variable
  // must be current before the call.
  KalkIBCOn(pages, mainForm, currentCalcInputs(), gRepartition);
}

}  // namespace canton::ge
