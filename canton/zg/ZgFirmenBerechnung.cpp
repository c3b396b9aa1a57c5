/*
 * Fits the shared calculation window to Zug companies, fills it from the main return's hand-over
 * record and runs the tax calculation on what the window shows. Einrichten has to come first, as
 * it creates the option buttons that the loading and the calculation look up by object name. The
 * class keeps no state here: inputs and results live in the window, the kind of company in the
 * master data. One index serves as button number, stored GradSt value and Gesellschaft value, so
 * their orders must agree.
 */
#include "canton/zg/ZgFirmenBerechnung.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/zg/ZgFirmenSteuer.h"
#include "clients/Kunde.h"
#include "core/DayCounts.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "shell/ReturnServices.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

namespace canton::zg {
namespace {

// The list's columns: name, canton, municipal and church multipliers, id.
constexpr int kIdColumn = 4;
constexpr int kOptions = 4;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

QString optionName(int index) { return QStringLiteral("SSOption1_%1").arg(index); }

// Falls back to 0, the ordinary company, when no button is checked or none has been created yet.
int chosenOption(const frmBerechnung& w) {
  for (int i = 0; i < kOptions; ++i)
    if (QRadioButton* option = gesellschaftsOption(w, i); option && option->isChecked()) return i;
  return 0;
}

// The kind of taxation of the master data; 0 for none or a value out of the options.
int gradSt() {
  const QString column = QStringLiteral("GradSt");
  if (!core::gFelder().Contains(column)) return 0;
  const int value = core::feldText(column).trimmed().toInt();
  // Text that is no number reads as 0, and a value such as 7 also becomes 0, so the result can
  // always be used as a button index.
  return value >= 0 && value < kOptions ? value : 0;
}

// An option chosen: the computation, then the kind of company into the master data, saved.
void optionGewaehlt(frmBerechnung& w, int index) {
  // The calculation takes the kind from the buttons, not from GradSt, so it can run before the new
  // value is stored. Its outcome is not consulted: the choice is saved either way.
  w.Kalk();
  handover::setMasterValue(QStringLiteral("GradSt"), core::Currency::fromInt(index));
  shell::returnServices().StammdatenSpeichern(QString());
}

}  // namespace

QRadioButton* gesellschaftsOption(const frmBerechnung& w, int index) { return w.findChild<QRadioButton*>(optionName(index)); }

// Meant to run once for a window, since each call adds another set of buttons under the same
// object names.
void ZgFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  // The days of a Zug computation come from the business year, not the period of liability
  // the frame counts: 360 when its dates give none.
  auto master = [](const char* column) {
    const QString name = QLatin1String(column);
    return core::gFelder().Contains(name) ? core::feldText(name) : QString();
  };
  const int days = core::FnAnzahlTage(master("BeginnGJahr"), master("EndeGJahr"), core::Currency::fromInt(360));
  // The second check also catches a day count of zero or less, which the fallback value passed
  // above does not cover by itself.
  w.txt[0]->setText(QString::number(days > 0 ? days : 360));
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1[0], w.Cmbo, w.Label1[18], w.VN[6]}) shown->show();
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck1, w.SSCheck2, w.SSOption1, w.SSOption2, w.Label1[19], w.VN[7]})
    hidden->hide();
  // The participation deduction on capital stays hidden with its label.
  w.Label1[17]->hide();
  w.VN[5]->hide();
  QWidget* panel = w.SSCheck1->parentWidget();
  // Null when the panel has another kind of layout; the buttons are then still created as the
  // panel's children, only without a grid position.
  auto* grid = qobject_cast<QGridLayout*>(panel->layout());
  auto* group = new QButtonGroup(&w);
  const char* captions[] = {"Ordentliche Gesellschaft", "Holdinggesellschaft", "Gemischte Gesellschaft", "Domizilgesellschaft"};
  int row = 0;
  int column = 0;
  if (grid) {
    int rowSpan = 0;
    int columnSpan = 0;
    // The options start in the cell of the hidden first check box and run downwards: from row 4
    // they take rows 4 to 7, three columns wide.
    grid->getItemPosition(grid->indexOf(w.SSCheck1), &row, &column, &rowSpan, &columnSpan);
  }
  for (int i = 0; i < kOptions; ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(captions[i]), panel);
    option->setObjectName(optionName(i));
    group->addButton(option, i);
    if (grid) grid->addWidget(option, row + i, column, 1, 3);
    // The clicked signal comes from a user's click and not from setChecked, so preselecting an
    // option neither calculates nor saves.
    QObject::connect(option, &QRadioButton::clicked, &w, [&w, i] { optionGewaehlt(w, i); });
  }
  gesellschaftsOption(w, 0)->setChecked(true);
}

void ZgFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void ZgFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  w.CmboModel->clear();
  // Clearing the model drops its columns and headers, so both are set again before the id column
  // can be hidden in the view.
  w.CmboModel->setColumnCount(kIdColumn + 1);
  w.CmboModel->setHorizontalHeaderLabels({text("Gemeinde"), QStringLiteral("Staat"), QStringLiteral("Gmd"),
                                          QStringLiteral("Kirche"), QStringLiteral("ID")});
  if (auto* view = qobject_cast<QTableView*>(w.Cmbo->view())) view->hideColumn(kIdColumn);
  FillCompanyMunicipalities(w, u"ZG", QStringLiteral("Sub GemeindenLadenZG"));
}

void ZgFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const std::array<QString, 7> vn = zg::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  // Input 5 is the one Einrichten hides, and it is not filled from the record.
  for (std::size_t i = 0; i < vn.size(); ++i)
    if (i != 5) w.VN[i]->setText(vn[i]);
  // Selecting the stored kind while loading saves nothing.
  if (QRadioButton* option = gesellschaftsOption(w, gradSt())) option->setChecked(true);
}

ErtragTabelle ZgFirmenBerechnung::Ertrag_LESEN() const { return {}; }

// False means only that an amount was too large and has been reported; an input that gives no
// calculation returns true and leaves the shown results as they are.
bool ZgFirmenBerechnung::Kalk(frmBerechnung& w) const {
  ZgFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.art = static_cast<Gesellschaft>(chosenOption(w));
  ein.kanton = core::gProjekt().Kanton();
  ein.jahr = core::gProjekt().Year();
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.steuerfussKanton = chosenMunicipalityCell(w, 1);
  ein.steuerfussGemeinde = chosenMunicipalityCell(w, 2);
  ein.steuerfussKirche = chosenMunicipalityCell(w, 3);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  const ZgFirmenRechnung rechnung = zg::Kalk(ein);
  if (const auto* zuGross = std::get_if<ZgBetragZuGross>(&rechnung)) {
    // The window's inputs end at index 6, so a higher field number is reported under the name of
    // the last one.
    w.BetragZuGrossMelden(w.EingabeName(std::min(zuGross->feld, 6)));
    return false;
  }
  const ZgFirmenErgebnis& e = std::get<ZgFirmenErgebnis>(rechnung);
  if (!e.berechnet) return true;
  showWindowResult(w, e);
  w.Label1[11]->setText(e.label11);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

}  // namespace canton::zg
