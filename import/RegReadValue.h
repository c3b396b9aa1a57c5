#pragma once

#include <QString>

namespace clientimport {

// A value of the settings store: the user's without default; when that is empty the
// machine's with the default, else the user's with it. An empty text becomes the default.
QString RegReadValue(const QString& key, const QString& name, const QString& defaultValue);

// The client database the window starts with: the setting DB_Pfad of the natural-person
// product followed directly by "FISKARO.mdb", the file found without regard to case; the
// user's documents folder of the product when the setting is missing.
QString defaultDatabasePath();

}  // namespace clientimport
