/*
 * Calculates two kinds of Graubünden return on a copy of the form's value arrays and moves the
 * copy back once the steps have run. The association return first fills page A and the loss
 * columns of page D with the shared blocks, then works out page B, which reads those dates and
 * losses, and then page C. The return for seats outside the canton uses the shared blocks with its
 * own field indexes and has no profit or capital steps.
 */
#include "canton/gr/GrAssociationReturn.h"

#include "canton/common/FormFields.h"
#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/DayCounts.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

namespace canton::gr {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// The business-year dates of page A: normalised, an unreadable entry kept as typed (no
// fall-back) or cleared (fall-back " ").
void businessYear(FormFields& f, int first, const QString& fallback) {
  for (const int index : {first, first + 1}) {
    QString& field = f.at(kA, 'A', index);
    field = core::Is_Datum(field, true, fallback, QStringLiteral("DD.MM.YYYY"), 0);
  }
}

// One run over the arrays. The inputs are held only by reference, so they must outlive the object.
class AssociationReturn {
 public:
  AssociationReturn(core::ValueArrays& arrays, const GrCalcInputs& in, bool corporation)
      : f_(arrays, QStringLiteral("VEAVE")), in_(in), corporation_(corporation) {}

  QString run() {
    // A corporation gets a fixed code; otherwise taxStatus sets the same field, since
    // kGhStatus.code is 4.
    if (corporation_) f_["AVD004"] = QStringLiteral("07");
    else taxStatus(f_, in_, kGhStatus);
    taxOffice(f_, in_, kGhTaxOffice);
    correspondenceAddress(f_, in_, kGhAddress);
    bankAccount(f_, in_, kGhBank);
    businessYear(f_, 44, QString());
    contactPerson(f_, in_, kGhContact);
    // Must run before pageB: with switch 9 on, page B takes the losses left from page D's R002 and
    // R003, which this call fills.
    lossCarryForward(f_, in_.year);
    pageB();
    pageC();
    KopfdatenSetzen(f_.arrays().VA, in_, 0, kD, -1, 40);
    return f_["DVA039"];
  }

 private:
  bool on(int page, int switchIndex) { return f_.at(page, 'D', switchIndex) == QLatin1String("1"); }
  QString& b(char kind, int index) { return f_.at(kB, kind, index); }
  QString sum(int page, int from, int to, int step = 1) {
    return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, false);
  }
  QString item(const char* group, int page, int n) { return in_.item(QLatin1String(group), page, n); }
  bool ownFigures() { return (f_["DVA012"] + f_["DVA013"]).trimmed().isEmpty(); }

  void pageB() {
    KopfdatenSetzen(f_.arrays().VA, in_, 0, kB, -1, 8);
    if (corporation_ && on(kB, 17)) f_["BVN000"] = item("GOS", 0, 1);
    f_["BVN014"] = sum(kB, 16, 17);
    // Each switch i + 1 repeats an even-numbered amount in the odd field after it: switch 4 copies
    // N006 to N007. Switch 7 is left out because it governs N012 and N013 below.
    for (int i = 0; i <= 7; ++i)
      if (i != 6 && on(kB, i + 1)) b('N', 2 * i + 1) = b('N', 2 * i);
    if (on(kB, 15)) f_["BVN031"] = f_["BVN030"];
    if (on(kB, 16)) f_["BVN033"] = f_["BVN032"];
    // Pass 0 works on the even amounts, pass 1 on the odd ones: R000 adds N004, N006 and N008,
    // R001 adds N005, N007 and N009. Later lines read what earlier ones store, so their order
    // matters.
    for (int i = 0; i <= 1; ++i) {
      b('R', i + 9) = core::FNDiff(b('N', i + 30), b('N', i + 32));
      // Only a positive difference is carried over; zero or less empties the field. This has to
      // happen before R004 and R005 add it in.
      if (on(kB, 7)) b('N', i + 12) = core::numericValue(b('R', i + 9)) > 0 ? b('R', i + 9) : QString();
      b('N', i + 2).clear();
      b('R', i) = sum(kB, i + 4, i + 8, 2);
      b('R', i + 2) = core::FnAdd({b('N', i), b('R', i)});
      b('R', i + 4) = sum(kB, i + 10, i + 14, 2);
      b('R', i + 6) = core::FNDiff(b('R', i + 2), b('R', i + 4));
      if (on(kB, 9)) b('N', i + 18) = f_.at(kD, 'R', i + 2);
    }
    f_["BVN021"] = core::FnAdd({f_["BVR007"], f_["BVN019"]});
    // A status field that holds neither blank nor a tick takes nothing from form HB.
    if (!ownFigures()) {
      // Page index 0 is asked first, and the break keeps index 1 from replacing its figures when
      // both boxes are ticked. R006 from the loop above is overwritten whatever switch 18 says.
      for (const int hbPage : {0, 1}) {
        if (!f_.ticked(hbPage == 0 ? "DVA012" : "DVA013")) continue;
        if (on(kB, 18)) f_["BVN020"] = item("HBL", hbPage, 1);
        f_["BVR006"] = item("HBL", hbPage, hbPage == 0 ? 5 : 2);
        break;
      }
    } else if (on(kB, 18)) {
      f_["BVN020"] = core::FnAdd({f_["BVR006"], f_["BVN018"]});
    }
    f_["BVR008"] = core::FNDiff(f_["BVN021"], f_["BVN023"]);
    if (on(kB, 12)) {
      // All three are emptied first, so that a changed choice on page D leaves no old amount in
      // the other two.
      for (const char* code : {"BVN025", "BVN026", "BVN027"}) f_[code].clear();
      if (ownFigures()) f_["BVN025"] = core::FNDiff(f_["BVN020"], sum(kB, 22, 24, 2));
      else if (f_.ticked("DVA012")) f_["BVN026"] = item("HBL", 0, 1);
      else if (f_.ticked("DVA013")) f_["BVN027"] = item("HBL", 1, 1);
    }
    if (on(kB, 14)) {
      const int days = core::FnAnzahlTage(f_["AVA044"], f_["AVA045"], core::Currency::fromInt(360));
      // A full year of 360 days leaves the field empty; any other count, say 180, is written out.
      f_["BVN029"] = days == 360 ? QString() : core::Trm(core::Currency::fromInt(days));
    }
    f_["BVN028"].clear();
  }

  void pageC() {
    KopfdatenSetzen(f_.arrays().VA, in_, 0, kC, -1, 13);
    f_["CVN009"] = sum(kC, 21, 23);
    if (corporation_) {
      if (on(kC, 1)) f_["CVN000"] = item("GOS", 1, 1);
    } else {
      if (on(kC, 2)) {
        f_["CVN013"] = item("WJV", 0, 2);
        f_["CVN014"] = item("WJV", 0, 1);
      }
      if (on(kC, 3)) {
        f_["CVN015"] = item("HJ0", 0, 62);
        f_["CVN016"] = item("HJ0", 0, 61);
      }
    }
    f_["CVN001"] = sum(kC, 10, 12);
    f_["CVN002"] = core::FNDiff(f_["CVN013"], f_["CVN014"]);
    f_["CVN003"] = core::FNDiff(f_["CVN015"], f_["CVN016"]);
    f_["CVN004"] = sum(kC, 17, 18);
    f_["CVN005"] = sum(kC, 19, 20);
    // With N000 to N004 totalling 120'000 and N005 at 10'000, R000 is 110'000 and R001 is 66'700.
    f_["CVR000"] = core::FNDiff(sum(kC, 0, 4), f_["CVN005"]);
    f_["CVR001"] = core::FNDiff(f_["CVR000"], QStringLiteral("43300"));
    f_["CVR002"] = core::FNDiff(f_["CVR001"], f_["CVN006"]);
    f_["CVR003"] = core::FNDiff(f_["CVR002"], f_["CVN007"]);
  }

  FormFields f_;
  const GrCalcInputs& in_;
  bool corporation_;
};

// The blocks of the out-of-canton returns with their own indexes.
constexpr TaxOfficeFields kG3TaxOffice{50, 51};
constexpr AddressFields kG3Address{1, 55, 1, 52};
constexpr BankFields kG3Bank{2, 46, 47, 48};
constexpr ContactFields kG3Contact{3, 13, 14, 15, 17, 16};

}  // namespace

QString KalkVEOn(core::ValueArrays& form, const GrCalcInputs& in, bool corporation) {
  FormFields(form, QStringLiteral("VEAVE")).checkAmounts();
  // If the run throws, form receives none of its half-finished results.
  core::ValueArrays work = form;
  const QString place = AssociationReturn(work, in, corporation).run();
  form = std::move(work);
  return place;
}

void KalkG3On(core::ValueArrays& form, const GrCalcInputs& in) {
  core::ValueArrays work = form;
  FormFields f(work, QStringLiteral("G3SG3"));
  taxOffice(f, in, kG3TaxOffice);
  correspondenceAddress(f, in, kG3Address);
  bankAccount(f, in, kG3Bank);
  contactPerson(f, in, kG3Contact);
  businessYear(f, 11, QStringLiteral(" "));
  KopfdatenSetzen(work.VA, in, 0, kB, -1, 30);
  form = std::move(work);
}

void GrCantonLayer::KalkVE() {
  // The temporary inputs live until this whole expression ends, long enough for the reference that
  // AssociationReturn keeps.
  core::runState().gDefaultPlace =
      KalkVEOn(core::valueStore().pages, currentCalcInputs(), core::gProjekt().Korporation);
}

void GrCantonLayer::KalkG3() {
  KalkG3On(core::valueStore().pages, currentCalcInputs());
  core::federalForms().FillPlaceDate(std::int16_t(28), std::int16_t(kB), std::int16_t(0));
}

}  // namespace canton::gr
