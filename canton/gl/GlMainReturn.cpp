// The Glarus main return: the master data of page A, the loss offset of the last seven business
// years in a cantonal and a federal column, the two columns of page B with the taxable profits of
// the profit dialog and the rate-determining profit of a short or long business year, the equity
// of page C, the two ratios of page D and the eight-item hand-over record.
#include "canton/gl/GlMainReturn.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "canton/common/SevenYearLossOffset.h"
#include "core/Currency.h"
#include "core/Numbers.h"

#include <algorithm>

namespace canton::gl {
namespace {

using core::Currency;

// Computes on the arrays it is given. A linked field is refilled on every run while on() reports
// its flag as set; once the flag is off, the user's own entry stays and flows into the sums.
class MainReturn : public Sheet {
 public:
  using Sheet::Sheet;

  GlMainReturnResult run() {
    masterData();
    // Federal losses N8 to N14 follow the cantonal N0 to N6 while linked, and must be in place
    // before the second offset reads that column.
    for (int i = 0; i <= 6; ++i)
      if (on(kD, i)) n(kD, i + 8) = n(kD, i);
    offsetSevenYearLosses(*this, kD, 0, 8, 0);
    offsetSevenYearLosses(*this, kD, 8, 7, 2);
    // Needs page D's R1 and R3, so it follows the offsets; equity() in turn reads page B's N25,
    // which is filled here.
    profit();
    equity();
    n(kD, 26) = core::FNDiff(n(kD, 24), n(kD, 25));
    n(kD, 30) = core::FN_Prozent(n(kD, 26), n(kD, 24), 9, 3);
    n(kD, 29) = core::FNDiff(n(kD, 27), n(kD, 28));
    n(kD, 31) = core::FN_Prozent(n(kD, 29), n(kD, 27), 9, 3);

    GlMainReturnResult result;
    result.federalProfit = n(kB, 52);
    handover::Record record;
    record << n(kB, 0) << n(kB, 24) << n(kB, 48) << n(kB, 49) << n(kB, 50) << n(kB, 52) << n(kC, 11) << QString();
    result.record = record.text();
    result.place = a(kD, 21);
    return result;
  }

 private:
  QString trimmed(const char* column) const { return master(column).trimmed(); }

  void masterData() {
    a(kA, 0) = in().municipality;
    a(kA, 1) = master("RegisterNr");
    a(kA, 36) = master("PID");
    for (int line = 0; line <= 4; ++line) a(kA, 2 + line) = in().address(line);
    a(kA, 18) = master("BeginnGJahr");
    a(kA, 19) = master("EndeGJahr");
    const QString place = (master("VerPLZ") + QLatin1Char(' ') + master("VerOrt")).trimmed();
    // A28 and A29 join the columns that A30 to A33 show one by one.
    a(kA, 28) = trimmed("VerName") + QLatin1Char(' ') + trimmed("VerAdresse");
    a(kA, 29) = place + QStringLiteral("    ") + trimmed("VerTel");
    a(kA, 30) = master("VerName");
    a(kA, 31) = master("VerAdresse");
    a(kA, 32) = place;
    a(kA, 33) = master("VerTel");
  }

  void profit() {
    for (int i = 25; i <= 45; ++i)
      if (on(kB, i)) n(kB, i) = n(kB, i - 25);
    // N46 pairs with N22, not N21, so the loop's distance of 25 does not fit here. N21 counts in
    // the cantonal deductions alone.
    if (on(kB, 46)) n(kB, 46) = n(kB, 22);
    n(kB, 23) = r(kD, 1);
    n(kB, 47) = r(kD, 3);
    r(kB, 0) = sumN(kB, 0, 13);
    r(kB, 7) = sumN(kB, 25, 38);
    r(kB, 1) = sumN(kB, 14, 22);
    r(kB, 8) = sumN(kB, 39, 46);
    r(kB, 2) = core::FNDiff(r(kB, 0), r(kB, 1));
    r(kB, 9) = core::FNDiff(r(kB, 7), r(kB, 8));
    r(kB, 3) = core::FnAdd({r(kB, 2), n(kB, 23)});
    r(kB, 10) = core::FnAdd({r(kB, 9), n(kB, 47)});
    // With the switch off both profits keep their stored values. A source of 1 takes the computed
    // result, anything else the separate statement.
    if (notZero(d(kB, 1))) {
      n(kB, 49) = isOne(d(kB, 150)) ? r(kB, 3) : d(kB, 153);
      n(kB, 52) = isOne(d(kB, 151)) ? r(kB, 10) : d(kB, 154);
    }
    if (notZero(d(kB, 2))) {
      // Missing or zero days are stored back as 360, which also keeps zero out of the division
      // below. With R3 at 90'000 and 270 days, N50 becomes 120'000.
      if (!notZero(d(kB, 152))) d(kB, 152) = QStringLiteral("360");
      n(kB, 50) = core::Trm(core::RatioRounded(rnum(kB, 3), Currency::fromInt(360), amountIn(d(kB, 152)), 4));
    }
    if (on(kB, 3)) n(kB, 51) = core::FNDiff(n(kB, 50), n(kB, 49));
    if (on(kB, 5)) n(kB, 48) = item(QStringLiteral("ABA"), kB, 1);
  }

  void equity() {
    // N50 is left out because the sign of R2 decides it further down.
    for (int i = 43; i <= 57; ++i)
      if (i != 50 && on(kC, i)) n(kC, i) = n(kC, i - 16);
    if (on(kC, 2)) n(kC, 1) = n(kB, 0).trimmed().isEmpty() ? n(kB, 25) : n(kB, 0);
    n(kC, 7) = n(kB, 16);
    n(kC, 8) = n(kB, 17);
    for (const int date : {4, 5})
      if (a(kC, date).trimmed().isEmpty()) a(kC, date) = a(kA, 19);
    // The taxable equity as the previous run left C.VR6; this run computes it below.
    if (notZero(d(kC, 1))) n(kC, 11) = isOne(d(kC, 150)) ? r(kC, 6) : d(kC, 153);
    r(kC, 0) = sumN(kC, 0, 1);
    r(kC, 1) = sumN(kC, 2, 10);
    r(kC, 2) = core::FNDiff(r(kC, 0), r(kC, 1));
    // A surplus or zero goes to N34 and N50, a shortfall as a positive amount to N42 and N58: 100
    // less 120 puts 20 there. The opposite pair is cleared, or an earlier run's amount would still
    // count in R5 to R8.
    if (rnum(kC, 2) >= Currency()) {
      n(kC, 34) = r(kC, 2);
      n(kC, 50) = r(kC, 2);
      n(kC, 42).clear();
      n(kC, 58).clear();
    } else {
      n(kC, 42) = magnitude(r(kC, 2));
      n(kC, 58) = n(kC, 42);
      n(kC, 34).clear();
      n(kC, 50).clear();
    }
    r(kC, 5) = sumN(kC, 27, 41);
    r(kC, 7) = sumN(kC, 43, 57);
    // Equity never falls below N27: 300'000 less a shortfall of 250'000 leaves 50'000, which an
    // N27 of 100'000 lifts to 100'000. The federal column does the same with N43.
    r(kC, 6) = core::Trm(std::max(amountIn(core::FNDiff(r(kC, 5), n(kC, 42))), num(kC, 27)));
    r(kC, 8) = core::Trm(std::max(amountIn(core::FNDiff(r(kC, 7), n(kC, 58))), num(kC, 43)));
  }
};

}  // namespace

GlMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  FormFields(mainForm, in.group + in.formCode).checkAmounts();
  // The run works on a copy that is moved back at the end, so an exception midway leaves the
  // caller's arrays as they were.
  core::ValueArrays work = mainForm;
  MainReturn sheet(work, in);
  GlMainReturnResult result = sheet.run();
  mainForm = std::move(work);
  return result;
}

}  // namespace canton::gl
