// The Obwalden main return and data sheet: the header from the master data, the loss
// carry-forward of the last seven years in two columns, the profit with its links to the loss
// page and the participations form, the capital with its opening and closing columns, the
// six-item hand-over record; the data sheet's key figures from the main return or the
// associations' return.
#include "canton/ow/OwMainReturn.h"

#include "canton/common/Sheet.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/DecimalText.h"
#include "core/Numbers.h"

#include <algorithm>

namespace canton::ow {
namespace {

using core::Currency;

// The smaller of 0 and the amount as a plain number, "0" for zero.
QString lowerOfZero(const QString& amount) { return core::decimalText(core::FnMin(QStringLiteral("0"), amount)); }
QString quietDate(QString text) {
  return core::Is_Datum(text, true, QString(), QStringLiteral("DD.MM.YYYY"), 1);
}

}  // namespace

// Losses are negative amounts and a year of 0 or more takes the second branch, so the order of the
// years decides the result. For -100, 30, 200 the lost sum is -100, the offset is 30 + 70 = 100
// and nothing stays open. A profit before the first loss offsets nothing.
LossColumn lossCarryForward(const QStringList& years) {
  LossColumn column;
  QString open;
  for (const QString& v : years) {
    if (amountIn(v) < Currency()) {
      column.lost = sum({column.lost, v});
      open = sum({open, v});
    } else {
      // The offset must be taken before the open loss is reduced in the next step, because it is
      // limited by what was open when the year began.
      column.offset = sum({column.offset, core::Fn_Min(v, magnitude(open))});
      open = lowerOfZero(sum({open, v}));
    }
  }
  return column;
}

namespace {

class MainReturn : public Sheet {
 public:
  MainReturn(core::ValueArrays& arrays, const SheetInputs& in, const std::function<void(const QString&)>& birthDate)
      : Sheet(arrays, in), birthDate_(birthDate) {}

  // The order matters: the profit takes the open loss from page D, and the capital takes three
  // values from page B. The result reads the finished pages.
  OwMainReturnResult run() {
    header();
    losses();
    profit();
    capital();
    OwMainReturnResult result;
    result.place = a(kD, 11);
    result.profit = n(kB, 22);
    handover::Record record;
    record << n(kB, 0).trimmed() << n(kB, 25).trimmed() << n(kB, 25).trimmed() << n(kB, 22) << r(kB, 3).trimmed()
           << n(kC, 48).trimmed();
    result.record = record.text();
    return result;
  }

 private:
  void header() {
    for (int line = 0; line <= 4; ++line) a(kA, 2 + line) = in().address(line);
    a(kA, 0) = in().municipality;
    a(kA, 1) = master("PID");
    a(kA, 15) = master("BeginnGJahr");
    a(kA, 16) = master("EndeGJahr");
    // With the flag off, the association's entries stay as typed.
    if (on(kA, 1)) {
      a(kA, 23) = master("VerName");
      a(kA, 24) = master("VerAdresse");
      a(kA, 25) = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
      a(kA, 34) = master("VerTel");
      a(kA, 35) = master("VerEmail");
    }
    // Runs after the master data has filled 15 and 16, so those two dates pass through the same
    // formatting, and the callback below gets field 13 already formatted.
    for (int i = 13; i <= 16; ++i) a(kA, i) = quietDate(a(kA, i));
    birthDate_(a(kA, 13));
  }

  // Column 0 is D.VN1 to D.VN7, column 1 D.VN10 to D.VN16: the losses L, the offset O and the
  // open loss R, never above 0.
  void losses() {
    // A linked year copies column 0 into column 1, so this must come before the columns are
    // summed.
    for (int i = 1; i <= 7; ++i)
      if (on(kD, i)) n(kD, i + 9) = n(kD, i);
    for (int c = 0; c <= 1; ++c) {
      QStringList years;
      for (int j = 1; j <= 7; ++j) years << n(kD, j + 9 * c);
      const auto [lost, offset] = lossCarryForward(years);
      r(kD, c) = lost;
      // The offset is stored negated, and the flags run backwards: 9 for column 0, 8 for column 1.
      // Losses of -100 with an offset of 30 store -30 and leave -100 - (-30) = -70 open. The
      // minimum with 0 also limits a typed offset that exceeds the losses.
      if (on(kD, 9 - c)) n(kD, 8 + 9 * c) = rdiff(QString(), offset);
      r(kD, 2 + c) = core::Fn_Min(QStringLiteral("0"), rdiff(r(kD, c), n(kD, 8 + 9 * c)));
    }
  }

  void profit() {
    // The sign turns here: an open loss of -70 in column 0 becomes 70, which R3 then subtracts.
    if (on(kB, 0)) n(kB, 21) = rdiff(QString(), r(kD, 2));
    r(kB, 0) = sumN(kB, 0, 13);
    r(kB, 1) = sumN(kB, 14, 20);
    r(kB, 2) = rdiff(r(kB, 0), r(kB, 1));
    r(kB, 3) = rdiff(r(kB, 2), n(kB, 21));
    if (on(kB, 2)) n(kB, 22) = rdiff(r(kB, 3), n(kB, 24));
    n(kB, 23).clear();
    if (on(kB, 4)) n(kB, 25) = item(QStringLiteral("ABA"), kB, 1);
  }

  void capital() {
    a(kC, 2) = master("EndeGJahr");
    a(kC, 3) = master("EndeGJahr");
    // Field i takes the value 18 places on, 12 from 30 up to 28 from 46. Field 20 is left out
    // because it is set together with 38 from the result below.
    for (int i = 12; i <= 28; ++i)
      if (i != 20 && on(kC, i)) n(kC, i) = n(kC, i + 18);
    if (on(kC, 0)) n(kC, 1) = n(kB, 0);
    if (on(kC, 2)) n(kC, 6) = n(kB, 15);
    if (on(kC, 3)) n(kC, 7) = n(kB, 16);
    r(kC, 0) = sumN(kC, 0, 1);
    r(kC, 1) = sumN(kC, 2, 9);
    r(kC, 2) = rdiff(r(kC, 0), r(kC, 1));
    // A result of 0 or more goes to 20 and 38, a negative one as a positive amount to 29 and 47.
    // The opposite pair is cleared so that no value of an earlier run remains; each pair has its
    // own flag.
    if (rnum(kC, 2) >= Currency()) {
      if (on(kC, 4)) n(kC, 20) = n(kC, 38) = r(kC, 2);
      if (on(kC, 5)) {
        n(kC, 29).clear();
        n(kC, 47).clear();
      }
    } else {
      if (on(kC, 5)) n(kC, 29) = n(kC, 47) = magnitude(r(kC, 2));
      if (on(kC, 4)) {
        n(kC, 20).clear();
        n(kC, 38).clear();
      }
    }
    // Both fields lie inside the ranges summed next, so they must be emptied first.
    n(kC, 31).clear();
    n(kC, 13).clear();
    r(kC, 3) = sumN(kC, 12, 28);
    r(kC, 4) = sumN(kC, 30, 46);
    // The loss is subtracted, but the total never falls below the first field of its column: a sum
    // of 300 with 200 in field 12 and a loss of 250 gives 200, not 50.
    r(kC, 5) = whole(std::max(rnum(kC, 3) - num(kC, 29), num(kC, 12)));
    r(kC, 6) = whole(std::max(rnum(kC, 4) - num(kC, 47), num(kC, 30)));
    if (on(kC, 1)) n(kC, 48) = r(kC, 6);
  }

  std::function<void(const QString&)> birthDate_;
};

}  // namespace

OwMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in,
                                       const std::function<void(const QString&)>& birthDate) {
  // The check comes before the copy is made. The calculation then works on that copy, so an
  // exception during the run leaves the caller's arrays unchanged; `birthDate`, however, is
  // already called during the run.
  FormFields(mainForm, in.group + in.formCode).checkAmounts();
  core::ValueArrays work = mainForm;
  MainReturn sheet(work, in, birthDate);
  OwMainReturnResult result = sheet.run();
  mainForm = std::move(work);
  return result;
}

void KalkBCOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    s.a(kA, 0) = s.master("PID");
    s.a(kA, 1) = s.in().municipality;
    for (int line = 0; line <= 4; ++line) s.a(kA, 2 + line) = s.in().address(line);
    s.a(kA, 7) = s.master("Land");
    // The main form's values are read as they stand, so it must have been calculated before.
    // Without it, or for a taxpayer that is not a company, the stored record is used, whose items
    // 3 and 2 go to R1 and R2 in that order.
    if (s.in().kapital && s.in().mainForm) {
      core::ValueArrays& main = *s.in().mainForm;
      s.r(kA, 0) = main.VN(kB, 22);
      s.r(kA, 1) = main.VN(kC, 48);
      s.r(kA, 2) = main.VR(kB, 3);
    } else {
      s.r(kA, 0) = s.item(QStringLiteral("VJS"), kA, 1);
      s.r(kA, 1) = s.item(QStringLiteral("VJS"), kA, 3);
      s.r(kA, 2) = s.item(QStringLiteral("VJS"), kA, 2);
    }
  });
}

}  // namespace canton::ow
