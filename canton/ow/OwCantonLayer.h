#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <span>
#include <vector>

// The canton layer of the Obwalden build. Entry points it does not override keep the defaults
// of core::CantonLayer: the schedule transfer and the schedules it adds (none), the print
// hooks and the schedule calculation code.
namespace canton::ow {

class OwCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  // The table of the list page; on the debts page the one that holds the active field.
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  // The business-years dialog of the main return's field 23 on page 2, the securities list
  // of the associations; every other name goes to the federal dialogs (OwFieldDialog.cpp).
  void ShowFieldDialog(const QString& dialogName) override;

  // Loads a form and runs its read step (OwReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The form routine of the two-letter code; any other code goes to the federal calculation
  // (OwCalculation.cpp).
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;
  // The form routines of the other Obwalden forms, each on the open page's arrays.
  virtual void KalkBT();
  virtual void KalkSR();
  virtual void KalkFR();
  virtual void KalkVJ();
  virtual void KalkWJ();
  virtual void KalkBL();
  virtual void KalkVK();
  virtual void KalkBC();

  // The hand-over records of the sheets (OwHandOver.cpp); any other code goes to the federal
  // writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // A saved property sheet of the federal form LA brings its sheet of form 12 up to date
  // (OwParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;

  // The form fields of the securities and debts lists, the heading of a printed schedule
  // (OwSchedules.cpp).
  QString AufstellungFeldZiel(const QString& key) override;
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The barcode's Aztec chunks of the open return, written anew on every call; no symbol file
  // (OwAztec.cpp).
  QString WriteBarcodeXml(bool write) override;
  QString BarcodeAztecData(std::int16_t n) override;

  // The previous-year takeover of the forms ticked in the carry-over window (OwTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

 private:
  void UebergabeFormBT();
  void UebergabeFormWJ();
  void UebergabeFormVK();
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> owMenuRows();

// The identity of the build FISKJOW15.
BuildIdentity obwaldenIdentity();

}  // namespace canton::ow
