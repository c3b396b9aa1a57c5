#pragma once

#include "platform/SettingsStore.h"

#include <QString>

#include <optional>

// The decryption component's demo: an encrypted import file "Demo-Import.xml.enc" in the data
// folder, made with a pass phrase drawn afresh for this demo and kept in a file only its owner
// can read; the machine scope names that file (the component's default pass phrase) and the
// program folder ("Pfad_J"), as the administration tool reads it.
namespace demodata {

inline constexpr const char* kDemoImportSample = "Demo-Import.xml.enc";

// Makes what is missing: an existing sample is kept with its pass-phrase file. Nothing on
// success, else what failed.
std::optional<QString> makeDemoImportSample(platform::SettingsStore& store, const QString& dataFolder,
                                            const QString& programFolder, const QString& passphraseFile);

}  // namespace demodata
