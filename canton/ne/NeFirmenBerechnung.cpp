/*
 * Adapts the shared company window to Neuchâtel and leaves the arithmetic to the free function
 * ne::Kalk. Einrichten chooses which widgets are visible, Kalk_LESEN fills the inputs from the
 * main return's hand-over record, and Kalk collects the window's texts, runs the computation and
 * writes the answer back. The class adds no fields of its own: its methods are const and work on
 * the window passed to them.
 */
#include "canton/ne/NeFirmenBerechnung.h"

#include "canton/common/CompanyWindowLoad.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ne/NeFirmenSteuer.h"
#include "core/DelimitedFields.h"
#include "core/HandOver.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace canton::ne {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

constexpr std::size_t kLabelKirche = 11;

}  // namespace

std::array<QString, 7> NeKalkLesen(const QString& uebergabe) {
  auto item = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  auto positive = [&item](std::int16_t n) { return NichtNegativLesen(item(n)); };
  std::array<QString, 7> vn;
  // The record's order differs from the window's: item 5, the rate-determining profit, goes to the
  // last place, VN(6), while the deductions come from the earlier items 2 and 3. VN(5) is not
  // assigned and stays empty.
  vn[0] = positive(4);
  vn[6] = positive(5);
  vn[1] = positive(6);
  vn[2] = positive(7);
  vn[3] = item(2);
  vn[4] = item(3);
  return vn;
}

QString NeStatusHeading(bool holding, bool domizil) {
  // Holding wins when both boxes are ticked.
  if (holding) return QStringLiteral("Société holding");
  if (domizil) return QStringLiteral("Société de domicile");
  return text("Kapitalgesellschaften und Genossenschaften");
}

void NeFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  w.SSCheck1->setText(text("Holdinggesellschaft"));
  w.SSCheck2->setText(text("Domizilgesellschaft"));
  w.Label1[18]->setText(text("Satzbestimmender Reingewinn"));
  for (QWidget* shown : std::initializer_list<QWidget*>{w.SSCheck1, w.SSCheck2, w.Label1[18], w.VN[6]}) shown->show();
  // No municipality list, no deduction on capital, no rate-determining capital; the church tax
  // is computed with no share and not shown.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Cmbo, w.Label1[0], w.VN[5], w.Label1[17], w.Label1[19], w.VN[7],
                                                         w.Label1[kLabelKirche], w.VR[7]})
    hidden->hide();
}

void NeFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void NeFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const std::array<QString, 7> vn = NeKalkLesen(core::Ueb_Read(0, QStringLiteral("GHS")));
  // Index 5 is left out because NeKalkLesen delivers no text for it and Einrichten hides its
  // field.
  for (const std::size_t i : {0, 1, 2, 3, 4, 6}) w.VN[i]->setText(vn[i]);
  w.BoxenLaden();
}

bool NeFirmenBerechnung::Kalk(frmBerechnung& w) const {
  NeFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.domizil = w.SSCheck2->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.jahr = core::gProjekt().Year();
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  // The qualifier is needed: inside this method a plain Kalk would find the member, not the free
  // function.
  const NeFirmenRechnung rechnung = ne::Kalk(ein);
  if (const auto* zuGross = std::get_if<NeBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const NeFirmenErgebnis& e = std::get<NeFirmenErgebnis>(rechnung);
  // For another canton the window keeps its texts and the call still returns true; false is kept
  // for an amount out of range.
  if (!e.berechnet) return true;
  showWindowResult(w, e);
  w.Label1[kLabelKirche]->setText(e.label11);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

}  // namespace canton::ne
