// Domicile and administration companies (E4, one page): the profit by source, its
// deductions, the taxable share and the losses of the last seven years.
#include "canton/common/Percentage.h"
#include "canton/so/SoSheets.h"

#include "core/Numbers.h"

#include <cmath>

namespace canton::so {
namespace {

// The order of the blocks matters: nearly every block reads fields written by the one before it,
// so a moved line would pick up stale values.
void e4(SoSheet& s) {
  s.GJahrEintragen(0);
  s.FillPlaceDate(kA, 3);
  s.a(kA, 14) = s.master("UID");
  const auto sumOf = [&](std::initializer_list<int> indexes) { return plain(s.total(kA, indexes)); };
  const auto rounded = [&](QStringList values) { return core::FnAdd(values); };

  // Each head field is the sum of the parts right behind it and is written first, because R(0)
  // reads 0, 3 and 6.
  s.n(kA, 0) = sumOf({1, 2});
  s.n(kA, 3) = sumOf({4, 5});
  s.n(kA, 6) = sumOf({7, 8});
  s.r(kA, 0) = core::FNDiff(sumOf({0, 3}), s.n(kA, 6));
  s.r(kA, 1) = core::FNDiff(sumOf({1, 4}), s.n(kA, 7));
  s.r(kA, 2) = core::FNDiff(sumOf({2, 5}), s.n(kA, 8));

  s.n(kA, 9) = sumOf({10, 11, 12});
  s.n(kA, 13) = sumOf({14, 15});
  s.n(kA, 16) = sumOf({17, 18});
  s.n(kA, 19) = sumOf({20, 21});
  s.n(kA, 22) = sumOf({23, 24, 25});
  s.n(kA, 26) = sumOf({27, 28});
  s.n(kA, 29) = sumOf({30, 31, 32});
  const auto n = [&](int i) { return s.n(kA, i); };
  s.r(kA, 3) = rounded({s.r(kA, 0), n(9), n(13), n(16), n(19), n(22), n(26), n(29)});
  s.r(kA, 4) = rounded({s.r(kA, 1), n(10), n(14), n(17), n(20), n(23), n(27), n(30)});
  // Only the groups headed by 9, 22 and 29 have three parts; their middle ones are added here.
  // Rounding aside, R(3) is thus R(4) + R(5) + R(6).
  s.r(kA, 5) = rounded({n(11), n(24), n(31)});
  s.r(kA, 6) = rounded({s.r(kA, 2), n(12), n(15), n(18), n(21), n(25), n(28), n(32)});

  // The first line gives 33 = 34 + 35 + 36, the eighth 61 = 62 + 63 + 64.
  for (int i = 0; i <= 7; ++i) s.n(kA, 4 * i + 33) = sumOf({4 * i + 34, 4 * i + 35, 4 * i + 36});
  // The deductions of the first seven lines of four; the eighth line is not deducted.
  for (int i = 0; i <= 3; ++i) s.r(kA, 7 + i) = core::FNDiff(s.r(kA, 3 + i), s.sumN(kA, 33 + i, 57 + i, 4));

  const core::Currency base = s.rnum(kA, 7);
  // A base of zero would mean a division by zero; fields 65 and 66 then keep their values.
  if (base != core::Currency()) {
    const auto share = [&](int i) { return Percentage(s.rnum(kA, i), base, u"0.000"); };
    s.n(kA, 65) = share(8);
    s.n(kA, 66) = share(10);
  }

  s.n(kA, 67) = sumOf({68, 69, 70});
  s.n(kA, 71) = sumOf({72, 73});
  s.r(kA, 11) = core::FNDiff(s.r(kA, 7), sumOf({67, 71}));
  s.r(kA, 12) = core::FNDiff(s.r(kA, 8), sumOf({68, 72}));
  // Only 69 is taken off here, since the group headed by 71 has just the parts 72 and 73.
  s.r(kA, 13) = core::FNDiff(s.r(kA, 9), n(69));
  s.r(kA, 14) = core::FNDiff(s.r(kA, 10), sumOf({70, 73}));
  // With the switch off, field 75 keeps its value, which still enters R(15) below.
  if (s.on(kA, 1)) s.n(kA, 75) = core::FN_Prozent_Von(s.r(kA, 12), n(74), 9, 0);
  s.n(kA, 76) = n(74);
  s.n(kA, 106) = n(74);
  s.r(kA, 15) = rounded({s.r(kA, 14), n(75)});

  // Losses of the seven years before the previous one.
  for (int i = 0; i <= 6; ++i) {
    s.a(kA, 7 + i) = QString::number(s.in().year + i - 8);
    // The first line gives 78 = 107 + 79 + 80 + 81, the last 102 = 113 + 103 + 104 + 105.
    s.n(kA, 4 * i + 78) = rounded({n(107 + i), sumOf({4 * i + 79, 4 * i + 80, 4 * i + 81})});
  }
  for (int i = 0; i <= 3; ++i) s.r(kA, 17 + i) = s.sumN(kA, 78 + i, 102 + i, 4);
  s.r(kA, 24) = sumOf({107, 108, 109, 110, 111, 112, 113});

  // R(22) and R(23) have to be set before R(21), which adds them despite its lower index.
  s.r(kA, 22) = core::FN_Prozent_Von(s.r(kA, 18), n(106), 9, 0);
  s.r(kA, 23) = s.r(kA, 20);
  s.r(kA, 21) = plain(s.rnum(kA, 22) + s.rnum(kA, 23));
  // Only a negative sum is carried on: -300 and 100 give -200, which lowers R(16) by 200. Zero or
  // more empties the field.
  s.n(kA, 77) = s.rnum(kA, 21) < core::Currency() ? s.r(kA, 21) : QString();
  s.r(kA, 16) = rounded({s.r(kA, 15), n(77)});
}

}  // namespace

void KalkE4On(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, e4); }

}  // namespace canton::so
