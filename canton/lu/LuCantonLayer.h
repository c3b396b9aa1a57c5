#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Lucerne build. Entry points it does not override keep the
// defaults of core::CantonLayer.
namespace canton::lu {

class LuCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ShowFieldDialog(const QString& dialogName) override;
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The barcode content, the Code 128 form numbers and the check before a barcode print
  // (LuBarcodeXml.cpp, LuFormNumbers.cpp, LuBarcodeChecks.cpp).
  QString WriteBarcodeXml(bool write) override;
  QString BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& text) override;
  QString CheckBarcodeData() override;

  // The schedules: where their rows go on the forms (LuScheduleLayouts.cpp), the computed
  // columns of the partners' tables (LuScheduleColumns.cpp) and the client's identification
  // on printed schedules (LuScheduleHeader.cpp).
  QString AufstellungFeldZiel(const QString& key) override;
  void AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) override;
  void AufstellungKopfzeile(core::ReportTexts& report) override;
  void BerichtKopfzeile(const QString& aufForm, core::ReportControl& report) override;

  // The form routine of the two-letter code (LuCalculation.cpp); any code the table does not
  // hold goes to the federal calculation.
  void KalkForm(const QString& formCode) override;
  // The page-A record of the saved form (LuHandOver.cpp); any other code goes to the federal
  // writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // Saving a supplement of the participations brings their main sheet up to date
  // (LuParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // Carries the ticked forms of last year's return into the new one (LuTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // The form routines. Each works on the current form's value arrays, the main form's, the
  // master data and the hand-over records of other forms (LuFormRoutines.cpp).
  void KalkHauptformular() override;
  virtual void KalkVJ();
  virtual void KalkKG();
  virtual void KalkKL();
  virtual void KalkAA();
  virtual void KalkAS();
  virtual void KalkBL();
  virtual void KalkD2();
  virtual void KalkDV();
  virtual void KalkAB();
  virtual void KalkB6();
  virtual void KalkBC();
  virtual void KalkBV();
  virtual void KalkD3();
  virtual void KalkB1();

 private:
  // The hand-over writers of the forms (LuHandOver.cpp).
  void UebergabeFormVJ();
  void UebergabeFormKG();
  void UebergabeFormKL();
  void UebergabeFormAS();
  void UebergabeFormD2();
  void UebergabeFormAB();
  void UebergabeFormBV();
};

// One entry of the forms menu as the case flags of the open return type give it.
using LuMenuRow = FormsMenuRow;

// The entries of the forms menu before the standard menus' second part, in menu order, for
// the case flags that Projekt holds now.
std::vector<LuMenuRow> luMenuRows();

// The total multiplier of the year before the tax year for the return's municipality: the
// canton's, the municipality's of kind 4 and of kind 8 added; a leading blank when not
// negative (" 3.6"). A failing query is an error naming "SteuerfussTotal".
QString SteuerfussTotal();

// The total multiplier the domicile company's reader fetched last, for its calculation.
QString& gSteuerfussTotal();

// The identity of the build FISKJLU15.
BuildIdentity luzernIdentity();

}  // namespace canton::lu
