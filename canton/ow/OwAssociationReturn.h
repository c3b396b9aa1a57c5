#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

#include <functional>

// The Obwalden associations' return VJ on the open form's arrays.
namespace canton::ow {

// The header and contact blocks from the master data (the founding date handed to
// `birthDate`), the loss carry-forward of page D in its two alternating columns, the profit
// and capital columns with the securities and debts list's amounts while linked. Returns the
// default place of empty place fields (D.VA17).
QString KalkVJOn(core::ValueArrays& pages, const SheetInputs& in, const std::function<void(const QString&)>& birthDate);

}  // namespace canton::ow
