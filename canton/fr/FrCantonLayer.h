#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Fribourg build, in German or French as the user chose. Entry points
// it does not override keep the defaults of core::CantonLayer: the field dialogs (the federal
// ones), the barcode (none), the print hooks and the schedules it adds (none).
namespace canton::fr {

class FrCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  // The fixed tables of the participations; on the securities list and the associations'
  // page 2 the table that holds the active field (FrPageTables.cpp).
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;

  // Loads a form and runs its read step (FrReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The routine of each form code, the federal calculation for the others; a routine's error is
  // shown and the page refreshed and redrawn whatever the caller asked (FrCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  void KalkForm(const QString& formCode) override;
  void KalkHauptformular() override;
  void KalkFormVE();
  void KalkFormIJ();
  void KalkFormWJ();
  void KalkFormHJ();
  void KalkFormZE();
  void KalkFormGX();
  void KalkFormAA();
  void KalkFormAB();
  // The supplementary sheets compute nothing.
  void KalkFormLeer();

  // The hand-over records (FrHandOver.cpp); any other code goes to the federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // A saved certificate sheet brings its list up to date; Fribourg has none, so nothing
  // changes in practice.
  void ParentFormUpdate(const QString& formCode, const QString& group) override;

  // The form fields of the associations' and securities schedules, the difference column of
  // the securities schedules and the heading of a printed schedule (FrSchedules.cpp).
  QString AufstellungFeldZiel(const QString& key) override;
  void AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) override;
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The associations' profit rate: the companies' rate of the build (FrVereinSteuersatz.cpp).
  double SteuersatzVereinFR(core::Currency satzbestimmenderGewinn) override;

  // The previous-year takeover of the forms ticked in the carry-over window (FrTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> frMenuRows();

// The identity of the build FISKJFR15.
BuildIdentity fribourgIdentity();

}  // namespace canton::fr
