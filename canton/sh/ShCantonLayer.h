#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Schaffhausen build. Entry points it does not override keep the
// defaults of core::CantonLayer.
namespace canton::sh {

class ShCantonLayer : public core::CantonLayer {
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

  // Runs the form routine; an error it raises is shown, and the open page is refreshed and
  // redrawn after an error even when `noRedraw` is set (ShCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  // The form routine of the two-letter code; any code the table does not hold goes to the
  // federal calculation.
  void KalkForm(const QString& formCode) override;
  // The main return (ShCalculation.cpp; its steps in ShMainReturn.cpp).
  void KalkHauptformular() override;
  // The hand-over records of the form of the code (ShHandOver.cpp); any other code, the main
  // return's included, goes to the federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // Saving a certificate sheet BS brings the list form BL up to date (ShParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;

  // The e-filing XML, its check and its barcode container (ShBarcodeXml.cpp).
  QString WriteBarcodeXml(bool write) override;
  QString CheckBarcodeData() override;
  bool HauptformularFilter(const _xmlNode* mapNode) override;
  // The form lines of the schedules of forms 13, 14a and 19.1 (ShScheduleLayouts.cpp).
  QString AufstellungFeldZiel(const QString& key) override;
  // The schedules and questions of the capital-gain sheets K01 to K38 (ShScheduleLayouts.cpp).
  void AufstellungenAnlegen() override;
  // The previous-year takeover of the forms ticked in the carry-over window (ShTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // The form routines of the sheets, each on the open page's arrays (ShSheets.h).
  virtual void KalkFormVJ();
  virtual void KalkFormAA();
  virtual void KalkFormAR();
  virtual void KalkFormMV();
  virtual void KalkFormAB();
  virtual void KalkFormKB();
  virtual void KalkFormSS();
  virtual void KalkFormBL();
  virtual void KalkFormSJ();
  virtual void KalkFormWJ();
  virtual void KalkFormBC();

 // The taxable profit of the canton column, published by the main return's calculation for the
  // participation sheets.
  const QString& gReingewinnKt() const { return reingewinnKt_; }

 private:
  QString reingewinnKt_;
  // The hand-over writers of the Schaffhausen sheets (ShHandOver.cpp).
  void UebergabeFormAB();
  void UebergabeFormVJ();
  void UebergabeFormMV();
  void UebergabeFormSS();
};

// One entry of the forms menu as the case flags of the open return type give it.
using ShMenuRow = FormsMenuRow;

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<ShMenuRow> shMenuRows();

// The sheet number of the open page's series (the group's last digits: "AB2" 2, "S03" 3,
// "K17" 17); 0 for a group without digits.
int openSheet();

// The identity of the build FISKJSH15.
BuildIdentity schaffhausenIdentity();

}  // namespace canton::sh
