// The Appenzell Ausserrhoden main return: the master data of page A, the loss offset of the last
// eight business years in a canton and a federal column, the two columns of page B with the
// taxable profits of the profit dialog and the rate-determining profit of a short or long
// business year, the capital of page C and the eight-item hand-over record.
#include "canton/ar/ArMainReturn.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "canton/common/SevenYearLossOffset.h"
#include "canton/common/TwoColumnProfitPage.h"
#include "clients/StammChecks.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/Numbers.h"

namespace canton::ar {
namespace {

using core::Currency;

constexpr int kLossRows = 8;
constexpr int kColumnWidth = 9;

class MainReturn : public Sheet {
 public:
  using Sheet::Sheet;

  ArMainReturnResult run() {
    masterData();
    iban();
    for (int i = 0; i < kLossRows; ++i)
      if (on(kD, i)) n(kD, i) = n(kD, i + kColumnWidth);
    offsetLosses(*this, kD, 0, kLossRows, 8, 0);
    offsetLosses(*this, kD, kColumnWidth, kLossRows, 9, 2);
    profit();
    capital();
    date();

    ArMainReturnResult result;
    result.cantonalProfit = n(kB, 47);
    result.federalProfit = n(kB, 46);
    handover::Record record;
    record << n(kB, 0) << n(kB, 53) << n(kB, 52) << n(kB, 47) << n(kB, 49) << n(kB, 46) << n(kC, 45) << halfOfSums();
    result.record = record.text();
    result.place = a(kD, 23);
    return result;
  }

 private:
  void masterData() {
    a(kA, 0) = in().municipality;
    a(kA, 1) = master("RegisterNr");
    for (int line = 0; line <= 4; ++line) a(kA, 2 + line) = in().address(line);
    a(kA, 18) = master("BeginnGJahr");
    a(kA, 19) = master("EndeGJahr");
    if (d(kA, 1) == QLatin1String("1")) {
      a(kA, 30) = master("VerName");
      a(kA, 31) = master("VerAdresse");
      a(kA, 32) = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
      a(kA, 33) = master("VerTel");
    }
    if (d(kA, 128) == QLatin1String("1")) {
      a(kA, 28) = master("Zustandig");
      a(kA, 29) = master("EmailSt");
    }
  }

  // A valid IBAN is grouped in fours; an invalid one stays as typed, so that the writer keeps
  // the stored one and nothing typed is lost.
  void iban() {
    QString& field = a(kA, 25);
    if (clients::CheckIBAN(field)) clients::FormatIBAN(field);
  }

  void profit() { KalkGewinnZweiSpalten(*this); }

  void capital() {
    if (d(kC, 2) == QLatin1String("1")) n(kC, 1) = n(kB, 1).trimmed().isEmpty() ? n(kB, 0) : n(kB, 1);
    r(kC, 0) = core::FnAdd({n(kC, 0), n(kC, 1)});
    if (d(kC, 1) == QLatin1String("1")) a(kC, 0) = core::FN_Prozent(n(kC, 2), n(kC, 27), 9, 2);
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
    for (int i = 11; i <= 26; ++i)
      if (d(kC, i) == QLatin1String("1")) n(kC, i) = n(kC, i + 16);
    if (d(kC, 43) == QLatin1String("1")) n(kC, 43) = n(kC, 44);
    r(kC, 3) = sumN(kC, 11, 26);
    r(kC, 4) = sumN(kC, 27, 42);
    r(kC, 5) = core::FNDiff(r(kC, 3), n(kC, 43));
    r(kC, 6) = core::FNDiff(r(kC, 4), n(kC, 44));
    if (notZero(d(kC, 45))) n(kC, 45) = isOne(d(kC, 150)) ? r(kC, 6) : d(kC, 153);
  }

  // A date is written "DD.MM.YYYY"; a text that is no date stays, without a message.
  void date() {
    QString& field = a(kD, 27);
    if (field.trimmed().isEmpty()) return;
    QString entry = field;
    field = core::Is_Datum(entry, true, field, QStringLiteral("DD.MM.YYYY"));
  }

  // Half the sum of C.VR3 and C.VR5, the sum in whole francs.
  QString halfOfSums() {
    const Currency sum = amountIn(core::FnAdd({r(kC, 3), r(kC, 5)}));
    return (sum / Currency::fromInt(2)).toString().trimmed();
  }
};

class Benefits : public Sheet {
 public:
  using Sheet::Sheet;

  void run() {
    if (a(kA, 48).trimmed().isEmpty()) a(kA, 48) = in().place;
    a(kA, 0) = master("RegisterNr");
    a(kA, 1) = master("BeginnGJahr");
    a(kA, 2) = master("EndeGJahr");
    a(kA, 3) = master("NameSt");
    a(kA, 46) = in().municipality;
    r(kA, 0) = sumN(kA, 0, 12, 2);
    r(kA, 1) = sumN(kA, 1, 13, 2);
    r(kA, 2) = core::Trm(rnum(kA, 0) - num(kA, 14) - num(kA, 16));
    r(kA, 3) = core::Trm(rnum(kA, 1) - num(kA, 15) - num(kA, 17));
  }
};

class Depreciation : public Sheet {
 public:
  using Sheet::Sheet;

  void run(bool firstSheet) {
    a(kA, 0) = master("RegisterNr");
    a(kA, 2) = master("NameSt") + QStringLiteral(", ") + master("Strasse") + QStringLiteral(", ") + master("PLZ") +
               QLatin1Char(' ') + master("Ort");
    for (int row = 0; row <= 5; ++row) {
      r(kA, row) = core::FNDiff(n(kA, row), n(kA, row + 7));
      r(kA, row + 7) = core::FnAdd({r(kA, row), n(kA, row + 14), n(kA, row + 21)});
      r(kA, row + 14) = core::FNDiff(r(kA, row + 7), n(kA, row + 28));
      n(kA, row + 35) = core::FN_Prozent(n(kA, row + 28), r(kA, row + 7), 9, 3);
    }
    if (!firstSheet) return;
    r(kB, 0) = core::FNDiff(n(kB, 0), n(kB, 2));
    r(kB, 1) = core::FNDiff(n(kB, 1), n(kB, 3));
    r(kB, 2) = core::FN_Prozent(r(kB, 0), n(kB, 0), 9, 3);
    r(kB, 3) = core::FN_Prozent(r(kB, 1), n(kB, 1), 9, 3);
    r(kB, 4) = sumN(kB, 4, 9);
    r(kB, 5) = sumN(kB, 10, 15);
  }
};

}  // namespace

ArMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  FormFields(mainForm, in.group + in.formCode).checkAmounts();
  core::ValueArrays work = mainForm;
  MainReturn sheet(work, in);
  ArMainReturnResult result = sheet.run();
  mainForm = std::move(work);
  return result;
}

void KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in) {
  runSheetOnCopy<Benefits>(pages, in, std::function<void(Benefits&)>([](Benefits& sheet) { sheet.run(); }));
}

void KalkFormAROn(core::ValueArrays& pages, const SheetInputs& in) {
  const bool first = in.group == QLatin1String("ARL");
  runSheetOnCopy<Depreciation>(pages, in, std::function<void(Depreciation&)>([first](Depreciation& sheet) { sheet.run(first); }));
}

}  // namespace canton::ar
