/*
 * Computes the data-capture form: it gives expenses their negative sign, takes amounts from the
 * hand-over records of other annexes where the user's switches ask for it, and adds the totals.
 * KalkFormDF passes the open form's pages and a look-up into those records to KalkFormDFOn, which
 * checks the amounts and lets DataCapture work on a copy. The annexes must have written their
 * records before, since nothing here computes them.
 */
#include "canton/fl/FlFormDF.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "canton/fl/FlCantonLayer.h"
#include "core/HandOver.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <QVariant>

#include <algorithm>
#include <array>

namespace canton::fl {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;

// Holds the inputs by reference, so they must outlive the object; one object serves a single run
// over the arrays it is given.
class DataCapture {
 public:
  DataCapture(core::ValueArrays& arrays, const FlCalcInputs& in) : f_(arrays, QStringLiteral("DFLDF")), in_(in) {}

  // The order matters: the totals add rows that the takeovers fill, so both takeover steps come
  // before the sums that use them.
  void run() {
    incomeSigns();
    incomeTakeovers();
    f_["AVR000"] = core::FnAdd({rowSum(kA, 0, 36), f_["AVN074"], f_["AVN076"]});
    // Rows 37 to 73 hold the corrections of rows 0 to 36, each 37 higher: the correction of AVN024
    // is AVN061. The pairs 74/75 and 76/77 lie outside this scheme and are added singly.
    f_["AVR001"] = core::FnAdd({rowSum(kA, 37, 73), f_["AVN075"], f_["AVN077"]});
    balanceTakeovers();
    // Runs after the balance takeovers because BVN027, BVN028 and BVN038 can be taken over, and
    // before the total because BVN004, BVN007 and BVN011 are part of it.
    for (const char* code : {"BVN004", "BVN007", "BVN011", "BVN026", "BVN027", "BVN028", "BVN036", "BVN038"})
      f_[code] = negativeAmount(f_[code]);
    f_["BVR000"] = core::FnAdd({rowSum(kB, 0, 13), f_["BVN043"], f_["BVN044"]});
    f_["BVR001"] = rowSum(kB, 14, 24);
  }

 private:
  QString item(const char* group, int page, int n) const { return in_.item(QLatin1String(group), page, n); }
  QString rowSum(int page, int from, int to) { return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, 1, false); }
  bool blank(int index) { return f_.at(kA, 'A', index).trimmed().isEmpty(); }
  void tick(int index) { f_.at(kA, 'A', index) = QStringLiteral("ü"); }

  // Rows 3-5, 7-21, 27-30, 33 and 36 are expenses and always shown negative.
  void incomeSigns() {
    static constexpr std::array<int, 13> kSignKept = {0, 1, 2, 6, 22, 23, 24, 25, 26, 31, 32, 34, 35};
    for (int row = 0; row <= 36; ++row) {
      if (std::find(kSignKept.begin(), kSignKept.end(), row) != kSignKept.end()) continue;
      QString& amount = f_.at(kA, 'N', row);
      amount = negativeAmount(amount);
    }
  }

  // Amount and correction of a row from the commercial and the tax valuation of a record.
  void valuedRow(const char* commercial, const char* tax, int n, const char* amount, const char* correction) {
    // The amount is stored first because the next line reads it back to form the correction.
    f_[amount] = item(commercial, kA, n);
    f_[correction] = core::FNDiff(item(tax, kA, n), f_[amount]);
  }

  // A row whose switch is off keeps what was entered. Where a tick field is cleared first, the
  // tick vanishes again once its condition no longer holds; it is set only while the alternative
  // fields tested with it are blank.
  void incomeTakeovers() {
    if (f_.flag("AVD001")) {
      f_["AVA074"].clear();
      valuedRow("HCH", "HCS", 147, "AVN024", "AVN061");
      if (!f_.blank("AVN061")) tick(74);
    }
    if (f_.flag("AVD002")) f_["AVN025"] = item("HCH", kA, 148);
    if (f_.flag("AVD003")) {
      f_["AVA080"].clear();
      valuedRow("HCH", "HCS", 149, "AVN026", "AVN063");
      if (!f_.blank("AVN063") && blank(81) && blank(82)) tick(80);
      f_["AVA113"].clear();
      valuedRow("HCH", "HCS", 150, "AVN074", "AVN075");
      // This row tests its amount, not its correction.
      if (!f_.blank("AVN074") && blank(114) && blank(115)) tick(113);
    }
    if (f_.flag("AVD004")) valuedRow("HAH", "HAS", 155, "AVN029", "AVN066");
    if (f_.flag("AVD005")) valuedRow("HAH", "HAS", 156, "AVN031", "AVN068");
    if (f_.flag("AVD006")) {
      // Both collective-investment forms are added, value 8 for the amount and value 9 for the
      // correction.
      f_["AVN076"] = core::FnAdd({item("H00", kB, 8), item("I00", kB, 8)});
      f_["AVN077"] = core::FNDiff(core::FnAdd({item("H00", kB, 9), item("I00", kB, 9)}), f_["AVN076"]);
      // The user's classification of this row is kept.
      if (!f_.blank("AVN077") && blank(116) && blank(117) && blank(118)) tick(116);
    }
  }

  struct Takeover {
    int switchIndex;
    int target;
    const char* group;
    int page;
    int n;
  };

  void balanceTakeovers() {
    // Each entry reads switch, target, source: {4, 27, "HBL", kA, 2} fills BVN027 with value 2 of
    // page A of HBL when switch 4 of page B is on. No target occurs twice, so the order of entries
    // has no effect. Switches 7 and 17 are handled below because their values are calculated, not
    // copied.
    static constexpr Takeover kCopies[] = {
        {1, 0, "HAH", kA, 157},  {2, 1, "HBL", kA, 1},   {3, 2, "HCH", kA, 1},   {4, 27, "HBL", kA, 2},
        {5, 28, "HBL", kA, 3},   {6, 29, "HBL", kA, 4},  {8, 33, "HEL", kA, 1},  {9, 34, "HFL", kA, 1},
        {18, 45, "HFL", kA, 2},  {19, 46, "HFL", kA, 3}, {10, 35, "HDL", kA, 1}, {23, 47, "HDL", kA, 4},
        {11, 37, "HBL", kA, 5},  {12, 38, "HBL", kA, 6}, {13, 39, "HBL", kA, 7}, {14, 40, "HBL", kA, 8},
        {15, 41, "HBL", kA, 9},  {16, 42, "HBL", kA, 10}, {20, 48, "HBL", kA, 11}, {21, 49, "H00", kB, 1},
        {22, 50, "I00", kB, 1},
    };
    for (const Takeover& t : kCopies)
      if (switchOn(t.switchIndex)) f_.at(kB, 'N', t.target) = item(t.group, t.page, t.n);
    if (switchOn(17)) f_["BVN043"] = core::FnAdd({item("H00", kA, 1), item("I00", kA, 1)});
    if (switchOn(7)) f_["BVN031"] = core::FNDiff(QStringLiteral("0"), item("HGL", kA, 1));
  }

  // Only the exact text "1" counts as on; a blank field is off.
  bool switchOn(int index) { return f_.at(kB, 'D', index) == QLatin1String("1"); }

  FormFields f_;
  const FlCalcInputs& in_;
};

}  // namespace

// The sign is turned only for amounts not yet negative, so "120" becomes "-120" and "-120" stays;
// a repeated calculation therefore does not flip it back.
QString negativeAmount(const QString& amount) {
  const core::Currency value = handover::amount(amount);
  return core::RmNull(QVariant((value < core::Currency() ? value : -value).toString()));
}

void KalkFormDFOn(core::ValueArrays& form, const FlCalcInputs& in) {
  FormFields(form, QStringLiteral("DFLDF")).checkAmounts();
  // The calculation fills a copy that replaces the form only at the end, so an error on the way
  // leaves the form as it was.
  core::ValueArrays work = form;
  DataCapture(work, in).run();
  form = std::move(work);
}

FlCalcInputs handOverInputs() {
  FlCalcInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  return in;
}

void KalkFormDF() {
  // Writes into the open form directly, before the copy is taken, so these head fields are part of
  // the result and stay even if the calculation fails.
  KalkKopfFelder();
  KalkFormDFOn(core::valueStore().pages, handOverInputs());
}

}  // namespace canton::fl
