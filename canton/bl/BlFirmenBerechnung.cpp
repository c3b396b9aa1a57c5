/*
 * Sits between the shared company window and the pure functions of bl::Kalk and bl::Kalk_LESEN.
 * The object keeps no state of its own: inputs, results and the two rate texts live in the window,
 * so each method can be const. Kalk_LESEN puts the hand-over amounts into the input fields, and
 * Kalk collects the fields, boxes and chosen municipality into one input struct and writes the
 * result texts back. The print-out reads those same fields, labels and rate texts afterwards, so
 * it shows what the last successful Kalk left there.
 */
#include "canton/bl/BlFirmenBerechnung.h"

#include "canton/bl/BlFirmenSteuer.h"
#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/EinfacheSteuerHinweis.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "clients/Kunde.h"
#include "core/DayCounts.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>

#include <algorithm>

namespace canton::bl {
namespace {

constexpr int kListColumns = 5;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// A column the field table does not hold gives an empty text, so feldText is asked only for
// columns that exist.
QString master(const char* column) {
  const QString name = QLatin1String(column);
  return core::gFelder().Contains(name) ? core::feldText(name) : QString();
}

}  // namespace

void BlFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  // The days of tax liability on the basis of 365 days a year.
  w.txt[0]->setText(QString::number(core::FnAnzahlTage(master("SteuerPflVonSt"), master("SteuerPflBisSt"),
                                                       core::Currency::fromInt(365))));
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1[0], w.Cmbo, w.Label1[18], w.VN[6], w.SSCheck1, w.SSCheck2,
                                                        w.Label1[11], w.VR[7]})
    shown->show();
  // No participation deduction on the capital and no minimum tax on real estate.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.VN[5], w.Label1[17], w.VN[7], w.Label1[19], w.SSOption1, w.SSOption2})
    hidden->hide();
  w.SSCheck1->setText(QStringLiteral("Holdinggesellschaft"));
  w.SSCheck2->setText(QStringLiteral("Domizilgesellschaft"));
  // This caption stands only until a computation succeeds; Kalk then replaces it with the same
  // word and the church rate in brackets.
  w.Label1[11]->setText(QStringLiteral("Kirchensteuer"));
  w.Label1[19]->setText(QStringLiteral("Verhältniskapital"));
}

void BlFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void BlFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  // clear() also drops the column count and the headers, so both are set again before the list is
  // filled. Kalk reads the profit rate from column 1 and the capital rate from column 2, so the
  // order of the headers must stay in step with it.
  w.CmboModel->clear();
  w.CmboModel->setColumnCount(kListColumns);
  w.CmboModel->setHorizontalHeaderLabels(
      {text("Gemeinde"), QStringLiteral("Ertrag"), QStringLiteral("Kapital"), QStringLiteral("Fürsorge"), QString()});
  FillCompanyMunicipalities(w, u"BL", QStringLiteral("Sub GemeindenLaden"));
}

std::optional<QString> BlFirmenBerechnung::BoxSpalte(int box) const {
  if (box == 1) return QStringLiteral("Mitarbeit");
  if (box == 2) return QStringLiteral("Einelternfam");
  return std::nullopt;
}

void BlFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  // The bl:: prefix is needed: without it the name would resolve to this member function and hide
  // the free function.
  const std::array<QString, 8> vn = bl::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  // Entries 5 and 7 are left out because the free function never fills them and Einrichten hides
  // their fields.
  for (const std::size_t i : {0, 1, 2, 3, 4, 6}) w.VN[i]->setText(vn[i]);
  w.BoxenLaden();
}

ErtragTabelle BlFirmenBerechnung::Ertrag_LESEN() const { return {}; }

// Returns false only when an amount or rate is too large; the window's results then stay as they
// were.
bool BlFirmenBerechnung::Kalk(frmBerechnung& w) const {
  BlFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.domizil = w.SSCheck2->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.satzErtrag = chosenMunicipalityCell(w, 1);
  ein.satzKapital = chosenMunicipalityCell(w, 2);
  ein.textKirchensteuer = text("Kirchensteuer");

  const BlFirmenRechnung rechnung = bl::Kalk(ein);
  if (const auto* zuGross = std::get_if<BlBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const BlFirmenErgebnis& e = std::get<BlFirmenErgebnis>(rechnung);
  // For another canton nothing was computed, so the fields keep their texts and the call still
  // counts as successful.
  if (!e.berechnet) return true;
  // The inputs are written back too, in their computed form: a rate-determining profit of 0 comes
  // back as the taxable profit.
  for (std::size_t i = 0; i < e.VN.size(); ++i)
    if (i != 5 && i != 7) w.VN[i]->setText(e.VN[i]);
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
  w.Label1[11]->setText(e.label11);
  // An ordinary company's capital tax counts only where it exceeds the profit tax; a holding or
  // domicile company pays both.
  EinfacheSteuerHinweisZeigen(*w.HinweisEinfacheSteuer,
                              EinfacheSteuerHinweis(ein.holding || ein.domizil ? EinfacheSteuerRegel::Summe
                                                                               : EinfacheSteuerRegel::Groessere));
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

}  // namespace canton::bl
