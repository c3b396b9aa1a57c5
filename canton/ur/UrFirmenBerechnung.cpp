/*
 * Runs the Uri company tax window: it adapts the controls of the shared frmBerechnung, fills them
 * from the database and the hand-over record, computes and prints. The class declares no fields of
 * its own; the window carries the data, including the extra input VN(8), which exists only after
 * Einrichten. Kalk copies the box texts, the tick and the chosen municipality's multipliers into
 * plain values, leaves the arithmetic to ur::Kalk and writes the result back. Drucken prints what
 * the window then shows, with the rates that Kalk stored there.
 */
#include "canton/ur/UrFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/ComputationPrintout.h"
#include "canton/common/VereinGemeindenLaden.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ur/UrFirmenSteuer.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include <exception>

namespace canton::ur {
namespace {

constexpr int kCritical = 16;
// The Qt object name ties Einrichten, which creates the box, to Grundeigentum, which finds it
// again by this name.
constexpr const char* kVN8 = "VN8";
// The list's columns: name, multiplier of profit, of capital, an empty one, id.
constexpr int kListColumns = 5;
// 2.0 cm on the left, 0.7 cm on the right.
constexpr std::int32_t kMarginLeft = 1134;
// At 567 units to the centimetre, 0.7 cm is 396.9, rounded to 397.
constexpr std::int32_t kMarginRight = 397;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The municipal multipliers of profit (type 10) and capital (type 11), then an empty column.
const verein::GemeindenLader& urLader() {
  using Art = verein::LaderSpalte::Art;
  // The order fixes the list's columns: name 0, profit 1, capital 2, empty 3, id 4. Kalk reads
  // columns 1 and 2 by number, so a change here has to be made there too.
  static const verein::GemeindenLader lader{
      QString(), verein::KantonZiel::Keines, {{Art::Typ, 10, 0, {}}, {Art::Typ, 11, 0, {}}, {Art::Leer, 0, 0, {}}}};
  return lader;
}

// Entry 8 is null as long as Einrichten has not created the box, so callers test each entry before
// using it.
std::array<QLineEdit*, kUrEingaben> eingaben(const frmBerechnung& w) {
  std::array<QLineEdit*, kUrEingaben> boxes{};
  for (std::size_t i = 0; i < w.VN.size(); ++i) boxes[i] = w.VN[i];
  boxes[8] = Grundeigentum(w);
  return boxes;
}

// Only the visibility changes; a typed amount stays in the box while it is hidden.
void showProperty(frmBerechnung& w) {
  const bool holding = w.SSCheck1->isChecked();
  w.Label1[11]->setVisible(holding);
  if (QLineEdit* vn8 = Grundeigentum(w)) vn8->setVisible(holding);
}

bool print(frmBerechnung& w, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, std::nullopt, kMarginRight});
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');
  const QString property = Grundeigentum(w) ? Grundeigentum(w)->text() : QString();

  ComputationHeadLayout layout;
  layout.blanksBeforeDays = 6;
  PrintCompanyHead(*out, w, layout);
  // The deductions get a line as soon as one of the two is positive, and then both are printed.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QStringLiteral("%|"));
  out->blank(2);
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  out->row(f, label(18) + bar + vn(6) + QStringLiteral("||||"));
  // The five cells of a row are the label, the canton's rate or base, the canton's tax, the
  // federal rate or base and the federal tax. Rows without a federal part still need their bars to
  // keep the cells in place.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("||||"));
  if (positiveAmount(property)) out->row(f, label(11) + bar + property + QStringLiteral("||||"));
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + QStringLiteral("|||"));
  out->blank(1);
  out->bold(true);
  out->row(f, label(8) + QStringLiteral("||") + vr(4) + QStringLiteral("|||"));
  out->blank(1);
  out->bold(false);
  out->row(f, label(9) + QStringLiteral("||") + vr(5) + QStringLiteral("|||"));
  out->row(f, label(10) + QStringLiteral("||") + vr(6) + QStringLiteral("|||"));
  out->blank(1);
  PrintBurdens(*out, w);
  return out->finish(printOnly);
}

}  // namespace

QLineEdit* Grundeigentum(const frmBerechnung& w) { return w.findChild<QLineEdit*>(QLatin1String(kVN8)); }

// Can run again on the same window: the box is created once, while labels and visibility are set
// on each call.
void UrFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  QWidget* personal = w.SSActiveTabs1->widget(0);
  if (!Grundeigentum(w)) {
    auto* vn8 = new QLineEdit(personal);
    vn8->setObjectName(QLatin1String(kVN8));
    vn8->setAlignment(Qt::AlignRight);
    w.ZusatzEingaben({vn8});
    if (auto* grid = qobject_cast<QGridLayout*>(personal->layout())) {
      // removeWidget only takes VR(7) out of the layout. The label lives on, as Kalk still writes
      // to every entry of w.VR, and it is hidden below.
      grid->removeWidget(w.VR[7]);
      grid->addWidget(vn8, 14, 1);
    }
  }
  w.Label1[0]->show();
  w.Cmbo->show();
  w.Label1[18]->show();
  w.VN[6]->show();
  w.Label1[11]->setText(QStringLiteral("davon Grundeigentum in UR"));
  w.SSCheck1->setText(QStringLiteral("Holding-, Domizil- oder Verwaltungsgesellschaft"));
  // No second box, no minimum tax on real estate; the equity and the deduction on capital stay
  // hidden.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck2, w.VR[7], w.Label1[19], w.VN[7], w.Label1[17], w.VN[5]})
    hidden->hide();
  // Comes last because it needs VN(8) to exist and sets its visibility from the tick.
  showProperty(w);
}

void UrFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

// Rebuilds the list from nothing, then preselects the client's municipality. Without an open
// client database, or after a failed query, the list stays empty with no choice.
void UrFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  // clear also drops the columns and headers, so both are set again before any row is added.
  w.CmboModel->clear();
  w.CmboModel->setColumnCount(kListColumns);
  w.CmboModel->setHorizontalHeaderLabels({text("Gemeinde"), QStringLiteral("Ertrag"), QStringLiteral("Kapital"), QString(), QString()});
  if (auto* view = qobject_cast<QTableView*>(w.Cmbo->view())) {
    // The empty column and the id stay in the model but out of sight.
    view->hideColumn(3);
    view->hideColumn(4);
  }
  w.Cmbo->setCurrentIndex(-1);
  QFont font = w.Cmbo->font();
  font.setBold(true);
  font.setPointSize(8);
  w.Cmbo->setFont(font);
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) return;
  const clients::Kunde& kunde = clients::gKunde();
  auto liste = verein::GemeindenLaden(*db, urLader(), kunde.Kanton, kunde.Jahr.trimmed().toInt());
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
  // Qt's combo box can select the first row by itself when an empty list is filled. Resetting it
  // keeps a client without a stored municipality from getting the first one.
  w.Cmbo->setCurrentIndex(-1);
  const QString gmdColumn = QStringLiteral("VGmdID");
  if (!core::gFelder().Contains(gmdColumn)) return;
  if (const std::optional<core::Currency> gmd = core::feldNumber(gmdColumn)) {
    // The stored id is a fixed-point number; dividing its raw value by the scale gives the plain
    // id to look for.
    const double id = static_cast<double>(gmd->raw()) / core::Currency::kScale;
    // The index into zeilen serves as the list row, which holds because the rows were appended one
    // for one in the same order.
    if (const std::optional<std::size_t> row = verein::Vorauswahl(liste->zeilen, id)) w.Cmbo->setCurrentIndex(static_cast<int>(*row));
  }
}

void UrFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  // The ur:: is needed: inside the class, the plain name would find the member function, not the
  // free one.
  const std::array<QString, kUrEingaben> vn = ur::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  // VN(5) is left out because the hand-over record does not supply it; VN(8) is not filled from
  // the record either.
  for (const std::size_t i : {0, 1, 2, 3, 4, 6, 7}) w.VN[i]->setText(vn[i]);
  const QString column = QStringLiteral("Mitarbeit");
  // The column is looked up before it is read; where it is absent, the box ends up unticked.
  w.SSCheck1->setChecked(core::gFelder().Contains(column) && core::feldIsTrue(column));
}

ErtragTabelle UrFirmenBerechnung::Ertrag_LESEN() const { return {}; }

// Returns false only when an amount is too large. The results of the previous run then stay on
// show, and the user is told which input to correct.
bool UrFirmenBerechnung::Kalk(frmBerechnung& w) const {
  showProperty(w);
  const std::array<QLineEdit*, kUrEingaben> boxes = eingaben(w);
  UrFirmenEingaben ein;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i]) continue;
    // The separators are removed in the window itself, so after a rejected amount the boxes show
    // plain digits.
    boxes[i]->setText(ohneApostroph(boxes[i]->text()));
    ein.VN[i] = boxes[i]->text();
  }
  for (QLabel* result : w.VR) result->setText(ohneApostroph(result->text()));
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.steuerfussErtrag = chosenMunicipalityCell(w, 1);
  ein.steuerfussKapital = chosenMunicipalityCell(w, 2);
  ein.textStaatssteuer = text("Staatssteuer");

  const UrFirmenRechnung rechnung = ur::Kalk(ein);
  if (const auto* zuGross = std::get_if<UrBetragZuGross>(&rechnung)) {
    // VN(8) is not one of the shared window's own inputs, so its name is taken from the label
    // beside it.
    w.BetragZuGrossMelden(zuGross->feld == 8 ? w.Label1[11]->text() : w.EingabeName(zuGross->feld));
    return false;
  }
  const UrFirmenErgebnis& e = std::get<UrFirmenErgebnis>(rechnung);
  // For another canton nothing is written back, and that does not count as a failure.
  if (!e.berechnet) return true;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]) boxes[i]->setText(e.VN[i]);
  // VR(3) and VR(7) are never filled by the computation, so this empties them.
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(QStringLiteral("Gemeindesteuer + Kirchensteuer"));
  // Kept in the window for print, which has no other source for the two rates.
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

// Computes nothing itself, so Kalk has to run first for the printed results to match the inputs.
bool UrFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  return printShowingErrors([&] { return print(w, printOnly); });
}

}  // namespace canton::ur
