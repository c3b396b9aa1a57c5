#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The rows of the client list: one filled row template per listed return of the tax year.
namespace office {

// Fills the row template (TAB, then the field texts separated by TAB) for every return of
// the year before the program's (returnId −1) or for the one return, in the order of their
// clients; only the returns the user may see (his groups; without user mode those without a
// group; administrators all). Each "[name]" of a known field becomes its value, in one pass
// (a value is never filled again); an unknown placeholder stays as written. A TAB, CR or LF
// inside a value becomes a blank; then every ";" is removed from the row. fristId −1 takes
// the return's first deadline row, else that one. Database errors are thrown as core::Error.
std::vector<QString> KundenlisteZeilen(const QString& rowTemplate, std::int32_t returnId, qint64 fristId);

}  // namespace office
