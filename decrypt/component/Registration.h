#pragma once

#include "decrypt/component/ResultCodes.h"
#include "platform/SettingsStore.h"

#include <QString>

namespace importcrypto {

// The class key of the component below the classes key of a scope.
QString classKey();

// Records the class in the scope: its name, Programmable, InprocServer32 with the library's
// full path and the threading model, TypeLib and Version; the class key is replaced whole.
HRESULT registerServer(platform::Hive hive, const QString& libraryPath);
// Removes the class key with everything below it; the CLSID key stays.
HRESULT unregisterServer(platform::Hive hive);

// The full path of the file this code was loaded from (the library, or a program that holds
// the component's code itself).
QString modulePath();

}  // namespace importcrypto
