// The receivables, liabilities and balance items WJ: the column totals of the receivables
// (page A) and liabilities (page C), the rows of the balance items with their percentages and
// results (page D), and which pages count as filled in.
#include "canton/zg/ZgSheets.h"

#include "canton/common/FormFields.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/RangeSums.h"

namespace canton::zg {
namespace {

constexpr int kA = 0;
constexpr int kC = 2;
constexpr int kD = 3;

class Receivables {
 public:
  Receivables(core::ValueArrays& arrays, const ZgCalcInputs& in) : f_(arrays, QStringLiteral("WJVWJ")), in_(in) {}

  void run() {
    f_.checkAmounts();
    if (in_.refreshGrids) in_.refreshGrids();
    table(kA);
    in_.markFilled(f_["AVR000"] + f_["AVR001"] + f_["AVR002"], QLatin1Char('A'));
    in_.markFilled(QString(), QLatin1Char('B'));
    table(kC);
    place(kD, 31);
    balanceItems();
    in_.markFilled(f_["CVR000"] + f_["CVR001"] + f_["CVR002"], QLatin1Char('C'));
    QString balance;
    for (int i = 2; i <= 10; ++i) balance += f_.at(kD, 'R', i);
    in_.markFilled(balance, QLatin1Char('D'));
  }

 private:
  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  QString sum(int page, int from, int to, int step) {
    return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, false);
  }
  core::Currency n(int i) { return f_.numAt(kD, 'N', i); }
  void place(int page, int index) {
    QString& field = f_.at(page, 'A', index);
    if (field.trimmed().isEmpty()) field = in_.place;
  }

  // The twelve rows of three amounts of page A or C; a rate text that is no number goes.
  void table(int page) {
    place(page, 39);
    f_.at(page, 'A', 1) = master("NameSt") + QLatin1Char(' ') + master("VornameSt");
    f_.at(page, 'A', 0) = master("RegisterNr");
    for (int k = 0; k <= 11; ++k) {
      QString& text = f_.at(page, 'A', 3 * k + 4);
      if (!core::isNumeric(text)) text.clear();
    }
    for (int k = 0; k <= 2; ++k) f_.at(page, 'R', k) = sum(page, k, k + 33, 3);
  }

  void balanceItems() {
    for (int k = 0; k <= 9; ++k) {
      const core::Currency base = n(4 * k + 6) + n(4 * k + 7);
      f_.at(kD, 'A', 2 * k + 1) = core::FN_Prozent(f_.at(kD, 'N', 4 * k + 8), base.toString(), 9, 2);
      f_.at(kD, 'N', 4 * k + 9) = core::Trm(base - n(4 * k + 8));
    }
    // The column totals take the first seven rows only.
    for (int c = 0; c <= 3; ++c) f_.at(kD, 'R', c + 4) = sum(kD, c + 6, c + 30, 4);
    for (int k = 0; k <= 4; ++k) {
      f_.at(kD, 'A', 2 * k + 33) = core::FN_Prozent(f_.at(kD, 'N', 3 * k + 57), f_.at(kD, 'N', 3 * k + 56), 9, 2);
      f_.at(kD, 'N', 3 * k + 58) = core::Trm(n(3 * k + 56) - n(3 * k + 57));
    }
    for (int c = 0; c <= 2; ++c) f_.at(kD, 'R', c + 8) = sum(kD, c + 56, c + 68, 3);
    f_["DVR002"] = sum(kD, 46, 50, 1);
    f_["DVR003"] = sum(kD, 51, 55, 1);
  }

  FormFields f_;
  const ZgCalcInputs& in_;
};

}  // namespace

void KalkWJOn(core::ValueArrays& form, const ZgCalcInputs& in) { Receivables(form, in).run(); }

}  // namespace canton::zg
