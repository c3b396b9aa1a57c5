// The participation form (AB) and the sheets of the capital gain of a participation (KB).
#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/gr/GrSheetForms.h"
#include "core/Dates.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

namespace canton::gr {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kParticipations = 10;
constexpr int kGainSheets = 10;
constexpr int kSales = 4;

const QString kTick = QStringLiteral("ü");

// Takes the field by reference, so the result of the date check replaces the text in the form
// itself.
void clearBadDate(QString& date) {
  date = core::Is_Datum(date, true, QStringLiteral(" "), QStringLiteral("DD.MM.YYYY"), 0);
}

QString gainSheetKey(int k) { return QStringLiteral("K%1").arg(k, 2, 10, QLatin1Char('0')); }

// The gain of the last gain sheet that names participation j (from 0); "" when none does.
QString gainOf(const GrCalcInputs& in, int j) {
  QString gain;
  for (int k = 0; k < kGainSheets; ++k) {
    bool number = false;
    const int participation = in.item(gainSheetKey(k), kA, 2).trimmed().toInt(&number);
    // The sheets number participations from 1, hence j + 1. The loop has no early exit: if K02 and
    // K05 both name participation 3, j = 2 gets the gain of K05. Text that is not a number matches
    // nothing.
    if (number && participation == j + 1) gain = in.item(gainSheetKey(k), kA, 1);
  }
  return gain;
}

// A participation has 9 VA and 10 VN cells on page A, and 6 VN and 2 VR cells on page B; the
// offsets in the loop follow from that. Page A is worked out first within a line, because its
// percentage in VA 9j + 7 is used for the deduction on page B.
void participations(FormFields& f, const GrCalcInputs& in, const GrSheetContext& cx) {
  core::ValueArrays& arrays = f.arrays();
  KopfdatenSetzen(arrays.VA, in, 0, kA, -1, 93);
  KopfdatenSetzen(arrays.VA, in, 0, kB, -1, 3);
  auto a = [&f](char kind, int index) -> QString& { return f.at(kA, kind, index); };
  auto b = [&f](char kind, int index) -> QString& { return f.at(kB, kind, index); };
  for (int j = 0; j < kParticipations; ++j) {
    clearBadDate(a('A', 9 * j + 8));
    clearBadDate(a('A', 9 * j + 9));
    a('N', 10 * j + 2) = core::FN_Prozent(a('N', 10 * j + 1), a('N', 10 * j), 9, 2);
    a('A', 9 * j + 7) = core::FN_Prozent(a('N', 10 * j + 4), f["AVN100"], 9, 2);
    a('N', 10 * j + 9) = core::FNDiff(core::FnAdd({a('N', 10 * j + 6), a('N', 10 * j + 7)}), a('N', 10 * j + 8));
    // VD 4 to 13 are the switches of the ten lines. Switched on, the cell takes the gain from the
    // sheets if the line is ticked and is emptied if it is not; switched off, the entry stays.
    if (b('D', j + 4) == QLatin1String("1")) b('N', 6 * j + 1) = a('A', 9 * j + 10) == kTick ? gainOf(in, j) : QString();
    // With 1000, 200 and 100 in the first three cells the subtotal is 1100. Five percent of that
    // is 55, and with 45 as the second deduction the line's result is 1000.
    b('N', 6 * j + 3) = core::FNDiff(core::FnAdd({b('N', 6 * j), b('N', 6 * j + 1)}), b('N', 6 * j + 2));
    if (f.flag("BVD001")) b('N', 6 * j + 4) = core::FN_Prozent_Von(b('N', 6 * j + 3), QStringLiteral("5"), 9, 0);
    if (f.flag("BVD002")) b('N', 6 * j + 5) = core::FN_Prozent_Von(f["AVN101"], a('A', 9 * j + 7), 9, 0);
    const QString result = core::FNDiff(b('N', 6 * j + 3), core::FnAdd({b('N', 6 * j + 4), b('N', 6 * j + 5)}));
    // The sign picks the column: 1000 goes to the even VR cell, while -300 goes to the odd one as
    // 300. The other cell is emptied, so no amount of an earlier run stays beside the new one.
    const bool loss = result.startsWith(QLatin1Char('-'));
    b('R', 2 * j) = loss ? QString() : result;
    b('R', 2 * j + 1) = loss ? result.mid(1) : QString();
  }
  // The even cells 0 to 18 hold the positive results, the odd cells 1 to 19 the losses. The loss
  // total stands by itself in BVR023 and does not reduce BVR021, on which the percentage below is
  // based.
  f["BVR020"] = core::FN_Obj_Add(arrays.VR.row(kB), 0, 18, 2, false);
  f["BVR023"] = core::FN_Obj_Add(arrays.VR.row(kB), 1, 19, 2, false);
  f["BVR021"] = f["BVR020"];
  if (f.flag("BVD003")) f["BVN060"] = f.blank("BVR021") ? QString() : cx.netProfit;
  f["BVR022"] = core::FN_Prozent(f["BVR021"], f["BVN060"], 9, 3);
}

void gainSheet(FormFields& f, const GrCalcInputs& in, const GrSheetContext& cx) {
  core::ValueArrays& arrays = f.arrays();
  KopfdatenSetzen(arrays.VA, in, 0, kA, -1, 14);
  auto a = [&f](char kind, int index) -> QString& { return f.at(kA, kind, index); };
  const int k = sheetNumber(cx.sheetKey);
  if (f.flag("AVD001")) {
    // The record of ABA has six items for a participation, so sheet k = 2 reads items 13 and 14.
    f["AVA003"] = in.item(QStringLiteral("ABA"), kA, 6 * k + 1);
    f["AVA004"] = in.item(QStringLiteral("ABA"), kA, 6 * k + 2);
  }
  // Each sale has cells in two VN blocks, 4 in the block from 0 and 6 in the block from 16. For r
  // = 1 these are VN 4 to 7 and 22 to 27.
  for (int r = 0; r < kSales; ++r) {
    clearBadDate(a('A', 2 * r + 6));
    clearBadDate(a('A', 2 * r + 7));
    // Has to be done before the last step of the loop, which applies this percentage to cell 6r +
    // 20.
    if (f.flag("AVD003")) a('N', 4 * r + 3) = core::FN_Prozent(a('N', 4 * r + 2), a('N', 4 * r + 1), 9, 3);
    if (f.flag("AVD002"))
      a('N', 6 * r + 19) = core::FNDiff(core::FnAdd({a('N', 6 * r + 16), a('N', 6 * r + 17)}), a('N', 6 * r + 18));
    if (f.flag("AVD004")) a('N', 6 * r + 21) = core::FN_Prozent_Von(a('N', 6 * r + 20), a('N', 4 * r + 3), 9, 0);
  }
  const auto row = arrays.VN.row(kA);
  f["AVR000"] = core::FN_Obj_Add(row, 0, 12, 4, true);
  f["AVR001"] = core::FN_Obj_Add(row, 1, 13, 4, false);
  f["AVR002"] = core::FN_Obj_Add(row, 2, 14, 4, false);
  // Adds the columns 17 to 21 over the four sales into VR 3 to 7: VR 3 takes cells 17, 23, 29 and
  // 35. VR 7 is therefore the total of the cells 6r + 21 from the loop, and it is what the next
  // step takes off VR 2.
  for (int i = 0; i <= 4; ++i) a('R', i + 3) = core::FN_Obj_Add(row, i + 17, i + 35, 6, false);
  f["AVR008"] = core::FNDiff(f["AVR002"], f["AVR007"]);
}

}  // namespace

void KalkABOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx) {
  computeOnCopy(form, cx, [&](FormFields& f) { participations(f, in, cx); });
}

void KalkKBOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx) {
  computeOnCopy(form, cx, [&](FormFields& f) { gainSheet(f, in, cx); });
}

void GrCantonLayer::KalkAB() { KalkABOn(core::valueStore().pages, currentCalcInputs(), currentSheetContext()); }
void GrCantonLayer::KalkKB() {
  SerienMenusBeschriftenK(false);
  KalkKBOn(core::valueStore().pages, currentCalcInputs(), currentSheetContext());
}

}  // namespace canton::gr
