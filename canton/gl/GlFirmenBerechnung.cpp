/*
 * Connects the shared company calculation window to the Glarus tax calculation. Einrichten shows
 * and hides the controls, Kalk gathers the inputs, calls the calculation and writes its result
 * back, and Drucken prints the window. The rates for the printout travel through the window's
 * mstrSatzGewinn and mstrSatzKapital, which Kalk sets and Drucken reads.
 */
#include "canton/gl/GlFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/ProfitCapitalPrintout.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/gl/GlFirmenSteuer.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace canton::gl {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The municipal multiplier of legal entities (type 8) plus the one of type 4 where it exists.
CompanyWindowLoadSettings glSettings() {
  using Art = verein::LaderSpalte::Art;
  return {verein::GemeindenLader{QString(), verein::KantonZiel::Kanton, {{Art::PlusTyp, 8, 4, {}}}},
          QStringLiteral("Sub GemeindenLaden"), 1};
}

}  // namespace

GlFirmenBerechnung::GlFirmenBerechnung() : CompanyWindowLoad(glSettings()) {}

void GlFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  w.Label1[0]->show();
  w.Cmbo->show();
  w.SSCheck1->setText(QStringLiteral("Holding-, Domizil- oder Verwaltungsgesellschaft"));
  // One box, no minimum tax on real estate, no further share; the rate-determining profit and
  // the deduction on capital stay hidden.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck2, w.Label1[11], w.VR[7], w.Label1[19], w.VN[7]}) hidden->hide();
}

// Returns false only when an amount is too large and has been reported; a calculation that
// produced nothing still counts as true.
bool GlFirmenBerechnung::Kalk(frmBerechnung& w) const {
  GlFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.steuerfussKanton = KantonSteuerfuss(w);
  // Both cells come from the chosen municipality's row: cell 1 holds its multiplier, cell 0 its
  // name.
  ein.steuerfussGemeinde = chosenMunicipalityCell(w, 1);
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");

  // The qualification is needed because inside this class the plain name Kalk finds the member
  // function and hides the free one.
  const GlFirmenRechnung rechnung = gl::Kalk(ein);
  if (const auto* zuGross = std::get_if<GlBetragZuGross>(&rechnung)) {
    // The calculation knows only the field; the window turns it into the input's name for the
    // message.
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const GlFirmenErgebnis& e = std::get<GlFirmenErgebnis>(rechnung);
  // Leaves early, so the window keeps the rates of the previous calculation.
  if (!e.berechnet) return true;
  showWindowResult(w, e);
  // Kept on the window because the result itself ends with this call and Drucken runs later.
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

bool GlFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  ProfitCapitalPrintTexts texts;
  // These are the rates of the last completed calculation; inputs changed since then do not alter
  // them until Kalk runs again.
  texts.profitRate = w.mstrSatzGewinn;
  texts.capitalRate = w.mstrSatzKapital;
  return PrintProfitCapitalComputation(w, texts, printOnly);
}

}  // namespace canton::gl
