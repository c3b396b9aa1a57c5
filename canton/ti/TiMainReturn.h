#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <functional>

namespace canton::ti {

// What the main return's calculation reads besides its arrays, handed in by the canton layer
// (hand-over records, master data, the letter address, the municipality) or by a test.
struct TiCalcInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  // Line 0 (salutation) to 4 of the client's letter address.
  std::function<QString(int line)> address;
  // The name of the return's municipality.
  std::function<QString()> municipality;
};

// What the main return's calculation hands to the rest of the program.
struct TiMainReturnResult {
  QString record;  // the hand-over record of page A (seven items)
  QString place;   // the default place of empty place fields (GHD A023)
};

// The calculation of Modulo A on its arrays: page A from the master data and the contact
// block, the loss years of page D in both columns, the profit columns of page B and the
// capital of page C with the results of the Allegati, and the hand-over record. A flagged
// field takes its value only while its flag is "1". An amount beyond the range is an error
// naming its field, raised before anything changes.
TiMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const TiCalcInputs& in);

}  // namespace canton::ti
