/*
 * Refills the window's municipality list for one canton from the client database. The public
 * loaders differ only in the name and canton code they hand to gemeindenLaden, which does the
 * shared work. setCantonLayout picks the loader through its layout table and runs it before it
 * sets captions and hides columns. Results go into the combo's model and the window's multiplier
 * members, while the client record, the database and the return's fields come from global state.
 */
#include "canton/common/VereinGemeindenLaden.h"
#include "canton/common/frmBerechnungVerein.h"

#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFont>
#include <QStandardItemModel>

#include <algorithm>

// The municipality loaders of the association window: the loader table's row of the canton
// fills the combo, sets the cantonal multiplier and preselects the return's municipality.
namespace canton {
namespace {

constexpr int kCritical = 16;

}  // namespace

void frmBerechnungVerein::gemeindenLaden(const char* member, QStringView kanton) {
  record(member);
  const verein::GemeindenLader* lader = verein::gemeindenLader(kanton);
  // Emptying comes before the checks, so an unknown canton, a closed database or a failed read
  // leaves an empty combo, not the previous canton's municipalities.
  CmboModel->removeRows(0, CmboModel->rowCount());
  Cmbo->setCurrentIndex(-1);
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!lader || !db) return;

  const clients::Kunde& kunde = clients::gKunde();
  // A year that is empty or not a number becomes 0 through toInt.
  auto liste = verein::GemeindenLaden(*db, *lader, kunde.Kanton, kunde.Jahr.trimmed().toInt());
  if (!liste.ok()) {
    platform::dialogs().msgBoxVLM(QString::number(liste.error().number) + QStringLiteral(": ") + liste.error().description(),
                                  kCritical, QStringLiteral("Sub ") + QLatin1String(member));
    return;
  }
  // Without a cantonal multiplier in the result, both members keep their former values.
  // KantonHundertstel turns 98 into 0.98. FR also divides by 100 but never goes below 1, so 80
  // gives 1.0 and 110 gives 1.1.
  if (const std::optional<double> kt = liste->kantonSteuerfuss) {
    switch (lader->ziel) {
      case verein::KantonZiel::Kanton: SteuerfussKanton = *kt; break;
      case verein::KantonZiel::KantonHundertstel: SteuerfussKanton = *kt / 100; break;
      case verein::KantonZiel::FR: SteuerfussFR = std::max(1.0, *kt / 100); break;
      case verein::KantonZiel::Keines:
      case verein::KantonZiel::Spalte1: break;
    }
  }

  // Name, the multiplier columns, the id last; each row goes in whole.
  const int idSpalte = lader->idSpalte();
  // Rows are appended in the order of zeilen, because the preselection below uses a position in
  // zeilen directly as the combo's row.
  for (const verein::GemeindeZeile& zeile : liste->zeilen) {
    QList<QStandardItem*> items;
    items.reserve(idSpalte + 1);
    items << new QStandardItem(zeile.name);
    for (const QString& spalte : zeile.spalten) items << new QStandardItem(spalte);
    items << new QStandardItem(QString::number(zeile.id));
    CmboModel->appendRow(items);
  }

  // The filled list chooses its first row by itself: the preselection starts from none.
  Cmbo->setCurrentIndex(-1);
  const QString gmdColumn = QStringLiteral("VGmdID");
  if (core::gFelder().Contains(gmdColumn)) {
    if (const std::optional<core::Currency> gmd = core::feldNumber(gmdColumn)) {
      // raw() counts in steps of 1/kScale, so a raw value of 25 * kScale stands for id 25. An id
      // that Vorauswahl does not find leaves the combo without a selection.
      const double id = static_cast<double>(gmd->raw()) / core::Currency::kScale;
      if (const std::optional<std::size_t> row = verein::Vorauswahl(liste->zeilen, id))
        Cmbo->setCurrentIndex(static_cast<int>(*row));
    }
  }
  if (lader->fett) {
    QFont font = Cmbo->font();
    font.setBold(true);
    font.setPointSize(8);
    Cmbo->setFont(font);
  }
}

void frmBerechnungVerein::GemeindenLadenVereinBE() { gemeindenLaden("GemeindenLadenVereinBE", u"BE"); }
void frmBerechnungVerein::GemeindenLadenVereinBL() { gemeindenLaden("GemeindenLadenVereinBL", u"BL"); }
void frmBerechnungVerein::GemeindenLadenVereinFR() { gemeindenLaden("GemeindenLadenVereinFR", u"FR"); }
// The layout table runs this loader for SO as well: the loader row is then that of GL, while the
// canton handed to the query is still the client's own.
void frmBerechnungVerein::GemeindenLadenVereinGL() { gemeindenLaden("GemeindenLadenVereinGL", u"GL"); }
void frmBerechnungVerein::GemeindenLadenVereinJU() { gemeindenLaden("GemeindenLadenVereinJU", u"JU"); }
void frmBerechnungVerein::GemeindenLadenVereinLU() { gemeindenLaden("GemeindenLadenVereinLU", u"LU"); }
void frmBerechnungVerein::GemeindenLadenVereinOW() { gemeindenLaden("GemeindenLadenVereinOW", u"OW"); }
void frmBerechnungVerein::GemeindenLadenVereinSH() { gemeindenLaden("GemeindenLadenVereinSH", u"SH"); }
void frmBerechnungVerein::GemeindenLadenVereinSZ() { gemeindenLaden("GemeindenLadenVereinSZ", u"SZ"); }
void frmBerechnungVerein::GemeindenLadenVereinTG() { gemeindenLaden("GemeindenLadenVereinTG", u"TG"); }
void frmBerechnungVerein::GemeindenLadenVereinTI() { gemeindenLaden("GemeindenLadenVereinTI", u"TI"); }
void frmBerechnungVerein::GemeindenLadenVereinVD() { gemeindenLaden("GemeindenLadenVereinVD", u"VD"); }
void frmBerechnungVerein::GemeindenLadenVereinZG() { gemeindenLaden("GemeindenLadenVereinZG", u"ZG"); }
void frmBerechnungVerein::GemeindenLadenVereinZH() { gemeindenLaden("GemeindenLadenVereinZH", u"ZH"); }

}  // namespace canton
