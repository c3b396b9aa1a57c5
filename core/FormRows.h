#pragma once

#include "core/Error.h"
#include "platform/DbResult.h"

#include <QString>

#include <cstdint>
#include <optional>

// The rows of the open return's form-data tables: one row per table, page letter and form
// group (DBField), with the scrambled value in Wert. Table names are "FORMULARE", "UEBERGABE"
// and "ZUSTAND", compared in upper case; any other name makes these routines do nothing, as
// does a blank SteuerPfVlID (no return open). The page letter "A" to "D" selects the
// page's cache (FormRecordsets.h): reads come from it, writes go through it to the database.
namespace core {

// Writes the scrambled value into the group's row of the page: the found row is updated,
// a missing one added with Kunde_Nr, DBField and a new GUI. A return id of 0 means the open
// return, whose id is handed back. A row found under another return's Kunde_Nr is logged
// ("Falsche Kundennummer") and the value written through SaveRecForm_Alt; a new row of
// another return than the cached one is written there as well, without the log. A failure
// is logged and handed back; nothing when the value was written or there was nothing to do.
std::optional<Error> SaveRecForm(const QString& pageLetter, const QString& table, const QString& value,
                                 const QString& group, std::int32_t& returnId);

// Writes the value directly into the form-data database: the row of page letter + id and
// the group, added with a new GUI when missing; a row of the open return goes through its
// cache. A failure is logged and handed back.
std::optional<Error> SaveRecForm_Alt(const QString& pageLetter, const QString& table, const QString& value,
                                     const QString& group, std::int32_t returnId);

// The unscrambled value of the group's row of the page; "" when no return is open, the
// cache is not open or there is no such row. A column missing from the table is handed back.
platform::DbResult<QString> ReadRecForm(const QString& pageLetter, const QString& group, const QString& table);

// Empties Wert of the group's row of the page, and for UEBERGABE the cached hand-over record.
platform::DbResult<void> ClearRecForm(const QString& pageLetter, const QString& table, const QString& group);

// Copies the stored (still scrambled) value of the source group's row into the target
// group's row, adding it when missing; an empty source letter is the target's. For
// UEBERGABE the cache of the target gets the unscrambled record.
platform::DbResult<void> CopyRecForm(const QString& targetLetter, const QString& table, const QString& targetGroup,
                                     const QString& sourceGroup, const QString& sourceLetter = {});

}  // namespace core
