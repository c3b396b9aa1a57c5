/*
 * Connects the shared company window with the pure tax functions of GrFirmenSteuer. Kalk_LESEN
 * fills the inputs from a hand-over record, and Kalk collects them, computes and writes all texts
 * back. The gr:: prefix on the calls is needed, because inside the class the plain names mean the
 * members themselves.
 */
#include "canton/gr/GrFirmenBerechnung.h"

#include "canton/common/frmBerechnung.h"
#include "canton/gr/GrFirmenSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace canton::gr {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
// A column that does not exist counts as false and is not read.
bool master(const char* column) {
  const QString name = QString::fromLatin1(column);
  return core::gFelder().Contains(name) && core::feldIsTrue(name);
}

}  // namespace

void GrFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const QString gruppe = core::gProjekt().Kapital ? QStringLiteral("GHS") : QStringLiteral("G3S");
  const GelesenEingaben gelesen = gr::Kalk_LESEN(core::Ueb_Read(0, gruppe));
  // Input 5 is not part of the hand-over record; writing it would blank what the window holds.
  for (std::size_t i = 0; i < w.VN.size(); ++i)
    if (i != 5) w.VN[i]->setText(gelesen.VN[i]);
  // Kalk passes these two boxes on as holding and domizil.
  w.SSCheck1->setChecked(master("Mitarbeit"));
  w.SSCheck2->setChecked(master("MitarbeitVoll"));
}

ErtragTabelle GrFirmenBerechnung::Ertrag_LESEN() const { return gr::Ertrag_LESEN(); }

bool GrFirmenBerechnung::Kalk(frmBerechnung& w) const {
  // For another canton the window stays untouched and the call counts as successful.
  if (core::gProjekt().Kanton() != QLatin1String("GR")) return true;
  FirmenEingaben ein;
  for (std::size_t i = 0; i < w.VN.size(); ++i) {
    w.VN[i]->setText(ohneApostroph(w.VN[i]->text()));
    ein.VN[i] = w.VN[i]->text();
  }
  for (QLabel* result : w.VR) result->setText(ohneApostroph(result->text()));
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.domizil = w.SSCheck2->isChecked();
  ein.textStaatssteuer = text("Staatssteuer");

  const FirmenRechnung rechnung = gr::Kalk(ein);
  // Inputs 0 to 6 have a name from the window; input 7 is named by its label. No result is written
  // in this case.
  if (const auto* zuGross = std::get_if<BetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(zuGross->feld <= 6 ? w.EingabeName(zuGross->feld) : w.Label1[19]->text());
    return false;
  }
  const FirmenErgebnis& e = std::get<FirmenErgebnis>(rechnung);
  for (std::size_t i = 0; i < w.VN.size(); ++i) w.VN[i]->setText(e.VN[i]);
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
  w.Label1[11]->setText(e.label11);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

}  // namespace canton::gr
