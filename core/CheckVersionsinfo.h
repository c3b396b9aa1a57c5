#pragma once

#include "platform/DbResult.h"

#include <QString>

// The program version recorded per canton and year in the client database's Versionsinfo,
// which decides whether the schema upgrade is due.
namespace core {

// The program's version and the forms version joined by ".": "15.2.31.A".
QString ProgramVersionString();

// Records the program version for Projekt.Kanton and Projekt.Year and sets gVersionChanged
// when the recorded one was missing or differs in its second, third or fourth part; a
// recorded version that does not have four parts is replaced without setting it. Makes the
// table when it is missing. Does nothing in internal mode. Remembers what the row held
// before it was written, for RestoreVersionsinfo. Errors go to the caller.
platform::DbResult<void> CheckVersionsinfo();

// Writes back what the row held before CheckVersionsinfo wrote it (removes the row when
// there was none), so that the next start upgrades again; nothing when CheckVersionsinfo
// wrote nothing.
platform::DbResult<void> RestoreVersionsinfo();

// Forgets the remembered row (a new client database, and between tests).
void resetVersionsinfoMemory();

}  // namespace core
