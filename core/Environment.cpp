/*
 * Fetches the temporary folder from the platform layer and variables through Qt, with names in the
 * local 8-bit encoding.
 */
#include "core/Environment.h"

#include "platform/TempDir.h"

namespace core {

QString GetTmpDir() { return platform::tempDir(); }

QString GetEnvVar(const QString& name) { return qEnvironmentVariable(name.toLocal8Bit().constData()); }

QString GetCommonFilesDir() { return GetEnvVar(QStringLiteral("CommonProgramFiles")); }

}  // namespace core
