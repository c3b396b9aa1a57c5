#pragma once

#include "core/ScheduleGridAccess.h"

#include <QString>

#include <cstdint>
#include <memory>

// The routines of the federal and intercantonal forms that the canton layer hands the codes it
// does not know to. Until the federal forms install theirs, the stand-in knows no form: it
// registers no page, sets no field and computes, reads and writes nothing.
namespace core {

class FederalForms {
 public:
  virtual ~FederalForms() = default;

  // Adds the menu entries of the federal form ("RVA", "VL", "DA2" …) to the menu group; a hide
  // flag of -1 registers the pages without visible entries, a start flag makes the flagged
  // entries the key of the return's main form.
  virtual void BuildFederalFormsMenu(const QString& formCode, std::int16_t& menuGroup, std::int16_t hideFlag,
                                     std::int16_t startFlag);
  // Registers the pages of the federal form named by the menu key's group.
  virtual void DefineFederalPages(const QString& menuKey, const QString& caption, std::int32_t menuIndex,
                                  std::int16_t takeover);
  // Sets the first and last field of a federal page and the status -1; for a page it does not
  // know the status 0, both fields as they were, and in internal mode "Not Found (ErsteLetzte)".
  virtual void ErsteLetzte(const QString& pageCode, std::int16_t& status);
  // Fills the current table region for the federal table pages.
  virtual void SetFederalGridRegions(const QString& pageCode);
  // Sets the field attribute of a field of a federal page.
  virtual void FederalFieldAttribute(const QString& pageCode, const QString& kind, std::int16_t index);
  // Opens the schedule behind a federal dialog name (upper case); any other name shows the
  // field-link confirmation window. Without federal forms no name has a schedule.
  virtual void OpenDialogSchedule(const QString& dialogName);
  // Completes a freshly loaded federal form: initial switches, signature fields, numbers.
  virtual void ReadFederalForm(const QString& formCode);
  virtual void CalcFederalForm(const QString& formCode);
  // The calculation of the partnership sheets of form MA in a build whose series runs to the
  // highest sheet (0: the federal default of five sheets).
  virtual void CalcFederalFormMA(std::int16_t highestSheet);
  // A blank text value of the open page gets the default place (with dateFlag and a spouse,
  // a blank and the default date).
  virtual void FillPlaceDate(std::int16_t index, std::int16_t page, std::int16_t dateFlag);
  // The hand-over writer of the federal and intercantonal forms.
  virtual void WriteFederalForm(const QString& formCode);
  // Replaces the link table by a new one with the rows of a federal page.
  virtual void DefineFederalLinkedFields(const QString& pageCode, bool isMainForm);
  // Where a federal schedule's values go ("DA2D2AVN065"), "" for a key it does not know.
  virtual QString FederalScheduleData(const QString& key);
  // Adds the schedules that the federal definition set needs beyond its file (the
  // salary-certificate sheets of "LA"), after the set was read.
  virtual void RegisterFormLAKeys(const QString& set);
  // Formats the grid of the federal schedule windows.
  virtual void FormatFederalGridAmounts(const QString& key, ScheduleGridAccess* grid);
  // Renames the menu entries and page titles of the salary-certificate sheets after their
  // employees; a non-zero all flag gives every sheet its first caption back.
  virtual void UpdateSalaryCertificateCaptions(std::int16_t allFlag);
  // The same for the partnership sheets MA0 up to the highest sheet (0 becomes 4).
  virtual void UpdateFormMACaptions(std::int16_t allFlag, std::int16_t& highestSheet);
};

FederalForms& federalForms();
// Installs the federal forms (none: the stand-in); returns the previous ones.
std::unique_ptr<FederalForms> setFederalForms(std::unique_ptr<FederalForms> forms);

}  // namespace core
