#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Appenzell Ausserrhoden build. Entry points it does not override keep
// the defaults of core::CantonLayer: the schedule targets and transfer, the barcode document
// (none), the print hooks and the parent-form load and link hooks.
namespace canton::ar {

class ArCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  bool NoOriginalForm(const QString& pageCode) override;
  // A new table layout with its regions cleared, then the federal regions of the open page.
  void MakeGrids(const QString& pageCode = QString()) override;
  // The fields that printing without the address leaves out (ArPageTables.cpp).
  void DrawFormExtras() override;

  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  // The three helper dialogs of the main return by their key; every other key goes to the
  // federal dialogs (ArFieldDialog.cpp).
  void ShowFieldDialog(const QString& dialogName) override;

  // Loads a form and runs its read step (ArReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The main return, the depreciation statement and the benefits sheets by their code, every
  // other code to the federal calculation; an error is shown and the page still redrawn
  // (ArCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;
  virtual void KalkFormAA();
  virtual void KalkFormAR();
  // The benefits sheets' menu titles from the names on each sheet (ArSeriesCaptions.cpp).
  void SeriesMenuCaptions(bool reset) override;
  void SerienMenusEnable(bool reset);

  // The main return's master data and the benefits sheets' names; any other code goes to the
  // federal writer (ArHandOver.cpp).
  void KantonWriteUebergabe(const QString& formCode) override;
  // A saved salary sheet BS brings BL page A up to date, a later participation sheet the first.
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // "Reg.-Nr.: " and the register number, then the one-line address.
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The previous-year takeover of the forms ticked in the carry-over window (ArTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

 protected:
  // The helper dialogs of GHB.N046, GHB.N049 and GHC.N045 by their upper-cased key.
  virtual void ShowHelperDialog(const QString& dialogName);
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> arMenuRows();

// The text of a ticked check box of the main return (a check mark in the check-box font).
inline QString tickedBox() { return QStringLiteral("ü"); }

// The identity of the build FISKJAR15.
BuildIdentity appenzellIdentity();

}  // namespace canton::ar
