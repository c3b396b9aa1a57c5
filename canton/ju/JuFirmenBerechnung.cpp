/*
 * Connects the shared company window with the Jura computation: it prepares the window, loads the
 * municipalities and the main return's figures, passes the inputs on and shows or prints the
 * result. The class keeps no state of its own; what must last between calls lives in the window.
 * GemeindenLaden stores the canton's multiplier there for Kalk to read. Kalk leaves the result and
 * the two rate texts there, and the print-out takes them from the window without computing again,
 * so a computation has to come first.
 */
#include "canton/ju/JuFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/ComputationPrintout.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ju/JuFirmenSteuer.h"
#include "canton/ju/JuKalkLesen.h"
#include "core/DayCounts.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include <exception>

namespace canton::ju {
namespace {

// 2.0 cm on the left, 0.7 cm on the right.
constexpr std::int32_t kMarginLeft = 1134;
// Both margins are in twips, about 567 to the centimetre: 2.0 cm makes 1134 and 0.7 cm makes 397.
constexpr std::int32_t kMarginRight = 397;
// The list's columns: name, municipal multiplier, id.
constexpr int kIdColumn = 2;
// The name of the dynamic property that carries the canton's multiplier on the window. Reading it
// before it is set gives an invalid variant, which converts to 0.
constexpr const char* kKantonSteuerfuss = "kantonSteuerfuss";

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// A column the field list does not hold reads as empty instead of being looked up.
QString master(const char* column) {
  const QString name = QLatin1String(column);
  return core::gFelder().Contains(name) ? core::feldText(name) : QString();
}

// Answers false when the print-out cannot be opened; otherwise the answer comes from finishing it.
bool print(frmBerechnung& w, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, std::nullopt, kMarginRight});
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  // The holding box wins when both boxes are ticked.
  const QString art = w.SSCheck1->isChecked()   ? QString::fromUtf8("Société holding")
                      : w.SSCheck2->isChecked() ? QString::fromUtf8("Société de domicile")
                                                : text("Kapitalgesellschaften und Genossenschaften");
  PrintComputationHead(*out, w, art);
  PrintColumnCaptions(*out, w);
  // The row for the participation deduction appears when at least one of its two percentages is
  // positive.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, text("Beteiligungsabzug Gewinnsteuer") + QStringLiteral(": ||") + vn(3) + QStringLiteral("%||") + vn(4) +
                    QStringLiteral("%|"));
  out->blank(1);
  out->bold(false);
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  out->bold(true);
  // The federal rate is fixed text here, while JuFirmenSteuer.cpp computes with its own 0.085; a
  // change of rate has to be made in both.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  out->blank(1);
  out->bold(false);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("||||"));
  out->bold(true);
  // This rate is already per mille when Kalk stores it: 0.00075 arrives as 0.75.
  out->row(f, label(7) + bar + w.mstrSatzKapital + QString::fromUtf8("‰|") + vr(2) + QStringLiteral("|||"));
  PrintCompanyTotals(*out, w);
  return out->finish(printOnly);
}

}  // namespace

double kantonSteuerfuss(const frmBerechnung& w) { return w.property(kKantonSteuerfuss).toDouble(); }

// A negative day count is not shown; the full 365 days stand in for it. The count ends up in a
// text field, and Kalk reads it back from there.
void JuFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  // The period of liability counts on a year of 365 days here.
  if (const int days = core::FnAnzahlTage(master("SteuerPflVonSt"), master("SteuerPflBisSt"), core::Currency::fromInt(365));
      days >= 0)
    w.txt[0]->setText(QString::number(days));
  else
    w.txt[0]->setText(QStringLiteral("365"));
  w.SSCheck1->setText(text("Holdinggesellschaft"));
  w.SSCheck2->setText(text("Domizilgesellschaft"));
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1[0], w.Cmbo}) shown->show();
  // No rate-determining profit, no deduction on the capital, no minimum tax on real estate.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Label1[17], w.VN[5], w.Label1[18], w.VN[6], w.Label1[19], w.VN[7]})
    hidden->hide();
}

void JuFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void JuFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  // Clearing the model also drops its columns and headers, so both are set again before the list
  // is filled. The id column stays in the model and is only hidden from view.
  w.CmboModel->clear();
  w.CmboModel->setColumnCount(kIdColumn + 1);
  w.CmboModel->setHorizontalHeaderLabels({text("Gemeinde"), QString(), QString()});
  if (auto* view = qobject_cast<QTableView*>(w.Cmbo->view())) view->hideColumn(kIdColumn);
  const std::optional<double> kanton = FillCompanyMunicipalities(w, u"JU", QStringLiteral("Sub GemeindenLadenBerechnung"));
  // Without a stored multiplier the window keeps the one it has.
  if (kanton) w.setProperty(kKantonSteuerfuss, *kanton);
}

void JuFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  // The record's five values go to the first five inputs; later inputs are not touched here.
  const std::array<QString, 5> vn = ju::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  for (std::size_t i = 0; i < vn.size(); ++i) w.VN[i]->setText(vn[i]);
  w.BoxenLaden();
}

ErtragTabelle JuFirmenBerechnung::Ertrag_LESEN() const { return {}; }

// Answers false only when an amount is too large, after the window has reported the field. A
// computation that did not take place still answers true.
bool JuFirmenBerechnung::Kalk(frmBerechnung& w) const {
  JuFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.domizil = w.SSCheck2->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.steuerfussKanton = kantonSteuerfuss(w);
  // Column 1 of the chosen row holds the multiplier and column 0 the name, so the list's column
  // order must stay as it is.
  ein.steuerfussGemeinde = chosenMunicipalityCell(w, 1);
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  const JuFirmenRechnung rechnung = ju::Kalk(ein);
  if (const auto* zuGross = std::get_if<JuBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const JuFirmenErgebnis& e = std::get<JuFirmenErgebnis>(rechnung);
  // For a canton other than JU nothing was computed, and the window keeps what it shows.
  if (!e.berechnet) return true;
  showWindowResult(w, e);
  w.Label1[11]->setText(e.label11);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

bool JuFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  return printShowingErrors([&] { return print(w, printOnly); });
}

}  // namespace canton::ju
