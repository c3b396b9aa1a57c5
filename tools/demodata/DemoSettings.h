#pragma once

#include "platform/SettingsStore.h"

#include <QString>

// Points the program's settings at the demo: the data folder ("DB_Pfad_J") and the program
// folder ("Pfad_J") of the legal-entity kind, each with a trailing separator, and the demo's
// representative firm as the one in use ("FirmaID"), in the user scope of the product key, and
// German as the language of the Bern build and French as that of the Valais build ("Sprache" of
// their keys), which ask for it otherwise.
// Only the store given is written.
namespace demodata {

// False when the store refused a value.
bool writeDemoSettings(platform::SettingsStore& store, const QString& dataFolder, const QString& programFolder);

}  // namespace demodata
