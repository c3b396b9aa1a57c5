#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Valais build. Entry points it does not override keep the defaults of
// core::CantonLayer: the dispatcher frame (an error shown, the open page redrawn), the field
// dialogs, the schedule targets and calculation codes, the barcode document (none), the print
// hook and the parent-form load and link hooks.
namespace canton::vs {

class VsCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  bool NoOriginalForm(const QString& pageCode) override;
  // A new table layout with its regions cleared, then the federal regions of the open page.
  void MakeGrids(const QString& pageCode = QString()) override;

  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;

  // The routine of a Valais form code; every other code to the federal calculation
  // (VsCalculation.cpp).
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;

  // Loads a form and runs its read step (VsReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The hand-over records of the association return and the intercantonal sheet; any other
  // code to the federal writer (VsHandOver.cpp).
  void KantonWriteUebergabe(const QString& formCode) override;
  // A saved salary sheet updates the list form, a later participation sheet the first one.
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // The register number in the user's language, then the one-line address.
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The previous-year takeover of the forms ticked in the carry-over window (VsTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> vsMenuRows();

// The read steps of the association return, form A1 and the two allocation sheets on the
// loaded form's arrays (VsReader.cpp).
void LesenFormVJ();
void LesenFormAA();
void LesenFormAllocation();

// The hand-over records of the association return and the intercantonal sheet, page A, from
// the arrays of the form being saved (VsHandOver.cpp).
void UebergabeFormVJ();
void UebergabeFormSA();

// The identity of the build FISKJVS15.
BuildIdentity valaisIdentity();

}  // namespace canton::vs
