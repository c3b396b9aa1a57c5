#pragma once

#include "canton/common/BuildIdentity.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/ValueArrays.h"

// The canton layer of the Geneva build.
namespace canton::ge {

class GeCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;
  // Reads, computes and saves the forms that depend on the saved one (GeParentCascade.cpp);
  // a failure is shown and ends the cascade.
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // Carries the forms selected in the takeover window over from the old return (GeTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  void DrawFormExtras() override;
  void FormatKantonListe(core::DropDownRows& list, double fieldWidth) override;
  // A blank row, then the designations of the first securities list and, with `secondPart`,
  // of the second, read afresh (GeHooks.cpp).
  void FillTeilListe(core::DropDownRows& list, bool secondPart) override;
  QString KantonCodeNummer(const QString& canton) override;
  // The text fields that the Geneva calculations read as dates (GeDateFields.cpp).
  bool IsDateField(const QString& pageCode, const QString& name, std::int16_t index) override;
  // The barcode document of the open return, packed into the chunks of its symbols
  // (GeBarcodeLayer.cpp); with `write` the first chunk's file, whose path is returned.
  QString WriteBarcodeXml(bool write) override;
  // Appends the entry of one form entry of the barcode map to the document being built.
  void WriteXmlTabelle(const core::BarcodeMapNode& formEntry) override;
  bool ClaimsFormEntries() const override { return true; }
  std::optional<QString> SteuerberechnungFormKey(std::int16_t kind) override;

  // The field layout of a Geneva schedule key; other keys through the default.
  QString AufstellungFeldZiel(const QString& key) override;
  // No Geneva figure sheet moves cells by a layout: "" for every key.
  QString AufstellungKalkCode(const QString& key) override;
  // Fills the computed columns of a Geneva schedule in its window's grid
  // (GeScheduleColumns.cpp); other keys get the federal formatting.
  void AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) override;
  // Appends the Geneva footer of a printed schedule (GeScheduleFooter.cpp).
  void AufstellungFusszeile(core::ReportTexts& report) override;
  // Makes the schedules of the real-estate sheets 1 to 4 as copies of sheet 0's
  // (GeSheetSchedules.cpp); a missing sheet-0 schedule is reported once, after the others.
  void AufstellungenAnlegen() override;

  // The form routine of the two-letter code (GeCalculation.cpp); any code the table does not
  // hold goes to the federal calculation.
  void KalkForm(const QString& formCode) override;
  // The hand-over records of the form group of the code (GeHandOver.cpp); any other code goes
  // to the federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;

  // The form routines. Each works on the current form's value arrays, the main form's, the
  // master data and the hand-over records of other pages.
  void KalkHauptformular() override;
  virtual void KalkWJ();
  virtual void KalkSJ();
  virtual void KalkHJ();
  virtual void KalkEA();
  virtual void KalkEB();
  virtual void KalkVE();
  virtual void KalkQE();
  virtual void KalkBL();
  virtual void KalkVP();
  virtual void KalkCA();
  virtual void KalkTR();
  // Pages A and B of form TR, then its page C (GeResultAllocation.cpp).
  virtual void KalkTRKern();
  // Page C of form TR (GeResultSplit.cpp).
  virtual void KalkTRC();
  virtual void KalkAA();
  virtual void KalkHH();
  virtual void KalkB2();
  virtual void KalkB3();
  virtual void KalkSM();
  virtual void KalkED();
  virtual void KalkIB();
  virtual void KalkIR();
  virtual void KalkIF();
  virtual void KalkBC();
  virtual void KalkB1();

  // The states of the participation sheets that the first securities list fills, after that
  // list was saved with the (scrambled) state (GeScheduleAccess.cpp).
  void AufstellungSeitenZustand(const QString& key, const QString& state, std::int32_t returnId) override;

  // The checks of the open form that the hand-over writers run; they write their
  // observations into the form's hidden values.
  virtual void CheckFormHJ();
  virtual void CheckFormHH();
  virtual void CheckFormWJ();
  virtual void CheckFormSJ();
  virtual void CheckFormSM();
  virtual void CheckFormB2();
  virtual void CheckFormB3();
  virtual void CheckFormAA();
  virtual void CheckFormEA();
  virtual void CheckFormEB();
  virtual void CheckFormGH();
  virtual void CheckFormTR();
  virtual void CheckFormVE();
  virtual void CheckFormBL();
  virtual void CheckFormVP();
  virtual void CheckFormQE();

  // Steps of the tax computation that the main-return and tax-form calculations call at their
  // places, on the arrays those calculations work on (GeReturnDefaults.cpp, GeTaxReduction.cpp).
  virtual void AztecInhaltGH(core::ValueArrays& mainForm);
  virtual void KalkIBC(core::ValueArrays& pages, core::ValueArrays& mainForm);
  // The intercommunal spreading of the base taxes (of page C's reduced ones) on the open
  // form's arrays: form IB itself or one of its supplementary sheets (GeCommunalTaxes.cpp).
  virtual void RepartitionImpots(core::ValueArrays& pages, core::ValueArrays& mainForm);
  virtual void RepartitionReduction(core::ValueArrays& pages, core::ValueArrays& mainForm);
  // The association scales: the tax on the profit (capital) at the rate of the rate-determining
  // profit (capital) (GeTaxScales.cpp).
  virtual core::Currency GewinnsteuerStaffel(core::Currency profit, core::Currency rateProfit);
  virtual core::Currency KapitalsteuerStaffel(core::Currency capital, core::Currency rateCapital);

  // The intercommunal allocation is chosen for the tax form being computed; set by KalkIB and
  // KalkIR.
  bool gRepartition = false;

 private:
  // The hand-over writers of the form groups (GeHandOver*.cpp).
  void UebergabeFormHJ();
  void UebergabeFormHH();
  void UebergabeFormWJ();
  void UebergabeFormSJ();
  void UebergabeFormSM();
  void UebergabeFormB2();
  void UebergabeFormB3();
  void UebergabeFormAA();
  void UebergabeFormEA(const QString& formCode);
  void UebergabeFormEB();
  void UebergabeFormGH();
  void UebergabeFormTR();
  void UebergabeFormVE();
  void UebergabeFormIB();
  void UebergabeFormIF();
  void UebergabeFormBL();
  void UebergabeFormVP();
  void UebergabeFormQE();

  // The checks' own steps (GeCheckForm*.cpp): the allocation check over the list sheet and
  // sheets 1 to 3 together.
  void CheckFormEASheets();

 public:
  // The open observations of the return's forms, under a heading per form and page; "" when
  // there is none. Reads the forms into the value arrays.
  QString CheckBarcodeData() override;
};

// Appends one section of observations of the main form's arrays or those of the form just read.
void PruefMeldungenSammeln(QString& report, int first, int last, int page, const QString& heading, bool mainForm);

// The identity of the build FISKJGE15.
BuildIdentity genevaIdentity();

}  // namespace canton::ge
