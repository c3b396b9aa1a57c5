/*
 * Fills the municipality combo of a computation window from the client database and selects the
 * client's own entry. Each row holds the name, the loader's extra columns and last the id, and the
 * caller's column setup has to match that layout. The result is the cantonal multiplier, or
 * nothing when the loader, the database or the query fails to deliver.
 */
#include "canton/common/CompanyMunicipalities.h"

#include "canton/common/VereinGemeindenLaden.h"
#include "canton/common/frmBerechnung.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace canton {
namespace {

constexpr int kCritical = 16;

// Bold 8 pt, nothing chosen.
void startList(frmBerechnung& w) {
  QFont font = w.Cmbo->font();
  font.setBold(true);
  font.setPointSize(8);
  w.Cmbo->setFont(font);
  w.Cmbo->setCurrentIndex(-1);
}

}  // namespace

std::optional<double> FillCompanyMunicipalities(frmBerechnung& w, QStringView kanton, const QString& procedure) {
  const verein::GemeindenLader* lader = verein::gemeindenLader(kanton);
  // A canton without a loader still gets the font and an empty selection, but no rows.
  if (lader == nullptr) {
    startList(w);
    return std::nullopt;
  }
  return FillCompanyMunicipalities(w, *lader, procedure);
}

std::optional<double> FillCompanyMunicipalities(frmBerechnung& w, const verein::GemeindenLader& lader, const QString& procedure) {
  startList(w);
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) return std::nullopt;
  const clients::Kunde& kunde = clients::gKunde();
  // A year that is not a number goes into the query as 0.
  auto liste = verein::GemeindenLaden(*db, lader, kunde.Kanton, kunde.Jahr.trimmed().toInt());
  if (!liste.ok()) {
    platform::dialogs().msgBoxVLM(QString::number(liste.error().number) + QStringLiteral(": ") + liste.error().description(),
                                  kCritical, procedure);
    return std::nullopt;
  }
  // Rows are appended to whatever the model holds, so the caller has to empty it first; otherwise
  // the index found below would point to the wrong row.
  for (const verein::GemeindeZeile& zeile : liste->zeilen) {
    QList<QStandardItem*> items;
    items << new QStandardItem(zeile.name);
    for (const QString& spalte : zeile.spalten) items << new QStandardItem(spalte);
    items << new QStandardItem(QString::number(zeile.id));
    w.CmboModel->appendRow(items);
  }
  // A combo can select its first row by itself when an empty model is filled, so the choice is
  // reset before the client's municipality is looked up.
  w.Cmbo->setCurrentIndex(-1);
  const QString gmdColumn = QStringLiteral("VGmdID");
  if (!core::gFelder().Contains(gmdColumn)) return liste->kantonSteuerfuss;
  if (const std::optional<core::Currency> gmd = core::feldNumber(gmdColumn)) {
    const double id = static_cast<double>(gmd->raw()) / core::Currency::kScale;
    if (const std::optional<std::size_t> found = verein::Vorauswahl(liste->zeilen, id))
      w.Cmbo->setCurrentIndex(static_cast<int>(*found));
  }
  return liste->kantonSteuerfuss;
}

QString chosenMunicipalityCell(const frmBerechnung& w, int column) {
  const int row = w.Cmbo->currentIndex();
  if (row < 0) return {};
  const QStandardItem* item = w.CmboModel->item(row, column);
  return item ? item->text() : QString();
}

}  // namespace canton
