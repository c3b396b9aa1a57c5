#pragma once

#include "core/FederalForms.h"

// The federal forms as far as this build has them: the forms-menu entry of the supplementary
// sheets and their page; every other code is left to the defaults.
namespace canton {

class SheetFederalForms final : public core::FederalForms {
 public:
  void BuildFederalFormsMenu(const QString& formCode, std::int16_t& menuGroup, std::int16_t unused1, std::int16_t unused2) override;
  void DefineFederalPages(const QString& menuKey, const QString& caption, std::int32_t menuIndex, std::int16_t takeover) override;
  void SetFederalGridRegions(const QString& pageCode) override;
};

}  // namespace canton
