#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Zurich build. Entry points it does not override keep the defaults
// of core::CantonLayer: the barcode XML entries (the build prints no PDF417 symbol).
namespace canton::zh {

class ZhCantonLayer : public core::CantonLayer {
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
  // Saving a salary certificate reads, computes and saves form 12 (ZhParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;

  // The schedule answers (ZhScheduleLayouts.cpp): the layouts and line counts of the Zurich
  // schedules and the columns their windows compute; other keys get the federal answers.
  QString AufstellungFeldZiel(const QString& key) override;
  int AufstellungDatenZahl(const QString& key, const QString& data) override;
  void AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) override;

  // The form routine of the two-letter code (ZhCalculation.cpp); any code the table does not
  // hold goes to the federal calculation, so that no federal routine of the same code
  // computes a Zurich form.
  void KalkForm(const QString& formCode) override;
  // The form routines of the Zurich forms, each in the file named after the form it computes.
  virtual void KalkFormVJ();
  virtual void KalkFormAI();
  virtual void KalkFormSA();
  virtual void KalkFormHJ();
  virtual void KalkFormD2();
  virtual void KalkFormDA();
  virtual void KalkFormEA();
  virtual void KalkFormAE();
  virtual void KalkFormBJ();
  virtual void KalkFormNA();
  virtual void KalkFormBE();
  virtual void KalkFormEJ();
  virtual void KalkFormFR();
  virtual void KalkFormBS();
  virtual void KalkFormSL();
  virtual void KalkFormD3();
  virtual void KalkFormDX();
  virtual void KalkFormVV();

  // The calculation core: the main return (ZhMainReturn.cpp) and the hand-over writer with
  // the writers of the forms whose records other forms read (ZhHandOver.cpp); codes without a
  // writer, the main return's among them, go to the federal writer.
  void KalkHauptformular() override;
  void KantonWriteUebergabe(const QString& formCode) override;
  virtual void UebergabeFormD2();
  virtual void UebergabeFormSA();
  virtual void UebergabeFormAI();
  virtual void UebergabeFormEA();
  virtual void UebergabeFormBE();
  virtual void UebergabeFormVJ();
  virtual void UebergabeFormSL();

  // The content of a Zurich page's Code 128 symbol: the form number, the year and the page
  // (ZhFormNumbers.cpp).
  QString BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& text) override;

  // The main return's result of its last computation in memory, which the participations
  // sheet reads: B.N040 while the allocation names no participation results, else B.N053.
  // Emptied whenever a return is read afresh.
  const QString& gHauptErgebnis() const { return hauptErgebnis_; }

  // The previous-year takeover, group by group of the carry-over window's list
  // (ZhTakeover.cpp), and the printing of the schedules (ZhSchedulePrinting.cpp): the DA-2
  // list's continuation sheets and the top layout of a printed schedule.
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;
  std::int16_t DA2ZeilenAnzahl(bool withForm) override;
  void AufstellungKopfzeile(core::ReportTexts& report) override;

 protected:
  QString hauptErgebnis_;
};

// The hand-over record of page A of the open form emptied: a real-estate list hands nothing
// over. Other builds call it for their own real-estate lists.
void UebergabeFormHJ();

// One entry of the forms menu as the case flags of the open return type give it.
using ZhMenuRow = FormsMenuRow;

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<ZhMenuRow> zhMenuRows();

// Whether the open sheet is a later participation sheet ("BE1" to "BE9"); the first is "BEA".
// The links and options of the participation sheets depend on it, no other page's do.
bool onLaterParticipationSheet();

// The continuation sheets of a DA-2 list of `entries` entries: none up to 23, one from 24,
// one more for every further 26.
std::int16_t da2ContinuationSheets(int entries);

// The identity of the build FISKJZH15.
BuildIdentity zurichIdentity();

}  // namespace canton::zh
