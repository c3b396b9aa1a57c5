#pragma once

#include "platform/SettingsStore.h"

#include <QString>

// The installer's two settings helpers.
namespace setup {

// The value below the user scope, else (when that is empty) below the machine scope, cut at
// a NUL character; the default when both are empty.
QString RegReadValue(const QString& key, const QString& name, const QString& defaultValue);
// Stores the data trimmed of blanks before and after; false when the scope cannot be written.
bool RegWriteString(platform::Hive hive, const QString& key, const QString& name, const QString& data);

}  // namespace setup
