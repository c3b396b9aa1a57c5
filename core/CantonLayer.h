#pragma once

#include <QString>

#include <memory>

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
  // Builds the canton's forms menu, registers its pages in the page catalogue and builds the
  // standard menus. Default: nothing.
  virtual void MakeMenuFormulare();
};

CantonLayer& cantonLayer();
// Installs the canton layer (none: the defaults); returns the previous one.
std::unique_ptr<CantonLayer> setCantonLayer(std::unique_ptr<CantonLayer> layer);

}  // namespace core
