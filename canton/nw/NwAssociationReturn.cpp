// The association return VJ: the header from the master data, the capital and profit lists
// of page D with the federal securities form's amounts, the profit of page B in its two
// columns and the capital of page C.
#include "canton/nw/NwReturnSteps.h"
#include "canton/nw/NwSheets.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/ReaderSteps.h"
#include "core/Numbers.h"

namespace canton::nw {
namespace {

void association(Sheet& s) {
  returnHeader(s);
  if (notZero(s.d(kD, 1)))
    for (int k = 0; k <= 2; ++k) s.n(kD, 36 + k) = s.item(QStringLiteral("DA2"), kA, k + 1);
  for (int i = 0; i <= 2; ++i) s.r(kD, i) = s.sumN(kD, i, i + 36, 3);
  for (int i = 0; i <= 1; ++i) s.r(kD, i + 3) = s.sumN(kD, i + 39, i + 55, 2);

  // A page-B amount follows its neighbour while its link is on.
  for (int i = 0; i <= 38; ++i)
    if (i != 4 && i != 16 && s.on(kB, i + 50)) s.n(kB, i) = s.n(kB, i + 1);
  for (int i = 0; i <= 1; ++i) {
    if (s.on(kB, 1)) s.n(kB, i + 4) = s.r(kD, 2);
    if (s.on(kB, 2)) s.n(kB, i + 16) = s.r(kD, 4);
    s.r(kB, i) = s.sumN(kB, i, i + 14, 2);
    s.r(kB, i + 2) = s.sumN(kB, i + 16, i + 34, 2);
    s.r(kB, i + 4) = core::FNDiff(s.r(kB, i + 2), s.n(kB, i + 36));
    s.r(kB, i + 6) = core::FNDiff(s.r(kB, i), s.r(kB, i + 4));
    s.r(kB, i + 8) = core::FNDiff(s.r(kB, i + 6), s.n(kB, i + 38));
  }

  if (s.on(kC, 1)) s.n(kC, 7) = s.r(kD, 1);
  if (s.on(kC, 2)) s.n(kC, 12) = s.r(kD, 3);
  s.r(kC, 0) = s.sumN(kC, 0, 11);
  s.r(kC, 1) = s.sumN(kC, 12, 15);
  s.r(kC, 2) = core::FNDiff(s.r(kC, 0), s.r(kC, 1));
}

}  // namespace

void LesenFormVJOn(core::ValueArrays& pages) {
  PrintPlaceAndDate(pages.VA(kD, 52));
  switchOnEmptyAt(pages, kA, {100});
  switchOnEmptyAt(pages, kB, {100, 1, 2});
  for (int i = 0; i <= 38; i += 2) switchOnAgreeing(pages, i + 50, i + 1, i);
  switchOnEmptyAt(pages, kC, {1, 2});
  switchOnEmptyAt(pages, kD, {1});
}

QString KalkFormVJOn(core::ValueArrays& pages, const SheetInputs& in) {
  const QString place = pages.VA(kD, 56);
  runOnCopy(pages, in, association);
  return place;
}

QString UebergabeFormVJOn(const core::ValueArrays& pages) {
  handover::Record a;
  a << pages.VR(kB, 9) << pages.VR(kB, 8) << pages.VN(kC, 16);
  return a.text();
}

}  // namespace canton::nw
