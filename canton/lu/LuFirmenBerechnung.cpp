/*
 * Connects the shared company window with the pure Lucerne computation. Stored values are read
 * into the inputs, the inputs are gathered into one struct for the computation, and its texts are
 * written back to the window, where the print-out later picks them up. On closing, the real estate
 * value and the prepayments go back to the same master-data fields from which the next reading
 * takes them. Input 7 is skipped throughout.
 */
#include "canton/lu/LuFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/frmBerechnung.h"
#include "canton/lu/LuFensterAufbau.h"
#include "canton/lu/LuFirmenSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/FeldValues.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/NumericValue.h"
#include "core/Texts.h"
#include "shell/ReturnServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace canton::lu {
namespace {


QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
QString master(const char* column) { return core::feldTextIn(core::gFelder(), QString::fromLatin1(column)).trimmed(); }

// Overwrites the value of a field that exists and adds the field otherwise, so the first save and
// later ones take the same call.
void store(const char* column, const QString& value) {
  core::Felder& felder = core::gFelder();
  const QString key = QString::fromLatin1(column);
  if (felder.Contains(key))
    felder.Item(key).Wert = core::Variant(value);
  else
    felder.Add(key, core::Variant(value));
}

// Gives one index range over the frame's inputs and the two extra ones: 8 is the federal
// prepayment, 9 the cantonal one.
QLineEdit* eingabe(const frmBerechnung& w, std::size_t i) {
  if (i < w.VN.size()) return w.VN[i];
  const LuZusatz x = luZusatz(w);
  return i == 8 ? x.VN8 : x.VN9;
}

// The caption of an input for a message: its row label, with the column head where the row
// has two inputs.
QString feldName(const frmBerechnung& w, int feld) {
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto beide = [&](QString zeile, std::size_t spalte) { return zeile + QStringLiteral(" (") + label(spalte) + QLatin1Char(')'); };
  if (feld <= 6) return w.EingabeName(feld);
  switch (feld) {
    // The federal prepayment stands in the right-hand column, whose head is caption 3; the
    // cantonal one below takes caption 2.
    case 8: return beide(luZusatz(w).Label21->text(), 3);
    default: return beide(luZusatz(w).Label21->text(), 2);
  }
}

}  // namespace

void LuFirmenBerechnung::Einrichten(frmBerechnung& w) const { FirmenZeilen(w); }

void LuFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  w.GemeindenLaden();
  // Comes after the loading, because the captions call also fits the columns to the loaded rows.
  ListenKoepfe(w, false);
}

void LuFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const std::array<QString, 10> vn =
      lu::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")), master("Wertschriften"), master("WerteStbGE"));
  for (std::size_t i = 0; i < vn.size(); ++i)
    if (i != 7) eingabe(w, i)->setText(vn[i]);
  const QString column = QStringLiteral("Mitarbeit");
  // The field may be absent from the master data; the box is then left unticked and the field is
  // not read.
  w.SSCheck1->setChecked(core::gFelder().Contains(column) && core::feldIsTrue(column));
}

// Returns false only when an amount is too large, after the message and with the old results still
// shown. For another canton it returns true and leaves the results as they stand.
bool LuFirmenBerechnung::Kalk(frmBerechnung& w) const {
  const LuZusatz x = luZusatz(w);
  LuFirmenEingaben ein;
  for (std::size_t i = 0; i < ein.VN.size(); ++i) {
    if (i == 7) continue;
    QLineEdit* edit = eingabe(w, i);
    // The stripped text goes back into the window too, so 1'234'000 stands there as 1234000 until
    // the result is written.
    edit->setText(ohneApostroph(edit->text()));
    ein.VN[i] = edit->text();
  }
  for (QLabel* result : w.VR) result->setText(ohneApostroph(result->text()));
  x.VR11->setText(ohneApostroph(x.VR11->text()));
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  // Columns 0 to 3 of the chosen list row: name, then the canton, municipal and church
  // multipliers, in the order of the list's captions.
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.fussKanton = chosenMunicipalityCell(w, 1);
  ein.fussGemeinde = chosenMunicipalityCell(w, 2);
  ein.fussKirche = chosenMunicipalityCell(w, 3);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");
  ein.textEinfacheStaatssteuer = text("Einfache Staatssteuer");

  const LuFirmenRechnung rechnung = lu::Kalk(ein);
  if (const auto* zuGross = std::get_if<LuBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(feldName(w, zuGross->feld));
    return false;
  }
  const LuFirmenErgebnis& e = std::get<LuFirmenErgebnis>(rechnung);
  if (!e.berechnet) return true;
  for (std::size_t i = 0; i < e.VN.size(); ++i)
    if (i != 7) eingabe(w, i)->setText(e.VN[i]);
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  // Result 11 has no place in the frame's array and goes to the extra label.
  x.VR11->setText(e.VR[11]);
  w.Label1[8]->setText(e.label8);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
  w.Label1[11]->setText(e.label11);
  // Kept in the window because the print-out shows these rates beside the taxes.
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

void LuFirmenBerechnung::ZusatzLeeren(frmBerechnung& w) const { luZusatz(w).VR11->clear(); }

void LuFirmenBerechnung::Entladen(frmBerechnung& w) const {
  const LuZusatz x = luZusatz(w);
  // An amount beyond the fixed-point range was refused with its message: nothing is kept.
  for (const QLineEdit* edit : {w.VN[6], x.VN8, x.VN9}) {
    try {
      // Called only for its exception. All three amounts are tried before the first store, so
      // either both fields are written or neither.
      core::amountOf(ohneApostroph(edit->text()));
    } catch (const core::Error&) {
      return;
    }
  }
  store("Wertschriften", ohneApostroph(w.VN[6]->text()));
  // Canton first, then federal, the order in which the reading splits the text again.
  store("WerteStbGE", Vorauszahlungen(x.VN9->text(), x.VN8->text()));
  shell::returnServices().StammdatenSpeichern(QString());
}

}  // namespace canton::lu
