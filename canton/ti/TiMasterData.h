#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <functional>

// The master-data block of page A that Modulo A, B and C share.
namespace canton::ti {

// Page A of the arrays from the master data (`master` by column name, "" for a missing one):
// the municipality, the register number, the letter address (`address` lines 0 to 4), the
// business year and the UID; while A D001 is "1" the contact block, from the representative
// when one is recorded, else from the company's own contact.
void FillMasterDataBlock(core::ValueArrays& a, const std::function<QString(const QString&)>& master,
                         const std::function<QString(int)>& address, const QString& municipality);

}  // namespace canton::ti
