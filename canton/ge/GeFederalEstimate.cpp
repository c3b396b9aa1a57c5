/*
 * Fills the federal tax page from a company's main form or from an association's items, then works
 * down from the profit to the tax left after the reduction. KalkIF passes the store's arrays to
 * KalkIFOn, which checks the amounts of both forms, lets estimate work on a copy of the pages and
 * moves that copy back. The estimate reads back fields it has just written, so its statements
 * depend on their order.
 */
#include "canton/ge/GeFederalEstimate.h"

#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeFormFields.h"
#include "canton/ge/GeSheetMath.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

#include <algorithm>

namespace canton::ge {
namespace {

using core::Currency;

const char* const kCompanyRate = "8.5";
const char* const kAssociationRate = "4.25";
// Associations and foundations owe the federal tax from this taxable profit on.
const Currency kAssociationThreshold = Currency::fromInt(5000);
const Currency kHundred = Currency::fromInt(100);

// The larger of 0 and the amount, "0" when it is not above 0.
QString notNegative(const QString& text) { return zeroText(std::max(Currency(), amountIn(text))); }

void estimate(FormFields& f, FormFields& gh, const GeCalcInputs& in) {
  const QString separator = QStringLiteral(" - ");
  f["AVA000"] = in.master(QStringLiteral("RegisterNr"));
  f["AVA001"] = in.master(QStringLiteral("NameSt"));
  f["AVA002"] = !(gh["AVA033"] + gh["AVA034"]).trimmed().isEmpty() ? gh["AVA033"] + separator + gh["AVA034"]
                                                                      : gh["AVA031"] + separator + gh["AVA032"];
  if (in.kapital) {
    f["AVN008"] = QLatin1String(kCompanyRate);
    // Each AVD flag decides whether figures are taken over. Without it the fields keep what the
    // page already holds, and the calculation below uses that.
    if (f.flag("AVD001")) {
      f["AVN000"] = notNegative(gh["BVR007"]);
      f["AVN001"] = notNegative(gh["BVR009"]);
      f["AVN002"] = notNegative(gh["BVN055"]);
    }
    if (f.flag("AVD002")) {
      f["AVN003"] = notNegative(gh["CVN048"]);
      f["AVN004"] = notNegative(gh["CVR003"]);
    }
    if (f.flag("AVD003")) f["AVN007"] = gh["BVN050"];
  } else {
    const auto ves = [&](int n) { return in.item(QStringLiteral("VES"), 1, n); };
    f["AVN008"] = QLatin1String(kAssociationRate);
    if (f.flag("AVD001")) {
      f["AVN000"] = notNegative(ves(7));
      f["AVN001"] = notNegative(ves(8));
      f["AVN002"] = notNegative(ves(9));
    }
    if (f.flag("AVD002")) {
      f["AVN003"] = notNegative(ves(10));
      f["AVN004"] = notNegative(ves(11));
    }
    if (f.flag("AVD003")) f["AVN007"].clear();
  }

  const Currency profit = amountIn(core::FNDiff(f["AVN001"], f["AVN002"]));
  // Cuts to whole hundreds: a profit of 12345 gives 123.45, then 123, then 12300. The threshold is
  // compared with this cut figure, so an association's 4999 counts as 4900 and owes nothing.
  const Currency taxable = amountIn(core::Trm(profit / kHundred)) * kHundred;
  f["AVN005"] = plain(taxable);
  // A loss shows as the taxable profit but owes no tax.
  const bool owes = taxable > Currency() && (!in.verein || taxable >= kAssociationThreshold);
  f["AVR000"] = owes ? rund(percentOf(taxable, f.num("AVN008"))) : QString();
  f["AVN006"] = f["AVR000"];
  // The reduction is rounded as a positive amount and then negated. For a company's 12300 the tax
  // is 1045.50; a reduction of 40 percent gives -418.20 and leaves 627.30.
  f["AVR001"] = rund(-amountIn(rund(percentOf(f.num("AVN006"), f.num("AVN007")))));
  f["AVR002"] = plain(f.num("AVR000") + f.num("AVR001"));
}

}  // namespace

void KalkIFOn(core::ValueArrays& pages, core::ValueArrays& mainForm, const GeCalcInputs& in) {
  FormFields(pages, in.kapital ? QStringLiteral("IFSIF") : QStringLiteral("IFSVI")).checkAmounts();
  FormFields(mainForm, QStringLiteral("GHSGH")).checkAmounts();
  // If the estimate throws, pages still holds its former values, since only the move at the end
  // replaces them.
  core::ValueArrays work = pages;
  FormFields f(work, QString());
  FormFields gh(mainForm, QString());
  estimate(f, gh, in);
  pages = std::move(work);
}

void GeCantonLayer::KalkIF() {
  core::ValueStore& store = core::valueStore();
  KalkIFOn(store.pages, store.mainForm, currentCalcInputs());
  store.gPageChanged = true;
}

}  // namespace canton::ge
