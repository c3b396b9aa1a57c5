#pragma once

#include <cstdint>
#include <memory>

// What the canton layer's defaults need of the page window, the menus and the previous-year
// takeover, which live above the core. The build's start routine installs the real services;
// until then, and in tests, the stand-ins do nothing.
namespace core {

class CantonServices {
 public:
  virtual ~CantonServices() = default;

  // The standard menus before (stage 1) or after (stage 2) the forms menu.
  virtual void MakeMenuStd(std::int16_t& group, std::int16_t stage);
  // Makes a new table region the current one: VD and Arts runs -1, everything else 0.
  virtual void NewGrids();
  // Clears the field attribute, the savings-tip attribute and the schedule link of the field
  // being read.
  virtual void ClearFieldAttributes();
  // Copies the page arrays into the open page window's fields and redraws it (only the input
  // fields with `onlyInputs`); nothing when no page window is open.
  virtual void RefreshOpenPage(bool keepEditor, bool onlyInputs);
  // Shows the field-link confirmation window modally.
  virtual void ShowFrmOverwrite();
  // Carries over every form the user selected in the takeover window from the old return to
  // the new one.
  virtual void CarryOverSelectedForms(std::int32_t oldReturnId, std::int32_t newReturnId, bool income);
};

CantonServices& cantonServices();
// Installs the services (none: the stand-ins); returns the previous ones.
std::unique_ptr<CantonServices> setCantonServices(std::unique_ptr<CantonServices> services);

}  // namespace core
