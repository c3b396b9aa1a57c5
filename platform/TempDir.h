#pragma once

#include <QString>

// One private temporary folder per run, made on first use and removed at exit.
namespace platform {

// The folder's path without a trailing separator; empty when it cannot be made.
QString tempDir();

}  // namespace platform
