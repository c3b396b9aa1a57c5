// The Appenzell Innerrhoden main return: the master data of page A, the loss table of page D in
// a federal and a canton column, the two columns of page B with the taxable profits of the
// profit dialog and the profit over 360 days, the capital of page C and the record.
#include "canton/ai/AiMainReturn.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/SevenYearLossOffset.h"
#include "canton/common/TwoColumnProfitPage.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::ai {
namespace {

using core::Currency;

constexpr int kLossYears = 8;
constexpr int kColumnWidth = 9;
// The check mark a ticked box holds.
const QString kTicked = QStringLiteral("ü");

class MainReturn : public Sheet {
 public:
  using Sheet::Sheet;

  AiMainReturnResult run() {
    masterData();
    for (int i = 0; i < kLossYears; ++i)
      if (on(kD, i)) n(kD, i) = n(kD, i + kColumnWidth);
    offsetLosses(*this, kD, 0, kLossYears, 8, 0);
    offsetLosses(*this, kD, kColumnWidth, kLossYears, 9, 2);
    profit();
    capital();

    AiMainReturnResult result;
    result.place = a(kD, 23);
    result.cantonalProfit = n(kB, 47);
    result.federalProfit = n(kB, 46);
    handover::Record record;
    record << n(kB, 0) << n(kB, 53) << n(kB, 52) << n(kB, 47) << n(kB, 49) << n(kB, 46) << n(kC, 45) << halfOfSums();
    result.record = record.text();
    return result;
  }

 private:
  QString placeLine() { return master("VerPLZ") + QLatin1Char(' ') + master("VerOrt"); }

  void masterData() {
    a(kA, 0) = in().municipality;
    a(kA, 1) = master("RegisterNr");
    if (!a(kA, 42).isEmpty()) {
      a(kA, 2) = master("VerName");
      const bool firstName = !master("VerVorname").trimmed().isEmpty();
      a(kA, 3) = firstName ? master("VerVorname") : master("VerAdresse");
      a(kA, 4) = firstName ? master("VerAdresse") : placeLine();
      a(kA, 5) = firstName ? placeLine() : QString();
      a(kA, 6).clear();
    } else {
      for (int line = 0; line <= 4; ++line) a(kA, 2 + line) = in().address(line);
    }
    a(kA, 18) = master("BeginnGJahr");
    a(kA, 19) = master("EndeGJahr");
    if (on(kA, 37)) {
      // The client's address goes below "Betrifft:" while the representative's takes its place.
      const bool ticked = a(kA, 42) == kTicked;
      for (int line = 0; line <= 4; ++line) a(kA, 37 + line) = ticked ? in().address(line) : QString();
      a(kA, 43) = ticked ? QStringLiteral("Betrifft:") : QString();
    }
    if (on(kA, 1)) {
      a(kA, 30) = master("VerName");
      a(kA, 31) = master("VerAdresse");
      a(kA, 32) = placeLine();
      a(kA, 33) = master("VerTel");
    }
  }

  // The first column is the federal one: a linked field takes the canton value beside it.
  void profit() { KalkGewinnZweiSpalten(*this); }

  void capital() {
    if (on(kC, 2)) n(kC, 1) = n(kB, 1).trimmed().isEmpty() ? n(kB, 0) : n(kB, 1);
    r(kC, 0) = sum({n(kC, 0), n(kC, 1)});
    for (int i = 11; i <= 26; ++i)
      if (i != 18 && on(kC, i)) n(kC, i) = n(kC, i + 16);
    if (on(kC, 1)) a(kC, 0) = core::FN_Prozent(n(kC, 2), n(kC, 27), 9, 2);
    n(kC, 6).clear();
    r(kC, 1) = sumN(kC, 2, 10);
    r(kC, 2) = core::FNDiff(r(kC, 0), r(kC, 1));
    if (rnum(kC, 2) > Currency()) {
      n(kC, 34) = r(kC, 2);
      n(kC, 44).clear();
    } else {
      n(kC, 34).clear();
      n(kC, 44) = core::Trm(-rnum(kC, 2));
    }
    n(kC, 18) = n(kC, 34);
    n(kC, 43) = n(kC, 44);
    r(kC, 3) = sumN(kC, 11, 26);
    r(kC, 4) = sumN(kC, 27, 42);
    r(kC, 5) = core::Fn_Max(n(kC, 11), core::FNDiff(r(kC, 3), n(kC, 43)));
    r(kC, 6) = core::Fn_Max(n(kC, 27), core::FNDiff(r(kC, 4), n(kC, 44)));
    if (notZero(d(kC, 45))) n(kC, 45) = isOne(d(kC, 150)) ? r(kC, 6) : d(kC, 153);
  }

  // Half the sum of C.VR003 and C.VR005, each in whole francs, as a plain number without a
  // leading 0 (a half reads ".5"), as the record has always been written.
  QString halfOfSums() {
    const Currency total = amountIn(sum({r(kC, 3), r(kC, 5)}));
    QString text = (total / Currency::fromInt(2)).toString().trimmed();
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    return text;
  }
};

}  // namespace

AiMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  AiMainReturnResult result;
  runSheetOnCopy<MainReturn>(mainForm, in,
                             std::function<void(MainReturn&)>([&result](MainReturn& sheet) { result = sheet.run(); }));
  return result;
}

}  // namespace canton::ai
