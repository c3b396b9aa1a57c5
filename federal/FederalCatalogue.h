#pragma once

#include "core/FederalForms.h"

// The federal and intercantonal forms that every build shares: their forms-menu entries, the
// pages they register, the links, attributes, first and last fields and table regions of those
// pages, the captions of the numbered sheets, and the reading, calculation and hand-over of
// their values.
namespace federal {

class FederalCatalogue : public core::FederalForms {
 public:
  void BuildFederalFormsMenu(const QString& formCode, std::int16_t& menuGroup, std::int16_t hideFlag,
                             std::int16_t startFlag) override;
  void DefineFederalPages(const QString& menuKey, const QString& caption, std::int32_t menuIndex,
                          std::int16_t takeover) override;
  void DefineFederalLinkedFields(const QString& pageCode, bool isMainForm) override;
  void FederalFieldAttribute(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ErsteLetzte(const QString& pageCode, std::int16_t& status) override;
  void SetFederalGridRegions(const QString& pageCode) override;
  void UpdateSalaryCertificateCaptions(std::int16_t allFlag) override;
  void UpdateFormMACaptions(std::int16_t allFlag, std::int16_t& highestSheet) override;
  void ReadFederalForm(const QString& formCode) override;
  void CalcFederalForm(const QString& formCode) override;
  void CalcFederalFormMA(std::int16_t highestSheet) override;
  void WriteFederalForm(const QString& formCode) override;
  void FillPlaceDate(std::int16_t index, std::int16_t page, std::int16_t dateFlag) override;
  QString FederalScheduleData(const QString& key) override;
  void RegisterFormLAKeys(const QString& set) override;
  void OpenDialogSchedule(const QString& dialogName) override;
  void FormatFederalGridAmounts(const QString& key, core::ScheduleGridAccess* grid) override;
};

}  // namespace federal
