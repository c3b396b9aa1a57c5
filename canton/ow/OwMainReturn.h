#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>
#include <QStringList>

#include <functional>

// The Obwalden main return and data sheet on their arrays, with what they read besides handed
// in by the canton layer or a test.
namespace canton::ow {

// What the main return's calculation hands to the rest of the program.
struct OwMainReturnResult {
  QString record;  // the hand-over record of page A (six items)
  QString place;   // the default place of empty place fields (D.VA11)
  QString profit;  // the taxable profit for the federal forms (B.VN22)
};

// A loss carry-forward column over its years in order: the sum of the losses and the offset,
// each profit (or empty year) offsetting only the loss still open.
struct LossColumn {
  QString lost;
  QString offset;
};
LossColumn lossCarryForward(const QStringList& years);

// The main return GH on its arrays: the header from the master data (the founding date handed
// to `birthDate`, which the layer keeps in the master data), the loss carry-forward of page D,
// the profit of page B, the capital of page C and the hand-over record. An amount beyond the
// range is an error naming its field, raised before anything changes.
OwMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in,
                                       const std::function<void(const QString&)>& birthDate);

// The data sheet BC on the open form's arrays: the header and the taxable profit and capital of
// the main return (a company) or of the associations' return's record.
void KalkBCOn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::ow
