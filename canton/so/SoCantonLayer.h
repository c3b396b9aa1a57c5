#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "canton/so/SoCalcInputs.h"
#include "core/CantonLayer.h"
#include "core/ValueArrays.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The canton layer of the Solothurn build. Entry points it does not override keep the
// defaults of core::CantonLayer.
namespace canton::so {

struct SoSheetInputs;

class SoCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  std::int16_t FeldMaxLaenge(const QString& pageCode, const QString& name, std::int16_t index) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ShowFieldDialog(const QString& dialogName) override;
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The form routine of the two-letter code (SoCalculation.cpp); any code the table does not
  // hold goes to the federal calculation.
  void KalkForm(const QString& formCode) override;
  // The hand-over records of the form of the code (SoHandOver.cpp); any other code goes to
  // the federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // A printed schedule's header: the person number, then the one-line address
  // (SoScheduleHeader.cpp). The other schedule entries keep the federal answers.
  void AufstellungKopfzeile(core::ReportTexts& report) override;
  // The return's barcode records, packed into gBarcodeData (SoBarcodeXml.cpp).
  QString WriteBarcodeXml(bool write) override;
  // The previous-year takeover of the forms ticked in the carry-over window (SoTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;
  // Saving a sheet BS reads, computes and saves its parent form BL (SoParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;

  // The form routines. Each works on the current form's value arrays, the main form's, the
  // master data and the hand-over records of other forms.
  void KalkHauptformular() override;
  virtual void KalkE0();
  virtual void KalkK1();
  virtual void KalkE2();
  virtual void KalkE3();
  virtual void KalkE4();
  virtual void KalkE5();
  virtual void KalkGL();
  virtual void KalkSA();
  virtual void KalkVJ();
  virtual void KalkKK();
  virtual void KalkWK();
  virtual void KalkBU();
  virtual void KalkBK();
  virtual void KalkNG();
  virtual void KalkHI();
  virtual void KalkBC();
  virtual void KalkB1();
  virtual void KalkBV();

  // The main return's profit for the federal tax, read by the participation sheet; emptied
  // when the main return is loaded.
  const QString& gMainProfitDBSt() const { return mainProfitDBSt_; }

  // The kind of split chosen on page A of the tax allocation (0 to 2), kept by its
  // calculation for the hand-over record.
  int gSAChoiceA13 = 0;

 protected:
  // The helper dialogs for the source of the taxable profit of the main form's fields N013
  // and N024 (their dialog key, upper case). For now the overwrite confirmation.
  virtual void ShowProfitSourceDialog(const QString& dialogName);

 private:
  // The hand-over writers of the forms (SoHandOver.cpp).
  void UebergabeFormE0();
  void UebergabeFormK1();
  void UebergabeFormE3();
  void UebergabeFormE4();
  void UebergabeFormE5();
  void UebergabeFormGL();
  void UebergabeFormSA();
  void UebergabeFormBV();
  void UebergabeFormBC();
  void UebergabeFormVJ();

  // What the form routines read besides the arrays: master data, address, hand-over records.
  SoCalcInputs calcInputs();
  // Runs a sheet routine on the open sheet's arrays with the sheet's group and the globals
  // it reads.
  using SheetRoutine = std::function<void(core::ValueArrays&, const SoSheetInputs&)>;
  void runSheet(const char* formCode, const SheetRoutine& routine);

  // Checks the IBAN of the main return; an invalid one is emptied and reported once per load
  // of the main return and invalid text.
  void formatIban(QString& iban);

  QString mainProfitDBSt_;
  std::optional<QString> reportedIban_;
};

// One entry of the forms menu as the case flags of the open return type give it.
using SoMenuRow = FormsMenuRow;

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<SoMenuRow> soMenuRows();

// Whether the open sheet is the first of its series (its group's third character "0": E30,
// E50, S00, WK0); the pages of these series link and offer other fields on it.
bool onFirstSheet();

// The identity of the build FISKJSO15.
BuildIdentity solothurnIdentity();

}  // namespace canton::so
