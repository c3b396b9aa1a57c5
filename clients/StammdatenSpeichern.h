#pragma once

#include "core/Felder.h"
#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>

#include <cstdint>

// Saving the master data of the open return, creating clients and returns ("New", "Copy",
// "Only"), the working time ("Zeit"), and the services that keep the open return's stored
// form data consistent. Every write a save makes in the client database is one transaction:
// a failed save changes nothing there and leaves the values as they were, so that a later
// save retries.
namespace clients {

void StammdatenSpeichern(const QString& mode);
// Saves with gStammdatenModus unless the return is exported and locked; then remembers the
// client and return as the last ones.
void SaveCurrentStammdaten();
void SaveStammdatenZeit();
// A value differs from the snapshot (Zeit and Modified ignored, S3aWertSt and S3aWertEG
// compared as numbers, every other value trimmed).
bool StammdatenChanged();
// Writes the repeated records of the set back to their rows of the table (only updates).
void GruppenSpeichern(const QString& table, const QString& keyColumn, core::Felder& set);

// The copy steps of a duplicate. The page rows are those of the letters A to D.
platform::DbResult<void> CopyPageRows(platform::Database& db, const QString& table, std::int32_t sourceId,
                                      std::int32_t newId);
platform::DbResult<void> CopyReturnRows(platform::Database& db, const QString& table, std::int32_t sourceId,
                                        std::int32_t newId);
// Copies each row that the group value lists to a new row of the return STEID of gFelder.
platform::DbResult<void> CopyGroupRows(platform::Database& db, const QString& table, const QString& keyColumn,
                                       core::Feld& keyValue);

// Writes the page state "letter dd.mm.yyyy" of the form group into ZUSTAND, page A.
void MarkFormState(const QString& group, const QString& letter);
// The stored (scrambled) hand-over text of the page of the open return, or "".
QString UebergabeLesen(const QString& pageLetter, const QString& group);
// Rebuilds gUebergabeForms from the catalogue and UEBERGABE.
void LoadUebergabeCache();
void ResetLastFieldTypes();

}  // namespace clients
