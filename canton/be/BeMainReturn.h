#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>
#include <QStringList>

// The Bern main return on its arrays, with what it reads besides handed in by the canton layer
// or a test.
namespace canton::be {

// What the main return's calculation hands to the rest of the program.
struct BeMainReturnResult {
  QString record;  // the hand-over record of page A (26 items)
  QString place;   // the default place of empty place fields (D.VA27)
};

// The loss carried forward over the years in order: each rounded amount added to the running
// sum, a positive running sum replaced by 0; the result is 0 or negative, "" for 0.
QString cappedRunningSum(const QStringList& amounts);

// The main return GH on its arrays: the layout of older returns moved, the header from the
// master data, the totals of the supplement sheets, the losses carried forward, the Bern share
// of the profit and capital, the profit converted to 360 days, the capital page and the
// hand-over record. An amount beyond the range is an error naming its field, raised before
// anything changes.
BeMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

}  // namespace canton::be
