/*
 * Calculates the main return in one pass: fields from the master data first, then the profit on
 * page B, then the capital on page C. MainReturn writes through f_ straight into the working
 * arrays, and later steps read what earlier ones wrote, so the order of calls in run() and of
 * lines in pageB() and pageC() is part of the result. Flags on the pages decide whether many of
 * the fields are calculated or keep their value. KalkHauptformular finally passes the record, the
 * profit and the default place on to global state.
 */
#include "canton/gr/GrMainReturn.h"

#include "canton/common/FormFields.h"
#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/Blanks.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/DayCounts.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

namespace canton::gr {
namespace {

constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

class MainReturn {
 public:
  MainReturn(core::ValueArrays& arrays, const GrCalcInputs& in) : f_(arrays, QStringLiteral("GHSGH")), in_(in) {}

  GrMainReturnResult run() {
    const QString registerNr = in_.master(QStringLiteral("RegisterNr"));
    // This goes to the master data and not to the working copy, so the shortened number remains
    // even if a later step throws.
    in_.setMaster(QStringLiteral("RegisterNr"), registerNr.left(6));
    taxStatus(f_, in_, kGhStatus);
    f_["AVD005"] = (f_["DVA010"] + f_["DVA011"]).trimmed().isEmpty() ? QString() : QStringLiteral("1");
    taxOffice(f_, in_, kGhTaxOffice);
    correspondenceAddress(f_, in_, kGhAddress);
    bankAccount(f_, in_, kGhBank);
    // pageB() counts the days between these two dates, so they are put into form before it runs.
    for (const char* code : {"AVA044", "AVA045"}) {
      QString& field = f_[code];
      field = core::Is_Datum(field, true, QString(), QStringLiteral("DD.MM.YYYY"), 0);
    }
    contactPerson(f_, in_, kGhContact);
    lossCarryForward(f_, in_.year);
    pageB();
    pageC();
    KopfdatenSetzenGH(f_.arrays().VA, in_, 0, kD, -1, 40);
    return {record(), f_["BVR008"], f_["DVA039"]};
  }

 private:
  bool on(std::string_view code) { return f_.flag(code); }
  QString& b(char kind, int index) { return f_.at(kB, kind, index); }
  QString& c(char kind, int index) { return f_.at(kC, kind, index); }
  QString sum(int page, int from, int to, int step = 1) {
    return core::FnGHAdd(f_.arrays().VN.row(page), from, to, step, false);
  }
  QString hb(int page, int n) { return in_.item(QStringLiteral("HBL"), page, n); }
  // Neither check box of page D that switches to the figures of form HB is ticked.
  bool ownFigures() { return (f_["DVA012"] + f_["DVA013"]).trimmed().isEmpty(); }

  void pageB() {
    KopfdatenSetzenGH(f_.arrays().VA, in_, 0, kB, -1, 15);
    if (on("BVD020")) f_["BVN039"] = f_["BVN038"];
    if (on("BVD021")) f_["BVN041"] = f_["BVN040"];
    if (on("BVD022")) f_["BVN043"] = f_["BVN042"];
    // Even fields form the first column, odd ones the second. For i = 3, BVD004 copies field 6
    // into field 7. The copies must precede the totals, which read both columns.
    for (int i = 0; i <= 11; ++i)
      if (f_.at(kB, 'D', i + 1) == QLatin1String("1")) b('N', 2 * i + 1) = b('N', 2 * i);
    for (int i = 0; i <= 1; ++i) {
      b('R', i) = core::FnAdd({sum(kB, i, i + 14, 2), b('N', i + 40)});
      b('R', i + 2) = core::FnAdd({b('N', i + 38), b('R', i)});
      b('R', i + 4) = core::FnAdd({sum(kB, i + 16, i + 22, 2), b('N', i + 42)});
      // Per column: total 2 less total 4 gives 6, and total 3 less total 5 gives 7.
      b('R', i + 6) = core::FNDiff(b('R', i + 2), b('R', i + 4));
      if (on("BVD013")) b('N', i + 24) = f_.at(kD, 'R', i + 2);
    }
    f_["BVN027"] = core::FnAdd({f_["BVR007"], f_["BVN025"]});
    if (ownFigures()) {
      if (on("BVD025")) f_["BVN026"] = core::FnAdd({f_["BVR006"], f_["BVN024"]});
    } else if (f_.ticked("DVA012")) {
      if (on("BVD025")) f_["BVN026"] = hb(0, 1);
      // Replaces the result calculated above, whether or not BVD025 is set. If both boxes are
      // ticked, DVA012 wins.
      f_["BVR006"] = hb(0, 5);
    } else {
      if (on("BVD025")) f_["BVN026"] = hb(1, 1);
      f_["BVR006"] = hb(1, 2);
    }
    f_["BVR008"] = core::FNDiff(f_["BVN027"], f_["BVN029"]);
    if (on("BVD016")) {
      // record() adds these three fields together, so the two that are not chosen must be empty or
      // an old figure would be counted as well.
      for (const char* code : {"BVN031", "BVN032", "BVN033"}) f_[code].clear();
      if (ownFigures())
        f_["BVN031"] = core::FNDiff(f_["BVN026"], core::FnAdd({f_["BVN028"], f_["BVN030"]}));
      else if (f_.ticked("DVA012"))
        f_["BVN032"] = hb(0, 1);
      else
        f_["BVN033"] = hb(1, 1);
    }
    if (on("BVD018")) {
      const int days = core::FnAnzahlTage(f_["AVA044"], f_["AVA045"], core::Currency::fromInt(360));
      // A full 360 days is shown as an empty field; 180 days would be written as 180.
      f_["BVN035"] = days == 360 ? QString() : core::Trm(core::Currency::fromInt(days));
    }
    f_["BVN034"].clear();
    if (on("BVD019")) {
      f_["BVN037"] = in_.item(QStringLiteral("ABA"), 1, 2);
      f_["BVN036"] = ownFigures() ? f_["BVN037"] : QString();
    }
  }

  void pageC() {
    KopfdatenSetzenGH(f_.arrays().VA, in_, 0, kC, -1, 12);
    if (on("CVD001")) f_["CVN001"] = f_.blank("BVN038") ? f_["BVN039"] : f_["BVN038"];
    f_["CVN003"] = sum(kC, 0, 2);
    f_["CVN009"] = core::FnAdd({f_["CVN025"], f_["CVN026"]});
    // Field 8 lies in the range 4 to 9 summed next, so it is emptied first, just as field 9 has to
    // be filled first.
    f_["CVN008"].clear();
    f_["CVN010"] = sum(kC, 4, 9);
    if (on("CVD002")) f_["CVN011"] = core::FNDiff(f_["CVN003"], f_["CVN010"]);
    f_["CVN018"] = core::FnAdd({f_["CVN027"], f_["CVN028"]});
    // Fields 18 and 19 both enter the sum of 12 to 19, so they are set before it.
    if (on("CVD003")) f_["CVN019"] = f_["CVN011"];
    f_["CVN020"] = sum(kC, 12, 19);
    f_["CVN021"] = sum(kC, 29, 33);
    // The floor of 0 applies before the two deductions: -500, 200 and 100 add up to -200 and give
    // 0, from which fields 23 and 24 are then taken.
    f_["CVR000"] = core::Fn_Max(QStringLiteral("0"), core::FnAdd({f_["CVN020"], f_["CVN021"], f_["CVN022"]}));
    f_["CVR001"] = core::FNDiff(f_["CVR000"], f_["CVN023"]);
    f_["CVR002"] = core::FNDiff(f_["CVR001"], f_["CVN024"]);
  }

  QString record() {
    const QString sep = core::valueStore().gFieldSep;
    QString text;
    // Seven items, each followed by the separator, the last one too. An empty item such as BVN034
    // still keeps its place, so readers can go by position.
    for (const QString& item : {core::FnAdd({f_["BVN031"], f_["BVN032"], f_["BVN033"]}), f_["BVR008"], f_["BVN034"],
                                f_.blank("CVR002") ? f_["CVR000"] : f_["CVR002"], f_["CVR000"], f_["BVN036"],
                                f_["BVN037"]})
      text += item + sep;
    return text;
  }

  FormFields f_;
  const GrCalcInputs& in_;
};

}  // namespace

GrMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const GrCalcInputs& in) {
  FormFields(mainForm, QStringLiteral("GHSGH")).checkAmounts();
  core::ValueArrays work = mainForm;
  GrMainReturnResult result = MainReturn(work, in).run();
  mainForm = std::move(work);
  return result;
}

void GrCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const GrMainReturnResult result = KalkHauptformularOn(store.mainForm, currentCalcInputs());
  // The global values are set only once the calculation has returned, so an exception leaves the
  // previous ones standing.
  store.gUebergabeGH = result.record;
  core::runState().gNetProfit = result.profit;
  core::runState().gDefaultPlace = result.place;
}

}  // namespace canton::gr
