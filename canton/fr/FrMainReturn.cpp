// The Fribourg companies' main return: page A's address and contact, page C's profit in two
// columns (the losses carried forward as a running total that never rises above zero), the
// Fribourg share and percentage of the allocation sheets, the participation reduction, the
// depreciation totals, the capital in two columns, page D's property rows and gross receipts,
// and the ten-item hand-over record.
#include "canton/fr/FrMainReturn.h"

#include "core/Numbers.h"

#include <QVariant>

#include <utility>

namespace canton::fr {
namespace {

const QString kZero = QStringLiteral("0");

// The allocation sheets in the order their records are added up.
const char* const kAllocationSheets[] = {"IJA", "I01", "I02", "I03", "I04", "I05"};
const char* const kDepreciationSheets[] = {"AA0", "AA1", "AA2", "AA3"};

class MainReturn : public Sheet {
 public:
  using Sheet::Sheet;

  FrMainReturnResult run() {
    address();
    profit();
    capital();
    properties();
    FrMainReturnResult result;
    result.place = a(kD, 61);
    handover::Record record;
    record << QString() << QString() << n(kC, 40) << n(kC, 40)
           << (n(kC, 38).trimmed().isEmpty() ? n(kC, 36) : n(kC, 39)) << n(kC, 37) << n(kC, 36)
           << (n(kC, 73).trimmed().isEmpty() ? n(kC, 72) : n(kC, 75)) << n(kD, 93) << n(kD, 97);
    result.record = record.text();
    return result;
  }

 private:
  void address() {
    a(kA, 0) = master("RegisterNr");
    for (int line = 0; line <= 4; ++line) a(kA, 1 + line) = in().address(line);
    if (!on(kA, 1)) return;
    if (!master("VerName").trimmed().isEmpty()) {
      const QString firstName = master("VerVorname");
      a(kA, 18) = master("VerName") + (firstName.isEmpty() ? QString() : QStringLiteral(", ") + firstName);
      a(kA, 19) = master("VerTel");
    } else {
      a(kA, 18) = master("Zustandig");
      a(kA, 19) = master("TelPrivat");
    }
  }

  // The running total of one column of rows 10 to 16, at or below zero after every row.
  QString carriedForward(int column) {
    QString total;
    for (int row = 10; row <= 16; ++row) total = core::Fn_Min(kZero, core::FnAdd({n(kC, 2 * row + column), total}));
    return total;
  }

  // The plain sum of an item over the allocation sheets, as the program adds numbers.
  QString allocated(int itemNumber) {
    QString total = item(QLatin1String(kAllocationSheets[0]), kA, itemNumber);
    for (std::size_t s = 1; s < std::size(kAllocationSheets); ++s)
      total = core::RmNull(
          QVariant::fromValue(amountIn(total) + amountIn(item(QLatin1String(kAllocationSheets[s]), kA, itemNumber))));
    return total;
  }

  void profit() {
    for (int row = 0; row <= 16; ++row)
      if (on(kC, row + 1)) n(kC, 2 * row + 1) = n(kC, 2 * row);
    n(kC, 34) = carriedForward(0);
    n(kC, 35) = carriedForward(1);
    n(kC, 36) = core::FnAdd({sumN(kC, 0, 18, 2), n(kC, 34)});
    n(kC, 37) = core::FnAdd({sumN(kC, 1, 19, 2), n(kC, 35)});
    if (on(kC, 19)) n(kC, 39) = allocated(2);
    if (on(kC, 18)) n(kC, 38) = core::FN_Prozent(n(kC, 39), n(kC, 36), 9, 3);
    if (on(kC, 20)) n(kC, 40) = item(QStringLiteral("ABA"), kB, 1);
    if (on(kC, 21)) n(kC, 42) = n(kC, 0);
    n(kC, 46).clear();
    n(kC, 43) = sumN(kC, 41, 42);
    n(kC, 48) = core::FNDiff(n(kC, 43), sumN(kC, 44, 47));
    if (on(kC, 22)) n(kC, 62) = n(kC, 48);
    for (int j = 0; j <= 3; ++j) {
      if (!on(kC, 25 + j)) continue;
      QString total;
      for (const char* sheet : kDepreciationSheets) total = core::FnAdd({total, item(QLatin1String(sheet), kA, j + 1)});
      n(kC, 63 + j) = total;
    }
  }

  void capital() {
    n(kC, 71) = core::Fn_Max(n(kC, 49), core::FnAdd({sumN(kC, 49, 69, 2), n(kC, 76)}));
    n(kC, 72) = core::Fn_Max(n(kC, 50), core::FnAdd({sumN(kC, 50, 70, 2), n(kC, 77)}));
    if (on(kC, 23)) n(kC, 73) = allocated(1);
    if (on(kC, 24)) n(kC, 75) = core::FN_Prozent_Von(n(kC, 72), n(kC, 73), 9, 0);
  }

  void properties() {
    if (on(kD, 1))
      for (int j = 0; j <= 4; ++j) n(kD, 18 * j + 15) = core::FNDiff(n(kD, 18 * j + 12), sumN(kD, 18 * j + 13, 18 * j + 14));
    n(kD, 93) = core::FNDiff(n(kD, 90), sumN(kD, 91, 92));
    n(kD, 97) = core::FNDiff(n(kD, 94), sumN(kD, 95, 96));
  }
};

}  // namespace

// The routine writes text and numeric values only: those two arrays are kept and put back when
// it fails (a sum beyond the range), so that the form stays as it was without a copy of all
// its arrays on every run.
FrMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  FormFields(mainForm, in.group + in.formCode).checkAmounts();
  core::ValueArray texts = mainForm.VA;
  core::ValueArray numbers = mainForm.VN;
  try {
    MainReturn sheet(mainForm, in);
    return sheet.run();
  } catch (...) {
    mainForm.VA = std::move(texts);
    mainForm.VN = std::move(numbers);
    throw;
  }
}

}  // namespace canton::fr
