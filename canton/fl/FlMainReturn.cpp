/*
 * Calculates the main return from the master data and the items handed over by the annex forms.
 * KalkHauptformular binds the inputs to the open return; KalkHauptformularOn lets MainReturn work
 * on a copy of the arrays and stores it only when the run completes. The steps depend on their
 * order: the tax allocation needs B.R000, the deduction needs C.R004, and the income needs both
 * results. The net profit leaves in the hand-over record and in the run state.
 */
#include "canton/fl/FlMainReturn.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "canton/common/LetterAddressLine.h"
#include "clients/StammChecks.h"
#include "clients/StammLookups.h"
#include "core/Currency.h"
#include "core/DayCounts.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"

#include <QVariant>

#include <algorithm>

namespace canton::fl {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using core::Currency;

Currency absolute(Currency amount) { return amount < Currency() ? -amount : amount; }

QString negated(const QString& amount) { return core::FNDiff(QStringLiteral("0"), amount); }

// a / b for b > 0: its whole part toward minus infinity, and rounded half away from zero.
std::int64_t floorQuotient(__int128 a, __int128 b) {
  // Integer division cuts toward zero, so a negative quotient with a remainder is lowered by one:
  // -7 / 2 gives -3 and then -4.
  __int128 q = a / b;
  if (a % b != 0 && a < 0) --q;
  return static_cast<std::int64_t>(q);
}

std::int64_t roundedQuotient(__int128 a, __int128 b) {
  const __int128 magnitude = a < 0 ? -a : a;
  __int128 q = magnitude / b;
  if (2 * (magnitude % b) >= b) ++q;
  return static_cast<std::int64_t>(a < 0 ? -q : q);
}

class MainReturn {
 public:
  MainReturn(core::ValueArrays& arrays, const FlCalcInputs& in) : f_(arrays, QStringLiteral("GHSGH")), in_(in) {}

  FlMainReturnResult run() {
    const int days = core::FnAnzahlTage(master("BeginnGJahr"), master("EndeGJahr"), Currency::fromInt(in_.yearDays));
    checkIban();
    masterData();
    contactPerson();
    // No step of this run writes A.A008; the value already in the form is repeated on pages B, C
    // and D.
    f_["BVA000"] = f_["AVA008"];
    f_["CVA000"] = f_["AVA008"];
    f_["DVA031"] = f_["AVA008"];
    dataCapturePageA();
    dataCapturePageB();
    // Has to follow dataCapturePageA, which fills B.N000 to B.N003, and precede taxAllocation,
    // which uses the total as its percentage base.
    f_["BVR000"] = sum(kB, 0, 3);
    taxAllocation();
    equity();
    deduction(days);
    income();
    products();
    FlMainReturnResult result;
    handover::Record record;
    record << f_["BVR004"] << f_["AVA008"];
    result.record = record.text();
    result.netProfit = f_["BVR004"];
    return result;
  }

 private:
  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  QString item(const char* group, int page, int n) const { return in_.item(QLatin1String(group), page, n); }
  QString sum(int page, int from, int to) { return core::FnGHAdd(f_.arrays().VN.row(page), from, to, 1, false); }

  void checkIban() {
    QString& iban = f_["AVA048"];
    if (iban.trimmed().isEmpty() || in_.ibanValid(iban)) return;
    // The reference points into the form, so the text is copied before the field is cleared;
    // otherwise the callback would receive an empty string.
    const QString refused = iban;
    iban.clear();
    in_.ibanRefused(refused);
  }

  void masterData() {
    f_["AVA032"] = QStringLiteral("Kunden-Nr.");
    f_["AVA033"] = master("PID");
    f_["AVA051"] = QStringLiteral("Akt-Nr.");
    f_["AVA001"] = master("RegisterNr");
    for (int line = 0; line <= 4; ++line) f_.at(kA, 'A', 2 + line) = in_.address(line);
    f_["AVA009"] = master("BeginnGJahr");
    f_["AVA010"] = master("EndeGJahr");
    f_["AVA011"] = in_.municipality;
  }

  // One test on VerName picks the source of all four fields, so representative and company data
  // never mix. Without the flag the fields keep what they hold.
  void contactPerson() {
    if (!f_.flag("AVD001")) return;
    const bool representative = !master("VerName").trimmed().isEmpty();
    f_["AVA017"] = master(representative ? "VerName" : "Zustandig");
    f_["AVA019"] = master(representative ? "VerTel" : "TelGSt");
    f_["AVA020"] = master(representative ? "VerFaxNr" : "VornameEG");
    f_["AVA000"] = master(representative ? "VerEmail" : "EmailSt");
  }

  void dataCapturePageA() {
    f_["CVN003"] = item("DFL", kA, 1);
    f_["CVN008"] = item("DFL", kA, 2);
    f_["CVN010"] = item("DFL", kA, 3);
    f_["BVN000"] = f_["CVN003"];
    f_["BVN001"] = f_["CVN008"];
    f_["BVN002"] = f_["CVN010"];
    f_["BVN003"] = item("DFL", kA, 4);
    f_["BVN011"] = negated(item("DFL", kA, 5));
    f_["BVN012"] = negated(core::FnAdd({item("DFL", kA, 6), item("DFL", kA, 7), item("DFL", kA, 12)}));
    f_["BVN013"] = negated(item("DFL", kA, 8));
    f_["BVN014"] = negated(core::FnAdd({item("DFL", kA, 9), item("DFL", kA, 10)}));
    f_["BVN023"] = negated(core::FnAdd({item("H00", kB, 10), item("I00", kB, 10)}));
    f_["CVN018"] = negated(item("DFL", kB, 11));
    f_["CVN017"] = negated(item("DFL", kB, 19));
    f_["CVN019"] = negated(item("DFL", kB, 20));
    f_["CVN020"] = negated(item("HBL", kA, 11));
    // The same item goes into B.N014 with its sign turned; its absolute value is kept here for
    // income().
    t_ = absolute(handover::amount(item("DFL", kA, 10)));
  }

  void dataCapturePageB() {
    f_["CVN004"] = item("DFL", kB, 3);
    f_["CVN005"] = item("DFL", kB, 4);
    f_["CVN006"] = item("DFL", kB, 5);
    f_["CVN013"] = item("DFL", kB, 6);
    f_["CVN014"] = item("DFL", kB, 7);
    f_["CVN015"] = negated(item("DFL", kB, 8));
    f_["CVN016"] = negated(item("DFL", kB, 9));
    // Half of B.N003 comes off, so 40 there lowers C.N014 by 20. This relies on dataCapturePageA
    // having run first.
    f_["CVN014"] = core::FNDiff(f_["CVN014"], (f_.num("BVN003") / Currency::fromInt(2)).toString());
    f_["BVN008"] = item("DFL", kB, 12);
    f_["BVN009"] = item("DFL", kB, 13);
    f_["BVN010"] = item("DFL", kB, 14);
    f_["BVN018"] = core::FnAdd({item("DFL", kB, 15), item("DFL", kB, 21)});
    f_["BVN019"] = item("DFL", kB, 16);
    l_ = absolute(handover::amount(item("DFL", kB, 17)));
  }

  void taxAllocation() {
    const QString allocated = item("HDL", kA, 2);
    // A positive allocated amount takes precedence and empties the percentage field. With zero or
    // a negative amount, the percentage is applied to B.R000 plus B.N011 instead.
    if (handover::amount(allocated) > Currency()) {
      f_["BVN004"].clear();
      f_["BVN005"] = negated(allocated);
      return;
    }
    f_["BVN004"] = item("HDL", kA, 3);
    const QString base = core::FnAdd({f_["BVR000"], f_["BVN011"]});
    f_["BVN005"] = negated(core::FN_Prozent_Von(base, f_["BVN004"], 9, 0));
  }

  void equity() {
    f_["CVR000"] = sum(kC, 0, 6);
    f_["CVR001"] = core::FnAdd({f_["CVN007"], f_["CVN008"]});
    f_["CVR002"] = core::FnAdd({f_["CVN009"], f_["CVN010"]});
    f_["CVR003"] = core::FnAdd({f_["CVR000"], f_["CVR001"], f_["CVR002"]});
    f_["CVN011"] = core::FnAdd({f_["CVN000"], f_["CVN001"], f_["CVN002"], f_["CVN007"], f_["CVN009"]});
    // C.N012 lies inside the range 11 to 20 summed next, so a value left in it would enter C.R004.
    f_["CVN012"].clear();
    f_["CVR004"] = sum(kC, 11, 20);
  }

  // 4 % of C.R004 for the days of the business year on a year of yearDays days, negative.
  void deduction(int days) {
    if (in_.yearDays <= 0) throw core::Error(core::errc::kDivisionByZero, QStringLiteral("Division by zero"));
    // One division at the end means one rounding, to whole units, and 128 bits leave room for the
    // product. With C.R004 at 1,000,000 and 180 of 360 days the share is 20,000 and B.N007 becomes
    // -20,000.
    const std::int64_t share = roundedQuotient(__int128(f_.num("CVR004").raw()) * 4 * days,
                                               __int128(100) * in_.yearDays * Currency::kScale);
    // A negative C.R004 would turn the deduction into an addition; the minimum with 0 prevents
    // that.
    f_["BVN007"] = core::Fn_Min(QStringLiteral("0"), QString::number(-share));
  }

  void income() {
    f_["BVN006"] = item("HBL", kA, 9);
    f_["BVN022"] = core::FnAdd({f_["BVN007"], f_["BVN006"]});
    // The range includes B.N006 and B.N007, so both must be set before this sum.
    f_["BVR001"] = sum(kB, 6, 16);
    f_["BVR002"] = handover::notBelowZero(core::FnAdd({f_["BVR000"], f_["BVN005"], f_["BVR001"]}));
    const Currency r2 = f_.num("BVR002");
    if (r2 > Currency()) {
      // T above k = (B.R002 + T) / 11, cut to its whole part: (10 T - B.R002) / 11.
      const __int128 above = __int128(t_.raw()) * 10 - r2.raw();
      // With T 1000 and B.R002 2300, k is 300 and the field gets (10000 - 2300) / 11 = 700. Once
      // B.R002 reaches ten times T, the field stays empty.
      f_["BVN017"] = above > 0 ? core::Trm(Currency::fromInt(floorQuotient(above, __int128(11) * Currency::kScale))) : QString();
    } else {
      // Without a positive B.R002 the whole of T is added back.
      f_["BVN017"] = core::RmNull(t_.toString());
    }
    f_["BVR003"] = core::FnAdd({f_["BVR002"], f_["BVN017"], f_["BVN018"], f_["BVN019"]});
    const Currency r3 = f_.num("BVR003");
    // The loss used is capped by the profit: B.R003 of 500 against losses of 800 gives -500 here
    // and 0 in B.R004.
    if (r3 > Currency()) f_["BVN020"] = negated(std::min(r3, l_).toString());
    else f_["BVN020"].clear();
    f_["BVR004"] = core::FnAdd({f_["BVR003"], f_["BVN020"]});
    const Currency r4 = f_.num("BVR004");
    // Losses left over, as a negative amount: 800 with 500 used leaves -300. A current loss is
    // added to them, so 800 and a B.R004 of -200 give -1000.
    f_["BVN021"] = core::RmNull((-l_ - f_.num("BVN020") + std::min(Currency(), r4)).toString());
  }

  void products() {
    // The two flags work independently: the first multiplies the line pairs, from N030 times N031
    // into N032 up to N042 times N043 into N044. With only the second set, the total takes the
    // line values as they stand.
    if (f_.flag("DVD001")) {
      for (int i = 0; i <= 4; ++i)
        f_.at(kD, 'N', 32 + 3 * i) = core::Trm(f_.numAt(kD, 'N', 30 + 3 * i) * f_.numAt(kD, 'N', 31 + 3 * i));
      f_["DVN048"] = core::Trm(f_.num("DVN046") * f_.num("DVN047"));
    }
    if (f_.flag("DVD002")) {
      const QString lines = core::FnAdd({f_["DVN032"], f_["DVN035"], f_["DVN038"], f_["DVN041"], f_["DVN044"]});
      f_["DVN045"] = core::FnAdd({lines, core::FnAdd({f_["DVN048"], f_["DVN049"]})});
    }
  }

  FormFields f_;
  const FlCalcInputs& in_;
  Currency t_;  // |DFL A #10|
  Currency l_;  // |DFL B #17|, the losses carried forward
};

}  // namespace

FlMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const FlCalcInputs& in) {
  // The amounts are checked before the copy is made; an exception here or in the run leaves
  // mainForm as it was.
  FormFields(mainForm, QStringLiteral("GHSGH")).checkAmounts();
  core::ValueArrays work = mainForm;
  FlMainReturnResult result = MainReturn(work, in).run();
  mainForm = std::move(work);
  return result;
}

// The returned function keeps a reference to lastRefused, so that string must outlive it. Only a
// different refused text brings the message up again.
std::function<void(const QString& iban)> ibanMessageOncePerText(QString& lastRefused) {
  return [&lastRefused](const QString& iban) {
    if (iban == lastRefused) return;
    lastRefused = iban;
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Ungültige IBAN")), 0, QString());
  };
}

// Items and master data are read from the open return at each call, while the municipality and the
// days of the year are fixed when the inputs are built.
FlCalcInputs openReturnInputs(QString& lastRefused) {
  FlCalcInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.address = letterAddressLine;
  in.ibanValid = clients::CheckIBAN;
  in.ibanRefused = ibanMessageOncePerText(lastRefused);
  in.municipality = clients::GetGmdName();
  // The start-up sets the days of the year (360 in this build); a calculation before it, as the
  // demo writer's, takes the same.
  in.yearDays = core::runState().gTageBasis > 0 ? core::runState().gTageBasis : 360;
  return in;
}

void KalkHauptformular(QString& lastRefusedIban) {
  const FlCalcInputs in = openReturnInputs(lastRefusedIban);
  core::ValueStore& store = core::valueStore();
  const FlMainReturnResult result = KalkHauptformularOn(store.mainForm, in);
  // Reached only after a completed calculation, so a failed one leaves the previous record and net
  // profit in place.
  store.gUebergabeGH = result.record;
  core::runState().gNetProfit = result.netProfit;
}

}  // namespace canton::fl
