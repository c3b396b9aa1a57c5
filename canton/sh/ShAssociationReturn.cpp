// The return of associations and foundations: page A from the master data, the loss table of
// page D in two interleaved columns, the profit of page B and the capital of page C, each less
// its allowance and the parts allocated to other places.
#include "canton/sh/ShSheets.h"

#include "canton/sh/ShLossWalk.h"
#include "core/Numbers.h"

namespace canton::sh {
namespace {

// Both allowances are taken off the first column only: BVR003 and CVR007 deduct them, BVR004 and
// CVR005 do not.
constexpr int kProfitAllowance = 20000;
constexpr int kCapitalAllowance = 100000;

// One calculation of the return on the sheet it is given. It holds only references, the case
// worker function included, so it must not outlive the call that creates it.
class AssociationReturn {
 public:
  AssociationReturn(Sheet& s, const std::function<std::optional<ShCaseWorker>()>& caseWorker)
      : s_(s), f_(s.fields()), caseWorker_(caseWorker) {}

  // The loss table has to be finished before the profit, which takes DVR002 and DVR003 as its loss
  // deductions.
  void run() {
    pageA();
    losses();
    profit();
    capital();
  }

 private:
  void pageA() {
    // This flag is written straight into the main form's array, not into the sheet, and is skipped
    // when there is no main form.
    if (core::ValueArrays* main = s_.in().mainForm)
      main->VD(kA, 50) = f_.ticked("AVA042") ? QStringLiteral("1") : QStringLiteral("0");
    f_["AVA026"] = s_.master("PID");
    for (int line = 0; line <= 4; ++line) s_.a(kA, line) = s_.in().address(line);
    f_["AVA011"] = s_.master("BeginnGJahr");
    f_["AVA012"] = s_.master("EndeGJahr");
    if (f_.flag("AVD001")) {
      f_["AVA017"] = s_.master("VerName");
      f_["AVA018"] = s_.master("VerAdresse");
      f_["AVA019"] = s_.master("VerPLZ") + QLatin1Char(' ') + s_.master("VerOrt");
      f_["AVA020"] = s_.master("VerTel");
      f_["AVA021"] = s_.master("VerEmail");
    }
    // Without a lookup function or a worker found, the four fields keep what they hold.
    if (f_.flag("AVD002") && caseWorker_) {
      if (const std::optional<ShCaseWorker> worker = caseWorker_()) {
        f_["AVA013"] = worker->name;
        f_["AVA029"] = worker->firstName;
        f_["AVA014"] = worker->phone;
        f_["AVA030"] = worker->email;
      }
    }
  }

  // Column c holds the years at c, c + 2, .., c + 12.
  void losses() {
    // A linked cell of the first column takes its neighbour in the second: flag 3 copies N7 into
    // N6. This precedes the walks, which read both columns.
    for (int i = 0; i <= 8; ++i)
      if (s_.on(kD, i)) s_.n(kD, 2 * i) = s_.n(kD, 2 * i + 1);
    for (int c = 0; c <= 1; ++c) {
      QStringList years;
      for (int i = c; i <= c + 12; i += 2) years << s_.n(kD, i);
      const ShLosses walk = lossWalk(years);
      s_.r(kD, c) = walk.total;
      // With the flag off, the offset already in the field stays and enters the remaining loss
      // below.
      if (s_.on(kD, c + 7)) s_.n(kD, c + 14) = walk.offset;
      // Losses are negative, and the offset reduces them to 0 at most: -500 and 200 leave -300,
      // while -500 and 700 give 0.
      s_.r(kD, c + 2) = core::Fn_Min(QStringLiteral("0"), core::FnAdd({s_.r(kD, c), s_.n(kD, c + 14)}));
    }
  }

  void profit() {
    // Only a blank date is preset, so a typed one survives the run.
    for (const char* date : {"BVA000", "BVA001"})
      if (f_.blank(date)) f_[date] = s_.master("EndeGJahr");
    for (int i = 0; i <= 4; i += 2)
      if (s_.on(kB, i + 11)) s_.n(kB, i + 1) = s_.n(kB, i);
    if (f_.flag("BVD019")) f_["BVN019"] = f_["BVN018"];
    if (f_.flag("BVD018")) f_["BVN021"] = f_["BVN020"];
    // Turns the negative remaining loss into a positive deduction: -300 in DVR002 becomes 300 in
    // BVN010, which is then subtracted from BVN008.
    if (f_.flag("BVD020")) f_["BVN010"] = core::FNDiff(QStringLiteral("0"), f_["DVR002"]);
    if (f_.flag("BVD021")) f_["BVN011"] = core::FNDiff(QStringLiteral("0"), f_["DVR003"]);
    f_["BVN006"] = core::FnAdd({s_.sumN(kB, 0, 4, 2), s_.sumN(kB, 18, 20, 2)});
    f_["BVN007"] = core::FnAdd({s_.sumN(kB, 1, 5, 2), s_.sumN(kB, 19, 21, 2)});
    // The excess of BVN014 over BVN015, at least 0, is deducted alike in both columns through
    // BVR001 and BVR002.
    f_["BVR000"] = core::Fn_Max(QStringLiteral("0"), core::FNDiff(f_["BVN014"], f_["BVN015"]));
    f_["BVR001"] = f_["BVR000"];
    f_["BVR002"] = f_["BVR000"];
    f_["BVN008"] = core::FNDiff(f_["BVN006"], f_["BVR001"]);
    f_["BVN009"] = core::FNDiff(f_["BVN007"], f_["BVR002"]);
    f_["BVN012"] = core::FNDiff(f_["BVN008"], f_["BVN010"]);
    f_["BVN013"] = core::FNDiff(f_["BVN009"], f_["BVN011"]);
    if (f_.flag("BVD016")) f_["BVN016"] = allocationItems(s_, 1);
    if (f_.flag("BVD017")) f_["BVN017"] = allocationItems(s_, 2);
    // 50000 in BVN012 with 10000 allocated elsewhere leaves 50000 - (10000 + 20000) = 20000. No
    // lower limit of 0 is applied here.
    f_["BVR003"] = core::FNDiff(f_["BVN012"], core::FnAdd({f_["BVN016"], QString::number(kProfitAllowance)}));
    f_["BVR004"] = core::FNDiff(f_["BVN013"], f_["BVN017"]);
  }

  void capital() {
    // Both fields are emptied on every run and so add nothing to the column sums.
    f_["CVN002"].clear();
    f_["CVN003"].clear();
    // The linked items of SJV come before the copying loop, which passes N14, N16 and N18 on to
    // the second column.
    if (f_.flag("CVD014")) f_["CVN014"] = s_.item(QStringLiteral("SJV"), kB, 3);
    if (f_.flag("CVD016")) f_["CVN016"] = s_.item(QStringLiteral("SJV"), kB, 1);
    if (f_.flag("CVD018")) f_["CVN018"] = s_.item(QStringLiteral("SJV"), kA, 1);
    for (int k = 1; k <= 21; k += 2)
      if (s_.on(kC, k)) s_.n(kC, k) = s_.n(kC, k - 1);
    f_["CVR000"] = s_.sumN(kC, 0, 12, 2);
    f_["CVR001"] = s_.sumN(kC, 1, 13, 2);
    f_["CVR002"] = s_.sumN(kC, 14, 20, 2);
    f_["CVR003"] = s_.sumN(kC, 15, 21, 2);
    f_["CVR004"] = core::FNDiff(f_["CVR000"], f_["CVR002"]);
    f_["CVR005"] = core::FNDiff(f_["CVR001"], f_["CVR003"]);
    if (f_.flag("CVD022")) f_["CVN022"] = allocationItems(s_, 3);
    f_["CVR007"] = core::FNDiff(f_["CVR004"], core::FnAdd({f_["CVN022"], QString::number(kCapitalAllowance)}));
  }

  Sheet& s_;
  FormFields& f_;
  const std::function<std::optional<ShCaseWorker>()>& caseWorker_;
};

}  // namespace

// Adds item n of page A over the sheets S00 to S05; the number is padded to two digits to match
// the group names.
QString allocationItems(const Sheet& s, int n) {
  QString total;
  for (int sheet = 0; sheet <= 5; ++sheet)
    handover::addTo(total, s.item(QStringLiteral("S%1").arg(sheet, 2, 10, QLatin1Char('0')), kA, n));
  return total;
}

QString KalkFormVJOn(core::ValueArrays& form, const SheetInputs& in,
                     const std::function<std::optional<ShCaseWorker>()>& caseWorker) {
  runOnCopy(form, in, [&caseWorker](Sheet& s) { AssociationReturn(s, caseWorker).run(); });
  // Read after the run has ended; the dispatcher keeps this text as the default place.
  return form.VA(kD, 17);
}

}  // namespace canton::sh
