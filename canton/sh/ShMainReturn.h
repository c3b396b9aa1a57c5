#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace canton::sh {

// A case worker's columns as the main return shows them.
struct ShCaseWorker {
  QString name;
  QString firstName;
  QString phone;
  QString email;
};

// What the main return's calculation reads besides its arrays, handed in by the canton layer
// (hand-over records, master data, the client database) or by a test.
struct ShCalcInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  // Sets the master-data value `Mitarbeit` in memory (the next master-data save stores it).
  std::function<void()> markMitarbeit;
  // Line 0 (salutation) to 4 of the client's letter address.
  std::function<QString(int line)> address;
  // The case worker of the master-data value `SachbeID`; none when no row holds it.
  std::function<std::optional<ShCaseWorker>()> caseWorker;
};

// What the main return's calculation hands to the rest of the program.
struct ShMainReturnResult {
  QString record;     // the hand-over record of page A (eleven items)
  QString place;      // the default place of empty place fields (GHD A014)
  QString profitKt;   // the taxable profit of the canton column (GHB N052)
  QString profitDBSt; // the taxable profit of the federal column (GHB N053)
};

// The calculation of the main return GH on its arrays: page A from the master data, the
// loss years of page D, the profit columns and participation quotas of page B, the capital of
// page C, the hand-over record and the status tick. An amount beyond the range is an error
// naming its field, raised before anything changes.
ShMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const ShCalcInputs& in);

}  // namespace canton::sh
