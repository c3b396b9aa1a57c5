#pragma once

#include "core/DropDownRows.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// The entry points of the canton layer that the value store and the start-up call. The build's start
// routine installs the canton's implementation; until then, and in tests, the defaults
// apply. An entry point reports a failure by throwing core::Error.
namespace core {

class CantonLayer {
 public:
  virtual ~CantonLayer() = default;

  // Runs the calculation of the form (empty code: the current page's form). Unless
  // `noRedraw` is set it shows its own errors and redraws the open page. Default: nothing.
  virtual void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode);
  // Fills gUebergabeGH or gUebergabePages from the value arrays for the two-letter form
  // code. Default: nothing.
  virtual void KantonWriteUebergabe(const QString& formCode);
  // Called when page A of a form is loaded; gParentFormBusy is set while it runs, so that
  // a load or save started from inside skips this hook and the schedules. Every build does
  // nothing else.
  virtual void ParentFormLoad(const QString& group);
  // Reads, recalculates and saves the parent form of the form just saved. Default: nothing.
  virtual void ParentFormUpdate(const QString& formCode, const QString& group);

  // The page window's entries; every default does nothing.
  // Builds the link table of the page (form code and page letter, "GHA").
  virtual void MakeLinkedFields(const QString& pageCode, bool isMainForm);
  // Sets gFirstField and gLastField of the page.
  virtual void ErsteLetzteFelder(const QString& pageCode);
  // Reads the stored values of a form ("GHS GH") for its pages ("ABCD") into the arrays.
  virtual void KantonLesen(const QString& formKey, const QString& pages);
  // Reads the main form into the main-form arrays again.
  virtual void LesenHauptformular();
  // Builds the table regions of a table page.
  virtual void MakeGrids();
  // Runs the calculation of the main form.
  virtual void KalkHauptformular();
  // The counts of text, numeric and computed values of a page ("GHA") from the canton's
  // table, or nothing for a page the table does not know.
  virtual std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode);

  // Builds the canton's forms menu, registers its pages in the page catalogue and builds the
  // standard menus. Default: nothing.
  virtual void MakeMenuFormulare();

  // The drop-down entries of the page window.
  // The rates of the capital-tax field (GE): a blank row, then the rates of the client's
  // business year; column 0 at least as wide as the field (millimetres at the zoom).
  virtual void FormatKantonListe(DropDownRows& list, double fieldWidth);
  // A blank row, then the first column of the schedule of the first part and, with
  // `secondPart`, of the second (GE). Default: the blank row.
  virtual void FillTeilListe(DropDownRows& list, bool secondPart);
  // The canton's number ("9001" ZH to "9026" JU in the federal order) for a canton code or the
  // canton's French name; "" for anything else.
  virtual QString KantonCodeNummer(const QString& canton);
  // The input length of a text field (SO and ZG builds), 0 for no limit. Default: 0.
  virtual std::int16_t FeldMaxLaenge(const QString& pageCode, const QString& name, std::int16_t index);
  // Registers the pages of the form named by the menu key's first letters in the page
  // catalogue (through MakeForm). Default: nothing.
  virtual void MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex);
  // The canton's hook after the state of the return was cleared. Every build does nothing.
  virtual void ClearAllKanton();
};

CantonLayer& cantonLayer();
// Installs the canton layer (none: the defaults); returns the previous one.
std::unique_ptr<CantonLayer> setCantonLayer(std::unique_ptr<CantonLayer> layer);

}  // namespace core
