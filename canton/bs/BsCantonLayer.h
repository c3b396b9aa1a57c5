#pragma once

#include "canton/bs/BsSheet.h"
#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <functional>
#include <vector>

// The canton layer of the Basel-Stadt build. Entry points it does not override keep the
// defaults of core::CantonLayer: the barcode entries.
namespace canton::bs {

class BsCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeGrids(const QString& pageCode = QString()) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ShowFieldDialog(const QString& dialogName) override;
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;
  // Saving a later sheet of the participations reads, computes and saves the first sheet
  // (BsParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;

  // The form routine of the two-letter code (BsCalculation.cpp); any code the table does not
  // hold goes to the federal calculation.
  void KalkForm(const QString& formCode) override;
  // The form routines of the Basel-Stadt forms, each on the open form's arrays, in the files
  // named after what they compute (BsParticipations.cpp, BsRealEstate.cpp, BsLists.cpp, …).
  virtual void KalkFormGG();
  virtual void KalkFormGP();
  virtual void KalkFormWJ();
  virtual void KalkFormAW();
  virtual void KalkFormGL();
  virtual void KalkFormGW();
  virtual void KalkFormAB();
  virtual void KalkFormAN();
  virtual void KalkFormBL();
  virtual void KalkFormHV();
  virtual void KalkFormHS();
  virtual void KalkFormVA();
  virtual void KalkFormVF();
  virtual void KalkFormVV();
  virtual void KalkFormVJ();
  virtual void KalkFormHJ();
  virtual void KalkFormFR();
  virtual void KalkFormLQ();
  virtual void KalkFormWG();
  virtual void KalkFormSJ();
  virtual void KalkFormAE();

  // The schedules of the participations, real-estate sheets, questionnaires and lists: the
  // layouts of the Basel-Stadt schedules on their pages (BsScheduleLayouts.cpp) and the
  // columns their windows compute (BsScheduleColumns.cpp); other keys go to the federal ones.
  QString AufstellungFeldZiel(const QString& key) override;
  void AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) override;

  // The previous-year takeover of the marked forms by their Basel-Stadt rules (BsTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // The calculation core: the main return (BsCalculation.cpp; the steps in BsMainReturn.cpp)
  // and the hand-over writer with the writers of the forms whose records other forms read
  // (BsHandOver.cpp).
  void KalkHauptformular() override;
  void KantonWriteUebergabe(const QString& formCode) override;
  virtual void UebergabeFormAB();
  virtual void UebergabeFormHV();
  virtual void UebergabeFormHJ();
  virtual void UebergabeFormWJ();
  virtual void UebergabeFormVV();
  virtual void UebergabeFormVA();
  virtual void UebergabeFormVJ();
};

// One entry of the forms menu as the case flags of the open return type give it.
using BsMenuRow = FormsMenuRow;

// The entries of the forms menu, in menu order, for the case flags and the year that Projekt
// holds now.
std::vector<BsMenuRow> bsMenuRows();

// Whether the open sheet is the first of its series: its group's third character is "0" or a
// letter (GL0, HV0, ABA, WJ0, VV0).
bool onFirstSheet();

// The identity of the build FISKJBS15.
BuildIdentity baselIdentity();

}  // namespace canton::bs
