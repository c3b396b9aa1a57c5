// The depreciation sheets (AA, A00 to A09) and the tax allocation sheets (AS, S00 to S09);
// the first allocation sheet totals the others through their hand-over records.
#include "canton/common/HandOverRecord.h"
#include "canton/lu/LuSheetMath.h"
#include "canton/lu/LuSheetRoutines.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::lu {
namespace {

constexpr int kA = 0;
const QString kDatePattern = QStringLiteral("DD.MM.YYYY");

// Municipality, register number and name into text fields 0 to 2 while switch 0 holds 1.
void header(FormFields& f, const LuSheetInputs& in) {
  if (f.num("AVD000") != core::Currency::fromInt(1)) return;
  f["AVA000"] = in.municipality;
  f["AVA001"] = in.master(QStringLiteral("RegisterNr"));
  f["AVA002"] = in.master(QStringLiteral("NameSt"));
}

LuSheetResult aa(FormFields& f, const LuSheetInputs& in) {
  fillPlace(f["AVA015"], in.defaultPlace);
  checkDate(f, in, in.group + QStringLiteral("AA"), "AVA016", kDatePattern);
  header(f, in);
  // Older entries kept the book value as text; it moves into its amount.
  for (int i = 0; i <= 4; ++i) {
    QString& text = f.at(kA, 'A', 9 + i);
    if (text.trimmed().isEmpty()) continue;
    // The text has replaced whatever amount stood in its place among 45 to 49; emptying it keeps
    // the next run from overwriting that amount again.
    f.at(kA, 'N', 45 + i) = handover::amount(text.trimmed()).toString();
    text.clear();
  }
  for (int i = 0; i <= 4; ++i) {
    // Each block has nine numeric and three computed values, and its results build on one another.
    // For i = 2, R6 is the difference of N18 and N19, R7 adds N20 and N21 to it, and R8 takes N22
    // and N23 off.
    const int a = 9 * i;
    const int b = 3 * i;
    f.at(kA, 'R', b) = core::FN_Diff(f.at(kA, 'N', a), f.at(kA, 'N', a + 1));
    f.at(kA, 'R', b + 1) = core::FnAdd({f.at(kA, 'R', b), vnSum(f, kA, a + 2, a + 3)});
    f.at(kA, 'R', b + 2) = core::FNDiff(f.at(kA, 'R', b + 1), vnSum(f, kA, a + 4, a + 5));
  }
  return {};
}

LuSheetResult as(FormFields& f, const LuSheetInputs& in) {
  fillPlace(f["AVA018"], in.defaultPlace);
  checkDate(f, in, in.group + QStringLiteral("AS"), "AVA019", kDatePattern);
  header(f, in);
  // Numbers 4 to 27 form six rows of four: the column totals go to computed values 8 to 11, the
  // row totals to 1 to 6. Value 7 sums the column totals, so they must be there first.
  for (int c = 0; c <= 3; ++c) f.at(kA, 'R', 8 + c) = vnSum(f, kA, 4 + c, 24 + c, 4);
  for (int r = 0; r <= 5; ++r) f.at(kA, 'R', 1 + r) = vnSum(f, kA, 4 * r + 4, 4 * r + 7);
  f["AVR007"] = vrSum(f, kA, 8, 11);
  for (int r = 0; r <= 6; ++r) f.at(kA, 'R', 12 + r) = vnSum(f, kA, 4 * r + 28, 4 * r + 31);
  f["AVR019"] = vnSum(f, kA, 57, 60);
  // A sheet whose group does not end in 0 keeps only the column totals 8 to 11; the other totals
  // are emptied again.
  if (!in.group.endsWith(QLatin1Char('0'))) {
    for (int i = 1; i <= 7; ++i) f.at(kA, 'R', i).clear();
    for (int i = 12; i <= 19; ++i) f.at(kA, 'R', i).clear();
    f["AVN056"].clear();
    return {};
  }
  // Items 1 to 7 are added to the computed values of the same number, items 8 to 15 to values 12
  // to 19. The column totals 8 to 11 take nothing from the other sheets, so value 7 need no longer
  // equal their sum.
  for (int sheet = 1; sheet <= 9; ++sheet) {
    const QString group = QStringLiteral("S0%1").arg(sheet);
    for (int r = 0; r <= 6; ++r) f.at(kA, 'R', 1 + r) = core::FnAdd({f.at(kA, 'R', 1 + r), in.item(group, kA, r + 1)});
    for (int k = 0; k <= 7; ++k)
      f.at(kA, 'R', 12 + k) = core::FnAdd({f.at(kA, 'R', 12 + k), in.item(group, kA, k + 8)});
  }
  return {};
}

}  // namespace

LuSheetResult KalkAAOn(core::ValueArrays& form, const LuSheetInputs& in) {
  // Capturing by reference is enough, because onCopy runs the routine before it returns.
  return onCopy(form, in.group + QStringLiteral("AA"), [&](FormFields& f) { return aa(f, in); });
}

LuSheetResult KalkASOn(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, in.group + QStringLiteral("AS"), [&](FormFields& f) { return as(f, in); });
}

}  // namespace canton::lu
