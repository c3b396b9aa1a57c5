/*
 * Connects the shared company window with the pure Thurgau tax functions. The municipality list
 * supplies the multipliers, Kalk_LESEN preloads the inputs from a stored return record, and Kalk
 * gathers the widgets into a TgFirmenEingaben, runs tg::Kalk and writes the result back. The
 * methods are const and keep their state in the window: the two rate texts that Kalk leaves there
 * are what Drucken prints, so a print-out relies on an earlier Kalk that computed.
 */
#include "canton/tg/TgFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/ProfitCapitalPrintout.h"
#include "canton/common/ProfitCapitalWindowLayout.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/tg/TgFirmenSteuer.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace canton::tg {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Both a view column and a cell index of the chosen row. It follows from the column order in
// tgSettings: cell 0 is the name, then canton, municipality and church.
constexpr int kKircheSpalte = 3;

// The canton multiplier, the municipal one of legal entities (type 8) above it and the church
// multiplier (type 2) as stored.
CompanyWindowLoadSettings tgSettings() {
  using Art = verein::LaderSpalte::Art;
  return {verein::GemeindenLader{QString(),
                                 verein::KantonZiel::Kanton,
                                 {{Art::Kanton, 0, 0, {}}, {Art::UeberKanton, 8, 0, QStringLiteral("#.0")}, {Art::Typ, 2, 0, {}}}},
          QStringLiteral("Sub GemeindenLadenTG"), 2};
}

}  // namespace

TgFirmenBerechnung::TgFirmenBerechnung() : CompanyWindowLoad(tgSettings()) {}

void TgFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  ShowProfitCapitalLayout(w, {text("SatzKapitalReduziert"), QStringLiteral("Holding-, Domizil- oder Verwaltungsgesellschaft")});
}

void TgFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  CompanyWindowLoad::GemeindenLaden(w);
  // Hidden rather than left out, because Kalk still reads this cell. The list is filled first; a
  // view of another type skips the hiding.
  if (auto* view = qobject_cast<QTableView*>(w.Cmbo->view())) view->hideColumn(kKircheSpalte);
}

void TgFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  // A company seated outside the canton (the case flag its return type set when the return
  // was opened) has its own return's record.
  const QString group = core::gProjekt().Ausser ? QStringLiteral("GAS") : QStringLiteral("GHS");
  // Items 4 and 5 (canton and federal profit) in whole hundreds, item 7 (capital) in whole
  // thousands, items 2 and 3 (the deductions) as they stand.
  const std::array<QString, 7> items = GewinnKapitalLesen(core::Ueb_Read(0, group));
  w.VN[0]->setText(items[0]);
  w.VN[1]->setText(items[6]);
  w.VN[2]->setText(items[2]);
  w.VN[3]->setText(items[3]);
  w.VN[4]->setText(items[4]);
  w.BoxenLaden();
}

bool TgFirmenBerechnung::Kalk(frmBerechnung& w) const {
  TgFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  // With both boxes set, SatzKapital picks the reduced rate, while the status flag still brings
  // the minimum of 300 and the full profit deduction when none is typed.
  ein.satzReduziert = w.SSCheck1->isChecked();
  ein.status = w.SSCheck2->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.steuerfussKanton = chosenMunicipalityCell(w, 1);
  ein.steuerfussGemeinde = chosenMunicipalityCell(w, 2);
  ein.steuerfussKirche = chosenMunicipalityCell(w, kKircheSpalte);
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");

  const TgFirmenRechnung rechnung = tg::Kalk(ein);
  if (const auto* zuGross = std::get_if<TgBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const TgFirmenErgebnis& e = std::get<TgFirmenErgebnis>(rechnung);
  // For a canton other than TG nothing was computed: the window keeps its texts, and that counts
  // as success.
  if (!e.berechnet) return true;
  // Empty or negative days come back as "360" and are written; " 90 " equals the result once
  // trimmed and stays as typed.
  if (w.txt[0]->text().trimmed() != e.tage) w.txt[0]->setText(e.tage);
  showWindowNumbers(w, e);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
  FitProfitCapitalCaptions(w);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

bool TgFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  ProfitCapitalPrintTexts texts;
  texts.statusBox = 2;
  texts.profitRate = w.mstrSatzGewinn;
  texts.capitalRate = w.mstrSatzKapital;
  return PrintProfitCapitalComputation(w, texts, printOnly);
}

}  // namespace canton::tg
