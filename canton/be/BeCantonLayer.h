#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"

#include <QString>

#include <vector>

// The canton layer of the Bern build. Entry points it does not override keep the defaults of
// core::CantonLayer: the grid regions (the federal regions of the open page) and the barcode
// content (the build writes none).
namespace canton::be {

class BeCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  bool NoOriginalForm(const QString& pageCode) override;
  // The address fields of the page being printed into the print job (BePageTables.cpp).
  void DrawFormExtras() override;

  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  void ShowFieldDialog(const QString& dialogName) override;

  // Loads a form, switches its empty link flags on, presets the business-year days and
  // writes the place-and-date lines while a page prints (BeReader.cpp).
  void KantonLesen(const QString& formKey, const QString& pages) override;
  void LesenHauptformular() override;

  // The hand-over records of the sheets and of the associations' return (BeHandOver.cpp); the
  // main return, the power of representation and the federal forms go to the federal writer.
  void KantonWriteUebergabe(const QString& formCode) override;
  // A saved D2 form brings WJ up to date, a saved BS form BL (BeParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;
  void AufstellungKopfzeile(core::ReportTexts& report) override;

  // The Bern forms carried field by field, the others by the federal takeover (BeTakeover.cpp).
  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // The dispatcher: a routine's error is shown and the open page refreshed and redrawn, also
  // when the caller asked for no redraw (BeCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  void KalkForm(const QString& formCode) override;

  // The form routines (BeCalculation.cpp).
  void KalkHauptformular() override;
  virtual void KalkE0();
  virtual void KalkE1();
  virtual void KalkE2();
  virtual void KalkE3();
  virtual void KalkE4();
  virtual void KalkE5();
  virtual void KalkVJ();
  virtual void KalkVV();

 protected:
  // The helper dialogs of the main return's B.VN13, C.VN13 and B.VN14 and of the
  // associations' return's B.VN16, by their upper-cased name (BeFieldDialog.cpp).
  virtual void ShowHelperDialog(const QString& dialogName);

 private:
  void UebergabeFormE0();
  void UebergabeFormE1();
  void UebergabeFormE2();
  void UebergabeFormE3();
  void UebergabeFormE5();
  void UebergabeFormVJ();
};

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<FormsMenuRow> beMenuRows();

// The E2 sheet's share of the main return's profit (item 27 of its record), from the sheet's
// values and the main return's profit `profit`, in percent with three decimals; empty when
// the profit or the share is 0.
QString shareOfProfit(const QString& profit, const QString& reduction, const QString& alreadyAllocated,
                      const QString& rate, const QString& fallbackRate, const QString& canton, const QString& addition);

// The identity of the build FISKJBE15.
BuildIdentity bernIdentity();

}  // namespace canton::be
