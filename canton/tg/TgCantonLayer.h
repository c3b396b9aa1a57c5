#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Thurgau build. Entry points it does not override keep the defaults of
// core::CantonLayer: the field dialogs (every key to the federal dialogs), the schedule targets,
// transfer, definitions and calculation codes, the barcode document (none), the print hook and
// the parent-form load and link hooks.
namespace canton::tg {

class TgCantonLayer : public core::CantonLayer {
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

  // Loads a form and runs its read step (TgReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The main return, the out-of-canton return and the Thurgau sheets by their code, every
  // other code to the federal calculation; an error is shown and the page still redrawn
  // (TgCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;
  // The out-of-canton return and the sheets on the open form (TgMainReturn.cpp, TgSheets.cpp).
  virtual void KalkFormGA();
  virtual void KalkFormHJ();
  virtual void KalkFormSA();
  virtual void KalkFormHV();
  virtual void KalkFormAA();
  virtual void KalkFormAB();
  virtual void KalkFormBV();
  // The cost proofs ND and NS.
  virtual void KalkFormND();

  // The hand-over records of AB, GA and BV; A2 through the federal participation writer; any
  // other code to the federal writer (TgHandOver.cpp).
  void KantonWriteUebergabe(const QString& formCode) override;
  // Only a saved salary sheet BS updates a parent form, and Thurgau has none.
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // "Reg.-Nr.: " and the register number, then the one-line address.
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The previous-year takeover of the forms ticked in the carry-over window (TgTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

 private:
  void UebergabeFormAB();
  void UebergabeFormGA();
  void UebergabeFormBV();

  // The canton profit base the last main-return or out-of-canton calculation left for the
  // participation sheet; emptied when a main return is read.
  QString gNettogewinn_;
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> tgMenuRows();

// The read steps of the Thurgau forms on the loaded form's arrays (TgReader.cpp).
void LesenFormGA();
void LesenFormHJ();
void LesenFormSA();
void LesenFormHV();
void LesenFormAA();
void LesenFormA2();
void LesenFormAB();
void LesenFormND();

// The identity of the build FISKJTG15.
BuildIdentity thurgauIdentity();

}  // namespace canton::tg
