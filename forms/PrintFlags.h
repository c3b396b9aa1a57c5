#pragma once

#include <cstdint>
#include <vector>

namespace forms {

// The per-field print settings of the open page, index 0..count of each kind, rebuilt each
// time a page opens from its flag files and fields. Read by the printing onto pre-printed
// forms, the field properties dialog, the context menu and the mouse handling.
struct PrintFlags {
  // Leave the field's content out when data are printed with suppression switched on.
  std::vector<bool> VANoPrint;
  std::vector<bool> VNNoPrint;
  std::vector<bool> VRNoPrint;
  // Show and print a zero amount.
  std::vector<bool> VNNullPrint;
  std::vector<bool> VRNullPrint;
  // The Printable value of each field (3 = never printed).
  std::vector<std::int16_t> VAPrintable;
  std::vector<std::int16_t> VNPrintable;
  std::vector<std::int16_t> VRPrintable;
};

PrintFlags& printFlags();
void resetPrintFlags();

}  // namespace forms
