#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Appenzell Innerrhoden build. Its only own form is the main return;
// entry points it does not override keep the defaults of core::CantonLayer: the table regions
// (the federal regions of the open page), every hand-over writer (the federal one; the main
// return's record is the calculation's), the schedule hooks, the barcode content (none) and
// the parent-form load and link hooks.
namespace canton::ai {

class AiCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  bool NoOriginalForm(const QString& pageCode) override;
  // The address fields that printing without the address leaves out (AiPageTables.cpp).
  void DrawFormExtras() override;

  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  // The three helper dialogs of the main return as the Uri build opens them; every other key
  // goes to the federal dialogs (AiFieldDialog.cpp).
  void ShowFieldDialog(const QString& dialogName) override;

  // Loads a form; the main return's reader for "GH", the federal reader otherwise
  // (AiReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The main return for "GH", the federal calculation for every other code; an error is shown
  // and the open page refreshed all the same (AiCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;

  // A saved salary sheet BS brings the list form BL up to date (AiCalculation.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // "Reg.-Nr.: " and the register number, then the one-line address.
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The previous-year takeover of the forms ticked in the carry-over window (AiTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // A copy of Projekt.Zwischen_Jahr, taken on every calculation.
  bool gZwischenJahr = false;
  // The taxable profits of the main return: canton (B.VN047) and federal (B.VN046).
  QString gGewinnSpalte1;
  QString gGewinnSpalte2;
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> aiMenuRows();

// The identity of the build FISKJAI15.
BuildIdentity appenzellInnerrhodenIdentity();

}  // namespace canton::ai
