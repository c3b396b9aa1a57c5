#pragma once

#include <QString>

#include <array>

namespace setup {

inline constexpr int kKantonCount = 27;

// The selection flags of the cantons, indexed like KantonCode.
using KantonFlags = std::array<bool, kKantonCount>;

// The two-letter code of a canton by its index 0 to 26 (AG … ZH, then FL); empty outside.
QString KantonCode(int index);
// The index of an exact canton code; -1 for any other text.
int KantonIndex(const QString& code);

}  // namespace setup
