/*
 * Connects the shared company window with the corporations' tax computation. Showing and printing
 * each create a window around the same computation object and load it before anything else. Kalk
 * then copies inputs, days and the chosen municipality's multipliers out of the widgets, lets
 * KalkKorporation work on plain texts, and writes the resulting texts back. Whether the missing
 * canton multiplier was already reported is kept as a property of the window, so each new window
 * reports it afresh.
 */
#include "canton/lu/LuKorporationBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/frmBerechnung.h"
#include "canton/lu/LuFensterAufbau.h"
#include "canton/lu/LuKorporationSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace canton::lu {
namespace {

constexpr int kExclamation = 48;
// The window's note that the missing canton multiplier was reported once.
constexpr const char* kGemeldet = "kantonsfussGemeldet";

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

}  // namespace

void LuKorporationBerechnung::Einrichten(frmBerechnung& w) const {
  w.setWindowTitle(core::PullAmpersand(text("btnSteuerberechnung")) + QStringLiteral(" für Korporationen"));
  KorporationZeilen(w);
}

void LuKorporationBerechnung::GemeindenLaden(frmBerechnung& w) const {
  w.GemeindenLaden();
  ListenKoepfe(w, true);
}

void LuKorporationBerechnung::ZusatzLeeren(frmBerechnung& w) const {
  const LuZusatz x = luZusatz(w);
  x.VR11->clear();
  x.VR12->clear();
}

void LuKorporationBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const std::array<QString, 3> vn = Kalk_LESEN_Verein(core::Ueb_Read(0, QStringLiteral("KGS")));
  for (std::size_t i = 0; i < vn.size(); ++i) w.VN[i]->setText(vn[i]);
}

// Returns false only for an amount or multiplier out of range; another canton and a missing canton
// multiplier both count as done.
bool LuKorporationBerechnung::Kalk(frmBerechnung& w) const {
  const LuZusatz x = luZusatz(w);
  LuKorporationEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.kanton = core::gProjekt().Kanton();
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.fussKanton = chosenMunicipalityCell(w, 1);
  ein.fussGemeinde = chosenMunicipalityCell(w, 2);
  ein.fussKirche = chosenMunicipalityCell(w, 3);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  const LuKorporationRechnung rechnung = KalkKorporation(ein);
  if (const auto* zuGross = std::get_if<LuKorporationZuGross>(&rechnung)) {
    // Kalk has written no result to the window yet at this point, so the user can correct the
    // named field and compute again.
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const LuKorporationErgebnis& e = std::get<LuKorporationErgebnis>(rechnung);
  if (!e.berechnet) return true;
  // Inputs, captions and rates are written before the multiplier is checked, so they are up to
  // date even when the results stay empty.
  for (std::size_t i = 0; i < e.VN.size(); ++i) w.VN[i]->setText(e.VN[i]);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
  w.Label1[11]->setText(e.label11);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  if (e.ohneKantonsfuss) {
    // Results of an earlier computation must not remain beside the new inputs, in the regular
    // fields or in the two extra ones.
    for (QLabel* result : w.VR) result->clear();
    ZusatzLeeren(w);
    // Every field exit computes again: the message comes once a window.
    if (!w.property(kGemeldet).toBool()) {
      // Set before the message opens, so a computation started meanwhile does not report it again.
      w.setProperty(kGemeldet, true);
      platform::dialogs().msgBoxVLM(text("msgKantonSteuerfussFehlt"), kExclamation, core::gProjekt().Caption);
    }
    return true;
  }
  // The window must not have more result fields than there are texts; the maximum and the minimum,
  // at 11 and 12, go to the two extra fields.
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  x.VR11->setText(e.VR[11]);
  x.VR12->setText(e.VR[12]);
  return true;
}

void LuKorporationsFenster::Zeigen(QWidget* parent) const {
  // The window gets the address of the member, which therefore has to outlive it; the window ends
  // with this call.
  frmBerechnung w(parent, &berechnung_);
  w.Form_Load();
  w.exec();
}

bool LuKorporationsFenster::Drucken(QWidget* parent, bool printOnly) const {
  frmBerechnung w(parent, &berechnung_);
  w.Form_Load();
  return w.Drucken(printOnly);
}

}  // namespace canton::lu
