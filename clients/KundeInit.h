#pragma once

#include <QString>

#include <cstdint>

// Opening a return: its client and return rows into the master data, the return context
// gKunde, and the form-data database of its canton and year with the recordsets of its pages,
// schedules, questions and guided-input steps.
namespace clients {

// Opens the return. True also for an id that matches no return (nothing is then open); false
// after an error, which is shown and leaves no return open. The flag is kept for callers:
// the form-data database is always opened directly.
bool KundeInit(std::int32_t steuerPfVlId, bool direct);

// The path of the return's form-data database: data folder, canton, "/", canton, the two
// digits of the tax year + 1 and "N" (natural persons) or "J", ".mdb"; empty when no return
// has the id. With a client-database path that database is opened for this one query.
QString GetProjDBPfad(std::int32_t steuerPfVlId, const QString& kundeDbPath = {});

// Fills the master data of the return: values, derived values, municipality, security
// codes, extension requests, and the snapshot. An error is thrown as core::Error.
void LoadStammdaten(std::int32_t steuerPfVlId);

// Fills gGruppen with the security codes of the return type, the first id of each code.
// Any error ends it silently, keeping what was added.
QString LoadCodeGruppen(std::int32_t steTypId);

// Every catalogue page reads its guided-input state again.
void ResetAssistentGelesen();

}  // namespace clients
