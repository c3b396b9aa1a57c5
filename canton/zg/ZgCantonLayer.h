#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FormsMenuRows.h"
#include "canton/zg/ZgCalcInputs.h"
#include "core/CantonLayer.h"

#include <QString>

#include <array>
#include <vector>

// The canton layer of the Zug build. Entry points it does not override keep the defaults of
// core::CantonLayer: the helper dialogs (every key goes to the federal dialogs), the print
// extras and the barcode entries.
namespace canton::zg {

class ZgCantonLayer : public core::CantonLayer {
 public:
  void MakeMenuFormulare() override;
  void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) override;

  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override;
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override;
  void MakeGrids(const QString& pageCode = QString()) override;
  bool NoOriginalForm(const QString& pageCode) override;
  void MakeLinkedFields(const QString& pageCode, bool isMainForm) override;
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) override;
  std::int16_t FeldMaxLaenge(const QString& pageCode, const QString& name, std::int16_t index) override;

  void KantonLesen(const QString& formKey, const QString& pages) override;
  // Completes the main return's arrays, whatever loaded them (ZgReader.cpp).
  void LesenHauptformular() override;

  void KantonWriteUebergabe(const QString& formCode) override;
  // Saving the main return, a salary certificate or a later participations sheet brings form
  // BL up to date in storage (ZgParentUpdate.cpp).
  void ParentFormUpdate(const QString& formCode, const QString& group) override;

  // Runs the form routine of the code; an error it raises is shown and the open page is
  // refreshed and redrawn also when the caller asked for no redraw. Without an error and with
  // `noRedraw` nothing is redrawn (ZgCalculation.cpp).
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override;
  // The form routine of the two-letter code; any other code goes to the federal calculation.
  void KalkForm(const QString& formCode) override;
  // The main return's calculation in its arrays, its hand-over record, the default place, the
  // taxable profits and the kind of taxation in the master data.
  void KalkHauptformular() override;
  // The form routines of the Zug forms (ZgSheets.h holds their steps).
  virtual void KalkVJ();
  virtual void KalkWJ();
  virtual void KalkAB(int page);
  virtual void KalkBL();
  virtual void KalkBC();
  // The list of salary certificates into its schedule, and the participations schedule of
  // form BL from page D and the sheets AB1 to AB3.
  virtual void VerzeichnisAufstellung();
  virtual void BeteiligungenAufstellung();

  // The taxable profits of the canton and the federal tax of the main return's last
  // calculation.
  const QString& steuerbarerReingewinnKanton() const { return profitKanton_; }
  const QString& steuerbarerReingewinnBund() const { return profitBund_; }

  QString AufstellungFeldZiel(const QString& key) override;
  void AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) override;
  void AufstellungKopfzeile(core::ReportTexts& report) override;
  void BerichtKopfzeile(const QString& aufForm, core::ReportControl& report) override;
  // Restarts the sheet counters; at the start of the run also warns when the case officer's
  // name is missing on page 1, and the run goes on (ZgSheetCounters.cpp).
  void DruckLaufStart(bool beforePasses) override;

  bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income) override;

  // The barcode text, its form blocks, its checks and the page codes (ZgBarcode.h).
  QString WriteBarcodeXml(bool write) override;
  void WriteXmlTabelle(const core::BarcodeMapNode& entry) override;
  bool ClaimsFormEntries() const override { return true; }
  QString CheckBarcodeData() override;
  QString BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& text) override;

 private:
  // The participations record of the page (0 for a sheet of form AB, 3 for form BL).
  void participationsRecord(int page);
  // What the form routines read besides their arrays.
  ZgCalcInputs calcInputs();

  QString profitKanton_;
  QString profitBund_;
};

// Whether the case officer's name is entered on page 1 of the return: item 11 of the main
// return's record for a company, item 4 of the associations' return's otherwise.
bool SachbearbeiterErfasst();

// The page numbers of the printed schedule sheets, one counter per form: counter 1 serves the
// main return, 2 the list of enclosures, 3 the associations' return, 4 the divisional
// accounts, 5 to 7 pages A, C and D of the receivables form, 8 the participations and 0 any
// other schedule. The print run resets them at its start.
class ZgSheetCounters {
 public:
  // The next page number of the schedule page code ("WJA"): a counter at 0 starts at 4 for
  // the main return and the associations' return, whose own pages come first, else at 1.
  std::int16_t next(const QString& pageCode);
  void reset();

 private:
  std::array<std::int16_t, 9> values_{};
};

ZgSheetCounters& sheetCounters();

// One entry of the forms menu as the case flags of the open return type give it.
using ZgMenuRow = FormsMenuRow;

// The entries of the forms menu, in menu order, for the case flags that Projekt holds now.
std::vector<ZgMenuRow> zgMenuRows();

// The identity of the build FISKJZG15.
BuildIdentity zugIdentity();

}  // namespace canton::zg
