#pragma once

#include <QString>
#include <QTextStream>

#include <array>
#include <cstdint>

namespace importcrypto {

inline constexpr const char* kLibraryName = "ImportCrypto.so";

using ComponentVersion = std::array<std::uint16_t, 4>;

// A version text as the registered component reports it: at most its first 67 characters,
// up to four parts split at "."; a missing or non-numeric part is 0, each part 16 bits.
ComponentVersion parseComponentVersion(const QString& text);

// Makes sure the library beside the program file is registered: registers it when no object
// of the class can be created or the registered one reports a lower version. Messages go to
// `out`; the exit code: 0 registered or left, 1 library or its version missing, 2 the
// registration failed.
int runRegistrar(const QString& programFile, QTextStream& out);

}  // namespace importcrypto
