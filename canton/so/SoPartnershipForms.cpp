// The partnership forms: the questionnaire KK with the split of profit and capital among up
// to five partners, its insert sheet BU and supplement sheets BK with their account blocks,
// and the securities list WK.
#include "canton/so/SoSheets.h"

#include "core/Blanks.h"
#include "core/Numbers.h"

namespace canton::so {
namespace {

using core::Currency;

// The last two digits of the year `back` years before the program year.
QString shortYear(const SoSheet& s, int back) { return QString::number(s.in().year - back).right(2); }

// Text already in the field is kept, so a label typed by the user survives the calculation.
void labelWhenBlank(QString& field, const QString& label) {
  if (core::isBlank(field)) field = label;
}

QString percentOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }

// The three account blocks of a page: block i's account of two sides (left N(b) to N(b + 8)
// with its balance N(b + 9), right N(b + 10) to N(b + 16) with its balance N(b + 17), b = 18 i)
// and its second part (N(g + 54) to N(g + 67) with the difference N(g + 60), g = 15 i). The
// balance lands on the lighter side.
void accountBlocks(SoSheet& s, int page) {
  for (int i = 0; i <= 2; ++i) {
    // With program year 2024 the three labels of a block become "23", "22" and "23".
    labelWhenBlank(s.a(page, 3 * i + 3), shortYear(s, 1));
    labelWhenBlank(s.a(page, 3 * i + 4), shortYear(s, 2));
    labelWhenBlank(s.a(page, 3 * i + 5), shortYear(s, 1));
    const int b = 18 * i;
    // Both sums leave out the balance fields N(b + 9) and N(b + 17), so the balance of an earlier
    // calculation cannot feed into the new one. Left 100 and right 150 give 50, which goes to the
    // left.
    const QString balance = core::FNDiff(s.sumN(page, b + 10, b + 16), s.sumN(page, b, b + 8));
    if (amountIn(balance) > Currency()) {
      s.n(page, b + 9) = balance;
      s.n(page, b + 17).clear();
    } else {
      // A balance of zero comes here too. The opposite field is cleared in either branch because
      // the side totals below include both balance fields.
      s.n(page, b + 17) = core::Trm(-amountIn(balance));
      s.n(page, b + 9).clear();
    }
    // Must follow the balance: with it both sides reach the same total, 100 + 50 on the left
    // against 150 on the right.
    s.r(page, 2 * i) = s.sumN(page, b, b + 9);
    s.r(page, 2 * i + 1) = s.sumN(page, b + 10, b + 17);
    // The second parts start at N(54), right behind the three accounts of 18 values, N(0) to
    // N(53).
    const int g = 15 * i;
    // Unlike the account balance, this difference stays on the left whatever its sign, so it can
    // be negative.
    s.n(page, g + 60) = core::FNDiff(s.sumN(page, g + 61, g + 67), s.sumN(page, g + 54, g + 59));
    s.r(page, 2 * i + 6) = s.sumN(page, g + 54, g + 60);
    s.r(page, 2 * i + 7) = s.sumN(page, g + 61, g + 67);
  }
}

void addressLines(SoSheet& s, int page, int first) {
  for (int line = 0; line <= 4; ++line) s.a(page, first + line) = s.in().address(line);
}

// Page A of BK has the same account layout as page B of BU, which is why both share one row of
// field counts.
void bk(SoSheet& s) { accountBlocks(s, kA); }

void bu(SoSheet& s) {
  addressLines(s, kA, 0);
  s.FillPlaceDate(kA, 11);
  s.a(kA, 16) = s.in().municipality;
  labelWhenBlank(s.a(kA, 5), shortYear(s, 1));
  labelWhenBlank(s.a(kA, 6), shortYear(s, 2));
  labelWhenBlank(s.a(kA, 7), shortYear(s, 1));
  labelWhenBlank(s.a(kA, 12), shortYear(s, 2));
  labelWhenBlank(s.a(kA, 13), shortYear(s, 1));
  s.r(kA, 0) = plain(s.total(kA, {9, 10}));
  // The link line takes six lines, the total only five.
  if (s.on(kA, 1)) s.n(kA, 8) = core::FNDiff(core::FnAdd({s.r(kA, 0), s.sumN(kA, 11, 16)}), s.sumN(kA, 0, 7));
  s.r(kA, 2) = core::FnAdd({s.r(kA, 0), s.sumN(kA, 11, 15)});
  // Takes in N(8), so it has to run after the link line; with the link flag off, the N(8) already
  // on the sheet counts.
  s.r(kA, 1) = s.sumN(kA, 0, 8);
  s.r(kA, 3) = core::FNDiff(s.n(kA, 16), s.n(kA, 18));
  s.r(kA, 4) = core::FNDiff(s.n(kA, 17), s.n(kA, 19));
  s.n(kA, 20) = core::FN_Prozent(s.r(kA, 3), s.n(kA, 16), 9, 3);
  s.n(kA, 21) = core::FN_Prozent(s.r(kA, 4), s.n(kA, 17), 9, 3);
  accountBlocks(s, kB);
}

// Calculates the questionnaire once over a sheet it only refers to, so the sheet must outlive the
// object.
class Questionnaire {
 public:
  explicit Questionnaire(SoSheet& s) : s_(s) {}

  // The order of the steps matters. Profit may read the page C total R(1), the partners' shares
  // need the profit R(2) of page B, and the capital split needs both the shares and the capital
  // R(6) of page C.
  QString run() {
    const QString place = s_.a(kD, 12);
    s_.a(kA, 0) = s_.in().municipality;
    addressLines(s_, kA, 2);
    representative();
    s_.r(kC, 1) = plain(s_.total(kC, {26, 28, 30, 32, 34}));
    profit();
    partners();
    capital();
    capitalSplit();
    return place;
  }

 private:
  // Any content of A(43) other than exactly "ü" empties A(37) to A(40), including text typed
  // there.
  void representative() {
    if (s_.a(kA, 43) == QStringLiteral("ü")) {
      s_.a(kA, 37) = s_.master("VerName");
      s_.a(kA, 38) = s_.master("VerVorname");
      s_.a(kA, 39) = s_.master("VerAdresse");
      s_.a(kA, 40) = s_.master("VerPLZ") + QLatin1Char(' ') + s_.master("VerOrt");
    } else {
      for (int i = 37; i <= 40; ++i) s_.a(kA, i).clear();
    }
  }

  void profit() {
    s_.r(kB, 0) = s_.sumN(kB, 0, 11);
    // Has to precede R(6), which sums N(12) to N(17) and so includes this value.
    if (s_.on(kB, 1)) s_.n(kB, 15) = s_.r(kC, 1);
    s_.r(kB, 6) = s_.sumN(kB, 12, 17);
    s_.r(kB, 1) = s_.r(kB, 6);
    s_.r(kB, 2) = core::FN_Diff(s_.r(kB, 0), s_.r(kB, 1));
    s_.r(kB, 7) = plain(s_.total(kB, {22, 23}));
    s_.r(kB, 8) = core::FN_Diff(s_.r(kB, 7), s_.n(kB, 24));
    s_.r(kB, 3) = s_.r(kB, 8);
    s_.r(kB, 4) = core::FnAdd({s_.r(kB, 2), core::FnAdd({s_.r(kB, 3), s_.sumN(kB, 18, 21)})});
    s_.r(kB, 5) = core::FNDiff(s_.r(kB, 4), s_.n(kB, 25));
  }

  // The first partner takes the rest of 100 % while a partner is named.
  void partners() {
    // Other shares of 20 and 30 leave 50 for the first partner. It comes before the loop, which
    // already uses N(0) in its first round.
    if (!core::isBlank(s_.a(kA, 17))) s_.n(kC, 0) = plain(Currency::fromInt(100) - s_.total(kC, {5, 10, 15, 20}));
    for (int k = 0; k <= 4; ++k) {
      const int h = 5 * k;
      if (s_.on(kC, 1)) s_.n(kC, h + 1) = percentOf(s_.r(kB, 2), s_.n(kC, h));
      s_.n(kC, h + 4) = plain(s_.total(kC, {h + 1, h + 2, h + 3}));
    }
    s_.r(kC, 0) = s_.sumN(kC, 4, 24, 5);
  }

  // Two columns run side by side, the first on odd and the second on even indices. The linked
  // amounts N(47) to N(50) fall within the column sums, so they are fetched first.
  void capital() {
    const QString securities = QStringLiteral("WK0");
    if (s_.on(kC, 2)) {
      s_.n(kC, 47) = s_.item(securities, kA, 1);
      s_.n(kC, 48) = s_.item(securities, kA, 2);
    }
    if (s_.on(kC, 3)) {
      s_.n(kC, 49) = s_.item(securities, kB, 1);
      s_.n(kC, 50) = s_.item(securities, kB, 2);
    }
    for (int i = 0; i <= 1; ++i) {
      s_.r(kC, 2 + i) = s_.sumN(kC, 35 + i, 55 + i, 2);
      s_.r(kC, 4 + i) = s_.sumN(kC, 57 + i, 67 + i, 2);
    }
    // The result is taken from the second column alone: R(3) less R(5).
    s_.r(kC, 6) = core::FNDiff(s_.r(kC, 3), s_.r(kC, 5));
    s_.r(kC, 7) = core::FNDiff(s_.r(kC, 6), s_.n(kC, 69));
  }

  void capitalSplit() {
    s_.r(kD, 4) = s_.r(kC, 6);
    s_.r(kD, 0) = plain(s_.total(kD, {0, 1}));
    s_.r(kD, 1) = core::FNDiff(s_.r(kD, 0), s_.n(kD, 2));
    s_.r(kD, 5) = s_.r(kD, 1);
    s_.r(kD, 2) = plain(s_.rnum(kD, 4) + s_.rnum(kD, 5));
    // Only what remains after the amounts in N(e + 3) of the five partners is split by share.
    // Capital 1000 with 400 already assigned leaves 600, of which a 25 % partner gets 150; a
    // negative rest is split as 0.
    const Currency rest = s_.rnum(kC, 6) - s_.total(kD, {3, 9, 15, 21, 27});
    const QString split = (rest > Currency() ? rest : Currency()).toString();
    for (int k = 0; k <= 4; ++k) {
      const int e = 6 * k;
      // With this flag off, the rate already in N(e + 4) is the one applied in the next step.
      if (s_.on(kD, 1)) s_.n(kD, e + 4) = s_.n(kC, 5 * k);
      if (s_.on(kD, 2)) s_.n(kD, e + 5) = percentOf(split, s_.n(kD, e + 4));
      s_.n(kD, e + 8) =
          core::FNDiff(core::FnAdd({s_.n(kD, e + 3), s_.n(kD, e + 5), s_.n(kD, e + 6)}), s_.n(kD, e + 7));
    }
    s_.r(kD, 3) = s_.sumN(kD, 8, 32, 6);
  }

  SoSheet& s_;
};

// The carry-over line of a page of the securities list from the continuation sheets.
void securitiesCarryOver(SoSheet& s, int page, int first) {
  // Continuation sheets carry nothing over; their own totals are collected on the first sheet.
  if (!s.firstSheet()) {
    for (int i = 0; i <= 2; ++i) s.n(page, first + i).clear();
    return;
  }
  // With the link flag off, the first sheet's carry-over amounts stay as they are.
  if (!s.linked(page, 1)) return;
  for (int i = 0; i <= 2; ++i) {
    QString& field = s.n(page, first + i);
    // Emptied first, because the loop adds to the field and would otherwise count the previous
    // result again.
    field.clear();
    for (int sheet = 1; sheet <= 3; ++sheet) field = core::FnAdd({field, s.item(s.sheetGroup(sheet), page, i + 1)});
  }
}

// A line whose third column is blank takes the amount of its first column, and this happens before
// the columns are added.
void securitiesTotals(SoSheet& s, int page, int lines, int first) {
  for (int i = 0; i < lines; ++i)
    if (core::isBlank(s.n(page, 4 * i + 2))) s.n(page, 4 * i + 2) = s.n(page, 4 * i);
  s.r(page, 0) = core::FnAdd({s.sumN(page, 0, 68, 4), s.n(page, first)});
  s.r(page, 1) = core::FnAdd({s.sumN(page, 2, 70, 4), s.n(page, first + 1)});
  s.r(page, 2) = core::FnAdd({s.sumN(page, 3, 71, 4), s.n(page, first + 2)});
}

void wk(SoSheet& s) {
  s.FillPlaceDate(kB, 121);
  labelWhenBlank(s.a(kA, 135), QString::number(s.in().year - 1));
  labelWhenBlank(s.a(kA, 136), s.master("EndeGJahr"));
  // The name and street callbacks are optional; without one the field becomes empty.
  s.a(kA, 132) = s.in().nameVorname ? s.in().nameVorname() : QString();
  s.a(kA, 133) = s.in().street ? s.in().street() : QString();
  s.a(kA, 134) = s.master("PLZ") + QLatin1Char(' ') + s.master("Ort");
  // The carry-over lines start right behind the grid, at 88 = 4 x 22 and 80 = 4 x 20, and must be
  // filled before the totals that include them.
  securitiesCarryOver(s, kA, 88);
  securitiesCarryOver(s, kB, 80);
  securitiesTotals(s, kA, 22, 88);
  securitiesTotals(s, kB, 20, 80);
}

}  // namespace

void KalkBKOn(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, bk); }
void KalkBUOn(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, bu); }
void KalkWKOn(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, wk); }
QString KalkKKOn(core::ValueArrays& sheet, const SoSheetInputs& in) {
  QString place;
  runOnCopy(sheet, in, [&place](SoSheet& s) { place = Questionnaire(s).run(); });
  return place;
}

}  // namespace canton::so
