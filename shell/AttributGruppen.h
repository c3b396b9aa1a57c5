#pragma once

#include "core/Gruppen.h"

#include <cstdint>

namespace shell {

// The attribute texts of the client database in language 1 to 3, keyed by "I" and their
// AttributID. Loaded with the main window.
void LoadAttributGruppen();
core::Gruppen& attributGruppen(std::int16_t language);
void resetAttributGruppen();

}  // namespace shell
