// The Basel-Stadt sheet calculations on filled sheets (participations, questionnaire, real
// estate and its gains, the securities lists and the debts list) through the routines' frame,
// against plain code that computes and writes the same fields straight on the arrays.
#include "bench/SheetRoutinePairs.h"
#include "canton/bs/BsSheetForms.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <QHash>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using canton::bs::BsInputs;
using canton::bs::BsSheet;
using core::Currency;
using core::ValueArrays;

// Row numbers of the pages in the value arrays: page B of a sheet is row 1.
constexpr int A = 0;
constexpr int B = 1;
constexpr int C = 2;
constexpr int D = 3;

struct Sheet {
  const char* group;
  const char* code;
  std::function<void(BsSheet&)> routine;
  std::function<void(ValueArrays&, const BsInputs&)> plain;
};

// ---- the plain code: the same formulas on the arrays, without the frame ----

Currency amount(const QString& text) { return canton::amountIn(text); }
// Takes each step-th field from the first index up to and including the last: 0 to 16 in steps of
// 2 is nine fields. It differs from xsum just in the final flag of FN_Obj_Add, so one can't stand
// in for the other without changing that flag.
QString rsum(const core::ValueArray& kind, int page, int from, int to, int step = 1) {
  return core::FN_Obj_Add(kind.row(page), from, to, step, false);
}
QString xsum(const core::ValueArray& kind, int page, int from, int to, int step = 1) {
  return core::FN_Obj_Add(kind.row(page), from, to, step, true);
}
QString pct(const QString& x, const QString& y) { return core::FN_Prozent(x, y, 9, 3); }
QString of(const QString& x, const QString& p) { return core::FN_Prozent_Von(x, p, 9, 0); }
QString wholeOf(Currency c) { return core::Trm(c); }

void header(ValueArrays& f, const BsInputs& in, int page, int name) { f.VA(page, name) = in.master(QStringLiteral("NameSt")); }

void plainParticipations(ValueArrays& f, const BsInputs& in) {
  header(f, in, A, 0);
  header(f, in, B, 23);
  // Reads field 25 before the next line replaces it with the sum of 20 to 24; swapping the two
  // lines would change this percentage.
  f.VA(B, 10) = pct(f.VN(B, 27), core::FnAdd({f.VN(B, 25), f.VN(B, 27)}));
  f.VN(B, 25) = rsum(f.VN, B, 20, 24);
  for (int i = 0; i <= 4; ++i) {
    const Currency base = amount(f.VN(B, i));
    const Currency part = amount(f.VN(B, 5 + i));
    // Both amounts must be above zero, otherwise the field is cleared; this also keeps a zero base
    // out of the division. Multiplying by 100 first keeps the decimals that dividing first could
    // lose.
    f.VN(B, 10 + i) = base > Currency() && part > Currency() ? (part * 100 / base).toString() : QString();
  }
  // Has to come after the sum in field 25, which is the last one used here, and before the loop
  // below, which takes the percentages in fields 11 to 15 as its rates.
  for (int i = 0; i <= 5; ++i) f.VA(B, 11 + i) = pct(f.VN(B, 20 + i), f.VN(B, 26));
  f.VR(B, 0) = core::FNDiff(f.VN(B, 28), f.VN(B, 34));
  for (int i = 1; i <= 5; ++i) {
    f.VR(B, i) = core::FNDiff(f.VN(B, 28 + i), f.VN(B, 34 + i));
    // Five percent of the difference, but not less than zero. With the fixture's amounts the
    // difference is -222 in each of these rows, so five percent would be -11.1 and the field gets
    // zero.
    f.VN(B, 45 + i) = core::Fn_Max(QStringLiteral("0"), of(f.VR(B, i), QStringLiteral("5")));
    f.VN(B, 40 + i) = of(f.VN(B, 51), f.VA(B, 10 + i));
    // What is left after the five percent and the share goes into one of two columns: above zero
    // into 12 + i, otherwise with its sign turned into 18 + i, the other being cleared. A
    // difference of 1000 less 50 and 1200 leaves -250, so the second column gets 250. Zero counts
    // for the second column.
    const Currency x = amount(core::FNDiff(f.VR(B, i), core::FnAdd({f.VN(B, 45 + i), f.VN(B, 40 + i)})));
    f.VR(B, 12 + i) = x > Currency() ? wholeOf(x) : QString();
    f.VR(B, 18 + i) = x > Currency() ? QString() : wholeOf(-x);
  }
  f.VR(B, 24) = rsum(f.VR, B, 12, 17);
  f.VR(B, 25) = rsum(f.VR, B, 18, 23);
  // The same split on page C, except that the second deduction, fields 15 to 19, is taken as it
  // stands and not computed from a rate.
  for (int i = 0; i <= 4; ++i) {
    f.VR(C, i) = core::FNDiff(f.VN(C, i), f.VN(C, 5 + i));
    f.VN(C, 10 + i) = core::Fn_Max(QStringLiteral("0"), of(f.VR(C, i), QStringLiteral("5")));
    const Currency x = amount(core::FNDiff(f.VR(C, i), core::FnAdd({f.VN(C, 10 + i), f.VN(C, 15 + i)})));
    f.VR(C, 5 + i) = x > Currency() ? wholeOf(x) : QString();
    f.VR(C, 10 + i) = x > Currency() ? QString() : wholeOf(-x);
  }
  f.VR(C, 15) = rsum(f.VR, C, 5, 9);
  f.VR(C, 16) = rsum(f.VR, C, 10, 14);
  QString profit = core::FNDiff(f.VR(B, 24), f.VR(B, 25));
  QString other = core::FNDiff(f.VR(C, 15), f.VR(C, 16));
  // Adds the results of up to three further sheets. In the fixture just AB1 has a record, 30000
  // for page B; the other lookups give an empty text.
  for (const char* group : {"AB1", "AB2", "AB3"}) {
    profit = core::FnAdd({profit, in.item(QLatin1String(group), B, 2)});
    other = core::FnAdd({other, in.item(QLatin1String(group), C, 1)});
  }
  f.VN(C, 20) = f.VN(C, 23) = profit;
  f.VN(C, 21) = f.VN(C, 24) = other;
  f.VN(C, 22) = in.mainForm->VR(B, 3);
  f.VN(C, 25) = in.mainForm->VR(B, 6);
  f.VR(C, 17) = core::FnAdd({f.VN(C, 20), f.VN(C, 21)});
  f.VR(C, 18) = pct(f.VR(C, 17), f.VN(C, 22));
  f.VR(C, 19) = core::FnAdd({f.VN(C, 23), f.VN(C, 24)});
  f.VR(C, 20) = pct(f.VR(C, 19), f.VN(C, 25));
  // Nine rows of eight fields: the seventh is the third plus the fourth less the fifth and sixth.
  // In row 1 that is field 14 = 10 + 11 - 12 - 13.
  for (int r = 0; r <= 8; ++r)
    f.VN(D, 8 * r + 6) = core::FNDiff(core::FnAdd({f.VN(D, 8 * r + 2), f.VN(D, 8 * r + 3)}),
                                      core::FnAdd({f.VN(D, 8 * r + 4), f.VN(D, 8 * r + 5)}));
  // Comes after the row results, because the total of column 6 adds them up.
  for (int c = 0; c <= 7; ++c) f.VR(D, c) = rsum(f.VN, D, c, c + 64, 8);
}

void plainQuestionnaire(ValueArrays& f, const BsInputs& in) {
  for (int line = 0; line <= 4; ++line) f.VA(A, 33 + line) = in.address(line);
  f.VA(A, 5) = in.master(QStringLiteral("PID"));
  f.VA(A, 8) = in.municipality;
  // Page C holds two columns side by side, even indexes for the first and odd for the second. The
  // four sums give the first two fields of the triples at 6 and 18 on page B, so they must be
  // there before the loop adds up the triples.
  f.VN(B, 6) = rsum(f.VN, C, 0, 16, 2);
  f.VN(B, 7) = rsum(f.VN, C, 1, 17, 2);
  f.VN(B, 18) = rsum(f.VN, C, 18, 36, 2);
  f.VN(B, 19) = rsum(f.VN, C, 19, 37, 2);
  for (int r = 0; r < 9; ++r) f.VN(B, 3 * r + 8) = rsum(f.VN, B, 3 * r + 6, 3 * r + 7);
  // Adds the third field of the first four triples (8, 11, 14, 17); the next line does the same
  // for the other five (20 to 32).
  f.VR(B, 0) = rsum(f.VN, B, 8, 17, 3);
  f.VR(B, 1) = rsum(f.VN, B, 20, 32, 3);
  f.VN(B, 33) = core::FNDiff(core::FnAdd({f.VN(B, 5), f.VR(B, 0)}), f.VR(B, 1));
}

// Rate times amount over 100, worked out in Currency before wholeOf turns it into text: a rate of
// 5 on 1444 is 72.2 at that point.
QString share(const QString& rate, const QString& x) { return wholeOf(amount(rate) * amount(x) / Currency::fromInt(100)); }

void plainRealEstate(ValueArrays& f, const BsInputs& in) {
  header(f, in, A, 0);
  Currency carried;
  for (const char* group : {"GL1", "GL2", "GL3"}) carried += amount(in.item(QLatin1String(group), A, 1));
  // The carried amount and its caption appear together or not at all. This must run before the sum
  // of fields 0 to 4 below, which includes it.
  f.VN(A, 3) = carried > Currency() ? wholeOf(carried) : QString();
  f.VA(A, 10) = carried > Currency() ? QStringLiteral("Übertrag gemäss Beiblätter") : QString();
  f.VA(A, 12) = in.mainForm->VA(C, 5);
  f.VN(A, 7) = in.mainForm->VR(C, 4);
  f.VR(A, 0) = f.VN(A, 6) = rsum(f.VN, A, 0, 4);
  // One percentage goes into three fields: 11 is the rate for field 8 just below, and 24 the rate
  // for field 23 further down.
  f.VN(A, 10) = f.VN(A, 11) = f.VN(A, 24) = pct(f.VN(A, 6), f.VN(A, 5));
  f.VN(A, 8) = share(f.VN(A, 11), f.VN(A, 7));
  f.VR(A, 1) = core::FN_Diff(f.VN(A, 13), f.VN(A, 14));
  // These two charges, 5 and 2 percent of field 12, lie in the range 15 to 20 that result 2 adds
  // up, so they have to be written first.
  f.VN(A, 19) = share(QStringLiteral("5"), f.VN(A, 12));
  f.VN(A, 20) = share(QStringLiteral("2"), f.VN(A, 12));
  f.VR(A, 2) = wholeOf(amount(f.VR(A, 1)) + amount(rsum(f.VN, A, 15, 20)));
  f.VN(A, 23) = wholeOf(amount(f.VN(A, 24)) * (amount(f.VN(A, 21)) + amount(f.VN(A, 22))) / Currency::fromInt(100));
  f.VR(A, 3) = wholeOf(amount(f.VN(A, 12)) - amount(f.VR(A, 2)) - amount(f.VN(A, 23)));
}

void plainGains(ValueArrays& f, const BsInputs& in) {
  header(f, in, A, 2);
  for (int b = 0; b <= 3; ++b) {
    // Each block has six fields, an amount followed by five deductions: block 1 is field 6 less
    // the sum of 7 to 11. The sums in the next line start at 28 and move on by five but take four
    // fields, so 32, 37, 42 and 47 stay out.
    f.VR(A, b) = core::FN_Diff(f.VN(A, 6 * b), rsum(f.VN, A, 6 * b + 1, 6 * b + 5));
    f.VR(A, 4 + b) = rsum(f.VN, A, 5 * b + 28, 5 * b + 31);
  }
}

void plainSecurities(ValueArrays& f, const BsInputs& in) {
  header(f, in, A, 0);
  for (int r = 0; r < 18; ++r)
    if (f.VN(A, 3 * r + 1).trimmed().isEmpty()) f.VN(A, 3 * r + 1) = f.VN(A, 3 * r);
  for (int r = 0; r < 14; ++r)
    if (f.VN(B, 3 * r + 1).trimmed().isEmpty()) f.VN(B, 3 * r + 1) = f.VN(B, 3 * r);
  for (int c = 0; c <= 2; ++c) {
    // Adds the DA2 amounts as a fifteenth row below the fourteen of page B, and the page B sum at
    // the end of this loop reaches up to it. Page A is summed in groups of eight, five and five
    // rows.
    f.VN(B, 42 + c) = in.item(QStringLiteral("DA2"), A, 1 + c);
    f.VR(A, c) = xsum(f.VN, A, c, c + 21, 3);
    f.VR(A, 3 + c) = xsum(f.VN, A, c + 24, c + 36, 3);
    f.VR(A, 6 + c) = xsum(f.VN, A, c + 39, c + 51, 3);
    f.VR(B, c) = xsum(f.VN, B, c, c + 42, 3);
  }
}

void plainAssociationSecurities(ValueArrays& f, const BsInputs& in) {
  header(f, in, A, 0);
  for (int c = 0; c <= 2; ++c) {
    f.VN(A, 48 + c) = core::FnAdd({f.VD(B, 5 + c), in.item(QStringLiteral("DA2"), A, 1 + c)});
    // Takes the page B totals as they are on entry, since they are computed anew only at the end;
    // moving that loop up would change the page A sums.
    f.VN(A, 45 + c) = f.VR(B, c);
  }
  f.VR(A, 0) = xsum(f.VN, A, 0, 48, 3);
  f.VR(A, 1) = xsum(f.VN, A, 2, 50, 3);
  f.VN(A, 51) = xsum(f.VN, A, 1, 49, 3);
  f.VN(A, 52) = canton::plain(amount(f.VR(A, 1)) * 96);
  const Currency total = amount(f.VN(A, 51)) + amount(f.VN(A, 52));
  f.VR(A, 3) = canton::plain(total);
  // Half the total, but at most field 51. With 1000 in field 51 and 480 in field 52 the half is
  // 740 and is used; with 1500 in field 52 it would be 1250, so 1000 is taken.
  f.VR(A, 4) = canton::plain(std::min(total / Currency::fromInt(2), amount(f.VN(A, 51))));
  for (int c = 0; c <= 2; ++c) f.VR(B, c) = xsum(f.VN, B, c, c + 48, 3);
  f.VR(B, 3) = xsum(f.VN, B, 51, 59);
}

void plainDebts(ValueArrays& f, const BsInputs& in) {
  header(f, in, A, 0);
  f.VR(A, 0) = rsum(f.VN, A, 2, 8, 2);
  f.VR(A, 1) = rsum(f.VN, A, 3, 9, 2);
  f.VR(A, 2) = rsum(f.VN, A, 10, 14, 2);
  f.VR(A, 3) = rsum(f.VN, A, 11, 15, 2);
  f.VR(B, 0) = rsum(f.VN, B, 0, 6, 2);
  f.VR(B, 1) = rsum(f.VN, B, 1, 7, 2);
  f.VR(B, 2) = rsum(f.VN, B, 8, 14);
  for (int i = 0; i <= 6; ++i) {
    const int a = 15 + 3 * i;
    const QString d = core::FN_Diff(f.VN(B, a + 1), f.VN(B, a));
    // If FnAdd gives an empty text for the two amounts, the text from FN_Diff is kept unchanged;
    // otherwise it is read as an amount and written in Currency's own form.
    f.VR(B, 5 + i) = core::FnAdd({f.VN(B, a), f.VN(B, a + 1)}).isEmpty() ? d : amount(d).toString();
  }
  f.VR(B, 12) = rsum(f.VN, B, 15, 33, 3);
  f.VR(B, 13) = rsum(f.VN, B, 16, 34, 3);
  // Adds up the seven differences from the loop above and so depends on it having run.
  f.VR(B, 3) = rsum(f.VR, B, 5, 11);
  f.VR(B, 4) = rsum(f.VN, B, 17, 35, 3);
}

// ---- the fixture: each sheet with its numeric values filled ----

const std::vector<Sheet>& sheets() {
  // Each row pairs a routine with the plain function for the same sheet. The questionnaire needs a
  // lambda because it also takes the description of the form.
  static const std::vector<Sheet> list = {
      {"ABA", "AB", canton::bs::participations, plainParticipations},
      {"GGS", "GG", [](BsSheet& s) { canton::bs::questionnaire(s, canton::bs::kQuestionnaireGG); }, plainQuestionnaire},
      {"GL0", "GL", canton::bs::realEstate, plainRealEstate},
      {"GW0", "GW", canton::bs::realEstateGains, plainGains},
      {"WJ0", "WJ", canton::bs::securities, plainSecurities},
      {"VV0", "VV", canton::bs::associationSecurities, plainAssociationSecurities},
      {"SJ0", "SJ", canton::bs::debts, plainDebts},
  };
  return list;
}

struct Filled {
  ValueArrays arrays;
  BsInputs in;
};

// Static, so the pointer each fixture keeps to it stays valid when the fixtures are moved into the
// vector and returned.
ValueArrays& mainReturn() {
  static ValueArrays gh = [] {
    ValueArrays arrays = core::ValueStore().mainForm;
    arrays.VR(B, 3) = QStringLiteral("185000");
    arrays.VR(B, 6) = QStringLiteral("180000");
    arrays.VR(C, 4) = QStringLiteral("80000");
    return arrays;
  }();
  return gh;
}

std::vector<Filled> filledSheets() {
  // A key is group, page letter and number, so page 1 and number 2 of AB1 is found as AB1 B 2. A
  // missing key gives an empty text. Being static, the table needs no capture in the lambda that
  // reads it.
  static const QHash<QString, QString> records = {
      {QStringLiteral("AB1 B 2"), QStringLiteral("30000")}, {QStringLiteral("GL1 A 1"), QStringLiteral("150000")},
      {QStringLiteral("DA2 A 1"), QStringLiteral("300")}};
  std::vector<Filled> filled;
  for (const Sheet& sheet : sheets()) {
    Filled f{core::ValueStore().pages, {}};
    for (int page = 0; page < core::kPageRows; ++page) {
      // Neighbouring amounts are 37 apart: field 2 of page B holds 1079. Fields above 60 stay as
      // the store made them.
      for (int i = 0; i <= 60; ++i) f.arrays.VN(page, i) = QString::number(1000 + 37 * i + 5 * page);
      for (int i = 0; i <= 30; ++i) f.arrays.VD(page, i) = QStringLiteral("1");
    }
    f.in.item = [](const QString& group, int page, int n) {
      return records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page)) + QLatin1Char(' ') + QString::number(n));
    };
    f.in.master = [](const QString& column) { return column == QLatin1String("NameSt") ? QStringLiteral("Rheinbord Apparatebau AG") : QString(); };
    f.in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    f.in.municipality = QStringLiteral("Rheinhalden");
    f.in.group = QLatin1String(sheet.group);
    f.in.formCode = QLatin1String(sheet.code);
    f.in.mainForm = &mainReturn();
    filled.push_back(std::move(f));
  }
  return filled;
}

// Both benchmarks call filledSheets anew and so start from equal values. It walks sheets() in
// order, so a fixture has the same position as its routine.
void Pair_BsSheetRoutines_Ours(benchmark::State& state) { bench::sheetRoutinesOurs(state, filledSheets(), sheets()); }
BENCHMARK(Pair_BsSheetRoutines_Ours);

void Pair_BsSheetRoutines_Baseline(benchmark::State& state) { bench::sheetRoutinesBaseline(state, filledSheets(), sheets()); }
BENCHMARK(Pair_BsSheetRoutines_Baseline);

}  // namespace
