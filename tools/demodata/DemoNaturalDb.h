#pragma once

#include "platform/SettingsStore.h"

#include <QString>

#include <optional>

// The natural-person client database of the demo, for the client import tool: the cantons,
// the years 2002 and 2003, return types of Geneva, Zurich and Ticino and a few places, with
// an export file of four clients beside it.
namespace demodata {

inline constexpr char kNaturalDbName[] = "FISKARO.mdb";
inline constexpr char kExportFileName[] = "Orsa_export.txt";

// The export file's text (the file holds it in Windows-1252).
QString demoExportText();

// Makes the folder with FISKARO.mdb and Orsa_export.txt; a path that exists already is
// refused and left untouched. Nothing when it was made, else why not.
std::optional<QString> makeDemoNaturalFolder(const QString& folder);

// Points the import tool at the folder: DB_Pfad of SOFTWARE\Velmont\Fiskaro\2003, with a
// trailing separator, in the user scope. False when the store refused it.
bool writeNaturalSettings(platform::SettingsStore& store, const QString& folder);

}  // namespace demodata
