#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Ticino build, whose forms speak Italian. Entry points it does not
// override keep the defaults of core::CantonLayer: the barcode content (the build writes
// none), the schedule calculation codes and the grid formatting after a schedule edit.
namespace canton::ti {

class TiCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  // The table region of the page; on WJA, WJB, B2B and DSA the one of the focused field.
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ShowFieldDialog(const QString& dialogName) override;

  // Loads a form, switches its empty link flags on, writes the print place and date while a
  // page prints and copies the register number into the three returns (TiReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // Runs the form routine of the code (empty: the open page's form); a routine's error is
  // shown in a plain message and the page is still refreshed (TiCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  // The form routine of the two-letter code, compared exactly; a code the layer does not know
  // goes to the federal calculation (TiCalculation.cpp).
  void KalkForm(const QString& formCode) override;
  // The hand-over records of the saved form (TiHandOver.cpp); any other code goes to the
  // federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // A saved salary certificate brings Allegato 5 up to date, a saved later sheet of Allegato 6
  // or 8 the first sheet (TiParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;

  // The schedules' target fields, the continuation-sheet copies of Allegato 7's schedules and
  // the header of a printed schedule (TiSchedules.cpp).
  QString AufstellungFeldZiel(const QString& key) override;
  void AufstellungenAnlegen() override;
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // Carries last year's return into the new one form by form (TiTakeover.cpp); the carry-over
  // window records the date.
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // The form routines (TiCalculation.cpp), each run on the value arrays of its form; the main
  // return's on the main-return arrays (TiMainReturn.h).
  void KalkHauptformular() override;
  virtual void KalkFormGM();
  virtual void KalkFormVJ();
  virtual void KalkFormCO();
  virtual void KalkFormWJ();
  virtual void KalkFormAM();
  virtual void KalkFormBL();
  virtual void KalkFormB2();
  virtual void KalkFormSA();
  virtual void KalkFormDS();

 protected:
  // The profit allocation dialog of Modulo A's and Modulo B's field VN038 of page C (the name
  // in upper case) (TiFieldDialog.cpp).
  virtual void ShowProfitAllocationDialog(const QString& dialogName);

 private:
  void UebergabeFormGH();
  void UebergabeFormGM();
  void UebergabeFormVJ();
  void UebergabeFormWJ();
  void UebergabeFormAM();
  void UebergabeFormB2();
  void UebergabeFormB2B();
  void UebergabeFormSA();
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> tiMenuRows();

// Whether the open page belongs to the first sheet of Allegato 6 or 8 ("B00", "SA0"), whose
// links and options differ from the later sheets'.
bool onFirstSheet();

// The identity of the build FISKJTI15.
BuildIdentity ticinoIdentity();

}  // namespace canton::ti
