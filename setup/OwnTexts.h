#pragma once

#include <QString>

// The installer's own texts, for what the package's language file cannot be trusted with:
// its own errors and refusals. Each in German, French and Italian.
namespace setup {

enum class OwnText {
  FileMissing,       // %1 file
  LineWithoutEqual,  // %1 line number, %2 file
  BadParameter,      // %1 key, %2 value
  RefusedLine,       // %1 line number, %2 what, %3 text
  RefusedTarget,
  RefusedFileName,
  RefusedSourceFolder,
  RefusedSource,
  RefusedKey,
  RefusedValueName,
  SettingsWriteFailed,  // %1 key, %2 value name, %3 data
  NoFreeLogNumber,      // %1 key
  FolderFailed,         // %1 folder
  FolderIsLink,         // %1 folder
  FolderOutside,        // %1 folder
};

QString ownText(OwnText text, int language);

}  // namespace setup
