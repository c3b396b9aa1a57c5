#pragma once

#include "shell/FolderText.h"

#include <QString>

#include <cstdint>

namespace shell {

// Stage 1 builds the File and Master-data menus, any other stage Extras, Online, Help and, in
// internal mode, the internal menu. Leaves in `group` the group of the last menu made (8
// after stage 1, 7 after stage 2).
void MakeMenuStd(std::int16_t& group, std::int16_t stage);

// Whether the office program that stands in for Word is available: the LibreOffice path
// setting, else "soffice" on the path.
bool OfficeProgramAvailable();

// The language suffix of per-language files: "" German, "1" French, "2" Italian.
QString languageSuffix();

}  // namespace shell
