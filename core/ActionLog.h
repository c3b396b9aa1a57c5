#pragma once

#include <QString>

// The action log of the data folder: FiskaroLog/<canton><year><kind>.txt.
namespace core {

// Appends one line: text, number, description, the user's domain (else the host name), the
// user's name and the current time, joined by ", " and ended by CR LF, in Windows-1252. A
// line break inside a field becomes a blank, so no entry can forge another line; a character
// the code page cannot carry is written as "<U+2192>" and the like. A missing folder or a
// failed write throws core::Error.
void LogAction(const QString& text, const QString& number, const QString& description);

}  // namespace core
