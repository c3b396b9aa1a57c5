#pragma once

#include "core/Felder.h"
#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>

#include <cstdint>

namespace clients {

// Fills a group set with the rows of `table` (A_Frist) that belong to the return: one value
// per column, and in each value one Gruppe per row in the order of the rows' Folge, with the
// row's key (its first column) as Id. Text columns are unscrambled, memo columns kept as
// stored, KundeID left out, NULL read as "". A return without rows gives values without
// any Gruppe.
platform::DbResult<void> LoadGroupRows(platform::Database& kundeDb, std::int32_t steuerPfVlId, core::Felder& set,
                                       const QString& table);

}  // namespace clients
