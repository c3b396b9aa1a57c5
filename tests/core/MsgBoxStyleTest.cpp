/*
 * Splits message box style numbers into check box flag, default button, icon and button slots, and
 * compares the result with a table of expected structs. Each row goes through DecodeMsgBoxStyle
 * once, with the internal flag as second input. PrintTo makes a mismatch readable in the test
 * output.
 */
#include "core/MsgBoxStyle.h"

#include <gtest/gtest.h>

#include <ostream>

namespace core {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of MsgBoxStyle.
void PrintTo(const MsgBoxStyle& s, std::ostream* os) {
  *os << "{check " << s.ClearMessage << ", default " << int(s.DefaultSelect) << ", icon " << int(s.PictureSelect)
      << ", buttons " << s.intButton[0] << ' ' << s.intButton[1] << ' ' << s.intButton[2] << ' ' << s.intButton[3]
      << '}';
}

}  // namespace core

namespace {

using core::DecodeMsgBoxStyle;
using core::MsgBoxStyle;
using Slots = std::array<std::int16_t, 4>;

struct Row {
  // A sum of parts: 1092 is 1024 for the check box, no default offset, 4 * 16 for icon 4, and a
  // remainder of 4 for the buttons 6 and 7.
  std::int32_t style;
  // Adds button 11 in the first free slot. Style 9 already fills four slots, so there the flag
  // changes nothing.
  bool internal;
  // Unused slots hold 0, so the comparison also catches a surplus button.
  MsgBoxStyle expected;
};

// The order matters because each step works on what the previous one left. For 1024 + 768 + 112 +
// 9 the check box takes 1024, default 3 takes 768 and icon 7 takes 112, which leaves button set 9.
TEST(MsgBoxStyleTest, DecodesCheckBoxThenDefaultThenIconThenButtons) {
  const Row rows[] = {
      {0, false, {false, 0, 0, Slots{1, 0, 0, 0}}},
      {0, true, {false, 0, 0, Slots{1, 11, 0, 0}}},
      {1, false, {false, 0, 0, Slots{1, 2, 0, 0}}},
      {2, false, {false, 0, 0, Slots{3, 4, 5, 0}}},
      {2, true, {false, 0, 0, Slots{3, 4, 5, 11}}},
      {3, false, {false, 0, 0, Slots{6, 7, 2, 0}}},
      {4, false, {false, 0, 0, Slots{6, 7, 0, 0}}},
      {5, false, {false, 0, 0, Slots{4, 2, 0, 0}}},
      {6, false, {false, 0, 0, Slots{6, 8, 7, 0}}},
      {7, false, {false, 0, 0, Slots{6, 8, 7, 9}}},
      {8, false, {false, 0, 0, Slots{1, 10, 0, 0}}},
      {9, false, {false, 0, 0, Slots{3, 4, 5, 10}}},
      {9, true, {false, 0, 0, Slots{3, 4, 5, 10}}},
      // The three documented styles.
      {292, false, {false, 1, 2, Slots{6, 7, 0, 0}}},
      {1092, false, {true, 0, 4, Slots{6, 7, 0, 0}}},
      {85, false, {false, 0, 5, Slots{4, 2, 0, 0}}},
      // Each icon value.
      {16, false, {false, 0, 1, Slots{1, 0, 0, 0}}},
      {48 + 1, false, {false, 0, 3, Slots{1, 2, 0, 0}}},
      {96, false, {false, 0, 6, Slots{1, 0, 0, 0}}},
      {112 + 4, false, {false, 0, 7, Slots{6, 7, 0, 0}}},
      // Default buttons.
      {256 + 3, false, {false, 1, 0, Slots{6, 7, 2, 0}}},
      {512 + 3, false, {false, 2, 0, Slots{6, 7, 2, 0}}},
      {768 + 7, false, {false, 3, 0, Slots{6, 8, 7, 9}}},
      {1024 + 768 + 112 + 9, false, {true, 3, 7, Slots{3, 4, 5, 10}}},
      // A remainder outside 0..9 shows one OK button: 10, 15, 127 - 112 = 15, and 2048 leaves
      // 2048 - 1024 - 768 - 112 = 144.
      {10, false, {false, 0, 0, Slots{1, 0, 0, 0}}},
      {127, false, {false, 0, 7, Slots{1, 0, 0, 0}}},
      {2048, false, {true, 3, 7, Slots{1, 0, 0, 0}}},
      {-1, false, {false, 0, 0, Slots{1, 0, 0, 0}}},
      {-1, true, {false, 0, 0, Slots{1, 11, 0, 0}}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DecodeMsgBoxStyle(row.style, row.internal), row.expected)
        << "style " << row.style << (row.internal ? " internal" : "");
  }
}

}  // namespace
