// Modulo A's calculation, step by step on a copy of the main return's arrays that replaces
// them at the end, so that a step that fails leaves the page as it was.
#include "canton/ti/TiMainReturn.h"

#include "canton/common/FormFields.h"
#include "canton/ti/TiLossOffset.h"
#include "canton/ti/TiMasterData.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <QStringList>

#include <utility>

namespace canton::ti {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

class MainReturn {
 public:
  MainReturn(core::ValueArrays& a, const TiCalcInputs& in) : a_(a), in_(in) {}

  TiMainReturnResult run() {
    masterData();
    losses();
    profit();
    capital();
    TiMainReturnResult result;
    result.place = a_.VA(kD, 23);
    const QString sep = core::valueStore().gFieldSep;
    for (const QString* value : {&a_.VR(kB, 1), &a_.VN(kB, 25), &a_.VN(kB, 50), &a_.VN(kD, 28), &a_.VR(kB, 5), &a_.VR(kB, 10),
                                 &a_.VR(kC, 6)})
      result.record += value->trimmed() + sep;
    return result;
  }

 private:
  bool on(int page, int flag) const { return a_.VD(page, flag) == QLatin1String("1"); }
  // The sum over the sheets of a series of one item of their record.
  QString overSheets(const char* prefix, int sheets, int page, int n, int digits = 2) const {
    QStringList items;
    for (int s = 0; s < sheets; ++s)
      items << in_.item(QLatin1String(prefix) + QStringLiteral("%1").arg(s, digits - 1, 10, QLatin1Char('0')), page, n);
    return core::FnAdd(items);
  }
  QString sum(int page, int from, int to) const {
    return core::FnGHAdd(std::as_const(a_.VN).row(page), from, to, 1, false);
  }

  void masterData() { FillMasterDataBlock(a_, in_.master, in_.address, in_.municipality()); }

  // Page D: the real estate of Allegato 7, the canton lines copied to the federal ones, then
  // the loss offset of each column; D007 flags both the copy of N015 and the federal eighth
  // line, and the offset, coming later, wins.
  void losses() {
    if (on(kD, 9)) a_.VN(kD, 28) = overSheets("B0", 10, kB, 1);
    for (int i = 0; i <= 7; ++i)
      if (on(kD, i)) a_.VN(kD, 8 + i) = a_.VN(kD, i);
    OffsetLosses(a_, {kD, 0, 7, 8, 0, 1});
    OffsetLosses(a_, {kD, 8, 15, 7, 2, 3});
  }

  // Page B: the canton column N000 to N025, the federal column N026 to N051.
  void profit() {
    if (on(kB, 31)) a_.VN(kB, 1) = overSheets("A0", 8, kA, 1);
    if (on(kB, 32)) a_.VN(kB, 2) = in_.item(QStringLiteral("A00"), kB, 1);
    if (on(kB, 33)) a_.VN(kB, 14) = core::FnAdd({in_.item(QStringLiteral("A00"), kB, 2), overSheets("A0", 8, kA, 2)});
    for (int i = 0; i <= 23; ++i)
      if (i != 20 && i != 22 && on(kB, i)) a_.VN(kB, 26 + i) = a_.VN(kB, i);
    a_.VN(kB, 46).clear();
    for (int c = 0; c <= 1; ++c) {
      const int b = 26 * c;
      const int r = 6 * c;
      if (on(kB, 22)) a_.VN(kB, b + 22) = a_.VR(kD, c == 0 ? 1 : 3);
      a_.VR(kB, r) = sum(kB, b, b + 13);
      a_.VR(kB, r + 1) = sum(kB, b + 14, b + 21);
      a_.VR(kB, r + 2) = core::FNDiff(a_.VR(kB, r), a_.VR(kB, r + 1));
      a_.VR(kB, r + 3) = core::FnAdd({a_.VR(kB, r + 2), a_.VN(kB, b + 22)});
      a_.VR(kB, r + 4) = core::FNDiff(a_.VR(kB, r + 3), a_.VN(kB, b + 23));
    }
    if (on(kB, 28)) a_.VN(kB, 24) = in_.item(QStringLiteral("SA0"), kB, 40);
    a_.VR(kB, 5) = core::FNDiff(a_.VR(kB, 4), a_.VN(kB, 24));
    if (on(kB, 29)) a_.VN(kB, 25) = in_.item(QStringLiteral("B00"), kA, 1);
    if (on(kB, 30)) a_.VN(kB, 50) = in_.item(QStringLiteral("B00"), kA, 2);
  }

  // Page C: the capital in two columns, the first taking the second's lines while flagged.
  void capital() {
    if (on(kC, 1)) a_.VN(kC, 1) = a_.VN(kB, 0);
    a_.VR(kC, 0) = sum(kC, 0, 1);
    a_.VR(kC, 1) = sum(kC, 2, 8);
    if (on(kC, 2)) a_.VN(kC, 9) = core::FNDiff(a_.VR(kC, 0), a_.VR(kC, 1));
    if (on(kC, 3)) a_.VN(kC, 34) = a_.VN(kC, 9);
    for (int i = 0; i <= 2; ++i)
      if (on(kC, 4 + i)) a_.VN(kC, 35 + i) = in_.item(QStringLiteral("A00"), kB, 3 + i);
    if (on(kC, 7)) a_.VN(kC, 38) = overSheets("A0", 8, kA, 3);
    if (on(kC, 10)) a_.VN(kC, 10) = core::FN_Prozent(a_.VN(kC, 2), a_.VN(kC, 27), 9, 3);
    for (int i = 0; i <= 15; ++i)
      if (on(kC, 11 + i)) a_.VN(kC, 11 + i) = a_.VN(kC, 27 + i);
    for (int c = 0; c <= 1; ++c) {
      const int b = 16 * c;
      const QString s = core::FnAdd({sum(kC, b + 11, b + 23), a_.VN(kC, b + 25)});
      a_.VR(kC, 2 * c + 2) = core::Fn_Max(a_.VN(kC, b + 11), core::FNDiff(s, a_.VN(kC, b + 24)));
      a_.VR(kC, 2 * c + 3) = core::FNDiff(a_.VR(kC, 2 * c + 2), a_.VN(kC, b + 26));
    }
    if (on(kC, 27)) a_.VN(kC, 43) = in_.item(QStringLiteral("SA0"), kA, 31);
    a_.VR(kC, 6) = core::FNDiff(a_.VR(kC, 5), a_.VN(kC, 43));
  }

  core::ValueArrays& a_;
  const TiCalcInputs& in_;
};

}  // namespace

TiMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const TiCalcInputs& in) {
  FormFields(mainForm, QStringLiteral("GHSGH")).checkAmounts();
  core::ValueArrays work = mainForm;
  TiMainReturnResult result = MainReturn(work, in).run();
  mainForm = std::move(work);
  return result;
}

}  // namespace canton::ti
