#include "canton/be/BeFirmenBerechnung.h"

#include "canton/be/BeFirmenSteuer.h"
#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/EinfacheSteuerHinweis.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace canton::be {
namespace {

// The list's columns: name, canton, municipal and church multipliers, id.
constexpr int kIdColumn = 4;
constexpr int kInformation = 64;
// The window has said once that its municipality has no multipliers.
constexpr const char* kOhneSteuerfussGemeldet = "beOhneSteuerfussGemeldet";

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// No municipality chosen, or one without a municipal multiplier for the year.
bool ohneSteuerfuss(const frmBerechnung& w) { return w.Cmbo->currentIndex() < 0 || chosenMunicipalityCell(w, 2).trimmed().isEmpty(); }

}  // namespace

void BeFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1[0], w.Cmbo, w.Label1[18], w.VN[6], w.Label1[19], w.VN[7]})
    shown->show();
  w.SSCheck1->setText(text("Holding-, Domizil- oder Verwaltungsgesellschaft"));
  // The second special status has no caption in this build.
  w.SSCheck2->setText(QString());
  w.Label1[19]->setText(text("Satzbestimmendes Kapital"));
}

void BeFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  w.CmboModel->clear();
  w.CmboModel->setColumnCount(kIdColumn + 1);
  w.CmboModel->setHorizontalHeaderLabels({text("Gemeinde"), QString(), QString(), QString(), QString()});
  auto* view = qobject_cast<QTableView*>(w.Cmbo->view());
  if (view) view->hideColumn(kIdColumn);
  w.GemeindenLaden();
  // The list opens wide enough for the name and the three multipliers.
  if (view) {
    view->resizeColumnsToContents();
    int width = view->verticalHeader()->isVisible() ? view->verticalHeader()->width() : 0;
    for (int c = 0; c < kIdColumn; ++c) width += view->columnWidth(c);
    view->setMinimumWidth(width + 24);
  }
}

void BeFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const std::array<QString, 8> vn = be::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  for (std::size_t i = 0; i < vn.size(); ++i)
    if (i != 5) w.VN[i]->setText(vn[i]);
  w.BoxenLaden();
}

ErtragTabelle BeFirmenBerechnung::Ertrag_LESEN() const { return {}; }

bool BeFirmenBerechnung::Kalk(frmBerechnung& w) const {
  BeFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.zweiterStatus = w.SSCheck2->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.faktorKanton = chosenMunicipalityCell(w, 1);
  ein.faktorGemeinde = chosenMunicipalityCell(w, 2);
  ein.faktorKirche = chosenMunicipalityCell(w, 3);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  const BeFirmenRechnung rechnung = be::Kalk(ein);
  if (const auto* zuGross = std::get_if<BeBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const BeFirmenErgebnis& e = std::get<BeFirmenErgebnis>(rechnung);
  if (!e.berechnet) return true;
  for (std::size_t i = 0; i < e.VN.size(); ++i)
    if (i != 5) w.VN[i]->setText(e.VN[i]);
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
  w.Label1[11]->setText(e.label11);
  // An ordinary company's capital tax counts only where it exceeds the profit tax; with either
  // box both are paid.
  EinfacheSteuerHinweisZeigen(*w.HinweisEinfacheSteuer,
                              EinfacheSteuerHinweis(ein.holding || ein.zweiterStatus ? EinfacheSteuerRegel::Summe
                                                                                     : EinfacheSteuerRegel::Groessere));
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  // A municipality without multipliers leaves the canton's taxes empty: said once per window.
  if (!ein.holding && ohneSteuerfuss(w) && !w.property(kOhneSteuerfussGemeldet).toBool()) {
    w.setProperty(kOhneSteuerfussGemeldet, true);
    platform::dialogs().msgBoxVLM(text("msgBeGemeindeOhneSteuerfuss"), kInformation, core::gProjekt().Caption);
  }
  return true;
}

}  // namespace canton::be
