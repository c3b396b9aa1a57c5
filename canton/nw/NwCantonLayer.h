#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "canton/common/Sheet.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Nidwalden build. Entry points it does not override keep the defaults
// of core::CantonLayer: the schedule calculation codes and transfer, the barcode document
// (none), the print hook, the clearing hook and the parent-form load and link hooks.
namespace canton::nw {

class NwCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  // The enclosure list and the federal supplements VSC and PGC.
  bool NoOriginalForm(const QString& pageCode) override;
  // The securities list of form 6K is a table of 22 lines; its other pages have no table.
  void MakeGrids(const QString& pageCode = QString()) override;

  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  // The three dialog fields of form 6K open their schedules; every other key the federal dialogs.
  void ShowFieldDialog(const QString& dialogName) override;
  // Where the cells of the three schedules of form 6K go (NwSchedules.cpp).
  QString AufstellungFeldZiel(const QString& key) override;

  // Loads a form and runs its read step (NwReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The routine of the form code (the open page's form when empty); an error is shown and the
  // open page refreshed all the same, unless the caller skips the refresh (NwCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  // The Nidwalden forms; every other code goes to the federal calculation.
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;
  // Form 6K, the association and corporation returns (their place the default of empty place
  // fields) and both division accounts on the open form.
  void KalkFormWJ();
  void KalkFormVJ();
  void KalkFormKJ();
  void KalkFormSR();
  void KalkFormLX();

  // Form 6K's totals, both returns' records, the empty record of the administrative division
  // account; every other code to the federal writer (NwHandOver.cpp).
  void KantonWriteUebergabe(const QString& formCode) override;
  // The association and the corporation return's records of page A.
  void UebergabeFormVJ();
  void UebergabeFormKJ();
  // A salary sheet brings the list form up to date, a later participation sheet the first one.
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // "Reg.-Nr.: " and the register number, then the one-line address.
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The previous-year takeover of the forms ticked in the carry-over window (NwTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // The inputs of a form routine of the code, from the open return.
  static SheetInputs sheetInputs(const QString& formCode);

  // The left (state tax) and right (federal tax) profit of the main return's last calculation.
  QString gGewinnSpalte1;
  QString gGewinnSpalte2;
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> nwMenuRows();

// The identity of the build FISKJNW15.
BuildIdentity nidwaldenIdentity();

}  // namespace canton::nw
