#pragma once

#include <QChar>
#include <QString>

#include <optional>
#include <utility>

// Check boxes are text fields whose directive begins with "#C"; ticked, they hold the
// character of code 252 (a check mark in the font Wingdings).
namespace forms {

inline const QChar kTick(252);

// The first and last index of the group of the box at `index` by its directive ("#C3,C2" at 41:
// 40 to 42); a single box ("#C1", "#C1,C1") is a group of itself; any other directive forms no
// group.
std::optional<std::pair<int, int>> CheckBoxGroupRange(const QString& defaults, int index);

}  // namespace forms
