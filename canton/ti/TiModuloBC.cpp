// Modulo B and Modulo C, step by step on the open form.
#include "canton/ti/TiModuloBC.h"

#include "canton/ti/TiLossOffset.h"
#include "canton/ti/TiMasterData.h"
#include "core/Numbers.h"

namespace canton::ti {
namespace {

void masterData(Sheet& s) { FillMasterDataBlock(s.arrays(), s.in().master, s.in().address, s.in().municipality); }

}  // namespace

QString KalkFormGMOn(Sheet& s) {
  masterData(s);
  // One loss column, its eighth line flagged by D002.
  OffsetLosses(s.arrays(), {kD, 0, 7, 2, 0, 1});

  if (s.on(kB, 4)) s.n(kB, 22) = s.r(kD, 1);
  s.r(kB, 0) = s.sumN(kB, 0, 13);
  s.r(kB, 1) = s.sumN(kB, 14, 21);
  s.r(kB, 2) = core::FNDiff(s.r(kB, 0), s.r(kB, 1));
  s.r(kB, 3) = core::FnAdd({s.r(kB, 2), s.n(kB, 22)});
  s.r(kB, 4) = core::FNDiff(s.r(kB, 3), s.n(kB, 23));
  s.r(kB, 5) = core::FNDiff(s.r(kB, 4), s.n(kB, 24));

  if (s.on(kC, 1)) s.n(kC, 1) = s.n(kB, 0);
  s.r(kC, 0) = s.sumN(kC, 0, 1);
  s.r(kC, 1) = s.sumN(kC, 2, 8);
  if (s.on(kC, 2)) s.n(kC, 9) = core::FNDiff(s.r(kC, 0), s.r(kC, 1));
  if (s.on(kC, 3)) s.n(kC, 18) = s.n(kC, 9);
  if (s.on(kC, 9)) s.n(kC, 10) = core::FN_Prozent(s.n(kC, 2), s.n(kC, 11), 9, 3);
  // Never below the capital of line 11.
  s.r(kC, 2) = core::Fn_Max(s.n(kC, 11), core::FNDiff(core::FnAdd({s.sumN(kC, 11, 23), s.n(kC, 25)}), s.n(kC, 24)));
  s.r(kC, 3) = core::FNDiff(s.r(kC, 2), s.n(kC, 26));
  s.r(kC, 4) = core::FNDiff(s.r(kC, 3), s.n(kC, 27));
  return s.a(kD, 15);
}

QString KalkFormVJOn(Sheet& s) {
  const QString securities = QStringLiteral("WJV");
  masterData(s);
  // Page D: the canton lines copied to the federal ones, then the offset of each column.
  for (int i = 0; i <= 7; ++i)
    if (s.on(kD, i)) s.n(kD, 8 + i) = s.n(kD, i);
  OffsetLosses(s.arrays(), {kD, 0, 7, 8, 0, 1});
  OffsetLosses(s.arrays(), {kD, 8, 15, 7, 2, 3});

  // Page B: two columns of profit lines, the open losses and the results.
  if (s.on(kB, 20)) s.n(kB, 2) = s.item(securities, kA, 3);
  for (int i = 0; i <= 18; ++i)
    if (s.on(kB, i)) s.n(kB, 20 + i) = s.n(kB, i);
  for (int c = 0; c <= 1; ++c) {
    const int g = 20 * c;
    const int h = 6 * c;
    const int f = 2 * c;
    if (s.on(kB, 21)) s.n(kB, 39 + f) = s.r(kD, 1 + f);
    s.r(kB, h) = s.sumN(kB, g, g + 5);
    s.r(kB, h + 1) = s.sumN(kB, g + 6, g + 14);
    s.r(kB, h + 2) = s.sumN(kB, g + 15, g + 17);
    // Never negative: empty when lines 15 to 17 are below line 18.
    s.r(kB, h + 3) = core::Fn_Max(QStringLiteral("0"), core::FNDiff(s.r(kB, h + 2), s.n(kB, g + 18)));
    s.r(kB, h + 4) = c == 0 ? core::FNDiff(s.r(kB, 0), core::FnAdd({s.r(kB, 1), s.r(kB, 3), s.n(kB, 19)}))
                            : core::FNDiff(s.r(kB, 6), core::FnAdd({s.r(kB, 7), s.r(kB, 9)}));
    s.n(kB, 40 + f) = core::FnAdd({s.r(kB, h + 4), s.n(kB, 39 + f)});
    if (s.on(kB, 22 + c)) s.n(kB, 43 + c) = s.n(kB, 40 + f);
  }

  // Page C: the capital lines with the totals of Allegati 1 and 2.
  if (s.on(kC, 22)) s.n(kC, 14) = s.item(securities, kA, 2);
  if (s.on(kC, 23)) s.n(kC, 28) = s.item(securities, kB, 5);
  if (s.on(kC, 24)) {
    s.n(kC, 36) = s.item(securities, kB, 7);
    s.a(kC, 4) = QStringLiteral("Allegato 2");
  }
  for (int j = 0; j <= 20; ++j)
    if (s.on(kC, j)) s.n(kC, 2 * j + 1) = s.n(kC, 2 * j);
  for (int c = 0; c <= 1; ++c) {
    s.r(kC, c) = s.sumN(kC, c, c + 22, 2);
    s.r(kC, c + 2) = s.sumN(kC, c + 24, c + 40, 2);
    s.r(kC, c + 4) = core::FNDiff(s.r(kC, c), s.r(kC, c + 2));
  }
  s.r(kC, 6) = core::FNDiff(s.r(kC, 4), s.n(kC, 42));
  return s.a(kD, 16);
}

}  // namespace canton::ti
