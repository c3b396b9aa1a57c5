#pragma once

#include <array>
#include <cstdint>

// The style value of the program's message box: check box, default button, icon and buttons,
// numbered like the classic message-box constants and extended.
namespace core {

// The button codes; each is also the result its button gives.
enum MsgBoxButton : std::int16_t {
  kBtnNone = 0,
  kBtnOK = 1,
  kBtnAbbrechen = 2,
  kBtnAbbruch = 3,
  kBtnWiederholen = 4,
  kBtnIgnorieren = 5,
  kBtnJa = 6,
  kBtnNein = 7,
  kBtnJaAlle = 8,
  kBtnNeinAlle = 9,
  kBtnSendeBericht = 10,
  kBtnDebug = 11,
};

// Added to the result when the check box is ticked.
inline constexpr std::int32_t kMsgBoxChecked = 16;

struct MsgBoxStyle {
  bool ClearMessage = false;         // show the check box
  std::uint8_t DefaultSelect = 0;    // slot 0..3 that comes first in the tab order
  std::uint8_t PictureSelect = 0;    // icon 1..7, 0 = none
  std::array<std::int16_t, 4> intButton{};  // button codes of slots 1..4; 0 = unused

  friend bool operator==(const MsgBoxStyle&, const MsgBoxStyle&) = default;
};

// Decodes a style value: 1024 (check box), then the default button (768, 512, 256), then the
// icon (112 … 16), then the buttons from the remainder; a remainder outside 0..9 is taken as 0.
// "Debug" fills a free slot only in internal mode.
MsgBoxStyle DecodeMsgBoxStyle(std::int32_t style, bool internalMode);

}  // namespace core
