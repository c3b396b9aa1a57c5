#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Uri build. Entry points it does not override keep the defaults of
// core::CantonLayer: the grid regions (the federal regions of the open page; no Uri page is a
// table page), the schedule targets and transfer (the federal answers), the barcode content
// (none), the print hooks and the parent-form hooks.
namespace canton::ur {

class UrCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  bool NoOriginalForm(const QString& pageCode) override;

  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  // The three helper dialogs of the main return by their key; every other key goes to the
  // federal dialogs (UrFieldDialog.cpp).
  void ShowFieldDialog(const QString& dialogName) override;

  // Loads a form and runs its read step (UrReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The participation sheets' record (UrHandOver.cpp); any other code goes to the federal
  // writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // A saved salary sheet brings BL page A up to date, a saved later participation sheet the
  // first one (UrParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // "PID-Nr.: " and the PID, then the one-line address (UrParentUpdate.cpp).
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The previous-year takeover of the forms ticked in the carry-over window (UrTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // The form routine of the two-letter code; any other code goes to the federal calculation
  // (UrCalculation.cpp).
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;
  // The sheet routines, each on the open sheet's arrays.
  virtual void KalkFormAA();
  virtual void KalkFormAS();
  virtual void KalkFormAB();
  virtual void KalkFormNG();
  virtual void KalkFormSR();
  virtual void KalkFormBJ();

  // The main return's federal taxable profit, read by the first participation sheet.
  QString gNettogewinnBund;

 protected:
  // The helper dialogs of GHB.N046, GHB.N049 and GHC.N045 by their upper-cased key.
  virtual void ShowHelperDialog(const QString& dialogName);

 private:
  void UebergabeFormAB();
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> urMenuRows();

// Opens the helper dialog of GHB.N046, GHB.N049 or GHC.N045 by its upper-cased key (the
// dialog of GHC.N045 for any other key), modally over the active window.
void ShowUriHelperDialog(const QString& dialogName);

// Whether the open sheet of a series is the first participation sheet ("ABA").
bool onFirstParticipationSheet();

// The identity of the build FISKJUR15.
BuildIdentity uriIdentity();

}  // namespace canton::ur
