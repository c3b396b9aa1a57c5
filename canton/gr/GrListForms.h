#pragma once

#include "canton/gr/GrCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace canton::gr {

// What the list forms read of a schedule of the open return, handed in by the canton layer
// (the stored schedules) or by a test.
struct GrScheduleAccess {
  // The rounded total of the sum column over the entries from the schedule's reserved row on
  // whose match column, trimmed and in capitals, is the match value; "" for 0.
  std::function<QString(const QString& key, const QString& match, int matchColumn, int sumColumn)> reservedTotal;
  // The stored content ("count¦¦", then the entries, cells joined by TAB, each ended by "¦")
  // and the layout string of the schedule.
  std::function<QString(const QString& key)> content;
  std::function<QString(const QString& key)> layout;
};

// The securities list WJ: page B's column totals, page A's with the tax-credit forms, the
// number of supplementary sheets and, for a partnership, the amounts subject to withholding
// tax (the rows coded "00" of both pages and of the entries beyond them).
void KalkWJOn(core::ValueArrays& form, const GrCalcInputs& in, const GrScheduleAccess& schedules, bool partnership);

// Supplementary sheet n (0 read as 1) of the securities list: entries 36n + 13 to 36n + 48
// of the schedule in its rows, and its column totals. The arrays are cleared first.
void KalkWMOn(core::ValueArrays& form, const GrCalcInputs& in, const GrScheduleAccess& schedules, std::int16_t sheet);

// The tax-credit form DA-2: dates and numbers of its rows checked, the amounts by row code
// (with those of the schedule's entries beyond the page) and its exact column totals.
void KalkD2On(core::ValueArrays& form, const GrCalcInputs& in, const GrScheduleAccess& schedules);

// The tax-credit form DA-3: its exact column totals.
void KalkD3On(core::ValueArrays& form, const GrCalcInputs& in);

// The debts list SJ: the two totals of each page.
void KalkSJOn(core::ValueArrays& form, const GrCalcInputs& in);

// The schedule keys of the securities list and the tax-credit form DA-2.
inline const QString kSecuritiesSchedule = QStringLiteral("WJVWJAVN039");
inline const QString kDa2Schedule = QStringLiteral("D2LD2AVN060");

}  // namespace canton::gr
