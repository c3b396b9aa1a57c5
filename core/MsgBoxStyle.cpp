/*
 * Splits a style number into check box, default slot, icon and buttons by subtracting the largest
 * amounts first. Each step works on what the one before left over, so the order of the steps must
 * stay.
 */
#include "core/MsgBoxStyle.h"

namespace core {

// Example: 1332 - 1024 sets the check box and leaves 308; 308 - 256 gives default slot 1 and
// leaves 52; 52 - 48 gives icon 3 and leaves 4, the buttons Ja and Nein.
MsgBoxStyle DecodeMsgBoxStyle(std::int32_t style, bool internalMode) {
  MsgBoxStyle decoded;
  std::int32_t rest = style;

  if (rest >= 1024) {
    decoded.ClearMessage = true;
    rest -= 1024;
  }

  if (rest >= 768) {
    decoded.DefaultSelect = 3;
    rest -= 768;
  } else if (rest >= 512) {
    decoded.DefaultSelect = 2;
    rest -= 512;
  } else if (rest >= 256) {
    decoded.DefaultSelect = 1;
    rest -= 256;
  }

  for (std::uint8_t icon = 7; icon >= 1; --icon) {
    const std::int32_t amount = icon * 16;
    if (rest >= amount) {
      decoded.PictureSelect = icon;
      rest -= amount;
      // One icon at most is taken off; a remainder still above 9 gets the default buttons.
      break;
    }
  }

  const std::int16_t debug = internalMode ? kBtnDebug : kBtnNone;
  using Slots = std::array<std::int16_t, 4>;
  switch (rest) {
    case 1: decoded.intButton = Slots{kBtnOK, kBtnAbbrechen, kBtnNone, kBtnNone}; break;
    case 2: decoded.intButton = Slots{kBtnAbbruch, kBtnWiederholen, kBtnIgnorieren, debug}; break;
    case 3: decoded.intButton = Slots{kBtnJa, kBtnNein, kBtnAbbrechen, kBtnNone}; break;
    case 4: decoded.intButton = Slots{kBtnJa, kBtnNein, kBtnNone, kBtnNone}; break;
    case 5: decoded.intButton = Slots{kBtnWiederholen, kBtnAbbrechen, kBtnNone, kBtnNone}; break;
    case 6: decoded.intButton = Slots{kBtnJa, kBtnJaAlle, kBtnNein, kBtnNone}; break;
    case 7: decoded.intButton = Slots{kBtnJa, kBtnJaAlle, kBtnNein, kBtnNeinAlle}; break;
    case 8: decoded.intButton = Slots{kBtnOK, kBtnSendeBericht, kBtnNone, kBtnNone}; break;
    case 9: decoded.intButton = Slots{kBtnAbbruch, kBtnWiederholen, kBtnIgnorieren, kBtnSendeBericht}; break;
    // A negative style also ends here, as it passes the steps above unchanged.
    default: decoded.intButton = Slots{kBtnOK, debug, kBtnNone, kBtnNone}; break;
  }
  return decoded;
}

}  // namespace core
