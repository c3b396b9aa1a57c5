/*
 * Links the shared company window to the tax functions of SoFirmenSteuer. GemeindenLaden fills the
 * municipality list and Kalk_LESEN the input fields from the hand-over record; Kalk then collects
 * the window's texts and the chosen list row, has so::Kalk compute and writes the results back.
 * The class adds no fields of its own: inputs, results and the two rate texts live in the window,
 * where Drucken later reads them. The column order of the list ties GemeindenLaden to Kalk, which
 * picks the multipliers by column number.
 */
#include "canton/so/SoFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/VereinGemeindenLaden.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/frmBerechnung.h"
#include "canton/so/SoFirmenSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace canton::so {
namespace {

constexpr int kCritical = 16;
// The list's columns: name, multiplier of ordinary companies, of holding companies, id.
constexpr int kListColumns = 4;
// The id is appended last to each row, so this must stay the index of the last column.
constexpr int kIdColumn = 3;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The municipal multipliers of legal entities (type 8) and of holding companies (type 20).
const verein::GemeindenLader& soLader() {
  using Art = verein::LaderSpalte::Art;
  // Type 8 has to come first: Kalk reads list column 1 as the multiplier of ordinary companies and
  // column 2 as that of holding companies. The loader is built once, on the first call.
  static const verein::GemeindenLader lader{QString(), verein::KantonZiel::Keines, {{Art::Typ, 8, 0, {}}, {Art::Typ, 20, 0, {}}}};
  return lader;
}

}  // namespace

void SoFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  w.Label1[0]->show();
  w.Cmbo->show();
  w.Label1[18]->show();
  w.VN[6]->show();
  // This box selects the status company in Kalk: the fixed profit rate, the graduated capital rate
  // and the holding multiplier.
  w.SSCheck1->setText(QStringLiteral("Holding-, Domizil- oder Verwaltungsgesellschaft"));
  w.SSCheck2->hide();
  w.Label1[19]->hide();
  w.VN[7]->hide();
}

void SoFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void SoFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  w.CmboModel->clear();
  w.CmboModel->setColumnCount(kListColumns);
  w.CmboModel->setHorizontalHeaderLabels({text("Gemeinde"), QStringLiteral("Ordentl. Ges."), text("Holding"), QString()});
  // Hiding needs the columns to exist, so it follows setColumnCount; a view of another kind is
  // left as it is.
  if (auto* view = qobject_cast<QTableView*>(w.Cmbo->view())) view->hideColumn(kIdColumn);
  w.Cmbo->setCurrentIndex(-1);
  QFont font = w.Cmbo->font();
  font.setBold(true);
  font.setPointSize(8);
  w.Cmbo->setFont(font);
  std::optional<platform::Database>& db = core::gKundeDB();
  // Without an open client database the list keeps its headings but has no rows.
  if (!db) return;
  const clients::Kunde& kunde = clients::gKunde();
  auto liste = verein::GemeindenLaden(*db, soLader(), kunde.Kanton, kunde.Jahr.trimmed().toInt());
  if (!liste.ok()) {
    platform::dialogs().msgBoxVLM(QString::number(liste.error().number) + QStringLiteral(": ") + liste.error().description(),
                                  kCritical, QStringLiteral("Sub GemeindenLaden"));
    return;
  }
  for (const verein::GemeindeZeile& zeile : liste->zeilen) {
    QList<QStandardItem*> items;
    items << new QStandardItem(zeile.name);
    for (const QString& spalte : zeile.spalten) items << new QStandardItem(spalte);
    items << new QStandardItem(QString::number(zeile.id));
    w.CmboModel->appendRow(items);
  }
  // A combo box may select the first row by itself when an empty model gets rows; this keeps a
  // municipality from being chosen unasked.
  w.Cmbo->setCurrentIndex(-1);
  const QString gmdColumn = QStringLiteral("VGmdID");
  if (!core::gFelder().Contains(gmdColumn)) return;
  if (const std::optional<core::Currency> gmd = core::feldNumber(gmdColumn)) {
    // raw() counts in steps of 1/kScale, so the division gives back the plain id.
    const double id = static_cast<double>(gmd->raw()) / core::Currency::kScale;
    // The index found in zeilen is also the list row, because the rows were appended in that order
    // to an emptied model.
    if (const std::optional<std::size_t> row = verein::Vorauswahl(liste->zeilen, id)) w.Cmbo->setCurrentIndex(static_cast<int>(*row));
  }
}

void SoFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  // The so:: prefix is needed, since the member of the same name hides the free function.
  const std::array<QString, 7> vn = so::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  // Entry 5 is skipped: the record supplies nothing for it and the array holds an empty text
  // there.
  for (std::size_t i = 0; i < vn.size(); ++i)
    if (i != 5) w.VN[i]->setText(vn[i]);
  const QString column = QStringLiteral("Mitarbeit");
  w.SSCheck1->setChecked(core::gFelder().Contains(column) && core::feldIsTrue(column));
}

// The table stays empty; the profit rate comes from the formula in Steuersatz_Gewinn.
ErtragTabelle SoFirmenBerechnung::Ertrag_LESEN() const { return {}; }

bool SoFirmenBerechnung::Kalk(frmBerechnung& w) const {
  SoFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.statusGesellschaft = w.SSCheck1->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.steuerfussOrdentlich = chosenMunicipalityCell(w, 1);
  ein.steuerfussHolding = chosenMunicipalityCell(w, 2);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");

  const SoFirmenRechnung rechnung = so::Kalk(ein);
  if (const auto* zuGross = std::get_if<SoBetragZuGross>(&rechnung)) {
    // The index is capped at 6, the last of the seven inputs.
    w.BetragZuGrossMelden(w.EingabeName(std::min(zuGross->feld, 6)));
    return false;
  }
  const SoFirmenErgebnis& e = std::get<SoFirmenErgebnis>(rechnung);
  // For another canton nothing was computed; that is no error, and the window stays as it is.
  if (!e.berechnet) return true;
  showWindowNumbers(w, e);
  w.Label1[9]->setText(e.label5);
  w.Label1[10]->setText(e.label6);
  w.Label1[11]->setText(e.label7);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

}  // namespace canton::so
