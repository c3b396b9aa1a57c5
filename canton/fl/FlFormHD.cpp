/*
 * Splits a return's tax by allocation keys, in one pass over a copy of the form. Page A turns key
 * amounts into percentages, forms the allocation percentage A.N037 and averages balance rows of
 * five values; page B applies that percentage, sums the municipality columns and settles the
 * amount chain. Page A has to run first, since page B reads A.N037, A.R040 and A.R050. Page A in
 * turn takes boxes and amounts from page B as they stood before the run.
 */
#include "canton/fl/FlFormHD.h"

#include "canton/common/FormFields.h"
#include "canton/fl/FlAnnexMath.h"
#include "canton/fl/FlCantonLayer.h"
#include "clients/StammLookups.h"
#include "core/HandOver.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

#include <algorithm>

namespace canton::fl {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;

QString negated(const QString& amount) { return core::FNDiff(QStringLiteral("0"), amount); }
QString percentOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }
QString asPercentage(const QString& part, const QString& whole, std::int16_t decimals) {
  return core::FN_Prozent(part, whole, 9, decimals);
}
using core::Currency;

const Currency kHundred = Currency::fromInt(100);

Currency magnitude(Currency value) { return value < Currency() ? -value : value; }

class TaxAllocation {
 public:
  TaxAllocation(core::ValueArrays& arrays, const core::ValueArrays& mainForm, const FlHdInputs& in)
      : f_(arrays, QStringLiteral("HDLHD")), main_(mainForm), in_(in) {}

  void run() {
    pageA();
    pageB();
  }

 private:
  QString& a(char kind, int index) { return f_.at(kA, kind, index); }
  QString& b(char kind, int index) { return f_.at(kB, kind, index); }
  QString item(const char* group, int page, int n) const { return in_.item(QLatin1String(group), page, n); }
  bool ticked(int page, int index) { return f_.at(page, 'A', index) == QStringLiteral("ü"); }
  void clear(int page, char kind, int first, int last) {
    for (int i = first; i <= last; ++i) f_.at(page, kind, i).clear();
  }
  // The first of the key boxes A.A011 to A.A013 that is ticked (0 to 2), -1 for none.
  int chosenKey() {
    for (int k = 0; k < 3; ++k)
      if (ticked(kA, 11 + k)) return k;
    return -1;
  }
  // The start and end of a row of five values get the straight-line values between them.
  void interpolate(int first) {
    // Only the three inner values are written, so both ends must be final before the call. Ends of
    // 100 and 500 give d = 400 and the values 200, 300 and 400.
    const QString d = core::FNDiff(a('N', first + 4), a('N', first));
    for (int q = 1; q <= 3; ++q) a('N', first + q) = core::FnAdd({a('N', first), core::FnMult(d, 0.25 * q)});
  }

  void pageA() {
    // The two ways of filling the page exclude each other: text in A.A015 empties the key side, an
    // empty A.A015 empties A.N038 to A.N040.
    if (!a('A', 15).isEmpty()) {
      clear(kA, 'N', 25, 37);
      clear(kA, 'A', 11, 14);
    } else {
      clear(kA, 'N', 38, 40);
      for (int k = 0; k <= 3; ++k) a('A', 11 + k) = b('A', 7 + k);
      // municipalityColumns refills B.R000 to B.R004 later in the run, so these are the sums the
      // form already held.
      for (int j = 0; j <= 4; ++j) a('N', 25 + 2 * j) = b('R', j);
    }
    for (int j = 0; j <= 4; ++j) a('R', 5 + j) = core::FnAdd({a('N', 25 + 2 * j), a('N', 26 + 2 * j)});
    a('R', 31) = core::FnAdd({a('R', 5), a('R', 6), a('R', 7)});
    a('R', 32) = core::FnAdd({a('N', 25), a('N', 27), a('N', 29)});
    a('R', 33) = core::FnAdd({a('N', 26), a('N', 28), a('N', 30)});
    keyPercentages();
    allocationPercentage();
    a('R', 40) = core::FnAdd({a('N', 38), a('N', 39), a('N', 40)});
    for (int i = 0; i <= 4; ++i) {
      a('N', 53 + i) = item("H00", kB, 2 + i);
      a('N', 58 + i) = item("I00", kB, 2 + i);
    }
    a('R', 44) = item("H00", kB, 7);
    a('R', 45) = item("I00", kB, 7);
    a('N', 47) = negated(item("DFL", kB, 2));
    // Signs come before interpolation: a straight line between two ends that are not positive
    // gives no positive value.
    for (int i = 43; i <= 47; ++i) makeNegative(a('N', i));
    for (int i = 73; i <= 77; ++i) makeNegative(a('N', i));
    // The ends of rows 48, 53 and 58 as a percentage of DFL item 1 less the end of row 68. Applied
    // to A.N047 it gives the end of row 63, which interpolate needs.
    const QString share = asPercentage(core::FnAdd({a('N', 52), a('N', 57), a('N', 62)}),
                                       core::FNDiff(item("DFL", kB, 1), a('N', 72)), 9);
    a('N', 67) = percentOf(a('N', 47), share);
    interpolate(63);
    if (f_.flag("AVD011")) {
      interpolate(43);
      interpolate(68);
    }
    if (f_.flag("AVD012")) {
      interpolate(48);
      interpolate(73);
    }
    const std::pair<int, int> averages[] = {{42, 43}, {43, 48}, {46, 63}, {47, 68}, {48, 73}};
    for (const auto& [target, first] : averages)
      a('R', target) = quarterlyAverage(a('N', first), a('N', first + 1), a('N', first + 2), a('N', first + 3),
                                        a('N', first + 4));
    for (int k = 0; k <= 4; ++k)
      a('R', 51 + k) = core::FnAdd({a('N', 48 + k), a('N', 53 + k), a('N', 58 + k), a('N', 63 + k), a('N', 68 + k),
                                    a('N', 73 + k)});
    a('R', 49) = core::FnAdd({a('R', 43), a('R', 44), a('R', 45), a('R', 46), a('R', 47), a('R', 48)});
    // The base leaves out A.R046 and A.R048. With a base of 1,000,000 and A.R049 = 900,000, 6 % or
    // 60,000 comes off, and 4 % of the remaining 840,000 is 33,600. A negative result becomes 0.
    const QString base = core::FnAdd({core::FnAdd({a('R', 43), a('R', 44), a('R', 45)}), a('R', 47)});
    const QString four = percentOf(core::FNDiff(a('R', 49), percentOf(base, QStringLiteral("6"))), QStringLiteral("4"));
    a('R', 50) = std::max(Currency(), amountIn(four)).toString();
  }

  void keyPercentages() {
    // The part's percentage goes to `result` and its complement to `result - 1`, so the two total
    // exactly 100 despite rounding. allocationPercentage relies on the results lying two apart.
    const struct {
      int part;
      char partKind;
      int whole;
      int result;
    } keys[] = {{33, 'R', 31, 35}, {32, 'N', 8, 37}, {34, 'N', 9, 39}};
    for (const auto& key : keys) {
      a('R', key.result) = asPercentage(a(key.partKind, key.part), a('R', key.whole), 3);
      a('R', key.result - 1) =
          amountIn(a('R', key.whole)) > Currency() ? numberText(kHundred - amountIn(a('R', key.result))) : QString();
    }
  }

  void allocationPercentage() {
    const int key = chosenKey();
    if (key < 0) return;
    // s x K / 100 to the four decimals an amount holds, rounded once.
    if (!f_.blank("AVN035")) {
      // A.N035 scales the key's second percentage: with 20 and 30 % the result is 80 x 30 / 100 =
      // 24.
      const Currency s = kHundred - amountIn(a('N', 35));
      a('N', 37) = numberText(core::RatioRounded(s, amountIn(a('R', 35 + 2 * key)), kHundred, 4));
    } else {
      // A.N036 scales the first percentage, which is then taken from 100: with 20 and 70 % the
      // result is 100 - 80 x 70 / 100 = 44.
      const Currency s = kHundred - amountIn(a('N', 36));
      a('N', 37) = numberText(kHundred - core::RatioRounded(s, amountIn(a('R', 34 + 2 * key)), kHundred, 4));
    }
  }

  void pageB() {
    // Amounts taken out of the base B.N055 return with the opposite sign in B.N057 to B.N060, so
    // the percentage splits only the rest. With B.N049 = 1,000, A.R040 = 200, 25 % and nothing
    // else, the base is 800, B.N061 is 200 and B.R045 is 200 + 200 = 400.
    b('N', 49) = main_.VR(kB, 0);
    b('N', 50) = main_.VN(kB, 11);
    b('N', 63) = a('N', 37);
    b('N', 57) = a('R', 40);
    b('N', 58) = core::FnAdd({item("H00", kB, 11), item("I00", kB, 11)});
    b('N', 52) = negated(b('N', 58));
    b('N', 51) = negated(a('R', 40));
    b('N', 59) = negated(b('N', 53));
    b('N', 55) = core::FnAdd({b('N', 49), b('N', 50), b('N', 51), b('N', 52), b('N', 53), b('N', 54)});
    b('N', 61) = ticked(kA, 15) ? QString() : percentOf(b('N', 55), b('N', 63));
    b('N', 56) = negated(b('N', 61));
    b('N', 60) = negated(b('N', 54));
    // The switch is read as a number; a text that is none counts 0.
    if (amountIn(f_["BVD011"]) != Currency()) b('N', 62) = negated(a('R', 50));
    b('R', 45) = core::FnAdd({b('N', 57), b('N', 58), b('N', 59), b('N', 60), b('N', 61), b('N', 62)});
    b('A', 2) = in_.municipality;
    // A key whose box is empty loses its amounts here, before municipalityColumns sums them.
    if (f_.blank("BVA007")) {
      clear(kB, 'N', 0, 14);
      clear(kB, 'N', 25, 30);
    }
    if (f_.blank("BVA008")) {
      clear(kB, 'N', 15, 19);
      b('N', 32).clear();
    }
    if (f_.blank("BVA009")) {
      clear(kB, 'N', 20, 24);
      b('N', 34).clear();
    }
    municipalityColumns();
    amountChain();
    municipalityNumbers();
  }

  void municipalityColumns() {
    for (int i = 0; i <= 4; ++i)
      b('R', i) = core::FnAdd({b('N', 5 * i), b('N', 5 * i + 1), b('N', 5 * i + 2), b('N', 5 * i + 3), b('N', 5 * i + 4)});
    // The first three rows of five belong to one key and are joined by column; rows 3 and 4 are a
    // key each.
    b('R', 10) = core::FnAdd({b('R', 0), b('R', 1), b('R', 2)});
    for (int i = 0; i <= 4; ++i) {
      b('R', 11 + i) = core::FnAdd({b('N', i), b('N', 5 + i), b('N', 10 + i)});
      b('R', 16 + i) = asPercentage(b('R', 11 + i), b('R', 10), 3);
      b('R', 21 + i) = asPercentage(b('N', 15 + i), b('R', 3), 3);
      b('R', 26 + i) = asPercentage(b('N', 20 + i), b('R', 4), 3);
    }
    // Each percentage row totals exactly 100: its first value takes the rounding difference.
    for (const int first : {16, 21, 26}) {
      for (int i = 0; i <= 4; ++i) {
        // Empty values are passed over. Three shares of 33.333 become 33.334, 33.333 and 33.333; a
        // row without values stays empty.
        if (b('R', first + i).trimmed().isEmpty()) continue;
        Currency others;
        for (int k = 0; k <= 4; ++k)
          if (k != i) others += amountIn(b('R', first + k));
        b('R', first + i) = numberText(kHundred - others);
        break;
      }
    }
  }

  void amountChain() {
    for (const int i : {41, 43, 45}) makeNegative(b('N', i));
    // Each step tests the field the step before may have set, so the order is fixed. B.N048 =
    // -300, B.N046 = 100 and B.N044 = 50 give B.N045 = -300, B.N043 = -200 and B.N041 = -150.
    if (!f_.blank("BVN048")) b('N', 45) = b('N', 48);
    if (!f_.blank("BVN045")) b('N', 43) = core::FnAdd({b('N', 45), b('N', 46)});
    if (!f_.blank("BVN043")) b('N', 41) = core::FnAdd({b('N', 43), b('N', 44)});
    b('R', 44) = b('N', 48);
    // A positive g is limited to the size of h, but only while B.N041 is not above 0; that one
    // field decides for all three steps. With the amounts above and B.N042 = 500 the results are
    // 150, 50 and 100.
    for (int i = 0; i <= 2; ++i) {
      const QString g = b('N', 42 + 2 * i);
      const QString h = b('N', 41 + 2 * i);
      if (amountIn(g) <= Currency()) b('R', 41 + i) = g;
      else if (amountIn(b('N', 41)) <= Currency()) b('R', 41 + i) = core::Fn_Min(g, numberText(magnitude(amountIn(h))));
      else b('R', 41 + i).clear();
    }
  }

  // The hidden municipality numbers; a name that is none of the principality's municipalities
  // is emptied with its number.
  void municipalityNumbers() {
    a('D', 5) = QStringLiteral("0");
    for (int i = 0; i <= 4; ++i) {
      a('D', 6 + i) = GemeindeNummerFL(b('A', 2 + i));
      if (a('D', 6 + i).isEmpty()) b('A', 2 + i).clear();
    }
  }

  FormFields f_;
  const core::ValueArrays& main_;
  const FlHdInputs& in_;
};

}  // namespace

// checkAmounts runs before the copy is taken, so the calculation starts from what it leaves. An
// exception during the run leaves no half-calculated page in the caller's arrays.
void KalkFormHDOn(core::ValueArrays& pages, const core::ValueArrays& mainForm, const FlHdInputs& in) {
  FormFields(pages, QStringLiteral("HDLHD")).checkAmounts();
  core::ValueArrays work = pages;
  TaxAllocation(work, mainForm, in).run();
  pages = std::move(work);
}

void FlCantonLayer::KalkFormHD() {
  FlHdInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.municipality = clients::GetGmdName();
  core::ValueStore& store = core::valueStore();
  KalkFormHDOn(store.pages, store.mainForm, in);
}

}  // namespace canton::fl
