#pragma once

#include <Qt>

class QKeyEvent;

// The key codes of the page window's key handling: Qt's keys as the virtual-key codes the
// handling is written in, and the shift state as a sum of 1 (Shift), 2 (Ctrl) and 4 (Alt).
namespace forms {

namespace vk {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kClear = 12;
inline constexpr int kReturn = 13;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;
inline constexpr int kF12 = 123;
// Any other key that types one printable character.
inline constexpr int kPunctuation = 186;
}  // namespace vk

// The virtual-key code of a key press; keypad keys by the keypad modifier; 0 for a key the
// handling does not know.
int virtualKeyOf(const QKeyEvent& event);
int shiftStateOf(Qt::KeyboardModifiers modifiers);
// Backspace, Space, Delete, the digits, the letters, the keypad digits 1 to 9 and the
// punctuation keys.
bool isInputKey(int virtualKey);

}  // namespace forms
