#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The rows the allocation checks read, from the list sheet or from the combined columns of
// the list sheet and sheets 1 to 3, and the period flags they set.
namespace canton::ge::checks {

// One row or entry: the texts of its eleven groups (canton or commune, first kind with its
// dates, second kind with its dates, third kind's tick and text with its dates).
using AllocRow = std::array<QString, 11>;

struct PeriodFlags {
  bool outside = false;
  bool overlap = false;
  bool gap = false;
  bool kindOverlap = false;
};

// The five rows of the open list sheet.
std::vector<AllocRow> listSheetRows();

// gAllocColumns: per group the list sheet's five values, each followed by "¦", then the group
// item of sheets 1 to 3 of the family (items 3 to 13 of "EA1" … or 34 to 44 of "EB1" …; an
// empty text for a sheet never saved). The family follows Projekt.Kapital.
std::array<QString, 11> gAllocColumns(bool intercommunal);
// Entries 1 to 20 of the combined columns as rows.
std::vector<AllocRow> combinedEntries(const std::array<QString, 11>& columns);

// Sets Outside, Overlap and Gap (CheckPeriods) and Outside and KindOverlap
// (CheckPeriodOverlap) over the rows, against the business year of the open return.
void CheckPeriods(const std::vector<AllocRow>& rows, PeriodFlags& flags);
void CheckPeriodOverlap(const std::vector<AllocRow>& rows, PeriodFlags& flags);

}  // namespace canton::ge::checks
