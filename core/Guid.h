#pragma once

#include <QString>
#include <QUuid>

// Row identifiers made from GUIDs.
namespace core {

// A new identifier of 32 upper-case hexadecimal digits, or an empty text when no GUID can
// be made.
QString NewGUID();

// The identifier of a GUID: its first part as 8 digits, its second and third parts as 4
// digits each, then its last eight bytes as 2 digits each, all with leading zeros.
QString GuidDigits(const QUuid& guid);

}  // namespace core
