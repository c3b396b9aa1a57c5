#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Basel-Landschaft build. Entry points it does not override keep the
// defaults of core::CantonLayer: the calculation dispatcher, the print hooks, the barcode
// content (the build writes none) and the takeover.
namespace canton::bl {

class BlCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  // The table of the line-table page; on EB 04 the one that holds the active field.
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ShowFieldDialog(const QString& dialogName) override;

  // Loads a form and switches its empty link flags on (BlReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The hand-over records of the sheets (BlHandOver.cpp); the main return and the forms
  // without a writer of their own go to the federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // A saved salary certificate brings EB 12 up to date, a saved later EB 08 sheet the first
  // one (BlParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  // The participation deduction of the first EB 08 sheet over all its sheets; its body comes
  // with the sheet calculations (BlParticipationSheets.cpp).
  virtual void KalkFormBE();

  // The association copies of the schedules, their target fields, the difference columns of
  // EB 02 and EB 04 and the heading of a printed schedule (BlSchedules.cpp).
  void AufstellungenAnlegen() override;
  QString AufstellungFeldZiel(const QString& key) override;
  void AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) override;
  void AufstellungKopfzeile(core::ReportTexts& report) override;

 private:
  void UebergabeFormE1();
  void UebergabeFormE2();
  void UebergabeFormE4();
  void UebergabeFormE6();
  void UebergabeFormWJ();
  void UebergabeFormVJ();
  void UebergabeFormSA();
  void UebergabeFormBE();
  void UebergabeFormSR();
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> blMenuRows();

// Whether the open page belongs to the first sheet of its series ("WJ0", "SA0", "BE0").
bool onFirstSheet();

// The identity of the build FISKJBL15.
BuildIdentity baselLandIdentity();

}  // namespace canton::bl
