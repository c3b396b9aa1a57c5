/*
 * Computes the tax form from the main return, the association's sheet and the master data. KalkIB
 * wires the layer's own steps and inputs together, KalkIBOn checks the amounts and restores the
 * pages on failure, and the form class does the work in a fixed order: profit, capital, credit,
 * centimes, real estate, total. Steps pass their results on mainly through the form's own fields,
 * so each reads what earlier ones wrote. The inputs' company switch picks between the company and
 * association variants throughout.
 */
#include "canton/ge/GeTaxForms.h"

#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeFormFields.h"
#include "canton/ge/GeMultiplier.h"
#include "canton/ge/GeTaxReduction.h"
#include "core/DayCounts.h"
#include "core/DecimalText.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace canton::ge {
namespace {

using core::Currency;

constexpr int kA = 0;

const Currency kZero;
const Currency kCreditLimit = Currency::fromInt(8500);

// The rates of page A that every run writes: the field, its text for companies and for
// associations ("" where the association's rate is computed).
struct FixedRate {
  const char* code;
  const char* companies;
  const char* associations;
};
constexpr FixedRate kFixedRates[] = {
    {"AVN012", "10", ""},    {"AVN014", "88.5", "88.5"}, {"AVN015", "1", "1"},       {"AVN017", "43.5", "43.5"},
    {"AVN032", "77.5", "77.5"}, {"AVN050", "0.03", "0.03"}, {"AVN055", "0.2", "0.15"}, {"AVN056", "0.1", "0.1"},
};

// Empty text counts as zero here. Text that is no number raises the error of amountOf, which ends
// the run and makes KalkIBOn restore the pages.
Currency num(const QString& text) { return text.isEmpty() ? Currency() : core::amountOf(text); }
Currency whole(const QString& text) { return core::AufRunden(num(text)); }
Currency notBelowZero(Currency value) { return std::max(kZero, value); }

// Works directly on the arrays passed in and holds the inputs and steps by reference, so all of
// them must outlive the object. The state at the end is filled in by run() as it goes, which is
// why the methods can't be called in another order.
class TaxForm {
 public:
  TaxForm(core::ValueArrays& pages, core::ValueArrays& mainForm, const GeCalcInputs& in, const GeTaxSteps& steps)
      : f_(pages, in.kapital ? QStringLiteral("IBSIB") : QStringLiteral("IBSIV")),
        gh_(mainForm, QStringLiteral("GHSGH")),
        in_(in),
        steps_(steps) {}

  TaxFormResult run() {
    rates();
    headers();
    // Settled before municipality() and the centimes, which both depend on it. Companies tick it
    // on the main return, associations on the first page of their own sheet.
    repartition_ = in_.kapital ? gh_.ticked("AVA024") : ves(0, 3) == QStringLiteral("ü");
    municipality();
    days();
    profit();
    capital();
    capitalTax();
    // Page C reads page A's capital figures (an association's scale takes AVN003), so it runs
    // once they are in; the credit below reads page C's C-N029.
    if (steps_.entlastung) steps_.entlastung(f_.arrays(), gh_.arrays());
    credit();
    // Page B spreads the tax on A-N042 as its third base: it is computed before page B reads it.
    f_["AVN057"] = rund(forDays(percentOf(f_.num("AVN042"), f_.num("AVN050"))));
    // Page B has to be filled before the centimes below, because with the allocation set() copies
    // its shares and centimes from there.
    if (steps_.gemeinden) steps_.gemeinden(f_.arrays(), gh_.arrays(), repartition_);
    // Looked up with the number now in A-A007, which municipality() may just have written or
    // emptied. Without a lookup function the multiplier stays empty.
    multiplier_ = in_.multiplier ? in_.multiplier(f_["AVA007"]) : QString();
    profitCentimes();
    capitalCentimes();
    taxOnA042();
    realEstate();
    // Adds the four partial totals (profit, capital, tax on A-N042, real estate), so it must come
    // last.
    f_["AVR015"] = plain(f_.num("AVR004") + f_.num("AVR008") + f_.num("AVR011") + f_.num("AVR014"));
    return {repartition_, true};
  }

 private:
  QString ves(int page, int n) const { return in_.item(QStringLiteral("VES"), page, n); }

  void rates() {
    for (const FixedRate& rate : kFixedRates) {
      const char* text = in_.kapital ? rate.companies : rate.associations;
      // The empty text skips A-N012 for associations; profit() derives that rate from the computed
      // tax.
      if (*text != '\0') f_[rate.code] = QLatin1String(text);
    }
    // The capital block and the A-N042 block have rate fields of their own, filled from the first
    // block so that all show the same rates.
    f_["AVN033"] = f_["AVN015"];
    f_["AVN052"] = f_["AVN015"];
    f_["AVN035"] = f_["AVN017"];
    f_["AVN054"] = f_["AVN017"];
    f_["AVN051"] = f_["AVN032"];
  }

  void headers() {
    const QString name = in_.master(QStringLiteral("NameSt"));
    const QString register_ = in_.master(QStringLiteral("RegisterNr"));
    const QString separator = QStringLiteral(" - ");
    // One filled field of the pair is enough to replace the general period: with only A-A033 set,
    // the text is that date, the separator and an empty end.
    const bool ownPeriod = !(gh_["AVA033"] + gh_["AVA034"]).trimmed().isEmpty();
    const QString period =
        ownPeriod ? gh_["AVA033"] + separator + gh_["AVA034"] : gh_["AVA031"] + separator + gh_["AVA032"];
    f_["AVA000"] = name;
    f_["AVA001"] = register_;
    f_["AVA002"] = period;
    // Pages B to D put the register number first and the name second, the reverse of page A.
    for (int page = 1; page <= 3; ++page) {
      f_.at(page, 'A', 0) = register_;
      f_.at(page, 'A', 1) = name;
      f_.at(page, 'A', 2) = period;
    }
  }

  void municipality() {
    // As elsewhere in this class, a flag that is off leaves the field's present value alone, and
    // later steps calculate with that value.
    if (!f_.flag("AVD005")) return;
    f_["AVA007"] = repartition_ ? QString() : in_.bfsNumber;
    f_["AVA008"] = repartition_ ? QString() : in_.municipality;
  }

  void days() {
    if (f_.flag("AVD010")) {
      const int count = core::FnAnzahlTage(in_.master(QStringLiteral("BeginnGJahr")),
                                           in_.master(QStringLiteral("EndeGJahr")), Currency::fromInt(360));
      // A count of 0 is written as empty text, which forDays() then treats as a whole year.
      f_["AVN030"] = count == 0 ? QString() : QString::number(count);
    }
    f_["AVN049"] = f_["AVN030"];
    // Read back from the field rather than taken from the count, so that a kept entry is used as
    // well.
    days_ = f_.num("AVN030");
  }

  // The amount for a part of the business year: times A-N030 / 360 (a whole year without days).
  Currency forDays(Currency amount) const {
    // Multiplies before dividing: 1000 for 180 days gives 1000 × 180 / 360 = 500.
    return days_ == kZero ? amount : amount * days_ / Currency::fromInt(360);
  }

  void profit() {
    if (f_.flag("AVD001")) {
      if (in_.kapital) {
        f_["AVN000"] = zeroText(notBelowZero(gh_.num("BVR006")));
        f_["AVN001"] = zeroText(notBelowZero(gh_.num("BVR011")));
        f_["AVN002"] = zeroText(notBelowZero(gh_.num("BVN053")));
      } else {
        // The association's fields 1 to 3 land in A-N000 to A-N002, one index lower.
        for (int n = 1; n <= 3; ++n) f_.at(kA, 'N', n - 1) = zeroText(notBelowZero(num(ves(1, n))));
        f_["AVN065"] = zeroText(notBelowZero(num(ves(1, 20))));
      }
    }
    // The capital tax rate depends on the profit: 0.2 when A-N000 is zero, which includes a loss
    // cut to zero above, otherwise 0.18. capitalTax() reads it, so profit() must run earlier.
    if (in_.kapital) f_["AVN031"] = f_.num("AVN000") == kZero ? QStringLiteral("0.2") : QStringLiteral("0.18");
    const Currency taxable = whole(f_["AVN001"]) - whole(f_["AVN002"]);
    f_["AVN006"] = core::Trm(taxable);
    Currency base;
    if (in_.kapital) {
      base = num(core::FN_Prozent_Von(f_["AVN006"], f_["AVN012"], 9, 2));
    } else {
      // For associations the step yields the tax and the rate is worked out backwards. A-N018
      // first holds the unrounded tax because the rate is derived from it; the rounded value
      // replaces it afterwards.
      base = steps_.gewinnsteuer ? steps_.gewinnsteuer(taxable, num(ves(1, 20))) : kZero;
      f_["AVN018"] = plain(base);
      f_["AVN012"] = core::FN_Prozent(f_["AVN018"], f_["AVN006"], 9, 2);
    }
    f_["AVN018"] = rund(base);
    f_["AVN007"] = f_["AVN018"];
    if (in_.kapital && f_.flag("AVD003")) f_["AVN013"] = gh_["BVN049"];
    // Stored as a negative amount, so the totals simply add it. Example: a tax of 5000 with a 20
    // percent reduction gives -1000 here, 4000 in A-R000 and, at 88.5 percent, 3540 in A-N020,
    // together 7540.
    f_["AVN019"] = rund(-core::amountOf(core::FNRUND(percentOf(f_.num("AVN007"), f_.num("AVN013")))));
    f_["AVR000"] = plain(f_.num("AVN018") + f_.num("AVN019"));
    f_["AVN008"] = f_["AVR000"];
    f_["AVN020"] = rund(percentOf(f_.num("AVN008"), f_.num("AVN014")));
    f_["AVR001"] = plain(f_.num("AVN018") + f_.num("AVN019") + f_.num("AVN020"));
  }

  void capital() {
    if (f_.flag("AVD002")) {
      if (in_.kapital) {
        f_["AVN003"] = zeroText(notBelowZero(gh_.num("CVN047")));
        f_["AVN004"] = zeroText(notBelowZero(gh_.num("CVR005")));
        f_["AVN005"] = zeroText(notBelowZero(gh_.num("CVN038") + gh_.num("CVN039")));
      } else {
        for (int n = 4; n <= 6; ++n) f_.at(kA, 'N', n - 1) = zeroText(notBelowZero(num(ves(1, n))));
      }
    }
    // One filled part is enough to count as a split. Example for a company: C-N035 = 100, C-N036 =
    // 900, C-N038 = 10 and C-N039 = 90 give 810 in A-N025 and 90 in A-N042. Without a split,
    // A-N025 takes the full difference of A-N004 and A-N005.
    const bool split = in_.kapital ? !(gh_.blank("CVN035") && gh_.blank("CVN036")) : !ves(1, 15).trimmed().isEmpty();
    if (split) {
      const Currency rest = in_.kapital ? gh_.num("CVN036") - gh_.num("CVN039") : num(ves(1, 15)) - num(ves(1, 17));
      f_["AVN025"] = plain(notBelowZero(rest));
    } else {
      f_["AVN025"] = plain(f_.num("AVN004") - f_.num("AVN005"));
    }
    const Currency rest = in_.kapital ? gh_.num("CVN035") - gh_.num("CVN038") : num(ves(1, 14)) - num(ves(1, 16));
    f_["AVN042"] = plain(notBelowZero(rest));
  }

  void capitalTax() {
    Currency tax;
    if (in_.kapital) {
      // Example: 500000 at 0.18 percent is 900, and 450 for 180 days.
      tax = forDays(percentOf(f_.num("AVN025"), f_.num("AVN031")));
    } else {
      const Currency scale = steps_.kapitalsteuer ? steps_.kapitalsteuer(f_.num("AVN025"), f_.num("AVN003")) : kZero;
      tax = forDays(scale);
      // Unrounded for the moment, as the rate on the next line is derived from it; the rounded tax
      // follows below.
      f_["AVN036"] = plain(tax);
      f_["AVN031"] = core::FN_Prozent(f_["AVN036"], f_["AVN025"], 9, 2);
    }
    f_["AVN036"] = rund(tax);
  }

  // The credit of the profit tax (at most 8500) against the capital tax.
  void credit() {
    profitLimit_ = std::min(f_.num("AVR000"), kCreditLimit);
    // Page C's A-N036 counterpart, C-N029, lowers what can be credited. Example: A-R000 = 4000,
    // A-N036 = 900 and C-N029 = 0 give a credit of 900, and the remaining 3100 are left for
    // taxOnA042().
    credit_ = std::min(profitLimit_, f_.num("AVN036") - f_.numAt(2, 'N', 29));
    f_["AVN063"] = plain(-credit_);
    f_["AVR016"] = rund(f_.num("AVN036") + f_.num("AVN063"));
    f_["AVN026"] = f_["AVR016"];
    f_["AVN037"] = rund(percentOf(f_.num("AVN026"), f_.num("AVN032")));
    f_["AVR005"] = rund(f_.num("AVR016") + f_.num("AVN037"));
  }

  // A share or centimes from page B with the intercommunal allocation, else computed.
  void set(const char* flag, const char* code, const char* fromB, const std::function<QString()>& computed) {
    if (!f_.flag(flag)) return;
    // The computation runs only without the allocation.
    f_[code] = repartition_ ? f_[fromB] : computed();
  }
  void setMultiplier(const char* flag, const char* code) {
    // With the allocation no single multiplier is shown, since the centimes come from page B.
    if (f_.flag(flag)) f_[code] = repartition_ ? QString() : multiplier_;
  }
  QString privileged(const char* code) { return rund(percentOf(f_.num(code), Currency::fromInt(80))); }
  QString centimes(const char* amount, const char* rate) { return rund(percentOf(f_.num(amount), f_.num(rate))); }

  void profitCentimes() {
    setMultiplier("AVD006", "AVN016");
    set("AVD004", "AVN010", "BVR002", [&] { return privileged("AVR000"); });
    set("AVD007", "AVN022", "BVR003", [&] { return centimes("AVN010", "AVN016"); });
    // Taken as the remainder, so the two shares add up to A-R000 wherever A-N010 came from.
    // Example: 4000 splits into 3200 and 800, and 800 at 43.5 percent gives 348.
    f_["AVN011"] = plain(f_.num("AVR000") - f_.num("AVN010"));
    f_["AVN023"] = centimes("AVN011", "AVN017");
    f_["AVR002"] = plain(f_.num("AVN022") + f_.num("AVN023"));
    f_["AVR003"] = plain(f_.num("AVR001") + f_.num("AVR002"));
    if (f_.flag("AVD008")) f_["AVN024"] = f_["CVR002"];
    f_["AVR004"] = plain(f_.num("AVR003") - f_.num("AVN024"));
  }

  void capitalCentimes() {
    set("AVD009", "AVN028", "BVR006", [&] { return privileged("AVN036"); });
    f_["AVA009"] = f_["AVA007"];
    f_["AVA010"] = f_["AVA008"];
    setMultiplier("AVD011", "AVN034");
    set("AVD012", "AVN039", "BVR007", [&] { return centimes("AVN028", "AVN034"); });
    // The shares are based on A-N036, the capital tax before the credit; the credit reduces only
    // A-R016 and the centimes on it.
    f_["AVN029"] = plain(f_.num("AVN036") - f_.num("AVN028"));
    f_["AVN040"] = centimes("AVN029", "AVN035");
    f_["AVR006"] = plain(f_.num("AVN039") + f_.num("AVN040"));
    f_["AVR007"] = plain(f_.num("AVR005") + f_.num("AVR006"));
    if (f_.flag("AVD013")) f_["AVN041"] = f_["CVR005"];
    f_["AVR008"] = plain(f_.num("AVR007") - f_.num("AVN041"));
    f_["AVA011"] = f_["AVA007"];
    f_["AVA012"] = f_["AVA008"];
  }

  // The credit and centimes of the tax on A-N042 (A-N057).
  void taxOnA042() {
    // Uses up what credit() left over, but no more than the tax itself: with 3100 left and a tax
    // of 45, A-N064 is -45 and A-R017 is 0.
    const Currency rest = std::min(profitLimit_ - credit_, f_.num("AVN057"));
    f_["AVN064"] = zeroText(-rest);
    f_["AVR017"] = rund(f_.num("AVN057") + f_.num("AVN064"));
    f_["AVN043"] = f_["AVR017"];
    f_["AVN058"] = centimes("AVN043", "AVN051");
    f_["AVR009"] = rund(f_.num("AVR017") + f_.num("AVN058"));
    set("AVD014", "AVN045", "BVR010", [&] { return privileged("AVN057"); });
    setMultiplier("AVD015", "AVN053");
    set("AVD016", "AVN060", "BVR011", [&] { return centimes("AVN045", "AVN053"); });
    f_["AVN046"] = plain(f_.num("AVN057") - f_.num("AVN045"));
    f_["AVN061"] = centimes("AVN046", "AVN054");
    f_["AVR010"] = plain(f_.num("AVN060") + f_.num("AVN061"));
    f_["AVR011"] = plain(f_.num("AVR009") + f_.num("AVR010"));
  }

  void realEstate() {
    const QString prefix = in_.kapital ? QStringLiteral("H0") : QStringLiteral("V0");
    // Collects one field from the first page of all five sheets, H00 to H04 for companies and V00
    // to V04 for associations.
    auto items = [&](int n) {
      QStringList values;
      for (int sheet = 0; sheet <= 4; ++sheet) values << in_.item(prefix + QString::number(sheet), 0, n);
      return values;
    };
    if (f_.flag("AVD017")) f_["AVN047"] = core::FnAdd(items(3));
    if (f_.flag("AVD019")) {
      Currency sum;
      for (const QString& value : items(4)) sum += num(value);
      f_["AVN062"] = plain(sum);
    }
    if (f_.flag("AVD018")) f_["AVN048"] = core::FnAdd(items(5));
    f_["AVR012"] = centimes("AVN047", "AVN055");
    f_["AVR013"] = centimes("AVN048", "AVN056");
    // A-N062 is added as it stands, without a rate. The other two use the rates from rates():
    // 1000000 in A-N047 gives 2000 for a company at 0.2 percent and 1500 for an association at
    // 0.15.
    f_["AVR014"] = plain(f_.num("AVR012") + f_.num("AVR013") + f_.num("AVN062"));
  }

  FormFields f_;
  FormFields gh_;
  const GeCalcInputs& in_;
  const GeTaxSteps& steps_;
  bool repartition_ = false;
  Currency days_;
  // Set by credit() and read again by taxOnA042(); their difference is the unused credit.
  Currency profitLimit_;
  Currency credit_;
  QString multiplier_;
};

}  // namespace

TaxFormResult KalkIBOn(core::ValueArrays& pages, core::ValueArrays& mainForm, const GeCalcInputs& in,
                       const GeTaxSteps& steps) {
  // Both checks come before anything is copied or computed, so a failure here needs no restoring.
  FormFields(pages, in.kapital ? QStringLiteral("IBSIB") : QStringLiteral("IBSIV")).checkAmounts();
  FormFields(mainForm, QStringLiteral("GHSGH")).checkAmounts();
  // The main return is only read, and of the form only its text, numeric and computed values
  // are written: a failure puts those back as they were.
  core::ValueArray va = pages.VA;
  core::ValueArray vn = pages.VN;
  core::ValueArray vr = pages.VR;
  try {
    return TaxForm(pages, mainForm, in, steps).run();
  } catch (...) {
    // Catches everything, since the steps called during the run write to the same arrays; the
    // exception is then passed on unchanged.
    pages.VA = std::move(va);
    pages.VN = std::move(vn);
    pages.VR = std::move(vr);
    throw;
  }
}

}  // namespace canton::ge

namespace canton::ge {

void GeCantonLayer::KalkIB() {
  const MultiplierReads reads;
  const HandOverReads records;
  gRepartition = false;
  GeTaxSteps steps;
  steps.entlastung = [this](core::ValueArrays& pages, core::ValueArrays& mainForm) { KalkIBC(pages, mainForm); };
  steps.gemeinden = [this](core::ValueArrays& pages, core::ValueArrays& mainForm, bool repartition) {
    // The switch is set before the allocation step, which receives only the arrays and not the
    // flag.
    gRepartition = repartition;
    RepartitionImpots(pages, mainForm);
  };
  steps.gewinnsteuer = [this](core::Currency a, core::Currency b) { return GewinnsteuerStaffel(a, b); };
  steps.kapitalsteuer = [this](core::Currency a, core::Currency b) { return KapitalsteuerStaffel(a, b); };
  core::ValueStore& store = core::valueStore();
  const GeCalcInputs in = currentCalcInputs();
  // Page C, computed before page B, reads the switch too.
  gRepartition = repartitionChosen(store.mainForm, in);
  const TaxFormResult result = KalkIBOn(store.pages, store.mainForm, in, steps);
  gRepartition = result.repartition;
  // Reached only when the run succeeded; after an exception the page is not marked as changed.
  if (result.changed) store.gPageChanged = true;
}

}  // namespace canton::ge
