// EB 07: the allocation between the cantons over up to six sheets of four columns, each sheet
// seeing the other sheets' saved records; page A allocates the capital, page B the profit, and
// small or negative amounts move to the main column.
#include "canton/bl/BlSheets.h"

#include "canton/common/SheetCalcContext.h"
#include "core/Dates.h"
#include "core/DayCounts.h"
#include "core/Numbers.h"
#include "federal/FederalReader.h"
#include "federal/SharedSteps.h"

#include <optional>
#include <vector>

namespace canton::bl {
namespace {

using core::Currency;
using core::FnAdd;
using core::FNDiff;

QString negated(const QString& amount) { return core::RmNull((-amountIn(amount)).toString()); }

// One object serves one sheet and one run(). Each line of a page takes four neighbouring N fields,
// one per column, so field 4 * line + c on page B and 6 + 4 * line + c on page A belong to column
// c. The other sheets enter through numbered items of their records, while main_ and home_ carry
// the result of mainColumn() into both pages.
class Allocation {
 public:
  explicit Allocation(Sheet& s) : s_(s) {
    sheet_ = sheetOf(s.in().group);
    for (int i = 0; i <= 5; ++i)
      if (i != sheet_) others_ << QStringLiteral("SA%1").arg(i);
  }

  // The order matters: pageA() spreads the amount that amounts() stores and needs the main column,
  // and pageB() reads the shares and totals of pageA(). Swapped, page B would work with whatever
  // page A held before.
  void run() {
    federal::FillDateIfEmpty(s_.arrays(), 43, kB);
    federal::FillPlaceDate(s_.arrays(), SheetCalcContext(s_.in(), QStringLiteral("BL")), 44, kB, 0);
    writeSheetHeader(s_);
    amounts();
    periods();
    mainColumn();
    pageA();
    pageB();
  }

 private:
  QString code(int c) { return s_.a(kA, 8 + c).trimmed(); }
  bool home(int c) { return code(c) == QLatin1String("BL"); }
  QString itemA(const QString& group, int n) { return s_.item(group, kA, n); }
  QString itemB(const QString& group, int n) { return s_.item(group, kB, n); }
  // This sheet's BL columns of a page's line.
  QStringList homeColumns(int page, int first) {
    QStringList values;
    for (int c = 0; c <= 3; ++c)
      if (home(c)) values << s_.n(page, first + c);
    return values;
  }
  // A line of page B with the other sheets: its total and its BL part.
  void lineB(int line, int total, int homePart) {
    QStringList all{s_.sumN(kB, 4 * line, 4 * line + 3)};
    QStringList blPart = homeColumns(kB, 4 * line);
    for (const QString& g : others_) {
      all << itemB(g, 2 * line + 1) << itemB(g, 2 * line + 2);
      blPart << itemB(g, 2 * line + 1);
    }
    s_.r(kB, total) = FnAdd(all);
    s_.r(kB, homePart) = FnAdd(blPart);
  }

  void amounts() {
    // Sheets 1 to 5 copy the amounts and choices from the record of SA0 and leave, so the flags
    // below are read on the first sheet alone.
    if (sheet_ != 0) {
      const QString first = QStringLiteral("SA0");
      s_.n(kA, 70) = itemA(first, 40);
      s_.n(kB, 97) = itemA(first, 41);
      s_.a(kB, 32) = itemA(first, 42);
      s_.a(kB, 33) = itemA(first, 43);
      s_.n(kB, 98) = itemA(first, 44);
      s_.n(kB, 96) = itemA(first, 45);
      return;
    }
    const bool capital = s_.onTrimmed(kA, 1);
    const bool profit = s_.onTrimmed(kB, 2);
    if (s_.in().kapital) {
      if (capital && s_.in().mainForm) s_.n(kA, 70) = s_.in().mainForm->VR(kC, 5);
      if (profit && s_.in().mainForm) s_.n(kB, 97) = s_.in().mainForm->VN(kB, 51);
    } else {
      if (capital) s_.n(kA, 70) = itemA(QStringLiteral("VJA"), 6);
      if (profit) s_.n(kB, 97) = itemA(QStringLiteral("VJA"), 7);
    }
  }

  void periods() {
    if (s_.a(kA, 16).trimmed().isEmpty()) s_.a(kA, 16) = s_.master("BeginnGJahr");
    if (s_.a(kA, 22).trimmed().isEmpty()) s_.a(kA, 22) = s_.master("EndeGJahr");
    // Pair p runs from A(16 + p) to A(22 + p). Pair 0 has to go first, since N000 is the base of
    // the percentages that pairs 1 to 5 store in R000 to R004.
    for (int p = 0; p <= 5; ++p) {
      for (const int i : {16 + p, 22 + p}) {
        QString& date = s_.a(kA, i);
        date = core::Is_Datum(date, true, QString(), QStringLiteral("DD.MM.YYYY"));
      }
      s_.n(kA, p) = core::Trm(Currency::fromInt(core::FnAnzahlTage(s_.a(kA, 16 + p), s_.a(kA, 22 + p), Currency::fromInt(365))));
      if (p >= 1) s_.r(kA, p - 1) = core::FN_Prozent(s_.n(kA, p), s_.n(kA, 0), 9, 3);
    }
  }

  // The highest-numbered marked column; column 0 on the first sheet without one.
  void mainColumn() {
    // Later marks overwrite earlier ones: marks in A005 and A007 give column 3. A marked BL column
    // sets home_ even if it is not the last one marked. On sheets 1 to 5 without a mark main_
    // stays empty.
    for (int c = 0; c <= 3; ++c) {
      if (s_.a(kA, 4 + c).trimmed().isEmpty()) continue;
      main_ = c;
      if (home(c)) home_ = true;
    }
    for (const QString& g : others_)
      if (itemA(g, 39) == QLatin1String("1")) home_ = true;
    if (!main_ && sheet_ == 0) main_ = 0;
  }

  void pageA() {
    for (int line = 0; line <= 14; ++line) {
      QStringList all{s_.sumN(kA, 6 + 4 * line, 9 + 4 * line)};
      QStringList blPart = homeColumns(kA, 6 + 4 * line);
      for (const QString& g : others_) {
        all << itemA(g, 2 * line + 6) << itemA(g, 2 * line + 7);
        blPart << itemA(g, 2 * line + 6);
      }
      s_.r(kA, line + 5) = FnAdd(all);
      s_.r(kA, line + 25) = FnAdd(blPart);
    }
    s_.r(kA, 20) = s_.sumR(kA, 5, 10);
    s_.r(kA, 40) = s_.sumR(kA, 25, 30);
    for (int c = 0; c <= 3; ++c) {
      // The step of 4 stays within one column: column 1 adds N007, N011 and so on up to N027, the
      // same six lines that make up R020.
      s_.r(kA, 48 + c) = s_.sumN(kA, 6 + c, 26 + c, 4);
      s_.r(kA, 52 + c) = core::FN_Prozent(s_.r(kA, 48 + c), s_.r(kA, 20), 9, 3);
    }
    s_.r(kA, 41) = core::FN_Prozent(s_.r(kA, 40), s_.r(kA, 20), 9, 3);
    s_.r(kA, 21) = s_.sumR(kA, 11, 16);
    s_.r(kA, 42) = s_.sumR(kA, 31, 36);
    const bool distributed = !s_.a(kA, 30).trimmed().isEmpty();
    QStringList homeSum;
    for (int c = 0; c <= 3; ++c) {
      if (!distributed) {
        s_.r(kA, 56 + c) = s_.sumN(kA, 30 + c, 50 + c, 4);
        continue;
      }
      s_.r(kA, 56 + c) = core::FN_Prozent_Von(s_.r(kA, 21), s_.r(kA, 52 + c), 9, 0);
      if (home(c)) homeSum << s_.r(kA, 56 + c);
    }
    for (const QString& g : others_) homeSum << itemA(g, 38);
    if (s_.a(kA, 30).trimmed() == QStringLiteral("ü")) s_.r(kA, 42) = FnAdd(homeSum);
    s_.r(kA, 22) = FnAdd({s_.r(kA, 20), s_.r(kA, 21)});
    s_.r(kA, 43) = FnAdd({s_.r(kA, 40), s_.r(kA, 42)});
    s_.r(kA, 23) = FnAdd({s_.r(kA, 22), s_.r(kA, 17), s_.r(kA, 18)});
    s_.r(kA, 44) = FnAdd({s_.r(kA, 43), s_.r(kA, 37), s_.r(kA, 38)});
    for (int c = 0; c <= 3; ++c) {
      s_.r(kA, 60 + c) = FnAdd({s_.r(kA, 48 + c), s_.r(kA, 56 + c)});
      s_.r(kA, 64 + c) = FnAdd({s_.r(kA, 60 + c), s_.n(kA, 54 + c), s_.n(kA, 58 + c)});
      s_.r(kA, 68 + c) = core::FN_Prozent(s_.r(kA, 64 + c), s_.r(kA, 23), 9, 3);
    }
    s_.r(kA, 45) = core::FN_Prozent(s_.r(kA, 44), s_.r(kA, 23), 9, 3);
    for (int c = 0; c <= 3; ++c) s_.r(kA, 72 + c) = core::FN_Prozent_Von(s_.n(kA, 70), s_.r(kA, 68 + c), 9, 0);
    s_.r(kA, 46) = core::FN_Prozent_Von(s_.n(kA, 70), s_.r(kA, 45), 9, 0);
    s_.r(kA, 24) = FnAdd({s_.n(kA, 70), s_.r(kA, 19)});
    s_.r(kA, 47) = FnAdd({s_.r(kA, 46), s_.r(kA, 39)});
    // Small BL amounts of the other BL columns move to the main column.
    if (s_.on(kA, 2)) {
      if (home_) {
        Currency moved;
        for (int c = 0; c <= 3; ++c) {
          const QString a = FnAdd({s_.r(kA, 72 + c), s_.n(kA, 62 + c)});
          // With column 2 as main column and 150000 in BL column 1, N067 becomes -150000. Exactly
          // 200000 stays where it is, while negative amounts move too. An empty main_ differs from
          // every c, so a sheet without a main column still gives up its small BL amounts.
          if (amountIn(a) < Currency::fromInt(200000) && home(c) && main_ != c) {
            s_.n(kA, 66 + c) = negated(a);
            moved += amountIn(a);
          } else {
            s_.n(kA, 66 + c).clear();
          }
        }
        // Amounts given up carry a minus sign, so subtracting an item 36 of -150000 adds 150000 to
        // the main column.
        for (const QString& g : others_) moved -= amountIn(itemA(g, 36));
        if (main_) s_.n(kA, 66 + *main_) = core::RmNull(moved.toString());
      } else {
        for (int c = 0; c <= 3; ++c) s_.n(kA, 66 + c).clear();
      }
    }
    for (int c = 0; c <= 3; ++c) s_.r(kA, 76 + c) = FnAdd({s_.r(kA, 72 + c), s_.n(kA, 62 + c), s_.n(kA, 66 + c)});
  }

  void pageB() {
    for (int i = 0; i <= 7; ++i)
      for (const int offset : {0, 8, 16, 24}) s_.a(kB, offset + i) = s_.a(kA, 8 + i);
    for (int line = 0; line <= 4; ++line) lineB(line, line, 26 + line);
    if (s_.on(kB, 1)) {
      for (int c = 0; c <= 3; ++c) s_.n(kB, 20 + c) = core::FN_Prozent_Von(s_.n(kB, 96), s_.r(kA, 68 + c), 9, 0);
      QStringList blPart = homeColumns(kB, 20);
      for (const QString& g : others_) blPart << itemB(g, 11);
      s_.r(kB, 31) = core::RmNull(FnAdd(blPart));
    }
    s_.r(kB, 5) = FNDiff(s_.r(kB, 0), FnAdd({s_.sumR(kB, 1, 4), s_.n(kB, 96)}));
    s_.r(kB, 32) = FNDiff(s_.r(kB, 26), s_.sumR(kB, 27, 31));
    for (int c = 0; c <= 3; ++c) s_.r(kB, 55 + c) = FNDiff(s_.n(kB, c), s_.sumN(kB, 4 + c, 20 + c, 4));
    s_.r(kB, 6) = s_.r(kA, 22);
    s_.r(kB, 33) = s_.r(kA, 43);
    for (int c = 0; c <= 3; ++c) {
      s_.n(kB, 24 + c) = s_.r(kA, 60 + c);
      s_.r(kB, 59 + c) = s_.sumN(kB, 24 + c, 32 + c, 4);
    }
    lineB(7, 7, 34);
    lineB(8, 8, 35);
    s_.r(kB, 9) = s_.sumR(kB, 6, 8);
    s_.r(kB, 36) = s_.sumR(kB, 33, 35);
    for (int c = 0; c <= 3; ++c) s_.r(kB, 63 + c) = core::FN_Prozent(s_.r(kB, 59 + c), s_.r(kB, 9), 9, 3);
    s_.r(kB, 37) = core::FN_Prozent(s_.r(kB, 36), s_.r(kB, 9), 9, 3);
    lineB(9, 10, 38);
    for (int c = 0; c <= 3; ++c) s_.r(kB, 67 + c) = core::FN_Prozent(s_.n(kB, 36 + c), s_.r(kB, 10), 9, 3);
    s_.r(kB, 39) = core::FN_Prozent(s_.r(kB, 38), s_.r(kB, 10), 9, 3);
    s_.r(kB, 11) = negated(s_.r(kB, 5));
    s_.r(kB, 40) = s_.r(kB, 32);
    for (int c = 0; c <= 3; ++c) s_.n(kB, 40 + c) = s_.r(kB, 55 + c);
    for (int i = 0; i <= 3; ++i) {
      const int line = 11 + i;
      QString total = FNDiff(QStringLiteral("0"), s_.sumN(kB, 4 * line, 4 * line + 3));
      QStringList blPart = homeColumns(kB, 4 * line);
      for (const QString& g : others_) {
        total = FNDiff(total, FnAdd({itemB(g, 2 * line + 1), itemB(g, 2 * line + 2)}));
        blPart << itemB(g, 2 * line + 1);
      }
      s_.r(kB, 12 + i) = total;
      s_.r(kB, 41 + i) = FnAdd(blPart);
    }
    s_.r(kB, 16) = FnAdd({s_.n(kB, 97), s_.sumR(kB, 11, 15)});
    if (main_) {
      for (int c = 0; c <= 3; ++c)
        if (c != *main_) s_.r(kB, 75 + c).clear();
      // The main column takes its N098 percent of R016 in advance; what is left in R018 is the
      // base for spreading by shares.
      s_.r(kB, 75 + *main_) = core::FN_Prozent_Von(s_.r(kB, 16), s_.n(kB, 98), 9, 0);
      s_.r(kB, 46) = home(*main_) ? s_.r(kB, 75 + *main_) : QString();
    } else {
      for (int c = 0; c <= 3; ++c) s_.r(kB, 75 + c).clear();
    }
    s_.r(kB, 17) = s_.sumR(kB, 75, 78);
    s_.r(kB, 18) = FNDiff(s_.r(kB, 16), s_.r(kB, 17));
    if (s_.on(kB, 3)) {
      const bool byCapital = s_.a(kB, 32) == QStringLiteral("ü");
      for (int c = 0; c <= 3; ++c)
        s_.n(kB, 60 + c) = core::FN_Prozent_Von(s_.r(kB, 18), s_.r(kB, byCapital ? 63 + c : 67 + c), 9, 0);
    }
    QStringList line15 = homeColumns(kB, 60);
    for (const QString& g : others_) line15 << itemB(g, 31);
    s_.r(kB, 47) = core::RmNull(FnAdd(line15));
    s_.r(kB, 48) = s_.sumR(kB, 40, 47);
    for (int c = 0; c <= 3; ++c)
      s_.n(kB, 64 + c) = FnAdd({s_.r(kB, 75 + c), s_.n(kB, 60 + c), s_.sumN(kB, 40 + c, 56 + c, 4)});
    // R017 and R018 together are R016 again, so taking R011 to R015 back out leads to N097: 100000
    // with deductions of -30000 gives 70000 in R016 and 100000 here.
    s_.r(kB, 19) = FNDiff(s_.sumR(kB, 17, 18), s_.sumR(kB, 11, 15));
    lineB(17, 20, 49);
    lineB(18, 21, 50);
    // Losses of any column move to the main column.
    if (s_.on(kB, 4)) {
      Currency moved;
      for (int c = 0; c <= 3; ++c) {
        const QString b = s_.sumN(kB, 64 + c, 72 + c, 4);
        // The canton code plays no part here. With -5000 in column 0 and column 1 as main column,
        // N076 becomes 5000, which brings column 0 to zero, and N077 takes over the -5000.
        if (amountIn(b) < Currency() && main_ != c) {
          s_.n(kB, 76 + c) = negated(b);
          moved += amountIn(b);
        } else {
          s_.n(kB, 76 + c).clear();
        }
      }
      for (const QString& g : others_) moved -= amountIn(itemB(g, 39)) + amountIn(itemB(g, 40));
      if (main_) {
        s_.n(kB, 76 + *main_) = core::RmNull(moved.toString());
        s_.r(kB, 51).clear();
      }
    }
    s_.r(kB, 23) = s_.sumR(kB, 19, 22);
    s_.r(kB, 52) = s_.sumR(kB, 48, 51);
    for (int c = 0; c <= 3; ++c) s_.n(kB, 80 + c) = s_.sumN(kB, 64 + c, 76 + c, 4);
    lineB(21, 24, 53);
    // Small BL profits of the other BL columns move to the main column.
    if (s_.on(kB, 5)) {
      if (home_) {
        Currency moved;
        for (int c = 0; c <= 3; ++c) {
          const QString w = FnAdd({s_.n(kB, 80 + c), s_.n(kB, 84 + c)});
          if (amountIn(w) < Currency::fromInt(20000) && home(c) && main_ != c) {
            s_.n(kB, 88 + c) = negated(w);
            moved += amountIn(w);
          } else {
            s_.n(kB, 88 + c).clear();
          }
        }
        for (const QString& g : others_) moved -= amountIn(itemB(g, 45)) + amountIn(itemB(g, 46));
        if (main_) s_.n(kB, 88 + *main_) = core::RmNull(moved.toString());
      } else {
        for (int c = 0; c <= 3; ++c) s_.n(kB, 88 + c).clear();
      }
    }
    s_.r(kB, 25) = s_.sumR(kB, 23, 24);
    s_.r(kB, 54) = s_.sumR(kB, 52, 53);
    for (int c = 0; c <= 3; ++c) s_.n(kB, 92 + c) = s_.sumN(kB, 80 + c, 88 + c, 4);
  }

  Sheet& s_;
  int sheet_ = 0;
  QStringList others_;
  // Column 0 is a valid main column, so testing main_ asks whether there is one, not whether its
  // number differs from zero.
  std::optional<int> main_;
  bool home_ = false;
};

}  // namespace

void KalkFormSAOn(Sheet& s) { Allocation(s).run(); }

}  // namespace canton::bl
