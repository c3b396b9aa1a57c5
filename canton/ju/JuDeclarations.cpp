// The Jura declarations of corporations and of associations: their headers from the master
// data, their profit and capital columns with the fixed allowances, the corporations' yield
// on the capital and the associations' loss carry-forward of seven years.
#include "canton/ju/JuDeclarations.h"

#include "canton/ow/OwMainReturn.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::ju {
namespace {

using core::Currency;

// As text, so that it can stand in a sum beside the field values.
QString allowance(int amount) { return QString::number(amount); }

// The quotient cut to a whole number towards minus infinity; the divisor is not 0.
QString wholeQuotient(Currency dividend, Currency divisor) {
  // Integer division cuts towards zero, so a quotient with a remainder and differing signs is
  // lowered by one: -7 by 2 gives -3, then -4. A quotient of 0 becomes an empty text.
  std::int64_t q = dividend.raw() / divisor.raw();
  if ((dividend.raw() % divisor.raw() != 0) && ((dividend.raw() < 0) != (divisor.raw() < 0))) --q;
  return q == 0 ? QString() : QString::number(q);
}

void header(Sheet& s, int first) {
  for (int line = 0; line <= 4; ++line) s.a(kA, first + line) = s.in().address(line);
}

// The pages feed one another, which fixes the order in run(): the profit of page B and the sums of
// page D come first, page C deducts one of those sums, and the yield at the end of page D needs
// the capital from page C.
class Corporations : public Sheet {
 public:
  Corporations(core::ValueArrays& arrays, const SheetInputs& in) : Sheet(arrays, in) {}

  QString run() {
    const QString place = a(kD, 2);
    a(kA, 0) = in().municipality;
    a(kA, 1) = master("RegisterNr");
    header(*this, 2);
    // The default closing date is the last day of the year before the return's: 31.12.2023 for
    // 2024. It fills blank fields only, so an entered date stays.
    const QString closing = QStringLiteral("31.12.") + QString::number(in().year - 1);
    for (int k = 0; k <= 1; ++k) {
      // Fields 22 and 23 lie within the sums below, so the product must be written first.
      if (on(kB, 1)) n(kB, 22 + k) = whole(num(kB, 37) * num(kB, 38));
      if (a(kB, k).trimmed().isEmpty()) a(kB, k) = closing;
      // The two columns interleave: the first takes the even fields 0 to 26, the second the odd
      // ones 1 to 27.
      r(kB, k) = sumN(kB, k, k + 26, 2);
      r(kB, k + 2) = sumN(kB, k + 28, k + 34, 2);
      r(kB, k + 4) = rdiff(r(kB, k), r(kB, k + 2));
    }
    r(kB, 6) = sum({r(kB, 4), r(kB, 5)});
    // A total of 50,000 with 5,000 in field 36 leaves 25,000; a total below the deductions gives
    // 0.
    r(kB, 7) = max0(rdiff(r(kB, 6), sum({n(kB, 36), allowance(kCorporationProfitAllowance)})));
    r(kD, 0) = sumN(kD, 0, 5);
    r(kD, 1) = sumN(kD, 0, 7);
    if (on(kC, 1)) n(kC, 10) = r(kD, 1);
    r(kC, 0) = sumN(kC, 0, 9);
    r(kC, 1) = sum({n(kC, 10), n(kC, 11), allowance(kCapitalAllowance)});
    r(kC, 2) = max0(rdiff(r(kC, 0), r(kC, 1)));
    if (on(kD, 1)) n(kD, 9) = r(kB, 7);
    if (on(kD, 2)) n(kD, 10) = r(kD, 0);
    n(kD, 11) = sumN(kD, 9, 10);
    // One percent of the capital total, so 250,000 gives 2,500 as the divisor of the yield.
    if (on(kD, 3)) n(kD, 12) = whole(rnum(kC, 0) / Currency::fromInt(100));
    if (!on(kD, 4)) return place;
    // Cleared first, so that a divisor of zero or less leaves the field empty instead of showing
    // an old quotient.
    n(kD, 13).clear();
    if (num(kD, 12) > Currency()) n(kD, 13) = wholeQuotient(num(kD, 11), num(kD, 12));
    return place;
  }
};

class Associations : public Sheet {
 public:
  Associations(core::ValueArrays& arrays, const SheetInputs& in) : Sheet(arrays, in) {}

  QString run() {
    const QString place = a(kD, 14);
    a(kA, 0) = master("RegisterNr");
    header(*this, 18);
    a(kA, 9) = master("BeginnGJahr");
    a(kA, 10) = master("EndeGJahr");
    if (on(kA, 1)) {
      QString line = master("VerName").trimmed();
      for (const char* column : {"VerAdresse", "VerPLZ", "VerOrt", "VerTel"}) {
        const QString value = master(column).trimmed();
        if (!value.isEmpty()) line += QLatin1Char(' ') + value;
      }
      a(kA, 17) = line;
    }
    // Runs before page B, which takes the remaining losses from page D.
    losses();
    // A set switch copies the first column's field into the second: switch 11 copies field 0 to 1.
    // The sums below then see the copy.
    for (int k = 1; k <= 43; k += 2)
      if (on(kB, k + 10)) n(kB, k) = n(kB, k - 1);
    for (int i = 0; i <= 1; ++i) {
      r(kB, i) = sumN(kB, i, i + 12, 2);
      r(kB, i + 2) = sumN(kB, i + 14, i + 32, 2);
      r(kB, i + 4) = sumN(kB, i + 34, i + 40, 2);
      // Only the part above field 42 or 43 is deducted: 1,500 against 1,000 gives 500.
      n(kB, i + 44) = max0(rdiff(r(kB, i + 4), n(kB, i + 42)));
      // The remaining loss is zero or negative; taking it from 0 turns -3,000 into a deduction of
      // 3,000.
      if (on(kB, 1)) n(kB, i + 46) = rdiff(QStringLiteral("0"), r(kD, i + 2));
      r(kB, i + 6) = rdiff(r(kB, i), sum({r(kB, i + 2), n(kB, i + 44)}));
    }
    // Only the first column gets the allowance.
    r(kB, 8) = rdiff(r(kB, 6), sum({allowance(kAssociationProfitAllowance), n(kB, 46)}));
    r(kB, 9) = rdiff(r(kB, 7), n(kB, 47));
    if (on(kB, 2)) {
      n(kB, 48) = r(kB, 8);
      n(kB, 49) = r(kB, 9);
    }
    r(kC, 0) = sumN(kC, 0, 12);
    r(kC, 1) = sumN(kC, 13, 21);
    r(kC, 2) = rdiff(r(kC, 0), r(kC, 1));
    r(kC, 3) = rdiff(r(kC, 2), sum({n(kC, 22), n(kC, 23), allowance(kCapitalAllowance)}));
    return place;
  }

 private:
  void losses() {
    for (int k = 0; k <= 6; ++k)
      if (on(kD, k + 1)) n(kD, 2 * k + 1) = n(kD, 2 * k);
    for (int i = 0; i <= 1; ++i) {
      QStringList years;
      // Seven years per column, two fields apart: 0 to 12 for the first, 1 to 13 for the second.
      for (int j = 0; j <= 6; ++j) years << n(kD, i + 2 * j);
      const ow::LossColumn column = ow::lossCarryForward(years);
      r(kD, i) = column.lost;
      // Without the switch the entered offset stays and is used below.
      if (on(kD, i + 8)) n(kD, i + 14) = column.offset;
      // A lost total of -8,000 with an offset of 5,000 leaves -3,000; a larger offset leaves 0,
      // never a gain.
      r(kD, i + 2) = min0(sum({r(kD, i), n(kD, i + 14)}));
    }
  }
};

}  // namespace

QString KalkGCOn(core::ValueArrays& pages, const SheetInputs& in) {
  QString place;
  runSheetOnCopy<Corporations>(pages, in, [&](Corporations& sheet) { place = sheet.run(); });
  return place;
}

QString KalkGAOn(core::ValueArrays& pages, const SheetInputs& in) {
  QString place;
  runSheetOnCopy<Associations>(pages, in, [&](Associations& sheet) { place = sheet.run(); });
  return place;
}

}  // namespace canton::ju
