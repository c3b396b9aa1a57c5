#pragma once

#include "core/BarcodeMapNode.h"
#include "core/Currency.h"
#include "core/DropDownRows.h"
#include "core/ReportControl.h"
#include "core/ReportTexts.h"
#include "core/ScheduleGridAccess.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// The entry points through which the shared code reaches the canton layer. The build's start
// routine installs the canton's implementation; until then, and in tests, the defaults
// apply. A default hands the form or page code to the federal routine of the same role
// (FederalForms) where there is one; defaults that need the page window or the menus reach
// them through CantonServices. An entry point reports a failure by throwing core::Error.
struct _xmlNode;

namespace core {

class CantonLayer {
 public:
  virtual ~CantonLayer() = default;

  // Runs the calculation of the form (empty code: the current page's form) through KalkForm.
  // Unless `noRedraw` is set it then shows an error the routine raised and, for a page of
  // form style below 2, refreshes the open page (`refresh`: keep the edit control's text) and
  // redraws it (only its input fields with `drawOnlyFields`); with `noRedraw` an error
  // reaches the caller.
  virtual void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode);
  // The calculation routine of the two-letter form code. Default: the federal calculation.
  virtual void KalkForm(const QString& formCode);
  // Fills gUebergabeGH or gUebergabePages from the value arrays for the two-letter form
  // code. Default: the federal hand-over writer.
  virtual void KantonWriteUebergabe(const QString& formCode);
  // Called when page A of a form is loaded; gParentFormBusy is set while it runs, so that
  // a load or save started from inside skips this hook and the schedules. Every build does
  // nothing else.
  virtual void ParentFormLoad(const QString& group);
  // Reads, recalculates and saves the parent form of the form just saved. Default: nothing.
  virtual void ParentFormUpdate(const QString& formCode, const QString& group);
  // After the link bit of a field of the column was switched. Default: nothing.
  virtual void ParentFormLinked(std::int32_t fieldColumn);
  // Shows in the forms menu what each sheet of the canton's numbered sheet series holds, or
  // with `reset` their stored captions again. Default: nothing.
  virtual void SeriesMenuCaptions(bool reset);

  // The page window's entries.
  // Builds the link table of the page (form code and page letter, "GHA"). Default: the
  // federal link table.
  virtual void MakeLinkedFields(const QString& pageCode, bool isMainForm);
  // Sets gFirstField and gLastField of the page and returns -1; for a page the canton does
  // not know, the federal routine's status. Default: the federal routine.
  virtual std::int16_t ErsteLetzteFelder(const QString& pageCode);
  // Reads the stored values of a form ("GHS GH") for its pages ("ABCD") into the arrays.
  // Default: LesenDB, then the federal read step of the form code.
  virtual void KantonLesen(const QString& formKey, const QString& pages);
  // Reads the main form into the main-form arrays again. Default: nothing.
  virtual void LesenHauptformular();
  // Makes a new table region for the active field of the page ("" the open page). Default:
  // the federal regions of the open page.
  virtual void MakeGrids(const QString& pageCode = QString());
  // Runs the calculation of the main form. Default: nothing.
  virtual void KalkHauptformular();
  // Whether the page has no pre-printed official form. Default: false.
  virtual bool NoOriginalForm(const QString& pageCode);
  // Clears gFieldAttribute, its savings-tip twin and gScheduleLink, then may set
  // gFieldAttribute for the field of the page code, kind ("VA", "VN") and index. Default:
  // the federal attributes.
  virtual void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index);
  // Opens the helper dialog of a field's options icon ("DLGGHVA006_0"). Default: the federal
  // dialogs, by the name in upper case.
  virtual void ShowFieldDialog(const QString& dialogName);
  // Prepares the page of TaxForm for the printer: the address fields of the print job.
  // Default: none.
  virtual void DrawFormExtras();
  // The hook after the state of the return was cleared. Default: nothing.
  virtual void ClearAllKanton();
  // The counts of text, numeric and computed values of a page ("GHA") from the canton's
  // table, or nothing for a page the table does not know.
  virtual std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode);

  // Builds the canton's forms menu, registers its pages in the page catalogue and builds the
  // standard menus. Default: nothing.
  virtual void MakeMenuFormulare();

  // The drop-down entries of the page window.
  // Lays out and fills a canton's own choice list ("TauxCapGE"); `fieldWidth` is the field's
  // width at the zoom in millimetres. Default: nothing.
  virtual void FormatKantonListe(DropDownRows& list, double fieldWidth);
  // A blank row, then the first column of the schedule of the first part and, with
  // `secondPart`, of the second (GE). Default: the blank row.
  virtual void FillTeilListe(DropDownRows& list, bool secondPart);
  // The canton's number for a canton code or name; "" for anything else. Default: "".
  virtual QString KantonCodeNummer(const QString& canton);
  // The input length of a text field (SO and ZG builds), 0 for no limit. Default: 0.
  virtual std::int16_t FeldMaxLaenge(const QString& pageCode, const QString& name, std::int16_t index);
  // Whether the field of the page takes a date, which the page refuses when typed as no date.
  // Default: no field does.
  virtual bool IsDateField(const QString& pageCode, const QString& name, std::int16_t index);
  // Registers the pages of the form named by the menu key's first letters in the page
  // catalogue (through MakeForm). Default: the federal pages.
  virtual void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex);
  // The page key that the tax-computation command opens for the return kind of
  // SetJurPersTyp ("" nothing); none: the shared computation window. Default: none.
  virtual std::optional<QString> SteuerberechnungFormKey(std::int16_t kind);
  // The profit-tax rate of an association in FR and in NE for its rate-determining profit,
  // as the association window takes it. Default: 0.
  virtual double SteuersatzVereinFR(Currency satzbestimmenderGewinn);
  virtual double SteuersatzVereinNE(Currency satzbestimmenderGewinn);

  // The schedules' entries.
  // Where a schedule's values go (its target fields). Default: the federal one.
  virtual QString AufstellungFeldZiel(const QString& key);
  // The calculation code of a schedule. Default: "".
  virtual QString AufstellungKalkCode(const QString& key);
  // Computes the columns of a schedule window after edits. Default: the federal formatting.
  virtual void AufstellungUebertrag(const QString& key, ScheduleGridAccess* grid);
  // Stores the state text of the pages a schedule fills (return id 0: the open return).
  // Default: nothing.
  virtual void AufstellungSeitenZustand(const QString& key, const QString& state, std::int32_t returnId);
  // The form rows, the table kind and the calculation codes of a schedule as the totals
  // read them, given the schedule's own layout (Data), kind list (Typ) and codes (Kalk).
  // Default: Data item 1, Typ item 3 as a number, and Kalk.
  virtual int AufstellungDatenZahl(const QString& key, const QString& data);
  virtual int AufstellungTypZahl(const QString& key, const QString& typ);
  virtual QString AufstellungKalkText(const QString& key, const QString& kalk);
  // The number of continuation sheets the DA-2 list needs in the print list; none while the
  // flag is false. Default: none.
  virtual std::int16_t DA2ZeilenAnzahl(bool withForm);
  // Adds the canton's schedule definitions after the loader read them. Default: nothing.
  virtual void AufstellungenAnlegen();
  // Formats the grid of the figure sheet of the definition key. Default: nothing.
  virtual void ZifferGridFormat(const QString& key);
  // Copies or deletes the figure sheet and schedules of a property. Default: nothing.
  virtual void LiegenschaftKopieren(const QString& from, const QString& to);
  virtual void LiegenschaftLoeschen(const QString& what);
  // Appends the canton's header or footer lines to the report texts of a printed schedule
  // and may set their fonts. Default: nothing.
  virtual void AufstellungKopfzeile(ReportTexts& report);
  virtual void AufstellungFusszeile(ReportTexts& report);
  // Draws the canton's identification at the foot of each printed page of a schedule (the
  // report window's schedule window name). Default: nothing.
  virtual void BerichtKopfzeile(const QString& aufForm, ReportControl& report);
  // The print run of the form drawings starts (`beforePasses` false), or is about to print its
  // pages after the counting pass (true). Default: nothing.
  virtual void DruckLaufStart(bool beforePasses);
  // The head-line text of a printed form page in a build whose canton composes its own.
  // Default: "".
  virtual QString HeadlineText();

  // Barcodes, XML and the takeover.
  // The return's barcode document (`write` set: also written out); "" when the build has none.
  virtual QString WriteBarcodeXml(bool write);
  // Appends the XML entry of one form entry of the barcode map (a child of the map's form
  // node, handed over by ReadBarcodeMap in document order). Default: nothing.
  virtual void WriteXmlTabelle(const BarcodeMapNode& formEntry);
  // True: the map reader hands the form entries to WriteXmlTabelle instead of the shared
  // form-group writer. Default: false.
  virtual bool ClaimsFormEntries() const;
  // True leaves a container of the tax-return map out of the XML. Default: false.
  virtual bool HauptformularFilter(const _xmlNode* mapNode);
  // The texts of the failed checks before the barcode is printed; "" none.
  virtual QString CheckBarcodeData();
  // The Code 128 page-code text of the current page for a placeholder name, page number and
  // text, in the builds whose page codes the canton numbers. Default: "" (no page code).
  virtual QString BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& text);
  // The n-th Aztec data string of a build without PDF417 symbols. Default: "" (no symbol).
  virtual QString BarcodeAztecData(std::int16_t n);
  // Carries the forms of the old return over into the new one (`income`: also the incomes of
  // the properties); false when a form could not be carried over completely. Default: the
  // takeover window's routine for every form selected there.
  virtual bool KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool income);
  // The name under which the build shows and prints a municipality of its canton, from its
  // GmdName as held (the open return's, a browser row's). Default: without its surrounding
  // blanks.
  virtual QString GetGmdName(const QString& gmdName);
};

// The GmdName of the open return's municipality as held, blanks and all; "" when none is loaded.
QString heldGmdName();

// The number of a canton in the federal order ("9001" ZH to "9026" JU) for a canton code or
// the canton's French name, compared exactly; "" for anything else.
QString KantonNummerFederal(const QString& canton);

CantonLayer& cantonLayer();
// Installs the canton layer (none: the defaults); returns the previous one.
std::unique_ptr<CantonLayer> setCantonLayer(std::unique_ptr<CantonLayer> layer);

}  // namespace core
