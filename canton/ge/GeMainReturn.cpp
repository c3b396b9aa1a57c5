/*
 * Recomputes the main form's fields and returns a few of them as one delimited text. The entry
 * function checks the amounts on the caller's arrays, runs one MainReturn on a copy and moves the
 * copy back once the run has finished. The steps hand values to each other through the form's
 * fields, so their order matters: page D's totals go into page B, page C takes fields of page B,
 * and the split uses page C's CVR005. Figures of other forms come in through item().
 */
#include "canton/ge/GeMainReturn.h"

#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeFormFields.h"
#include "canton/ge/GeReturnDefaults.h"
#include "clients/StammChecks.h"
#include "core/DecimalText.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

namespace canton::ge {
namespace {

using core::Currency;

// Page numbers as at() takes them, page A being 0. A cell can also be reached by name: at(kB, 'N',
// 42) is BVN042.
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

QString absWhole(Currency value) { return core::Trm(value < Currency() ? -value : value); }
// Gives the amount a minus sign whatever sign it had, so that a later addition deducts it: 500 and
// -500 both become -500.
QString negAbs(Currency value) { return plain(value < Currency() ? value : -value); }

// FnGHAdd over numeric or computed values of a page of the main form.
QString ghSum(FormFields& f, char kind, int page, int from, int to, int step = 1) {
  const core::ValueArray& values = kind == 'R' ? f.arrays().VR : f.arrays().VN;
  return core::FnGHAdd(values.row(page), from, to, step, false);
}

class MainReturn {
 public:
  MainReturn(core::ValueArrays& arrays, const GeCalcInputs& in, const GeTaxSteps& steps)
      : f_(arrays, QStringLiteral("GHSGH")), in_(in), steps_(steps) {}

  QString run() {
    prepare();
    pageAHidden();
    addresses();
    dates();
    bank();
    pageD();
    pageB();
    pageC();
    split();
    return record();
  }

 private:
  QString item(const char* group, int page, int n) const { return in_.item(QLatin1String(group), page, n); }
  // An empty text counts as zero and never reaches amountOf.
  static Currency num(const QString& text) { return text.isEmpty() ? Currency() : core::amountOf(text); }

  void prepare() {
    f_["AVA052"] = f_["AVA052"].left(150);
    f_["AVA053"] = f_["AVA053"].left(150);
    // The step is optional. It runs before the calculations below, so it sees the form with only
    // the two texts shortened.
    if (steps_.aztecInhalt) steps_.aztecInhalt(f_.arrays());
  }

  void pageAHidden() {
    f_["CVD029"] = f_.ticked("CVA002") ? QStringLiteral("1") : QStringLiteral("0");
    f_["AVD003"] = f_.blank("AVA017") ? f_["AVA016"] : f_["AVA017"];
    f_["AVD004"] = f_.blank("AVA019") ? f_["AVA018"] : f_["AVA019"];
    // The choice hangs on AVA019, as for AVD004, and not on AVA047, so both results come from the
    // same side.
    f_["AVD007"] = ContribuableCode(f_.blank("AVA019") ? f_["AVA046"] : f_["AVA047"]);
    f_["AVD005"] = f_.blank("AVA033") ? f_["AVA031"] : f_["AVA033"];
    f_["AVD006"] = f_.blank("AVA034") ? f_["AVA032"] : f_["AVA034"];
    f_["AVA051"] = clients::FormatCodeDeclaration(f_["AVA051"]);
  }

  void addresses() { letterAddressAndContact(f_, in_); }

  void dates() {
    for (const int index : {28, 30, 31, 32, 33, 34, 50}) {
      QString& field = f_.at(0, 'A', index);
      field = normalDate(field);
    }
  }

  void bank() { refundAccount(f_, in_, "DVD009"); }

  void pageD() {
    for (int r = 0; r <= 6; ++r) {
      // Even indices are the first column, odd ones the second. With its flag set the second
      // column repeats the first: for r = 2, DVD003 copies DVN004 to DVN005. The copy comes before
      // the signs are dropped, so both cells go through the same treatment.
      if (f_.at(kD, 'D', r + 1) == QLatin1String("1")) f_.at(kD, 'N', 2 * r + 1) = f_.at(kD, 'N', 2 * r);
      for (const int index : {2 * r, 2 * r + 1}) f_.at(kD, 'N', index) = absWhole(f_.numAt(kD, 'N', index));
    }
    // The totals add amounts without sign: an entry of -300 counts as 300.
    f_["DVR000"] = ghSum(f_, 'N', kD, 0, 12, 2);
    f_["DVR001"] = ghSum(f_, 'N', kD, 1, 13, 2);
  }

  void pageB() {
    f_["BVN014"] = item("HJA", 0, 3);
    f_["BVN022"] = item("HJA", 0, 2);
    f_["BVD035"] = f_.blank("BVN022") ? QString() : f_["BVN022"];
    f_["BVN001"] = f_["BVN000"];
    f_["BVN015"] = f_["BVN014"];
    for (int r = 1; r <= 20; ++r) {
      // Rows 7 and 11 are BVN014/015 and BVN022/023, whose second column is copied outside this
      // loop without asking a flag.
      if (r == 7 || r == 11) continue;
      if (f_.at(kB, 'D', r + 1) == QLatin1String("1")) f_.at(kB, 'N', 2 * r + 1) = f_.at(kB, 'N', 2 * r);
    }
    if (f_.flag("BVD023")) f_["BVN045"] = f_["BVN044"];
    f_["BVN023"] = f_["BVN022"];
    // Page D's totals enter as negative amounts, so the additions below deduct them.
    f_["BVN042"] = negAbs(f_.num("DVR000"));
    f_["BVN043"] = negAbs(f_.num("DVR001"));
    if (f_.flag("BVD033")) f_["BVN030"] = f_["CVN007"];
    if (f_.flag("BVD034")) f_["BVN032"] = f_["CVN008"];
    // Both columns run the same chain into BVR000 to BVR009, each line using the one before. Sums
    // of 1000 and 700 give 300, and a BVN042 of -50 then leaves 250. The N cells must be final
    // before this loop.
    for (int c = 0; c <= 1; ++c) {
      f_.at(kB, 'R', c) = ghSum(f_, 'N', kB, c, c + 26, 2);
      f_.at(kB, 'R', c + 2) = ghSum(f_, 'N', kB, c + 28, c + 40, 2);
      f_.at(kB, 'R', c + 4) = core::FNDiff(f_.at(kB, 'R', c), f_.at(kB, 'R', c + 2));
      f_.at(kB, 'R', c + 6) = core::FnAdd({f_.at(kB, 'R', c + 4), f_.at(kB, 'N', c + 42)});
      f_.at(kB, 'R', c + 8) = core::FnAdd({f_.at(kB, 'R', c + 6), f_.at(kB, 'N', c + 44)});
    }
    // The record's sign is turned: 400 is stored as -400 and lowers BVR010.
    f_["BVN046"] = plain(-num(item("EAL", 1, 1)));
    f_["BVR010"] = core::FnAdd({f_["BVR008"], f_["BVN046"]});
    const QString trResult = item("TRL", 1, 1);
    // Only a negative result counts; a positive one becomes 0. Without the tick and without a
    // result, the value already in BVN047 stays and is added below.
    if (f_.ticked("DVA016") || !trResult.trimmed().isEmpty()) f_["BVN047"] = core::Fn_Min(QStringLiteral("0"), trResult);
    f_["BVN048"] = negAbs(f_.num("BVN048"));
    f_["BVR011"] = core::FnAdd({f_["BVR010"], f_["BVN047"], f_["BVN048"]});
    f_["BVN049"] = item("B3L", 0, 1);
    f_["BVN050"] = item("B3L", 0, 2);
    if (f_.ticked("AVA024")) {
      f_["BVN051"] = item("EBL", 1, 1);
      f_["BVN053"] = item("EBL", 1, 2);
      // The amounts come from the record here, so no rate may remain beside them.
      f_["BVN052"].clear();
    } else {
      f_["BVN053"] = core::FN_Prozent_Von(f_["BVR011"], f_["BVN052"], 9, 0);
    }
    f_["BVN055"] = core::FN_Prozent_Von(f_["BVR009"], f_["BVN054"], 9, 0);
  }

  void pageC() {
    f_["CVR006"] = core::FNDiff(f_["CVN040"], f_["CVN041"]);
    // Any difference other than zero replaces the calculated capital in both columns; equal
    // amounts in CVN040 and CVN041 count as no override.
    const bool fixedCapital = f_.num("CVR006") != Currency();
    const bool noOverride = !fixedCapital && !f_.ticked("CVA002");
    f_["CVN001"] = f_.blank("BVN000") ? f_["BVN002"] : f_["BVN000"];
    f_["CVN029"] = noOverride ? core::Fn_Max(QStringLiteral("0"), item("HJA", 0, 1)) : QString();
    if (noOverride) {
      QStringList parts{item("WJV", 0, 7), item("SJV", 0, 7), item("SML", 0, 3), item("AAL", 0, 4)};
      // Adds the records H00 to H04 to the four above, nine parts in all.
      for (int sheet = 0; sheet <= 4; ++sheet) parts << in_.item(QStringLiteral("H0%1").arg(sheet), 0, 2);
      f_["CVN023"] = core::FnAdd(parts);
    } else {
      f_["CVN023"].clear();
    }
    // CVN006 lies within the range summed into CVR001, so an old value left here would change
    // CVN010.
    f_["CVN006"].clear();
    f_["CVR000"] = ghSum(f_, 'N', kC, 0, 1);
    f_["CVR001"] = ghSum(f_, 'N', kC, 2, 9);
    f_["CVN010"] = core::FN_Diff(f_["CVR000"], f_["CVR001"]);
    f_["CVN021"] = noOverride ? f_["CVN010"] : QString();
    // Here the odd index is the first column: r = 6 copies CVN023 to CVN024. CVN021, CVN023 and
    // CVN029 must therefore be set before this loop. Rows 7, 8 and 10 follow only when their flag
    // is set.
    for (int r = 0; r <= 10; ++r) {
      bool follows = r <= 6 || r == 9;
      if (r == 7) follows = f_.flag("CVD011");
      if (r == 8) follows = f_.flag("CVD012");
      if (r == 10) follows = f_.flag("CVD014");
      if (follows) f_.at(kC, 'N', 2 * r + 12) = f_.at(kC, 'N', 2 * r + 11);
    }
    for (int c = 0; c <= 1; ++c) {
      QString& capital = f_.at(kC, 'N', 47 + c);
      // The column total never falls below its first and last row together. With 100 in CVN011,
      // -150 between and 20 in CVN029, the sum is -30 but the capital becomes 120.
      if (!fixedCapital)
        capital = core::Fn_Max(ghSum(f_, 'N', kC, c + 11, c + 29, 2),
                               core::FnAdd({f_.at(kC, 'N', c + 11), f_.at(kC, 'N', c + 29)}));
      else
        capital = f_["CVR006"];
      f_.at(kC, 'R', 2 + c) = core::FnAdd({capital, f_.at(kC, 'N', 31 + c)});
    }
    f_["CVN033"] = plain(-num(item("EAL", 0, 1)));
    f_["CVN034"] = negAbs(f_.num("CVN034"));
    f_["CVR004"] = core::FnAdd({f_["CVR002"], f_["CVN033"]});
    f_["CVR005"] = core::FnAdd({f_["CVR004"], f_["CVN034"]});
  }

  void split() {
    const bool allocated = f_.ticked("AVA024");
    if (allocated) {
      for (int index = 42; index <= 45; ++index) f_.at(kC, 'N', index).clear();
    } else if (f_.ticked("DVA016")) {
      const QString share = item("TRL", 1, 2);
      // A share below 20 is dropped: 19.9 leaves CVN042 empty, and CVN043 with it.
      f_["CVN042"] = core::numericValue(share) >= 20 ? share : QString();
    }
    if (!allocated) {
      const double first = core::numericValue(f_["CVN042"]);
      // The second share is the rest to 100, so 35 gives 65. Without a first share it stays empty
      // instead of becoming 100.
      f_["CVN043"] = first == 0 ? QString() : core::decimalText(100 - first);
    }
    if (allocated) {
      for (int n = 1; n <= 5; ++n) f_.at(kC, 'N', 34 + n) = item("EBL", 0, n);
    } else {
      auto percent = [](const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); };
      f_["CVN035"] = percent(f_["CVR005"], f_["CVN042"]);
      f_["CVN036"] = percent(f_["CVR005"], f_["CVN043"]);
      f_["CVN038"] = percent(f_["CVN035"], f_["CVN044"]);
      // When CVN035 is zero, the rate applies to the whole of CVR005 instead of to the second
      // part.
      f_["CVN039"] = percent(f_.num("CVN035") == Currency() ? f_["CVR005"] : f_["CVN036"], f_["CVN045"]);
    }
    f_["CVD030"] = LeerWennGleich(f_["CVN037"], item("EBL", 0, 3));
    // The shares are formatted last, so the percentages above are taken from the unformatted
    // texts.
    for (const char* code : {"CVN042", "CVN043"}) {
      std::int16_t places = 1;
      f_[code] = core::Fn_Fmt(f_[code], places, 3);
    }
  }

  QString record() {
    const bool ja = f_["AVA046"].trimmed() != QLatin1String("Pa") && f_.blank("AVA020") &&
                    f_.num("CVN031") == Currency() && f_.num("CVN032") == Currency();
    const QString sep(QChar(0xFF));
    QString text;
    // Each part, the last included, is followed by the separator, and an empty part keeps its
    // place, so a reader can count positions.
    for (const QString& part : {f_["BVN040"].trimmed(), f_["BVN041"].trimmed(), f_["BVR010"].trimmed(),
                                f_["BVR011"].trimmed(), f_["CVR004"].trimmed(),
                                ja ? QStringLiteral("JA") : QString(), f_["AVA021"]})
      text += part + sep;
    return text;
  }

  FormFields f_;
  const GeCalcInputs& in_;
  const GeTaxSteps& steps_;
};

}  // namespace

QString KalkHauptformularOn(core::ValueArrays& mainForm, const GeCalcInputs& in, const GeTaxSteps& steps) {
  FormFields(mainForm, QStringLiteral("GHSGH")).checkAmounts();
  core::ValueArrays work = mainForm;
  const QString record = MainReturn(work, in, steps).run();
  mainForm = std::move(work);
  return record;
}

}  // namespace canton::ge

namespace canton::ge {

void GeCantonLayer::KalkHauptformular() {
  GeTaxSteps steps;
  // The step is handed the working copy, not store.mainForm, so its changes must go through this
  // argument; the stored form is overwritten when the calculation ends.
  steps.aztecInhalt = [this](core::ValueArrays& mainForm) { AztecInhaltGH(mainForm); };
  core::ValueStore& store = core::valueStore();
  store.gUebergabeGH = KalkHauptformularOn(store.mainForm, currentCalcInputs(), steps);
}

}  // namespace canton::ge
