/*
 * Connects the shared company window to the Schwyz tax computation. Einrichten prepares captions
 * and fields, Kalk_LESEN fills the inputs from the main return's record, and Kalk gathers them
 * into a plain structure, has sz::Kalk compute and shows the result. The object's methods are
 * const and keep their results in the window, from which Drucken takes the rates.
 */
#include "canton/sz/SzFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/EinfacheSteuerHinweis.h"
#include "canton/common/ProfitCapitalPrintout.h"
#include "canton/common/ProfitCapitalWindowLayout.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/frmBerechnung.h"
#include "canton/sz/SzFirmenSteuer.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace canton::sz {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The church tax has its amount at result index 7 and its caption at Label1 index 11; the
// print-out needs them as a pair.
constexpr std::size_t kKirche = 7;
constexpr std::size_t kLabelKirche = 11;

// The municipal multiplier of legal entities (type 8) as stored; the id follows it.
CompanyWindowLoadSettings szSettings() {
  using Art = verein::LaderSpalte::Art;
  return {verein::GemeindenLader{QString(), verein::KantonZiel::Kanton, {{Art::Typ, 8, 0, {}}}},
          QStringLiteral("Sub GemeindenLadenBerechnung"), 1};
}

}  // namespace

QString SzStatusHeading(bool holding, bool domizil) {
  // Holding wins when both boxes are ticked.
  if (holding) return QStringLiteral("Holdinggesellschaften");
  if (domizil) return QStringLiteral("Domizil- oder Gemischte Gesellschaft");
  return QStringLiteral("Kapitalgesellschaften und Genossenschaften");
}

SzFirmenBerechnung::SzFirmenBerechnung() : CompanyWindowLoad(szSettings()) {}

void SzFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  ShowProfitCapitalLayout(w, {QStringLiteral("Holdinggesellschaft"), QStringLiteral("Domizil- oder Gemischte Gesellschaft")});
  w.Label1[18]->setText(text("Satzbestimmender Reingewinn"));
  w.Label1[18]->hide();
  // Hidden but still in use: Kalk_LESEN goes on filling this field.
  w.VN[6]->hide();
}

std::optional<QString> SzFirmenBerechnung::BoxSpalte(int box) const {
  if (box == 1) return QStringLiteral("Mitarbeit");
  if (box == 2) return QStringLiteral("MitarbeitVoll");
  return std::nullopt;
}

void SzFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const std::array<QString, 7> vn = GewinnKapitalUngerundetLesen(core::Ueb_Read(0, QStringLiteral("GHS")));
  // Index 5, the capital deduction, is left out, so what stands in that field is not overwritten.
  for (const std::size_t i : {0, 1, 2, 3, 4, 6}) w.VN[i]->setText(vn[i]);
  w.BoxenLaden();
}

// Returns false only when an amount is too large, after reporting the field concerned.
bool SzFirmenBerechnung::Kalk(frmBerechnung& w) const {
  SzFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.domizil = w.SSCheck2->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  // Cell 1 is the multiplier in percent, which sz::Kalk divides by 100 (a cell of 200 counts as
  // 2.0); cell 0 is the name for the caption.
  ein.steuerfussGemeinde = chosenMunicipalityCell(w, 1);
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  // The qualifier is needed, since a plain Kalk would find this member function instead.
  const SzFirmenRechnung rechnung = sz::Kalk(ein);
  if (const auto* zuGross = std::get_if<SzBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const SzFirmenErgebnis& e = std::get<SzFirmenErgebnis>(rechnung);
  // Another canton than SZ yields an empty result; the window is then left as it was.
  if (!e.berechnet) return true;
  // An empty or negative entry comes back as "360". The field is written only on a real
  // difference, since setText moves the cursor and signals a change.
  if (w.txt[0]->text().trimmed() != e.tage) w.txt[0]->setText(e.tage);
  showWindowResult(w, e);
  // The capital tax counts only where it exceeds the profit tax, status companies included.
  EinfacheSteuerHinweisZeigen(*w.HinweisEinfacheSteuer, EinfacheSteuerHinweis(EinfacheSteuerRegel::Groessere));
  w.Label1[kLabelKirche]->setText(e.label11);
  FitProfitCapitalCaptions(w);
  // Rate texts for the print-out, the profit rate in percent and the capital rate per thousand.
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

bool SzFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  ProfitCapitalPrintTexts texts;
  texts.heading = [](const frmBerechnung& window) {
    return SzStatusHeading(window.SSCheck1->isChecked(), window.SSCheck2->isChecked());
  };
  // These are the rates of the last completed Kalk, while the heading reads the boxes when it is
  // called.
  texts.profitRate = w.mstrSatzGewinn;
  texts.capitalRate = w.mstrSatzKapital;
  texts.churchRow = std::pair{kLabelKirche, kKirche};
  texts.topMargin = true;
  return PrintProfitCapitalComputation(w, texts, printOnly);
}

}  // namespace canton::sz
