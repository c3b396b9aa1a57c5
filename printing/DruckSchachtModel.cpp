/*
 * Lists the catalogue's forms with the paper bin each is fed from and stores the choices again.
 * Load reads the bins before it builds the rows, because the rows take their bin names from them.
 * chooseBin changes only its row; catalogue and settings follow in Unload, which turns names back
 * into numbers through bins_.
 */
#include "printing/DruckSchachtModel.h"

#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "platform/Printer.h"
#include "printing/DruckMitFormCantons.h"
#include "printing/Printers.h"

namespace printing {

void DruckSchachtModel::PaperBinsLesen() {
  SelectPrinter(OriginalFormsPrinterName());
  bins_.clear();
  for (const platform::PaperBin& bin : platform::currentPrinter().bins()) bins_.push_back({bin.name, bin.number});
}

void DruckSchachtModel::Load() {
  PaperBinsLesen();
  rows_.clear();
  const core::TaxForms& forms = core::gTaxForms();
  QString previousGroup;
  QString previousTitle;
  for (int i = 1; i <= forms.Count(); ++i) {
    const core::TaxForm& entry = forms.Item(i);
    // Neighbouring entries with the same DBField give one row. The group is remembered before the
    // original is checked, so the first entry decides for its whole run.
    const bool sameGroup = i > 1 && entry.DBField == previousGroup;
    previousGroup = entry.DBField;
    if (sameGroup) continue;
    // A form without an original is left out with its whole run.
    if (core::cantonLayer().NoOriginalForm(entry.Name + entry.page)) continue;
    BinChoiceRow row;
    QString title = entry.Caption;
    if (isCanton("GE") && title.trimmed() == QLatin1String("Feuille A (Revenus)")) title = QStringLiteral("Feuille A, B + 2 suppl. B (Revenus)");
    if (title != previousTitle || entry.Caption2 == QLatin1String("Vorderseite")) row.title = title;
    previousTitle = title;
    row.caption = entry.Caption2;
    if (row.caption == QLatin1String("(S. 1)") || row.caption == QLatin1String("(P. 1)")) row.caption.clear();
    // The first bin is the preset and stays when no bin has the number in Schacht.
    if (!bins_.empty()) row.binName = bins_.front().name;
    for (const BinRow& bin : bins_)
      if (bin.number == entry.Schacht) row.binName = bin.name;
    row.key = entry.key;
    rows_.push_back(row);
  }
  // The extra row has an empty key, by which chooseBin and Unload pass over it.
  if (!rows_.empty() && core::gProjekt().NurVerrechnungssteuer) rows_.push_back({});
}

void DruckSchachtModel::chooseBin(int row, const QString& name) {
  if (row >= 0 && row < static_cast<int>(rows_.size()) && !rows_[static_cast<std::size_t>(row)].key.isEmpty())
    rows_[static_cast<std::size_t>(row)].binName = name;
}

// A row whose bin name is not in bins_ leaves its entry as it was.
void DruckSchachtModel::Unload() {
  core::TaxForms& forms = core::gTaxForms();
  for (const BinChoiceRow& row : rows_) {
    if (row.key.isEmpty()) continue;
    for (int i = 1; i <= forms.Count(); ++i) {
      core::TaxForm& entry = forms.Item(i);
      if (entry.key != row.key) continue;
      for (const BinRow& bin : bins_) {
        if (bin.name != row.binName) continue;
        entry.Schacht = bin.number;
        core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, entry.key, QString::number(bin.number));
      }
    }
  }
}

}  // namespace printing
