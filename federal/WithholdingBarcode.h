#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <optional>

// The data string of the 2-D barcode on page A of the withholding-tax returns 103 and 110.
namespace federal {

// The share schedule's stored content and its number of columns, when the lines are kept there.
struct ShareSchedule {
  QString content;
  int columns = 6;
};

// The barcode data of form 103 ("VSA") or 110 (any other page key) from the form's values;
// the share lines come from the schedule when D(0,20) is "1" (none: empty lines).
QString buildWithholdingBarcode(const QString& pageKey, const core::ValueArrays& form,
                                const std::optional<ShareSchedule>& schedule);
// The same with the share schedule of the open return.
QString BuildWithholdingBarcode(const QString& pageKey, const core::ValueArrays& form);

}  // namespace federal
