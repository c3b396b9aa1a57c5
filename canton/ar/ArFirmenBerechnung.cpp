/*
 * Connects the shared company window to the tax computation of canton "AR". The methods are const
 * and keep nothing themselves: inputs, results and the two rate texts live in the window passed
 * in. Kalk_LESEN fills the inputs from the main return's record; Kalk gathers them as plain texts,
 * has ar::Kalk compute and writes the result back. Drucken takes the rate texts from the window,
 * where Kalk puts them, so a computation has to come first.
 */
#include "canton/ar/ArFirmenBerechnung.h"

#include "canton/ar/ArFirmenSteuer.h"
#include "canton/common/ProfitCapitalPrintout.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ju/JuKalkLesen.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace canton::ar {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

}  // namespace

void ArFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  w.SSCheck1->setText(text("Holdinggesellschaft"));
  w.SSCheck2->setText(text("Verwaltungsgesellschaft"));
  w.SSCheck2->show();
  // No municipality list, no church tax, no deduction on capital and no rate-determining capital
  // in this build.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Cmbo, w.Label1[0], w.Label1[11], w.VR[7], w.VN[5], w.Label1[17],
                                                         w.Label1[19], w.VN[7]})
    hidden->hide();
}

void ArFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  // The record yields five texts for VN[0] to VN[4]; the sixth input, the deduction on capital, is
  // hidden by Einrichten and is not filled here.
  const std::array<QString, 5> vn = ju::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  for (std::size_t i = 0; i < vn.size(); ++i) w.VN[i]->setText(vn[i]);
  w.BoxenLaden();
}

bool ArFirmenBerechnung::Kalk(frmBerechnung& w) const {
  ArFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.verwaltung = w.SSCheck2->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  const ArFirmenRechnung rechnung = ar::Kalk(ein);
  // The index in feld counts like VN, so the message can name the input; the results of the
  // previous run are not overwritten.
  if (const auto* zuGross = std::get_if<ArBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const ArFirmenErgebnis& e = std::get<ArFirmenErgebnis>(rechnung);
  // Another canton is no failure: the caller gets true, and the result fields and rate texts stay
  // as they were.
  if (!e.berechnet) return true;
  showWindowResult(w, e);
  w.Label1[11]->setText(e.label11);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

bool ArFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  ProfitCapitalPrintTexts texts;
  texts.profitRate = w.mstrSatzGewinn;
  texts.capitalRate = w.mstrSatzKapital;
  // A holding's canton burden is its capital tax alone: no simple tax and no shares are printed.
  texts.sharesOnlyWithoutStatus = true;
  texts.topMargin = true;
  return PrintProfitCapitalComputation(w, texts, printOnly);
}

}  // namespace canton::ar
