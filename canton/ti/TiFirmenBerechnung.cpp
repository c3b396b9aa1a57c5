/*
 * Connects the shared company window to the pure Ticino tax computation. The class adds no data of
 * its own: inputs, results and rates stay in the window, where Kalk_LESEN fills the inputs from a
 * hand-over record and Kalk reads them, has the tax computed and writes the results back.
 * GemeindenLaden supplies the list from which Kalk takes the municipality and its multiplier, and
 * the printout later reads the same window.
 */
#include "canton/ti/TiFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ti/TiFirmenSteuer.h"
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
#include <QTableView>

namespace canton::ti {
namespace {

constexpr int kListColumns = 4;
constexpr int kExclamation = 48;
// The window remembers the municipality whose missing multiplier it has shown, so that the
// message comes once per choice, not at every computation.
constexpr const char* kGemeldet = "tiOhneSteuerfussGemeldet";

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Only the last name reported is kept: A, A, B, A, all without a multiplier, give three messages.
// The isValid test lets the first call through even when the name is empty.
void ohneSteuerfussMelden(frmBerechnung& w) {
  const QString gemeinde = chosenMunicipalityCell(w, 0);
  const QVariant gemeldet = w.property(kGemeldet);
  if (gemeldet.isValid() && gemeldet.toString() == gemeinde) return;
  // Stored before the box opens, so that a computation running meanwhile for the same municipality
  // stays silent.
  w.setProperty(kGemeldet, gemeinde);
  platform::dialogs().msgBoxVLM(text("Gemeinde ohne Steuerfuss"), kExclamation, core::gProjekt().Caption);
}

}  // namespace

void TiFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1[0], w.Cmbo, w.Label1[18], w.VN[6], w.SSCheck1}) shown->show();
  // No second box, no participation deduction on the capital, no tax value of the real estate
  // and no church tax.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck2, w.SSOption1, w.SSOption2, w.VN[5], w.Label1[17], w.VN[7],
                                                         w.Label1[19], w.Label1[11], w.VR[7], w.VR[3]})
    hidden->hide();
  w.SSCheck1->setText(text("Holding-, Domizil- oder Verwaltungsgesellschaft"));
  // Hidden labels keep their text, and the printout still reads this one; Kalk replaces it with a
  // caption that includes the rate.
  w.Label1[11]->setText(QStringLiteral("Kirchensteuer"));
  w.Label1[18]->setText(QStringLiteral("Sostanza immobiliare netta"));
}

void TiFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void TiFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  w.CmboModel->clear();
  // Clearing the model drops its columns, so they are set up again before the headers are written
  // and columns 2 and 3 are hidden. Kalk relies on the name in column 0 and the multiplier in
  // column 1.
  w.CmboModel->setColumnCount(kListColumns);
  w.CmboModel->setHorizontalHeaderLabels({text("Gemeinde"), QString(), QString(), QString()});
  if (auto* view = qobject_cast<QTableView*>(w.Cmbo->view()))
    for (const int hidden : {2, 3}) view->hideColumn(hidden);
  FillCompanyMunicipalities(w, u"TI", QStringLiteral("Sub GemeindenLaden"));
}

std::optional<QString> TiFirmenBerechnung::BoxSpalte(int box) const {
  if (box == 1) return QStringLiteral("Mitarbeit");
  return std::nullopt;
}

void TiFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const bool branch = core::gProjekt().Ausser;
  const std::array<QString, 8> vn = ti::Kalk_LESEN(core::Ueb_Read(0, branch ? QStringLiteral("GMS") : QStringLiteral("GHS")), branch);
  // Indexes 5 and 7 are left out because the record supplies nothing for them.
  for (const std::size_t i : {0, 1, 2, 3, 4, 6}) w.VN[i]->setText(vn[i]);
  w.BoxenLaden();
}

ErtragTabelle TiFirmenBerechnung::Ertrag_LESEN() const { return {}; }

// False means that an amount was out of range; another canton counts as success with nothing
// changed.
bool TiFirmenBerechnung::Kalk(frmBerechnung& w) const {
  TiFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.steuerfussGemeinde = chosenMunicipalityCell(w, 1);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  const TiFirmenRechnung rechnung = ti::Kalk(ein);
  if (const auto* zuGross = std::get_if<TiBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const TiFirmenErgebnis& e = std::get<TiFirmenErgebnis>(rechnung);
  if (!e.berechnet) return true;
  // The inputs are written back because the computation may change them: a holding's profit
  // deduction of 0, for example, becomes 100.
  for (const std::size_t i : {0, 1, 2, 3, 4, 6}) w.VN[i]->setText(e.VN[i]);
  // The result has 11 texts, so the window's VR must not hold more than that.
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
  w.Label1[11]->setText(e.label11);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  // Comes last, when the results already stand in the window with the municipal tax blank.
  if (ein.steuerfussGemeinde.trimmed().isEmpty()) ohneSteuerfussMelden(w);
  return true;
}

}  // namespace canton::ti
