#pragma once

#include <QString>

#include <cstdint>

namespace platform {
class Database;
}

// The texts of the address export: values and captions made safe for a file that separates
// its values by ";" without quoting them, and the readable text behind an id column.
namespace office {

// Removes ";", "'", the double quote and TAB; CR and LF become a blank. The argument is
// changed as well.
QString CleanExportValue(QString& text);

// Blanks and "-" become "_"; ".", ":", ";", TAB, "'" and the double quote are removed. The
// argument is changed as well.
QString CleanExportHeader(QString& text);

// The readable text behind an id: "VGmdID" the municipality's name, "SachbeID" and
// "MandatID" the staff member's "Name", "Vorname", "Email" or "Tel", "SteTypID" the return
// type's name, any other name the attribute's text in the user's language. A missing row, an
// unknown part or an empty value gives "".
QString LookupExportText(platform::Database& db, std::int64_t id, const QString& field, const QString& part);

}  // namespace office
