/*
 * Checks the communes of the allocation, taken from the combined entries, and then the totals on
 * page B. CheckFormEB works for the sheets EBL and VBL, gathers its findings over the entries,
 * lets CheckPeriods and CheckPeriodOverlap add the period flags, and writes its lines in order.
 * Some lines come not from values but from flags in the sheets' hand-over records, which
 * flagRaised looks up. The sheet's own record must therefore stand in gUebergabePages before the
 * check runs.
 */
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeAllocChecks.h"
#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/HandOver.h"
#include "core/PageMessages.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace canton::ge {
namespace {

using namespace handover;
using namespace checks;

const QString kTick(QChar(252));

bool anyAbove0(int page, int from, int to) {
  for (int i = from; i <= to; ++i)
    if (amt(vn(page, i)) > core::Currency()) return true;
  return false;
}

// Flag item n of the page of the list sheet's record just written or of one of sheets 1 to 3.
bool flagRaised(int page, int item) {
  // Items count from 1, the split fields from 0; a missing field gives an empty text and so no
  // flag.
  const QString own = core::valueStore().gUebergabePages.at(static_cast<std::size_t>(page)).split(core::valueStore().gFieldSep).value(item - 1);
  if (own == QLatin1String("1")) return true;
  const QString family = core::gProjekt().Kapital ? QStringLiteral("EB") : QStringLiteral("VB");
  // One raised flag is enough; the groups read are EB1 to EB3 with Kapital, VB1 to VB3 without.
  for (int sheet = 1; sheet <= 3; ++sheet)
    if (core::POD(family + QString::number(sheet), static_cast<std::int16_t>(page), static_cast<std::int16_t>(item)) ==
        QLatin1String("1"))
      return true;
  return false;
}

}  // namespace

void GeCantonLayer::CheckFormEB() {
  loadMessages("EB");
  if (!currentSheetIs({"EBL", "VBL"})) return;
  const bool kapital = core::gProjekt().Kapital;
  const core::Currency zero;
  const std::vector<AllocRow> entries = combinedEntries(gAllocColumns(true));
  int count = 0;
  std::size_t last = 0;
  bool twin = false;
  bool noFirstKind = true;
  QStringList withoutKind;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const QString& commune = entries[e][0];
    const bool named = !core::isBlank(commune);
    if (named) {
      ++count;
      // Marks the end of the part checked for periods: if the last name stands at entry 2, used
      // holds entries 0 to 2, including unnamed ones among them.
      last = e + 1;
    }
    for (std::size_t o = 0; o < entries.size(); ++o)
      if (o != e && named && commune == entries[o][0]) twin = true;
    if (!core::isBlank(entries[e][1])) noFirstKind = false;
    if (named && core::isBlank(entries[e][1]) && core::isBlank(entries[e][4]) && core::isBlank(entries[e][7]) &&
        core::isBlank(entries[e][8]))
      withoutKind << QLatin1Char(' ') + commune;
  }
  const std::vector<AllocRow> used(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(last));
  PeriodFlags flags;
  CheckPeriods(used, flags);
  CheckPeriodOverlap(used, flags);

  setLine(count < 2, 0);
  setLine(twin, 1);
  setLine(noFirstKind, 2);
  core::SetPageMessage(!withoutKind.isEmpty(), 3, kA, false, {},
                       withoutKind.isEmpty() ? QString() : QStringLiteral("Commune:") + withoutKind.join(QString()));
  setLine(flags.outside, 4);
  setLine(flags.overlap, 5);
  setLine(flags.kindOverlap, 6);
  setLine(flags.gap, 7);
  const core::TaxForm& form = core::gTaxForm();
  const QString prefix = form.curDBField + form.curName;
  setRowLines(ScanRowsAlloc(prefix + QStringLiteral("AVA065")), 8);
  setRowLines(ScanRowsAlloc(prefix + QStringLiteral("AVA063")), 10);
  setLine(amt(vn(kA, 71)) != zero, 12);
  for (int n = 0; n < 5; ++n) setLine(flagRaised(kA, 45 + n), 13 + n);
  setLine(false, 18);

  setLine(anyAbove0(kB, 13, 17), 0, kB);
  setLine(anyAbove0(kB, 19, 23), 1, kB);
  setLine(anyAbove0(kB, 25, 29), 2, kB);
  // Without a tick a positive amount is flagged at once; with ticks, each needs a base above zero,
  // and for tick 7 the base depends on Kapital.
  const bool b3 = amt(vn(kB, 66)) > zero &&
                  (core::trimBlanks(va(kB, 7) + va(kB, 8) + va(kB, 9)).isEmpty() ||
                   (va(kB, 8) == kTick && amt(vn(kB, 42)) <= zero) ||
                   (va(kB, 7) == kTick && amt(kapital ? vr(kB, 6) : vn(kB, 30)) <= zero) ||
                   (va(kB, 9) == kTick && amt(vr(kB, 24)) <= zero));
  setLine(b3, 3, kB);
  // The pair must cancel out: 500 against -500 is accepted, 500 against 500 is not.
  setLine(amt(vn(kB, 70)) != -amt(vn(kB, 77)), 4, kB);
  setLine(amt(vn(kB, 68)) != -amt(vn(kB, 83)), 5, kB);
  setLine(amt(vn(kB, 95)) != zero, 6, kB);
  for (int n = 0; n < 3; ++n) setLine(flagRaised(kB, 46 + n), 7 + n, kB);
  for (int n = 10; n <= 13; ++n) setLine(false, n, kB);
}

}  // namespace canton::ge
