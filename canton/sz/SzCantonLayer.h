#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Schwyz build. Entry points it does not override keep the defaults of
// core::CantonLayer: the schedule targets, transfer, definitions and calculation codes, the
// barcode document (none), the print hook and the parent-form load and link hooks.
namespace canton::sz {

class SzCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  bool NoOriginalForm(const QString& pageCode) override;
  // The securities list's table regions with their kind columns; other pages the federal ones.
  void MakeGrids(const QString& pageCode = QString()) override;

  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  // "DLGGHVN049_1" (any case) opens the main return's helper dialog; every other key goes to
  // the federal dialogs.
  void ShowFieldDialog(const QString& dialogName) override;

  // Loads a form and runs its read step (SzReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The routine of the form code (the open page's form when empty); an error is shown and the
  // open page refreshed all the same, unless the caller skips the refresh (SzCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  // The Schwyz returns and sheets; every other code goes to the federal calculation.
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;
  virtual void KalkFormAA();
  virtual void KalkFormAK();
  virtual void KalkFormVJ();
  virtual void KalkFormSJ();
  virtual void KalkFormWJ();
  virtual void KalkFormSR();

  // The records of AA, VJ, SR and WJ; any other code to the federal writer (SzHandOver.cpp).
  void KantonWriteUebergabe(const QString& formCode) override;
  // A follow-up securities sheet brings the first sheet up to date, a salary sheet BS the list
  // form BL (SzParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // "PID-Nr.: " and the PID, then the one-line address.
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The Code 128 form number of the page being drawn or printed (SzFormNumbers.cpp).
  QString BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& text) override;

  // The previous-year takeover of the forms ticked in the carry-over window (SzTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

 private:
  // The rate-determining profit of GHB.N049 over the working days of the business year.
  void ShowHelperDialog();
  void UebergabeFormAA();
  void UebergabeFormVJ();
  void UebergabeFormSR();
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> szMenuRows();

// The read steps of the Schwyz forms on the loaded form's arrays (SzReader.cpp).
void LesenFormAA();
void LesenFormAK();
void LesenFormSJ();
void LesenFormSR();
void LesenFormWJ();
void LesenFormVJ();

// The identity of the build FISKJSZ15.
BuildIdentity schwyzIdentity();

}  // namespace canton::sz
