// The capitalisation sheets: the minimum-tax sheet HJ and the housing cooperatives'
// valuation WG.
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsFormRoutines.h"
#include "canton/common/SheetInputs.h"
#include "core/Numbers.h"

namespace canton::bs {

// Both sheets capitalise through this one division, so kCapitalisationRate must not be zero, and a
// changed rate moves both the HJ and the WG result.
core::Currency capitalised(core::Currency income) { return income / kCapitalisationRate; }

void minimumTaxSheet(BsSheet& s) {
  KopfNameGJahr(s, 2, -1, -1, kA);
  KopfRegisterPID(s, 0, 1, 1, kA);
  s.r(kA, 14) = s.sumN(kA, 0, 9);
  // Field i is column 10+i less column 20+i. The steps below build on one another: r(10) sums
  // these ten differences, r(12) adds r(11) to it, and r(13) capitalises r(12), so the order must
  // stay.
  for (int i = 0; i <= 9; ++i) s.r(kA, i) = diff(s.n(kA, 10 + i), s.n(kA, 20 + i));
  s.r(kA, 10) = s.sumR(kA, 0, 9);
  s.r(kA, 15) = s.sumN(kA, 30, 31);
  s.r(kA, 16) = s.sumN(kA, 32, 33);
  s.r(kA, 11) = sum({s.n(kA, 45), s.n(kA, 49)});
  s.r(kA, 12) = whole(s.rnum(kA, 10) + s.rnum(kA, 11));
  // Rounded half away from zero from the quotient taken to four decimals.
  s.r(kA, 13) = core::RundEs(plain(capitalised(s.rnum(kA, 12))), 1.0F, 1.0F, core::Currency(), true);
  s.r(kB, 0) = s.sumN(kB, 0, 4);
}

void housingValuation(BsSheet& s) {
  if (s.on(kA, 0)) {
    KopfRegisterPID(s, 1, 0, 0, kA);
    KopfNameGJahr(s, 2, -1, -1, kA);
  }
  // The inputs lie in groups of three: i = 2 takes n(7) less n(8).
  for (int i = 0; i <= 2; ++i) s.r(kA, i) = rdiff(s.n(kA, 3 * i + 1), s.n(kA, 3 * i + 2));
  s.r(kA, 3) = s.sumR(kA, 0, 2);
  s.r(kA, 4) = rdiff(s.r(kA, 3), s.n(kA, 9));
  // With the option off, n(10) keeps what it holds.
  if (s.on(kA, 1)) s.n(kA, 10) = plain(core::AufRunden(capitalised(s.rnum(kA, 4))));
  s.r(kA, 5) = rdiff(sum({s.n(kA, 17), s.n(kA, 18)}), s.n(kA, 19));
}

void BsCantonLayer::KalkFormHJ() { runSheet("HJ", minimumTaxSheet); }
void BsCantonLayer::KalkFormWG() { runSheet("WG", housingValuation); }

}  // namespace canton::bs
