// The corporation return KJ: the header from the master data, the lists of page D with the
// federal securities form's amounts, the profit of page B in its two columns and the capital
// of page C.
#include "canton/nw/NwReturnSteps.h"
#include "canton/nw/NwSheets.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/ReaderSteps.h"
#include "core/Numbers.h"

namespace canton::nw {
namespace {

void corporation(Sheet& s) {
  returnHeader(s);
  if (notZero(s.d(kD, 1))) {
    s.n(kD, 24) = s.item(QStringLiteral("DA2"), kA, 1);
    s.n(kD, 25) = s.item(QStringLiteral("DA2"), kA, 3);
  }
  for (int i = 0; i <= 1; ++i) {
    s.r(kD, i) = s.sumN(kD, i, i + 24, 2);
    s.r(kD, i + 2) = s.sumN(kD, i + 26, i + 42, 2);
  }

  // The left column follows the right one while its link is on.
  for (int i = 0; i <= 13; ++i)
    if (s.on(kB, i)) s.n(kB, i) = s.n(kB, i <= 9 ? i + 14 : i + 15);
  s.r(kB, 0) = s.sumN(kB, 0, 7);
  s.r(kB, 1) = s.sumN(kB, 8, 12);
  s.r(kB, 2) = core::FNDiff(s.r(kB, 0), s.r(kB, 1));
  s.r(kB, 3) = core::FNDiff(s.r(kB, 2), s.n(kB, 13));
  s.r(kB, 4) = s.sumN(kB, 14, 21);
  s.r(kB, 5) = s.sumN(kB, 22, 27);
  s.r(kB, 6) = core::FNDiff(s.r(kB, 4), s.r(kB, 5));
  s.r(kB, 7) = core::FNDiff(s.r(kB, 6), s.n(kB, 28));
  s.r(kB, 8) = s.sumN(kB, 29, 33);

  if (s.a(kC, 0).trimmed().isEmpty()) s.a(kC, 0) = s.master("EndeGJahr");
  if (s.on(kC, 1)) s.n(kC, 15) = s.r(kD, 0);
  if (s.on(kC, 2)) s.n(kC, 20) = s.r(kD, 2);
  s.r(kC, 0) = core::FnAdd({s.sumN(kC, 0, 19), s.sumN(kC, 24, 25)});
  s.r(kC, 1) = s.sumN(kC, 20, 23);
  s.r(kC, 2) = core::FNDiff(s.r(kC, 0), s.r(kC, 1));
}

}  // namespace

void LesenFormKJOn(core::ValueArrays& pages) {
  PrintPlaceAndDate(pages.VA(kD, 41));
  switchOnEmptyAt(pages, kA, {100});
  switchOnEmptyAt(pages, kB, {100});
  for (int i = 0; i <= 13; ++i) switchOnAgreeing(pages, i, i <= 9 ? i + 14 : i + 15, i);
  switchOnEmptyAt(pages, kC, {1, 2});
  switchOnEmptyAt(pages, kD, {1});
}

QString KalkFormKJOn(core::ValueArrays& pages, const SheetInputs& in) {
  const QString place = pages.VA(kD, 47);
  runOnCopy(pages, in, corporation);
  return place;
}

QString UebergabeFormKJOn(const core::ValueArrays& pages) {
  handover::Record a;
  a << pages.VR(kB, 3) << QString() << pages.VR(kB, 7) << pages.VR(kC, 2) << QString();
  return a.text();
}

}  // namespace canton::nw
