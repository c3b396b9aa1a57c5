#pragma once

#include <QString>

// The environment of the program: the private temporary folder and environment variables.
namespace core {

// The run's private temporary folder, without a trailing separator; empty when it cannot
// be made.
QString GetTmpDir();

// The variable's value, or an empty text.
QString GetEnvVar(const QString& name);

// The value of "CommonProgramFiles", or an empty text.
QString GetCommonFilesDir();

}  // namespace core
