#pragma once

#include "printing/frmDruckenModel.h"

#include <QString>

#include <vector>

// "Auswahl Druckerschächte" without its window: one row per form that has an original, with
// the bin of the original-forms printer its sheets are fed from. The rows are a list of the
// dialog's own; the print list of a print dialog below stays as it is.
namespace printing {

struct BinChoiceRow {
  QString title;      // shown only where it changes (or on a front side)
  QString caption;    // the sheet caption
  QString binName;
  QString key;        // the form's catalogue key; empty for the extra row
};

class DruckSchachtModel {
 public:
  void Load();
  // The bins of the original-forms printer, made current.
  void PaperBinsLesen();
  void chooseBin(int row, const QString& name);
  // Every row's bin into the catalogue and the settings, changed or not.
  void Unload();

  const std::vector<BinChoiceRow>& rows() const { return rows_; }
  const std::vector<BinRow>& bins() const { return bins_; }

 private:
  std::vector<BinRow> bins_;
  std::vector<BinChoiceRow> rows_;
};

}  // namespace printing
