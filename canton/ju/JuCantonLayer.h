#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Jura build. Entry points it does not override keep the defaults of
// core::CantonLayer: the field dialogs (the federal ones), the schedule targets and transfer
// (the federal routines) and the barcode content (none).
namespace canton::ju {

class JuCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  bool NoOriginalForm(const QString& pageCode) override;
  // The four regions cleared, then the federal regions of the open page (JuGrids.cpp).
  void MakeGrids(const QString& pageCode = QString()) override;
  // The address fields of the page being printed into the print job (JuPageTables.cpp).
  void DrawFormExtras() override;

  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;

  // Loads a form, switches its empty link flags on and writes the place-and-date fields while
  // a page prints (JuReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // Runs the form routine of the code (empty: the open page's); a routine's error is shown and
  // the open page refreshed also when the caller asked for no redraw (JuCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  // The form routine of the two-letter code; any other code goes to the federal calculation.
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;
  virtual void KalkGA();
  virtual void KalkGC();
  virtual void KalkHJ();
  virtual void KalkF6();
  virtual void KalkCA();
  virtual void KalkIN();
  virtual void KalkAC();
  virtual void KalkDD();
  virtual void KalkBR();
  virtual void KalkFN();
  virtual void KalkPA();
  virtual void KalkP2();
  virtual void KalkRR();
  virtual void KalkRL();
  virtual void KalkLR();
  virtual void KalkAA();
  virtual void KalkAB();

  // Carries last year's Jura forms into the new return (JuTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // The hand-over records of the Jura forms (JuHandOver.cpp); the main return and the federal
  // forms go to the federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // The certificate list's update of the shared builds; no Jura form has a parent.
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // "Dossier N°: " and the register number, then the one-line address (JuSchedules.cpp).
  void AufstellungKopfzeile(core::ReportTexts& report) override;

 private:
  // The main return's second profit (B.VR7), kept beside the shared one (B.VR6).
  QString gSecondProfit;

  void UebergabeFormAB();
  void UebergabeFormCA();
  void UebergabeFormGA();
  void UebergabeFormGC();
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> juMenuRows();

// The identity of the build FISKJJU15.
BuildIdentity juraIdentity();

}  // namespace canton::ju
