#pragma once

#include "core/CantonServices.h"

// The services of the page window, the menus and the takeover that the canton layer's
// defaults use.
namespace canton {

class CantonServicesImpl final : public core::CantonServices {
 public:
  void MakeMenuStd(std::int16_t& group, std::int16_t stage) override;
  void NewGrids() override;
  void ClearFieldAttributes() override;
  void RefreshOpenPage(bool keepEditor, bool onlyInputs) override;
  void ShowFrmOverwrite() override;
};

void installCantonServices();

// Makes a new table region the current one: VD and Arts runs -1, everything else 0.
void NewGrids();

}  // namespace canton
