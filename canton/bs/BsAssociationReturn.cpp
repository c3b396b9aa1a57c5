/*
 * Calculates the association return, profit on page B and capital on page C, each with two
 * parallel columns. Flags decide which fields are filled in; most fields whose flag is off keep
 * their value. The steps build on each other: the federal column first copies the state amounts,
 * then donations, profit and losses put in the amounts that differ before the sums that need them.
 * KalkFormVJ() runs this on the stored pages through KalkFormVJOn().
 */
#include "canton/bs/BsAssociationReturn.h"

#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsMainReturn.h"
#include "canton/common/SheetInputs.h"
#include "core/Currency.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

#include <algorithm>

namespace canton::bs {
namespace {

using core::Currency;

class AssociationReturn {
 public:
  explicit AssociationReturn(BsSheet& s) : s_(s) {}

  void run() {
    if (s_.on(kA, 0)) fillAddresses(s_, 6);
    if (s_.on(kA, 1)) fillRepresentative(s_);
    federalColumn();
    donations();
    profit();
    losses();
    capital();
  }

 private:
  QString n(int page, int i) { return s_.n(page, i); }
  QString vaa(int n) { return s_.item(QStringLiteral("VAA"), kA, n); }

  void federalColumn() {
    // N000 to N020 go to N031 to N051. N037 and N039 are left out because donations() and profit()
    // work them out separately.
    for (int i = 31; i <= 51; ++i)
      if (i != 37 && i != 39 && s_.on(kB, i)) s_.n(kB, i) = n(kB, i - 31);
  }

  void donations() {
    if (s_.on(kB, 6)) s_.n(kB, 56) = sum({vaa(1), vaa(2), vaa(3)});
    if (s_.on(kB, 7)) s_.n(kB, 57) = sum({vaa(1)});
    if (s_.onTrimmed(kB, 0)) {
      s_.n(kB, 6) = diff(n(kB, 56), n(kB, 57));
      // The federal column subtracts at most a fifth of its positive starting amount.
      const Currency fifth = std::max(Currency(), s_.num(kB, 32)) * Currency::fromRaw(2000);
      // With 10000 in N032, 5000 in N056 and 3000 in N057 the limit is 2000, so N037 becomes 3000
      // while N006 is 2000. A negative N032 gives a limit of zero and leaves N056 uncut.
      s_.n(kB, 37) = whole(s_.num(kB, 56) - std::min(fifth, s_.num(kB, 57)));
    }
  }

  void profit() {
    if (s_.onTrimmed(kB, 1)) {
      s_.n(kB, 8) = diff(n(kB, 58), n(kB, 59));
      s_.n(kB, 39) = s_.n(kB, 8);
    }
    s_.r(kB, 0) = s_.sumN(kB, 2, 14);
    s_.r(kB, 3) = s_.sumN(kB, 33, 45);
    if (s_.onTrimmed(kB, 2)) {
      s_.n(kB, 62) = max0(rdiff(n(kB, 60), n(kB, 61)));
      s_.n(kB, 23) = s_.n(kB, 62);
      s_.n(kB, 52) = s_.n(kB, 62);
    }
    // N048 is the federal copy of N017, so both are emptied after federalColumn() has run and
    // before the two sums below would include them.
    for (const int i : {17, 48, 25}) s_.n(kB, i).clear();
    s_.r(kB, 1) = s_.sumN(kB, 15, 23);
    s_.r(kB, 4) = s_.sumN(kB, 46, 52);
    if (s_.onTrimmed(kB, 3)) {
      s_.n(kB, 24) = whole(s_.rnum(kB, 0) + s_.num(kB, 1) - s_.rnum(kB, 1));
      s_.n(kB, 53) = whole(s_.rnum(kB, 3) + s_.num(kB, 32) - s_.rnum(kB, 4));
    }
  }

  void losses() {
    if (s_.onTrimmed(kB, 4)) {
      s_.n(kB, 26) = lossOffset(s_, kB, 63);
      s_.n(kB, 54) = lossOffset(s_, kB, 70);
    }
    s_.n(kB, 27) = neg(n(kB, 27));
    // The tax-free amount of the state column.
    if (s_.on(kB, 8)) s_.n(kB, 28) = QStringLiteral("10000");
    s_.r(kB, 2) = rdiff(sum({n(kB, 24), n(kB, 26), n(kB, 27)}), n(kB, 28));
    // The federal column's profit is handed on only from 5000.
    const QString federal = sum({n(kB, 53), n(kB, 54)});
    // 4999 leaves the field empty, 5000 is handed on in full.
    s_.r(kB, 5) = amountIn(federal) >= Currency::fromInt(5000) ? federal : QString();
    if (s_.a(kB, 8).trimmed().isEmpty()) s_.a(kB, 8) = QStringLiteral("360");
    if (s_.on(kB, 5)) s_.n(kB, 29) = annualised(s_.r(kB, 2), s_.a(kB, 8));
  }

  void takeOver(int flag, int first, int second, const char* group, int item) {
    // With the flag off both columns keep their values; with it on both get the same item, ready
    // for the differences that capital() forms next.
    if (!s_.on(kC, flag)) return;
    s_.n(kC, first) = s_.item(QLatin1String(group), kA, item);
    s_.n(kC, second) = s_.n(kC, first);
  }

  void capital() {
    if (s_.on(kC, 32)) {
      s_.n(kC, 61) = s_.item(QStringLiteral("HJA"), kA, 1);
      s_.n(kC, 19) = s_.item(QStringLiteral("HJA"), kA, 2);
    }
    for (const int i : {20, 21, 22, 23, 31})
      if (s_.on(kC, i)) s_.n(kC, i) = n(kC, i - 20);
    takeOver(7, 15, 32, "VV0", 2);
    takeOver(8, 16, 33, "VV0", 1);
    takeOver(9, 17, 34, "HV0", 2);
    takeOver(10, 18, 35, "HV0", 1);

    s_.r(kC, 2) = rdiff(n(kC, 15), n(kC, 16));
    s_.r(kC, 6) = rdiff(n(kC, 32), n(kC, 33));
    s_.r(kC, 3) = rdiff(n(kC, 17), n(kC, 18));
    s_.r(kC, 7) = rdiff(n(kC, 34), n(kC, 35));
    // Six rows of four values from N037 on with a second group of six values each from N062 on.
    for (int row = 0; row < 6; ++row)
      s_.r(kC, 8 + row) = sum({s_.sumN(kC, 37 + 4 * row, 40 + 4 * row), s_.sumN(kC, 62 + 6 * row, 67 + 6 * row)});
    s_.r(kC, 0) = s_.sumN(kC, 0, 3);
    s_.r(kC, 4) = s_.sumN(kC, 20, 23);
    // R012 and R013 are the last two of the six row sums above, so the rows have to be added up
    // first.
    if (s_.on(kC, 0)) {
      s_.n(kC, 4) = s_.r(kC, 12);
      s_.n(kC, 24) = s_.r(kC, 13);
    }
    if (s_.on(kC, 3)) {
      s_.n(kC, 8) = s_.r(kC, 2);
      s_.n(kC, 28) = s_.r(kC, 6);
    }
    if (s_.on(kC, 4)) {
      s_.n(kC, 9) = s_.r(kC, 3);
      s_.n(kC, 29) = s_.r(kC, 7);
    }
    if (s_.on(kC, 5)) s_.n(kC, 30) = n(kC, 10);
    s_.r(kC, 1) = sum({s_.r(kC, 0), n(kC, 4), s_.sumN(kC, 8, 11)});
    s_.r(kC, 5) = sum({s_.r(kC, 4), n(kC, 24), s_.sumN(kC, 28, 31)});
    // N036 is a percentage: 200000 in R001 and 50 in N036 give 100000.
    if (s_.on(kC, 6)) s_.n(kC, 13) = whole(s_.rnum(kC, 1) * s_.num(kC, 36) / Currency::fromInt(100));
  }

  BsSheet& s_;
};

}  // namespace

void KalkFormVJOn(core::ValueArrays& form, const BsInputs& in) {
  runOnCopy(form, in, [](BsSheet& s) { AssociationReturn(s).run(); });
  // The main return receives A000 to A004 and A033 to A037 after the run, so it sees addresses
  // that the run has just filled in.
  if (in.mainForm != nullptr)
    for (const int first : {0, 33})
      for (int i = first; i <= first + 4; ++i) in.mainForm->VA(kA, i) = form.VA(kA, i);
}

// The default place of signature is the association's from the start of the run.
void BsCantonLayer::KalkFormVJ() {
  core::ValueArrays& form = core::valueStore().pages;
  core::runState().gDefaultPlace = form.VA(kD, 32);
  KalkFormVJOn(form, sheetInputs("VJ"));
}

}  // namespace canton::bs
