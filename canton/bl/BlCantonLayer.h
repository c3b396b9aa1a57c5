#pragma once

#include "canton/bl/BlCalcInputs.h"
#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Basel-Landschaft build. Entry points it does not override keep the
// defaults of core::CantonLayer: the print hooks and the barcode content (the build writes none).
namespace canton::bl {

class BlCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  // The table of the line-table page; on EB 04 the one that holds the active field.
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ShowFieldDialog(const QString& dialogName) override;

  // Loads a form and switches its empty link flags on (BlReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The hand-over records of the sheets (BlHandOver.cpp); the main return and the forms
  // without a writer of their own go to the federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // A saved salary certificate brings EB 12 up to date, a saved later EB 08 sheet the first
  // one (BlParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // Runs the form routine of the code (empty: the open page's form); a routine's error
  // reaches the caller. Unless `noRedraw` is set, a page of form style below 2 is then
  // refreshed and redrawn (BlCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  // The form routine of the two-letter code, compared exactly in the table's order; any other
  // code goes to the federal calculation.
  void KalkForm(const QString& formCode) override;

  // The main return on its own arrays, whatever page is open (BlMainReturn.cpp).
  void KalkHauptformular() override;
  // The form routines on the open page's arrays: the associations' return (BlAssociationReturn.cpp)
  // and the sheets (BlSheetCalculation.cpp).
  virtual void KalkFormVJ();
  virtual void KalkFormBE();
  virtual void KalkFormWJ();
  virtual void KalkFormE1();
  virtual void KalkFormE6();
  virtual void KalkFormE4();
  virtual void KalkFormE3();
  virtual void KalkFormEE();
  virtual void KalkFormE2();
  virtual void KalkFormSA();
  virtual void KalkFormBL();
  virtual void KalkFormSR();
  virtual void KalkFormFR();
  virtual void KalkFormVV();

  // The association copies of the schedules, their target fields, the difference columns of
  // EB 02 and EB 04 and the heading of a printed schedule (BlSchedules.cpp).
  void AufstellungenAnlegen() override;
  QString AufstellungFeldZiel(const QString& key) override;
  void AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) override;
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The previous-year takeover of the forms ticked in the carry-over window (BlTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

 private:
  // What the form routines read besides the arrays: master data, address, hand-over records,
  // the days of liability.
  BlCalcInputs calcInputs() const;

  void UebergabeFormE1();
  void UebergabeFormE2();
  void UebergabeFormE4();
  void UebergabeFormE6();
  void UebergabeFormWJ();
  void UebergabeFormVJ();
  void UebergabeFormSA();
  void UebergabeFormBE();
  void UebergabeFormSR();
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> blMenuRows();

// Whether the open page belongs to the first sheet of its series ("WJ0", "SA0", "BE0").
bool onFirstSheet();

// The identity of the build FISKJBL15.
BuildIdentity baselLandIdentity();

}  // namespace canton::bl
