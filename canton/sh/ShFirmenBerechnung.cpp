/*
 * Carries values between the shared company window and the tax computation: widget contents are
 * gathered into a ShFirmenEingaben, sh::Kalk turns them into texts, and those go back to the
 * window. GemeindenLaden must run before Kalk, which reads the canton multiplier stored there;
 * until then it is 0.
 */
#include "canton/sh/ShFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/RealEstateMinimumTaxWindow.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/frmBerechnung.h"
#include "canton/sh/ShFirmenSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>

#include <algorithm>

namespace canton::sh {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

}  // namespace

void ShFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1[0], w.Cmbo, w.Label1[17], w.VN[5], w.Label1[18], w.VN[6]})
    shown->show();
  w.SSCheck1->setText(QStringLiteral("Holding-, Domizil- oder Verwaltungsgesellschaft"));
  w.SSCheck2->hide();
  w.GrundstueckeUndGesellschaftsartEinrichten();
}

void ShFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void ShFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const { mdblFussKanton_ = GemeindenLadenMitKantonsfuss(w); }

void ShFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  // All eight texts are written, so an element the record does not fill clears its input field.
  const std::array<QString, 8> vn = sh::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  for (std::size_t i = 0; i < vn.size(); ++i) w.VN[i]->setText(vn[i]);
  const QString column = QStringLiteral("Mitarbeit");
  // Contains is asked first so that a missing column leaves the box unticked without being read.
  w.SSCheck1->setChecked(core::gFelder().Contains(column) && core::feldIsTrue(column));
}

ErtragTabelle ShFirmenBerechnung::Ertrag_LESEN() const { return {}; }

// False only when an input is too large, after the window has named the field; the old results
// then stay.
bool ShFirmenBerechnung::Kalk(frmBerechnung& w) const {
  ShFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.kapitalgesellschaft = w.SSOption1->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  // Already a fraction, unlike the municipality's multiplier below, which stays a percent text
  // that sh::Kalk divides by 100.
  ein.steuerfussKanton = mdblFussKanton_;
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.steuerfussGemeinde = chosenMunicipalityCell(w, 1);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");

  const ShFirmenRechnung rechnung = sh::Kalk(ein);
  if (const auto* zuGross = std::get_if<ShBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const ShFirmenErgebnis& e = std::get<ShFirmenErgebnis>(rechnung);
  // Another canton counts as success, but the shown results are left untouched.
  if (!e.berechnet) return true;
  showWindowResult(w, e);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

bool ShFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const { return DruckenMitGrundstueckMinimalsteuer(w, printOnly); }

}  // namespace canton::sh
