#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The list of the client and return browser: the returns of one tax year that the user may
// see, the filter entries and their languages, the column widths as stored, and deleting a
// return with its stored data.
namespace clients {

inline constexpr int kBrowserColumns = 24;

// "(" + the text of "Alle" + ")" in the language (0: the user's).
QString AllEntry(std::int16_t language = 0);
// "(" + the text of "Nicht leer" + ")".
QString NonEmptyEntry(std::int16_t language = 0);
// The entry built in German, French or Italian.
bool IsAllEntry(const QString& text);
bool IsNonEmptyEntry(const QString& text);

// The returns of the tax year (0: Projekt.Year - 1), of the canton unless the text is empty
// or the all-entry, that the user may see by the user mode. One row per return with its 24
// cells: column 0 empty, the ids, the texts unscrambled, the first 10 characters of
// Modified and the texts of "Ja" and "Nein". A database error is thrown as core::Error.
std::vector<QStringList> LoadBrowserList(std::int32_t year, const QString& kanton);

// The highest numeric client number (unscrambled) of every client of the client database;
// 0 when none is numeric.
std::int32_t HighestClientNo();

// The return's stored password form (unscrambled) through the list's joins; nothing when
// the return is not found, an empty text when it has none.
std::optional<QString> ReadReturnPassword(std::int32_t returnId);

// The column widths (twips) from the stored list, each value followed by U+00FF: 24 values
// are taken as stored, 22 gain 1125 and 600, any other count is replaced by the earlier
// default; a width of 0 in column 21 becomes 660.
std::vector<int> BrowserColumnWidths(const QString& stored);
// The widths as stored: each at least 50, followed by U+00FF.
QString StoredColumnWidths(const std::vector<int>& widths);

// Deletes the return: its rows of the six tables of its form-data database (when the file
// exists) in one transaction, then its extension requests, its row and, when it was the
// client's only return, the client row in one transaction of the client database. A failure
// rolls back and is shown in one message; false then.
bool DeleteReturnData(bool onlyReturn, std::int32_t clientId, std::int32_t returnId);

}  // namespace clients
