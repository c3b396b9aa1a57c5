#pragma once

#include <QString>

// Profile files (INI) with the rules of the Windows profile-string routines: sections and
// keys without regard to case, Windows-1252 text, trimmed results of at most 127 characters.
namespace core {

QString IniRead(const QString& key, const QString& section, const QString& defaultValue, const QString& file);
bool IniWrite(const QString& key, const QString& section, const QString& value, const QString& file);

}  // namespace core
