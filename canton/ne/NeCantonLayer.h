#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "canton/ne/NeHelperDialogs.h"
#include "core/CantonLayer.h"

#include <QString>

#include <memory>
#include <vector>

// The canton layer of the Neuchâtel build. Entry points it does not override keep the defaults
// of core::CantonLayer: the schedule targets, transfer, definitions
// and calculation codes, the barcode document (none), the print hook, the clearing hook and the
// parent-form load and link hooks.
namespace canton::ne {

class NeCantonLayer : public core::CantonLayer {
 public:
  NeCantonLayer();

  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  bool NoOriginalForm(const QString& pageCode) override;
  // A new table layout with its regions cleared, then the federal regions of the open page.
  void MakeGrids(const QString& pageCode = QString()) override;

  // The two helper dialogs of the main return; every other name to the federal dialogs.
  void ShowFieldDialog(const QString& dialogName) override;
  // Replaces the helper dialogs the dispatcher opens.
  void setHelperDialogs(std::unique_ptr<NeHelperDialogs> dialogs);

  // The form routines (NeCalculation.cpp): an error is shown and the open page still redrawn.
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;
  // The association window's profit-tax rate for the program year.
  double SteuersatzVereinNE(core::Currency satzbestimmenderGewinn) override;

  // Whether the return is of an interim year, copied before every calculation.
  bool gZwischenJahr = false;

  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;

  // Loads a form and runs its read step (NeReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The records of the association return and the hidden equity; any other code, the main
  // return included, to the federal writer (NeHandOver.cpp).
  void KantonWriteUebergabe(const QString& formCode) override;
  // Only a saved salary sheet BS updates its list form BL.
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // "N° contribuable: " and the register number, then the one-line address.
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The previous-year takeover of the forms ticked in the carry-over window (NeTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

 private:
  void UebergabeFormVJ();
  void UebergabeFormCP();

  std::unique_ptr<NeHelperDialogs> helperDialogs_;
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> neMenuRows();

// The read steps of the association return and the hidden equity (NeReader.cpp).
void LesenFormVJ();
void LesenFormCP();

// The identity of the build FISKJNE15.
BuildIdentity neuchatelIdentity();

}  // namespace canton::ne
