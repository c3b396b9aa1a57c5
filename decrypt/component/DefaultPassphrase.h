#pragma once

#include <QString>

#include <optional>

namespace importcrypto {

// Where the default pass phrase is kept: the machine setting naming its file.
inline constexpr const char* kComponentKey = "SOFTWARE\\Velmont\\ImportCrypto";
inline constexpr const char* kPassphraseFileValue = "PassphraseFile";

// The first line of the file (Windows-1252), when it is a regular file that neither its group
// nor others can read; nothing otherwise.
std::optional<QString> readPassphraseFile(const QString& path);

// The pass phrase a new object starts with: read from the file the machine setting names.
std::optional<QString> defaultPassphrase();

}  // namespace importcrypto
