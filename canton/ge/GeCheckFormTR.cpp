/*
 * Compares the form's totals with sums over the main form's page B and with values computed there,
 * and lists the unnamed rows of its two schedules. The form's own values come through vn and va,
 * those of the main form through the GH arrays. These comparisons are exact; the last line,
 * against the annex total, allows a difference of 5.
 */
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/ValueStore.h"

namespace canton::ge {

using namespace handover;
using namespace checks;

namespace {

// The unrounded sum of the main form's numeric values of page B from `from` to `to` in steps of 2.
core::Currency mainFormSum(int from, int to) {
  core::Currency sum;
  // The step of 2 means that 18 to 26 takes items 18, 20, 22, 24 and 26.
  for (int i = from; i <= to; i += 2) sum += amt(core::GHVN()(kB, i));
  return sum;
}

QString upperTrimmed(const QString& text) { return core::trimBlanks(text).toUpper(); }

}  // namespace

// The tax-rate form against the main form's page B and the annexes.
void GeCantonLayer::CheckFormTR() {
  loadMessages("TR");
  const core::ValueArray& ghva = core::GHVA();
  const core::ValueArray& ghvr = core::GHVR();
  const auto differs = [](const QString& a, core::Currency b) { return amt(a) != b; };
  setRowLine(scanRows(QStringLiteral("TRLTRAVX000"), {[](const ScheduleRows& r, int i) { return r.blank(i, 1); }}).at(0),
             0);
  setLine(differs(vn(kA, 229), mainFormSum(18, 26)), 1);
  // This item carries the opposite sign to the sum: 50 here matches -50 there.
  setLine(-amt(vn(kA, 230)) != mainFormSum(36, 40), 2);
  setRowLine(scanRows(QStringLiteral("TRLTRAVX001"), {[](const ScheduleRows& r, int i) { return r.blank(i, 1); }}).at(0),
             3);
  setLine(-amt(vn(kA, 240)) != mainFormSum(2, 16), 4);
  setLine(differs(vn(kA, 241), mainFormSum(28, 34)), 5);
  setLine(differs(ghvr(kB, 4), amt(vn(kA, 335))), 6);

  const core::Currency zero;
  const bool entered = !core::trimBlanks(vn(kA, 258) + vn(kA, 173) + vn(kA, 239) + va(kA, 10)).isEmpty();
  setLine(false, 0, kB);
  setLine(differs(ghvr(kB, 6), amt(vn(kB, 161))), 1, kB);
  setLine(amt(vn(kB, 162)) != zero, 2, kB);
  setLine(differs(ghvr(kB, 8), amt(vn(kB, 163))), 3, kB);
  setLine(amt(vn(kB, 164)) != zero, 4, kB);
  setLine(differs(ghvr(kB, 10), amt(vn(kB, 176))), 5, kB);
  setLine(amt(vn(kB, 270)) <= zero && entered, 6, kB);
  // Item 46 counts only while item 19 is blank: "Pa" in 46 then makes this false. An entry in 19
  // takes over, and the next statement tests it.
  const bool notPartnership = !core::isBlank(ghva(kA, 19)) || upperTrimmed(ghva(kA, 46)) != QLatin1String("PA");
  setLine(differsByMoreThan5(vn(kB, 270), annexTotal(true)) && core::isBlank(ghva(kA, 20)) && notPartnership &&
              upperTrimmed(ghva(kA, 19)) != QLatin1String("PA") && core::isBlank(core::GHVA()(kD, 13)) && entered,
          7, kB);
}

}  // namespace canton::ge
