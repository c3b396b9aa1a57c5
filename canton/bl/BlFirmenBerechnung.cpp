#include "canton/bl/BlFirmenBerechnung.h"

#include "canton/bl/BlFirmenSteuer.h"
#include "canton/common/VereinGemeindenLaden.h"
#include "canton/common/VertreterAnzeigen.h"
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

constexpr int kCritical = 16;
constexpr int kListColumns = 5;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

QString master(const char* column) {
  const QString name = QLatin1String(column);
  return core::gFelder().Contains(name) ? core::feldText(name) : QString();
}

QString listCell(const frmBerechnung& w, int column) {
  const int row = w.Cmbo->currentIndex();
  if (row < 0) return {};
  const QStandardItem* item = w.CmboModel->item(row, column);
  return item ? item->text() : QString();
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
  w.Label1[11]->setText(QStringLiteral("Kirchensteuer"));
  w.Label1[19]->setText(QStringLiteral("Verhältniskapital"));
}

void BlFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void BlFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  w.CmboModel->clear();
  w.CmboModel->setColumnCount(kListColumns);
  w.CmboModel->setHorizontalHeaderLabels(
      {text("Gemeinde"), QStringLiteral("Ertrag"), QStringLiteral("Kapital"), QStringLiteral("Fürsorge"), QString()});
  QFont font = w.Cmbo->font();
  font.setBold(true);
  font.setPointSize(8);
  w.Cmbo->setFont(font);
  w.Cmbo->setCurrentIndex(-1);
  std::optional<platform::Database>& db = core::gKundeDB();
  const verein::GemeindenLader* lader = verein::gemeindenLader(u"BL");
  if (!db || lader == nullptr) return;
  const clients::Kunde& kunde = clients::gKunde();
  auto liste = verein::GemeindenLaden(*db, *lader, kunde.Kanton, kunde.Jahr.trimmed().toInt());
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
  w.Cmbo->setCurrentIndex(-1);
  const QString gmdColumn = QStringLiteral("VGmdID");
  if (!core::gFelder().Contains(gmdColumn)) return;
  if (const std::optional<core::Currency> gmd = core::feldNumber(gmdColumn)) {
    const double id = static_cast<double>(gmd->raw()) / core::Currency::kScale;
    if (const std::optional<std::size_t> found = verein::Vorauswahl(liste->zeilen, id))
      w.Cmbo->setCurrentIndex(static_cast<int>(*found));
  }
}

std::optional<QString> BlFirmenBerechnung::BoxSpalte(int box) const {
  if (box == 1) return QStringLiteral("Mitarbeit");
  if (box == 2) return QStringLiteral("Einelternfam");
  return std::nullopt;
}

void BlFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const std::array<QString, 8> vn = bl::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  for (const std::size_t i : {0, 1, 2, 3, 4, 6}) w.VN[i]->setText(vn[i]);
  w.BoxenLaden();
}

ErtragTabelle BlFirmenBerechnung::Ertrag_LESEN() const { return {}; }

bool BlFirmenBerechnung::Kalk(frmBerechnung& w) const {
  BlFirmenEingaben ein;
  for (std::size_t i = 0; i < ein.VN.size(); ++i) {
    w.VN[i]->setText(ohneApostroph(w.VN[i]->text()));
    ein.VN[i] = w.VN[i]->text();
  }
  for (QLabel* result : w.VR) result->setText(ohneApostroph(result->text()));
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.domizil = w.SSCheck2->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.satzErtrag = listCell(w, 1);
  ein.satzKapital = listCell(w, 2);
  ein.textKirchensteuer = text("Kirchensteuer");

  const BlFirmenRechnung rechnung = bl::Kalk(ein);
  if (const auto* zuGross = std::get_if<BlBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const BlFirmenErgebnis& e = std::get<BlFirmenErgebnis>(rechnung);
  if (!e.berechnet) return true;
  for (std::size_t i = 0; i < e.VN.size(); ++i)
    if (i != 5 && i != 7) w.VN[i]->setText(e.VN[i]);
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
  w.Label1[11]->setText(e.label11);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

}  // namespace canton::bl
