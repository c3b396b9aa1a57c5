#pragma once

#include "core/ScheduleGridAccess.h"

#include <QString>

// The Zurich answers to the schedule engine: where a schedule's cells go on its form, how many
// of its lines the form holds, and the columns a schedule window computes after an edit. A key
// without a Zurich answer gets the federal one.
namespace canton::zh {

// The lists of the two tax-credit forms DA-2 and DA-3 on their page B.
inline const QString kDa2ListKey = QStringLiteral("DA2D2BVN170");
inline const QString kDa3ListKey = QStringLiteral("D3AD3BVN072");

// The layout ("rows¦columns¦lines¦code¦…¦") of the schedule key (its first 11 characters).
QString zhScheduleLayout(const QString& key);

// The columns of the schedule window that the key's rules compute after an edit.
void zhScheduleColumns(const QString& key, core::ScheduleGridAccess& grid);

// The credit column 6 of the DA-3 list: computed from the gross income (column 4) and the
// rate (column 5) while `computed`, else typed by hand.
void da3CreditColumn(core::ScheduleGridAccess& grid, bool computed);

}  // namespace canton::zh
