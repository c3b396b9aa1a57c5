// The Obwalden securities and debts list of the associations and form 12: the taxpayer's header,
// the place of signature, the values taken from the DA-2 and the property sheets while their
// links are on, and the sums of the lists and blocks.
#include "canton/ow/OwSheets.h"

#include "canton/common/SheetCalcContext.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

namespace canton::ow {
namespace {

// Callers give page before index, while the federal step takes the index first.
void fillPlace(Sheet& s, int page, int index) {
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("OW")), static_cast<std::int16_t>(index),
                         static_cast<std::int16_t>(page), 0);
}

// The amount of an item cut down to a whole number, "" for 0.
QString wholeItem(Sheet& s, const char* group, int n) { return whole(amountIn(s.item(QLatin1String(group), kA, n))); }

// Both lists call this before their column totals, which include 99 to 101. With the link off, the
// typed amounts stay.
void takeDa2(Sheet& s) {
  if (!s.on(kA, 1)) return;
  s.n(kA, 99) = wholeItem(s, "DA2", 1);
  s.n(kA, 100) = wholeItem(s, "DA2", 2);
  s.n(kA, 101) = wholeItem(s, "DA2", 4);
}

// The part as a percentage of the whole with three decimals, "" for a whole or part of 0.
QString share(const QString& part, const QString& base) {
  std::int16_t places = 9;
  return core::FN_Prozent(part, base, places, 3);
}

// Calculates one sheet of the series from its own arrays and the stored records of the others. The
// sheet number from the group decides which records count as the others and whether this sheet
// balances the percentages.
class SupplementarySheet {
 public:
  explicit SupplementarySheet(Sheet& s) : s_(s), sheet_(sheetOf(s.in().group)) {}

  void run() {
    securities();
    debts();
    balance();
    depreciation();
    shares();
  }

 private:
  // Item n of page D's record of each other sheet of the series, in ascending order.
  QString others(int n) const {
    QString total;
    for (int j = 0; j <= 3; ++j)
      if (j != sheet_) total = sum({total, s_.item(QStringLiteral("BT%1").arg(j), kD, n)});
    return total;
  }

  void securities() {
    s_.a(kA, 53) = s_.master("PID");
    federal::FillTaxpayerHeader(s_.arrays(), SheetCalcContext(s_.in(), QStringLiteral("OW")), 48, -1, -1, kA);
    fillPlace(s_, kD, 16);
    s_.d(kA, 0) = QStringLiteral("1");
    takeDa2(s_);
    // Each line has four values, of which the second is not totalled. Here the step of 4 also
    // reaches 96 in the totals row; the other two columns end at 94 and 95 and add 97 and 98
    // separately.
    s_.r(kA, 0) = sum({s_.sumN(kA, 0, 96, 4), s_.n(kA, 99)});
    s_.r(kA, 1) = sum({s_.sumN(kA, 2, 94, 4), s_.n(kA, 97), s_.n(kA, 100)});
    s_.r(kA, 2) = sum({s_.sumN(kA, 3, 95, 4), s_.n(kA, 98), s_.n(kA, 101)});
  }

  void debts() {
    s_.r(kB, 0) = s_.sumN(kB, 0, 4);
    s_.r(kB, 1) = s_.sumN(kB, 10, 14);
    s_.r(kB, 2) = sum({s_.sumN(kB, 15, 24), s_.n(kB, 46)});
    s_.r(kB, 3) = sum({s_.sumN(kB, 35, 44), s_.n(kB, 48)});
  }

  // A ratio in percent cut down to a whole number, "" for a base of 0.
  QString percentOf(const QString& part, int baseIndex) {
    const core::Currency base = s_.num(kC, baseIndex);
    // Guards the division below. With a base of 200 and a part of 50 the result is "25".
    if (base == core::Currency()) return QString();
    return whole(amountIn(part) * 100 / base);
  }

  void balance() {
    s_.r(kC, 0) = s_.sumN(kC, 0, 5);
    s_.r(kC, 1) = s_.sumN(kC, 6, 12);
    // R4 is calculated ahead of R2 and R3 because both read it.
    s_.r(kC, 4) = s_.sumN(kC, 21, 26);
    s_.r(kC, 2) = rdiff(s_.r(kC, 4), s_.sumN(kC, 13, 20));
    s_.r(kC, 3) = s_.r(kC, 4);
    s_.r(kC, 5) = rdiff(s_.n(kC, 27), s_.n(kC, 28));
    s_.r(kC, 6) = rdiff(s_.n(kC, 29), s_.n(kC, 30));
    s_.r(kC, 7) = percentOf(s_.r(kC, 5), 27);
    s_.r(kC, 8) = percentOf(s_.r(kC, 6), 29);
  }

  void depreciation() {
    // Block i starts at value 10 * i and writes R i, i + 4 and i + 8, each building on the one
    // before. Values 100, 20, 10, 5, 0, 15, 0 give 80, 95 and 80.
    for (int i = 0; i <= 3; ++i) {
      const int k = 10 * i;
      s_.r(kD, i) = rdiff(s_.n(kD, k), s_.n(kD, k + 1));
      s_.r(kD, i + 4) = sum({s_.r(kD, i), s_.sumN(kD, k + 2, k + 4)});
      s_.r(kD, i + 8) = rdiff(s_.r(kD, i + 4), s_.sumN(kD, k + 5, k + 6));
    }
  }

  void shares() {
    // The table has five rows of four columns, five indices apart. Row totals include the other
    // sheets, so R25 is the base for the percentages of the whole series.
    for (int r = 0; r <= 4; ++r) s_.r(kD, 16 + r) = sum({s_.sumN(kD, 64 + 5 * r, 67 + 5 * r), others(r + 1)});
    s_.r(kD, 25) = s_.sumR(kD, 16, 20);
    const QString total = s_.r(kD, 25);
    core::Currency given;
    // The first sheet starts with the percentage that the other sheets hold together, so that its
    // own columns fill up what is left to 100.
    if (sheet_ == 0) {
      QString rest;
      for (int j = 1; j <= 3; ++j) rest = sum({rest, s_.item(QStringLiteral("BT%1").arg(j), kD, 15)});
      given = amountIn(share(rest, total));
    }
    int marked = -1;
    for (int i = 0; i <= 3; ++i) {
      s_.r(kD, 21 + i) = s_.sumN(kD, 64 + i, 84 + i, 5);
      // The first column with a positive total is held back and gets the remainder after the loop.
      // Three equal columns with no other sheets give 33.333 for the second and third and 33.334
      // for the first.
      if (sheet_ == 0 && marked < 0 && s_.rnum(kD, 21 + i) > core::Currency()) {
        marked = i;
        continue;
      }
      s_.r(kD, 26 + i) = share(s_.r(kD, 21 + i), total);
      given = given + amountIn(s_.r(kD, 26 + i));
    }
    if (marked >= 0) s_.r(kD, 26 + marked) = plain(core::Currency::fromInt(100) - given);
    for (int i = 0; i <= 2; ++i) s_.r(kD, 12 + i) = sum({s_.sumN(kD, 44 + 5 * i, 47 + 5 * i), others(i + 6)});
    for (int i = 0; i <= 5; ++i) s_.r(kD, 30 + i) = sum({s_.sumN(kD, 88 + 4 * i, 91 + 4 * i), others(i + 9)});
  }

  Sheet& s_;
  const int sheet_;
};

}  // namespace

void KalkBTOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) { SupplementarySheet(s).run(); });
}

void KalkWJOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    s.a(kA, 48) = s.master("PID");
    federal::FillTaxpayerHeader(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("OW")), 49, -1, -1, kA);
    fillPlace(s, kB, 83);
    takeDa2(s);
    for (int c = 0; c <= 2; ++c) {
      // Maps the three totals to value columns 0, 2 and 3. The second sum of the next step then
      // adds the totals row and the DA-2 amount, for c = 1 the values 97 and 100.
      const int column = c == 0 ? 0 : c + 1;
      s.r(kA, c) = sum({s.sumN(kA, column, 92 + column, 4), s.sumN(kA, 96 + c, 99 + c, 3)});
    }
    // Each pair of totals covers ten values, split into even and odd: c = 1, e = 1 adds 11, 13,
    // 15, 17 and 19 into R3.
    for (int c = 0; c <= 2; ++c)
      for (int e = 0; e <= 1; ++e) s.r(kB, 2 * c + e) = s.sumN(kB, 10 * c + e, 10 * c + e + 8, 2);
  });
}

void KalkBLOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kA, 71);
    s.a(kA, 0) = s.master("NameSt");
    s.a(kA, 1) = s.master("PID");
    s.a(kA, 2) = s.master("BeginnGJahr");
    s.a(kA, 3) = s.master("EndeGJahr");
    const int sheet = sheetOf(s.in().group);
    for (int i = 0; i <= 2; ++i) {
      if (s.on(kA, i)) {
        // Sheet 2 with block 1 reads "L07". This is the reverse of the division by 3 in
        // ParentFormUpdate, so the two must change together.
        const QString property = QStringLiteral("L%1").arg(3 * sheet + i, 2, 10, QLatin1Char('0'));
        const QString name = s.item(property, kA, 8);
        // Item 7 stands in when item 8 is blank.
        s.a(kA, 21 * i + 4) = name.trimmed().isEmpty() ? s.item(property, kA, 7) : name;
        s.n(kA, 19 * i) = s.item(property, kA, 10);
      }
      // Summed with the link on or off, and after the linked amount is in, since that is the first
      // of the five values.
      s.r(kA, i) = s.sumN(kA, 19 * i, 19 * i + 4);
    }
  });
}

}  // namespace canton::ow
