#pragma once

#include <QChar>
#include <QString>

#include <optional>
#include <utility>

// Check boxes are text fields whose directive begins with "#C"; ticked, they hold the
// character of code 252 (a check mark in the font Wingdings).
namespace forms {

inline const QChar kTick(252);
// The check mark the input shows for a tick: no font of the desktop draws code 252 as a tick.
inline const QChar kCheckMark(0x2713);

// The text the input shows for a field's value: a box's tick is the check mark.
QString ShownInput(const QString& defaults, const QString& value);
// The value of the text the input shows: a box's check mark is the tick.
QString StoredInput(const QString& defaults, const QString& shown);

// The first and last index of the group of the box at `index` by its directive ("#C3,C2" at 41:
// 40 to 42); a single box ("#C1", "#C1,C1") is a group of itself; any other directive forms no
// group.
std::optional<std::pair<int, int>> CheckBoxGroupRange(const QString& defaults, int index);

}  // namespace forms
