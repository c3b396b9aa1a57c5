#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Graubünden build. Entry points it does not override keep the
// defaults of core::CantonLayer.
namespace canton::gr {

class GrCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ShowFieldDialog(const QString& dialogName) override;
  // Where a schedule's cells go on its pages (GrScheduleLayouts.cpp).
  QString AufstellungFeldZiel(const QString& key) override;
  // The computed columns of the schedule windows (GrScheduleColumns.cpp).
  void AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) override;
  // The schedules of the capital gain sheets K01 to K09 (GrSheetSchedules.cpp).
  void AufstellungenAnlegen() override;
  // The register number and the one-line address in a printed schedule's header.
  void AufstellungKopfzeile(core::ReportTexts& report) override;
  // The captions of the shareholder sheets of form 12 and the capital gain sheets of form
  // 16.1 (GrSeriesCaptions.cpp).
  void SeriesMenuCaptions(bool reset) override;
  // The previous-year takeover of the forms ticked in the carry-over window (GrTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;
  // Saves the parent form of the saved one again (GrParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  void SerienMenusBeschriften(bool reset);
  void SerienMenusBeschriftenK(bool reset);

  // The barcode content: the tax-return XML, its check and its container (GrBarcodeXml.cpp).
  QString WriteBarcodeXml(bool write) override;
  QString CheckBarcodeData() override;
  bool HauptformularFilter(const _xmlNode* mapNode) override;

  // The form routine of the two-letter code (GrCalculation.cpp): "MA" goes to the federal
  // calculation of the partnership sheets up to MA9, any code the table does not hold to the
  // federal calculation.
  void KalkForm(const QString& formCode) override;
  // The hand-over records of the form of the code (GrHandOver*.cpp); any other code goes to
  // the federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;

  // The form routines. Each works on the current form's value arrays, the main form's, the
  // master data and the hand-over records of other forms.
  void KalkHauptformular() override;
  virtual void KalkVE();
  virtual void KalkG3();
  virtual void KalkKJ();
  virtual void KalkK5();
  virtual void KalkBC();
  virtual void KalkB1();
  virtual void KalkHB();
  virtual void KalkGO();
  virtual void KalkWJ();
  virtual void KalkWM();
  virtual void KalkD2();
  virtual void KalkD3();
  virtual void KalkSJ();
  virtual void KalkHJ();
  virtual void KalkHV();
  virtual void KalkAB();
  virtual void KalkKB();
  virtual void KalkAA();
  virtual void KalkBS();
  virtual void KalkSS();
  virtual void KalkGZ();

 private:
  // The hand-over writers of the forms (GrHandOver*.cpp).
  void UebergabeFormAA();
  void UebergabeFormAB();
  void UebergabeFormBS();
  void UebergabeFormVE();
  void UebergabeFormWJ();
  void UebergabeFormGO();
  void UebergabeFormG3();
  void UebergabeFormGZ();
  void UebergabeFormD2();
  void UebergabeFormD3();
  void UebergabeFormHJ();
  void UebergabeFormSJ();
  void UebergabeFormKB();
  void UebergabeFormHB();
  void UebergabeFormGH();
  void UebergabeFormHV();
  void UebergabeFormKJ();
  void UebergabeFormSS();
  void UebergabeAufstellungKJ();
};

// One entry of the forms menu as the case flags of the open return type give it.
using GrMenuRow = FormsMenuRow;

// The entries of the forms menu, in menu order, for the case flags
// that Projekt holds now.
std::vector<GrMenuRow> grMenuRows();

// The identity of the build FISKJGR15.
BuildIdentity grisonsIdentity();

}  // namespace canton::gr
