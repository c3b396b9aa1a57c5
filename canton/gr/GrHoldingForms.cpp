/*
 * Recalculates the forms HB and GO from their own entries and the records other forms handed over.
 * Each calculation works on a copy that replaces the stored form only at the end, so an exception
 * midway leaves no half-finished totals. A field linked to another form is refilled only while its
 * hidden switch is on; otherwise its present value stays. Linked fields must be filled before the
 * totals that add them up.
 */
#include "canton/gr/GrHoldingForms.h"

#include "canton/common/FormFields.h"
#include "canton/common/Percentage.h"
#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

namespace canton::gr {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kD = 3;

const QString kTick = QStringLiteral("ü");

// The group key of the sale-gain sheet of property i ("H00" to "H19").
QString saleSheet(int i) { return QStringLiteral("H%1").arg(i, 2, 10, QLatin1Char('0')); }

// The deduction counts the same whichever sign it was entered with: 100 with 30 or -30 gives 70.
QString withoutSign(const QString& amount) { return amount.startsWith(QLatin1Char('-')) ? amount.mid(1) : amount; }

class HoldingForm {
 public:
  HoldingForm(core::ValueArrays& arrays, const core::ValueArrays& mainForm, const GrCalcInputs& in)
      : f_(arrays, QStringLiteral("HBLHB")), in_(in),
        holding_(mainForm.VA(kD, 12) == kTick), domicile_(mainForm.VA(kD, 13) == kTick) {}

  void run() {
    pageA();
    pageB();
  }

 private:
  bool on(int page, int switchIndex) { return f_.at(page, 'D', switchIndex) == QLatin1String("1"); }
  QString& n(int page, int index) { return f_.at(page, 'N', index); }
  QString& r(int page, int index) { return f_.at(page, 'R', index); }
  QString sum(int page, int from, int to, int step = 1) {
    return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, false);
  }
  QString sumR(int page, int from, int to) { return core::FN_Obj_Add(f_.arrays().VR.row(page), from, to, 1, false); }
  QString hj(int page, int number) { return in_.item(QStringLiteral("HJ0"), page, number); }

  // The sale gains of the ten properties of form HJ by their canton code: Graubünden,
  // abroad ("AU"; none when `abroad` is null, the property is left out) and the other cantons.
  void saleGains(QString& graubuenden, QString* abroad, QString& others) {
    for (int i = 0; i <= 9; ++i) {
      // UebergabeFormHJ writes six values per property, the canton code first, so the code of i =
      // 2 is item 13. A blank or unknown code counts towards the other cantons.
      const QString code = hj(0, 6 * i + 1).trimmed();
      QString* target = code == QLatin1String("GR") ? &graubuenden : code == QLatin1String("AU") ? abroad : &others;
      if (target) *target = core::FnAdd({*target, in_.item(saleSheet(i), 0, 1)});
    }
  }

  void pageA() {
    KopfdatenSetzen(f_.arrays().VA, in_, 0, kA, -1, 3);
    // Sets a default only while both fields are blank, so a choice already made survives.
    if (domicile_ && (f_["AVA020"] + f_["AVA021"]).trimmed().isEmpty()) f_["AVA020"] = kTick;
    if (on(kA, 1)) {
      n(kA, 0) = holding_ ? hj(1, 2) : QString();
      n(kA, 11) = holding_ ? hj(1, 3) : QString();
    }
    if (on(kA, 2)) {
      // saleGains adds to what the fields hold, so without this clearing each recalculation would
      // count the gains again.
      n(kA, 1).clear();
      n(kA, 12).clear();
      if (holding_) saleGains(n(kA, 1), nullptr, n(kA, 12));
    }
    n(kA, 24) = core::FNDiff(core::FnAdd({n(kA, 0), n(kA, 1), n(kA, 3), n(kA, 4)}),
                             core::FnAdd({n(kA, 2), n(kA, 5), n(kA, 6)}));
    n(kA, 25) = core::FNDiff(core::FnAdd({n(kA, 11), n(kA, 12), n(kA, 14), n(kA, 15)}),
                             core::FnAdd({n(kA, 13), n(kA, 16), n(kA, 17)}));
    n(kA, 8) = core::FNDiff(n(kA, 24), n(kA, 7));
    n(kA, 9).clear();
    n(kA, 10).clear();
    std::int16_t places = 9;
    n(kA, 21) = core::FN_Prozent(n(kA, 20), n(kA, 19), places, 3);
    n(kA, 23) = core::FN_Prozent(n(kA, 22), n(kA, 19), places, 3);
  }

  // Row k of page B across its four columns (fields 22 apart).
  QString row(int k) { return sum(kB, k, k + 66, 22); }

  void pageB() {
    KopfdatenSetzen(f_.arrays().VA, in_, 0, kB, -1, 3);
    if (on(kB, 1)) {
      // Items 2 to 4 are N050, N051 and what remains of the total on page B of form HJ; they go to
      // row 2 of the third, fourth and first column.
      n(kB, 46) = domicile_ ? hj(1, 2) : QString();
      n(kB, 68) = domicile_ ? hj(1, 3) : QString();
      n(kB, 2) = domicile_ ? hj(1, 4) : QString();
    }
    if (on(kB, 2)) {
      for (const int index : {47, 69, 3}) n(kB, index).clear();
      if (domicile_) saleGains(n(kB, 47), &n(kB, 3), n(kB, 69));
    }
    // A column spans 22 N fields and five R fields. For c = 2, R037 is N044 less N045, R038 adds
    // N046 to N053, R039 takes off N054 to N063 and R041 takes off N064 and N065; R040 is left for
    // the share below.
    for (int c = 0; c <= 3; ++c) {
      const int v = 22 * c;
      const int k = 5 * c;
      // Column 1 has no first rule: its computed value stays as it is.
      if (c != 1) r(kB, k + 27) = core::FNDiff(n(kB, v), withoutSign(core::FnAdd({n(kB, v + 1)})));
      r(kB, k + 28) = core::FnAdd({sum(kB, v + 2, v + 9), r(kB, k + 27)});
      r(kB, k + 29) = core::FNDiff(r(kB, k + 28), sum(kB, v + 10, v + 19));
      r(kB, k + 31) = core::FNDiff(r(kB, k + 29), sum(kB, v + 20, v + 21));
    }
    r(kB, 0) = row(0);
    r(kB, 1) = row(1);
    r(kB, 2) = core::FNDiff(r(kB, 0), r(kB, 1));
    // Rows and fields are offset by one here: rows 2 to 9 land in R003 to R010, because R002 holds
    // row 0 less row 1.
    for (int i = 0; i <= 7; ++i) r(kB, i + 3) = row(i + 2);
    r(kB, 11) = core::FnAdd({r(kB, 2), sumR(kB, 3, 10)});
    for (int i = 0; i <= 9; ++i) r(kB, i + 12) = row(i + 10);
    r(kB, 22) = core::FNDiff(r(kB, 11), sumR(kB, 12, 21));
    for (int i = 0; i <= 1; ++i) r(kB, i + 24) = row(i + 20);
    r(kB, 26) = core::FNDiff(r(kB, 22), sumR(kB, 24, 25));
    // The shares divide by this total, so at zero or below all four are emptied. R022 and the
    // columns' R029, R034, R039 and R044 must be computed by now.
    const core::Currency result = core::amountOf(r(kB, 22));
    for (int c = 0; c <= 3; ++c) {
      QString& share = r(kB, 5 * c + 30);
      share = result > core::Currency() ? Percentage(core::amountOf(r(kB, 5 * c + 29)), result, u"0.000") : QString();
    }
    std::int16_t places = 9;
    r(kB, 47) = core::FN_Prozent_Von(r(kB, 31), n(kB, 95), places, 0);
    // R041 is the last result of the third column. UebergabeFormHB hands over N096 and R048, which
    // builds on it.
    n(kB, 96) = core::FnAdd({r(kB, 41), r(kB, 47)});
    r(kB, 48) = core::FNDiff(n(kB, 96), n(kB, 88));
    n(kB, 97) = r(kB, 46);
    n(kB, 90).clear();
    r(kB, 49).clear();
  }

  FormFields f_;
  const GrCalcInputs& in_;
  bool holding_;
  bool domicile_;
};

}  // namespace

void KalkHBOn(core::ValueArrays& form, const core::ValueArrays& mainForm, const GrCalcInputs& in) {
  FormFields(form, QStringLiteral("HBLHB")).checkAmounts();
  // If the calculation throws, the caller's arrays keep what they held after checkAmounts.
  core::ValueArrays work = form;
  HoldingForm(work, mainForm, in).run();
  form = std::move(work);
}

void KalkGOOn(core::ValueArrays& form, const GrCalcInputs& in) {
  FormFields(form, QStringLiteral("GOSGO")).checkAmounts();
  core::ValueArrays work = form;
  FormFields f(work, QStringLiteral("GOSGO"));
  auto item = [&in](const char* group, int page, int number) { return in.item(QLatin1String(group), page, number); };
  auto sum = [&work](int page, int from, int to) { return core::FN_Obj_Add(work.VN.row(page), from, to, 1, false); };
  KopfdatenSetzen(work.VA, in, 8, kA, -1, 11);
  if (f.flag("AVD001")) f["AVN009"] = item("HJ0", 1, 1);
  if (f.flag("AVD002")) {
    QString sales;
    // Unlike saleGains, this adds the ten sheets whatever the canton code of their property.
    for (int i = 0; i <= 9; ++i) sales = core::FnAdd({sales, in.item(saleSheet(i), 0, 1)});
    f["AVN010"] = sales;
  }
  if (f.flag("AVD003")) f["AVN011"] = item("WJV", 0, 3);
  if (f.flag("AVD004")) f["AVN024"] = core::FnAdd({item("SJV", 0, 2), item("SJV", 1, 2)});
  f["AVR000"] = sum(kA, 0, 14);
  f["AVN027"] = sum(kA, 15, 26);
  f["AVR001"] = core::FNDiff(f["AVR000"], f["AVN027"]);
  KopfdatenSetzen(work.VA, in, 8, kB, -1, 11);
  // UebergabeFormHJ writes 10 x 6 property values first, then R000 as item 61 and R001 as item 62.
  if (f.flag("BVD001")) f["BVN000"] = item("HJ0", 0, 62);
  if (f.flag("BVD002")) f["BVN004"] = item("WJV", 0, 2);
  if (f.flag("BVD003")) {
    f["BVN009"] = item("SJV", 0, 1);
    f["BVN010"] = item("SJV", 1, 1);
    f["BVN011"] = item("SJV", 1, 3);
  }
  f["BVR000"] = sum(kB, 0, 8);
  f["BVN016"] = sum(kB, 9, 13);
  f["BVR001"] = core::FNDiff(f["BVR000"], f["BVN016"]);
  form = std::move(work);
}

void GrCantonLayer::KalkHB() {
  core::ValueStore& store = core::valueStore();
  KalkHBOn(store.pages, store.mainForm, currentCalcInputs());
}

void GrCantonLayer::KalkGO() { KalkGOOn(core::valueStore().pages, currentCalcInputs()); }

}  // namespace canton::gr
