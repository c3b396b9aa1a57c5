/*
 * Checks the cantons of the intercantonal allocation and the totals on page B. CheckFormEA works
 * for the sheets EAL and VAL and picks the source: if one of sheets 1 to 3 has a state,
 * CheckFormEASheets reads the combined entries, otherwise the rows of the list sheet are used.
 * Both paths fill a CantonFindings, let CheckPeriods and CheckPeriodOverlap add the period flags,
 * and end in setEALines, which writes the lines. The messages are loaded before the choice,
 * because CheckFormEASheets does not load them itself.
 */
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeAllocChecks.h"
#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/PageMessages.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"

namespace canton::ge {
namespace {

using namespace handover;
using namespace checks;

const QString kTick(QChar(252));

struct CantonFindings {
  int count = 0;
  bool geneva = false;
  bool twin = false;
  bool noFirstKind = true;
  QStringList withoutKind;
  PeriodFlags periods;
};

bool withoutAnyKind(const AllocRow& row) {
  return core::isBlank(row[1]) && core::isBlank(row[4]) && core::isBlank(row[7]) && core::isBlank(row[8]);
}

bool anyAbove0(int page, int from, int to) {
  for (int i = from; i <= to; ++i)
    if (amt(vn(page, i)) > core::Currency()) return true;
  return false;
}

// The lines of the intercantonal allocation, from the findings over the rows or entries.
void setEALines(const CantonFindings& f, bool formEA) {
  const core::TaxForm& form = core::gTaxForm();
  const bool kapital = core::gProjekt().Kapital;
  const core::Currency zero;
  setLine(f.count < 2, 0);
  setLine(!f.geneva, 1);
  setLine(f.twin, 2);
  setLine(f.noFirstKind, 3);
  core::SetPageMessage(!f.withoutKind.isEmpty(), 4, kA, false, {},
                       f.withoutKind.isEmpty() ? QString() : QStringLiteral("Canton:") + f.withoutKind.join(QString()));
  setLine(f.periods.outside, 5);
  setLine(f.periods.overlap, 6);
  setLine(f.periods.kindOverlap, 7);
  setLine(f.periods.gap, 8);
  const QString prefix = form.curDBField + form.curName;
  setRowLines(ScanRowsAlloc(prefix + QStringLiteral("AVA074")), 9);
  setRowLines(ScanRowsAlloc(prefix + QStringLiteral("AVA068")), 11);
  setLine(amt(vn(kA, 76)) != zero, 13);
  const core::Currency s = annexTotal(false);
  // The comparison needs both the GHS field and the sheet's own total; a difference of up to 5 is
  // accepted.
  const bool a14 = kapital && !core::isBlank(podA("GHS", 6)) && !core::isBlank(vr(kA, 18)) && differsByMoreThan5(vr(kA, 18), s);
  setLine(a14, 14, kA, false, a14 ? s.toString() : QString());

  setLine(anyAbove0(kB, 13, 17), 0, kB);
  setLine(anyAbove0(kB, 19, 23), 1, kB);
  setLine(anyAbove0(kB, 25, 29), 2, kB);
  if (formEA) {
    // The two amounts carry opposite signs: -300 here matches 300 in B3L.
    setLine(!core::isBlank(vn(kB, 42)) && amt(vn(kB, 42)) != -amt(podA("B3L", 3)), 3, kB);
    setLine(anyAbove0(kB, 43, 47), 4, kB);
  }
  // A positive amount needs at least one tick, and every ticked item needs a positive base. With
  // 100 in item 72, a tick in 8 and 0 in item 48 the line is raised.
  const bool b5 = amt(vn(kB, 72)) > zero &&
                  (core::trimBlanks(va(kB, 7) + va(kB, 8) + va(kB, 9)).isEmpty() ||
                   (va(kB, 8) == kTick && amt(vn(kB, 48)) <= zero) ||
                   (va(kB, 7) == kTick && amt(kapital ? vr(kB, 6) : vn(kB, 30)) <= zero) ||
                   (va(kB, 9) == kTick && amt(vr(kB, 24)) <= zero));
  setLine(b5, 5, kB);
  setLine(amt(vn(kB, 77)) != -amt(vn(kB, 84)), 6, kB);
  setLine(-amt(vn(kB, 90)) != amt(kapital ? vn(kB, 75) : vn(kB, 74)), 7, kB);
  if (formEA) setLine(amt(vn(kB, 74)) != -amt(vn(kB, 102)), 8, kB);
  setLine(amt(kapital ? vn(kB, 108) : vn(kB, 102)) != zero, 9, kB);
}

}  // namespace

void GeCantonLayer::CheckFormEA() {
  loadMessages("EA");
  if (!currentSheetIs({"EAL", "VAL"})) return;
  const QString code = core::gTaxForm().curName;
  for (int sheet = 1; sheet <= 3; ++sheet) {
    if (hasState(code + QString::number(sheet))) {
      CheckFormEASheets();
      return;
    }
  }
  CantonFindings f;
  const std::vector<AllocRow> rows = listSheetRows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QString canton = core::trimBlanks(rows[r][0]);
    if (!canton.isEmpty()) ++f.count;
    if (canton == QLatin1String("GE")) f.geneva = true;
    // Blank cantons are left out, so two unnamed rows are no twins.
    for (std::size_t o = 0; o < rows.size(); ++o)
      if (o != r && !canton.isEmpty() && canton == core::trimBlanks(rows[o][0])) f.twin = true;
    if (!core::isBlank(rows[r][1])) f.noFirstKind = false;
    if (!canton.isEmpty() && withoutAnyKind(rows[r])) f.withoutKind << QLatin1Char(' ') + rows[r][0];
  }
  CheckPeriods(rows, f.periods);
  CheckPeriodOverlap(rows, f.periods);
  setEALines(f, code == QLatin1String("EA"));
}

void GeCantonLayer::CheckFormEASheets() {
  const std::array<QString, 11> columns = gAllocColumns(false);
  const std::vector<AllocRow> entries = combinedEntries(columns);
  CantonFindings f;
  std::size_t last = 0;
  f.geneva = columns[0].contains(QStringLiteral("GE") + QChar(0xA6));
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const QString& canton = entries[e][0];
    const bool named = !core::isBlank(canton);
    if (named) {
      ++f.count;
      last = e + 1;
    }
    for (std::size_t o = 0; o < entries.size(); ++o)
      if (o != e && named && canton == entries[o][0]) f.twin = true;
    if (!core::isBlank(entries[e][1])) f.noFirstKind = false;
    if (named && withoutAnyKind(entries[e])) f.withoutKind << QLatin1Char(' ') + canton;
  }
  // Cuts the unnamed entries at the end but keeps gaps in between: with names at entries 0 and 3
  // of 6, last is 4 and entries 0 to 3 remain.
  const std::vector<AllocRow> used(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(last));
  CheckPeriods(used, f.periods);
  CheckPeriodOverlap(used, f.periods);
  setEALines(f, core::gTaxForm().curName == QLatin1String("EA"));
}

}  // namespace canton::ge
