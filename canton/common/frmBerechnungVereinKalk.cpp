/*
 * Fills the input boxes from the return's hand-over record and computes the taxes from whatever
 * the boxes then hold, so edits by the user count in the same way as read values. Kalk gathers
 * boxes, multipliers and tariffs into one input structure, calls the canton's computation and
 * writes taxes and inputs back. Refusals share one outcome: results emptied, the field named,
 * false returned. The flag verweigert_ carries that outcome on to Drucken.
 */
#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuerHinweis.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnungVerein.h"

#include "core/CantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/HandOver.h"
#include "core/KeyStrings.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

#include <algorithm>

// The association window's reading of the return and its computation: the window hands its
// fields to the canton's computation and shows what comes back.
namespace canton {
namespace {

constexpr int kExclamation = 48;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }


// Never below 0 (0 shows empty), with `hunderter` rounded down to hundreds; a text too large
// for an amount stays as it stands, for the computation to name.
QString positiv(const QString& wert, bool hunderter = false) {
  try {
    core::Currency betrag = core::amountOf(wert);
    // With rounding, 45678 becomes 456.78, then 456, then 45600. A negative amount is rounded
    // further down, but the maximum with 0 below catches it.
    if (hunderter) betrag = (betrag / core::Currency::fromInt(100)).floor() * 100;
    return core::Fn_Max(QStringLiteral("0"), betrag.toString());
  } catch (const core::Error&) {
    return wert.trimmed();
  }
}


bool einer(const QString& kanton, std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (kanton == QLatin1String(code)) return true;
  return false;
}

// The hand-over record that holds the association's amounts.
QString uebergabeSchluessel(const QString& kanton, const core::Projekt& p) {
  // The key also decides the item order: GJS numbers its items differently, which
  // Kalk_LESEN_Verein checks for. A canton not named here reads VJS.
  if (kanton == QLatin1String("JU")) return p.Verein ? QStringLiteral("GAS") : QStringLiteral("GCS");
  if (kanton == QLatin1String("FR")) return QStringLiteral("VEA");
  if (kanton == QLatin1String("GR")) return p.Verein || p.Korporation ? QStringLiteral("VEA") : QStringLiteral("GJS");
  if (kanton == QLatin1String("VD")) return QStringLiteral("VES");
  if (einer(kanton, {"AG", "BL", "ZH"})) return QStringLiteral("VJA");
  return QStringLiteral("VJS");
}

}  // namespace

// Overwrites the boxes it handles with the record's values but computes nothing; the caller has to
// run Kalk afterwards.
void frmBerechnungVerein::Kalk_LESEN_Verein() {
  record("Kalk_LESEN_Verein");
  const core::Projekt& p = core::gProjekt();
  const QString kanton = p.Kanton();
  const QString schluessel = uebergabeSchluessel(kanton, p);
  const QString uebergabe = core::Ueb_Read(0, schluessel);
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n); };

  VN[0]->setText(positiv(feld(1)));
  // A blank federal profit falls back to the cantonal one, while an entered 0 is kept. With 45678
  // as item 1 and item 2 blank, VN[0] gets 45678 and VN[1] gets 45600.
  const QString bund = feld(2).trimmed().isEmpty() ? feld(1) : feld(2);
  VN[1]->setText(positiv(bund, true));
  // The out-of-canton record of GR carries the rate-determining profit as item 3, the taxable
  // capital as item 4 and the rate-determining capital as item 5.
  const bool ausserhalb = kanton == QLatin1String("GR") && schluessel == QLatin1String("GJS");
  VN[2]->setText(positiv(feld(ausserhalb ? 4 : 3)));

  const bool satzKapital = einer(kanton, {"GR", "UR", "VS", "VD"});
  // The item is 5 for the GJS record, 3 for VD and 4 otherwise. For VD the same item thus fills
  // both VN[2] and VN[4].
  if (satzKapital) VN[4]->setText(positiv(feld(ausserhalb ? 5 : kanton == QLatin1String("VD") ? 3 : 4)));
  VN[4]->setVisible(satzKapital);
  Label1[16]->setVisible(satzKapital);
  if (einer(kanton, {"BL", "UR", "NE", "FR", "SG"})) {
    // SG keeps this profit in item 6, the other four cantons in item 5. The box starts hidden and
    // is only ever shown here.
    VN[5]->setText(positiv(feld(kanton == QLatin1String("SG") ? 6 : 5)));
    VN[5]->show();
    Label1[17]->show();
  }
  // Taken over as it stands, without the lower limit of 0 that the other amounts get.
  if (kanton == QLatin1String("BS")) VN[3]->setText(feld(4));
}

// Inputs 0 and 1 share one row caption, so the column heading in brackets tells them apart, for
// example "Steuerbarer Reingewinn (Staatssteuer)". The default branch serves VN[5].
QString frmBerechnungVerein::eingabeName(std::size_t i) const {
  auto label = [this](std::size_t n) { return Label1[n]->text(); };
  switch (i) {
    case 0: return label(4) + QStringLiteral(" (") + label(2) + QLatin1Char(')');
    case 1: return label(4) + QStringLiteral(" (") + label(3) + QLatin1Char(')');
    case 2: return label(6);
    case 3: return label(11);
    case 4: return label(16);
    default: return label(17);
  }
}

// Clears the taxes and the stored rates together, so no rate outlives its amount; the inputs stay
// for the user to correct.
void frmBerechnungVerein::ergebnisseLeeren() {
  for (QLabel* result : VR) result->clear();
  SatzGewinnText.clear();
  SatzBundText.clear();
  SatzKapitalText.clear();
}

// An emptied box is normal while someone retypes the days, so no message appears here. Kalk does
// not run in that case, so the refusal flag is set by hand.
void frmBerechnungVerein::tageGetippt() {
  if (GanzeTage(txt[0]->text())) {
    Kalk();
    return;
  }
  ergebnisseLeeren();
  verweigert_ = true;
}

bool frmBerechnungVerein::Kalk() {
  record("Kalk");
  const core::Projekt& p = core::gProjekt();
  // Set before anything can fail, so early returns and exceptions alike leave the computation
  // marked as refused.
  verweigert_ = true;
  const std::optional<int> tage = GanzeTage(txt[0]->text());
  if (!tage) {
    ergebnisseLeeren();
    TageUngueltigMelden(Label1[1]->text());
    return false;
  }
  verein::Eingaben ein;
  ein.kanton = p.Kanton();
  ein.jahr = p.Year();
  for (size_t i = 0; i < VN.size(); ++i) {
    // The cleaned text goes back into the box, so what is shown and what is parsed are the same.
    VN[i]->setText(ohneApostroph(VN[i]->text()));
    try {
      ein.VN[i] = core::amountOf(VN[i]->text());
    } catch (const core::Error&) {
      // The first amount that does not fit ends the run; later boxes are not examined until the
      // next one.
      ergebnisseLeeren();
      BetragZuGrossMeldung(eingabeName(i));
      return false;
    }
  }
  for (QLabel* result : VR) result->setText(ohneApostroph(result->text()));
  ein.tage = *tage;
  ein.tageBasis = dayBasis_;
  // The multipliers of the current municipality row; without one they count as 0.
  if (const int row = Cmbo->currentIndex(); row >= 0 && row < CmboModel->rowCount()) {
    // Columns 1 to 3 are those Form_Load heads with state, municipality and church.
    auto spalte = [this, row](int column) { return CmboModel->index(row, column).data().toString(); };
    ein.gemeinde = spalte(0);
    ein.C1 = zahl(spalte(1));
    ein.C2 = zahl(spalte(2));
    ein.C3 = zahl(spalte(3));
  }
  ein.steuerfussKanton = SteuerfussKanton;
  ein.steuerfussFR = SteuerfussFR;
  // Both rates depend on VN[5] and can only be fetched after the loop above has parsed it.
  if (ein.kanton == QLatin1String("FR")) ein.satzVereinFR = core::cantonLayer().SteuersatzVereinFR(ein.VN[5]);
  if (ein.kanton == QLatin1String("NE")) ein.satzVereinNE = core::cantonLayer().SteuersatzVereinNE(ein.VN[5]);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  ModBerechnung tarife;
  // Tariffs are loaded only if the canton has a rule and that rule names a tariff canton;
  // otherwise the computation gets the object unloaded. Canton, year and path must be set before
  // reading, the year as two digits: 2024 gives "24".
  if (const verein::Regel* regel = verein::RegelFuer(ein.kanton)) {
    if (const QString tarifKanton = verein::TarifKantonFuer(*regel); !tarifKanton.isEmpty()) {
      tarife.TarifKanton = tarifKanton;
      tarife.TarifJahr = QString::number(p.Year()).right(2);
      tarife.TarifPfad = p.Pfad;
      tarife.TarifeLesen(false);
    }
  }

  verein::Ergebnis ergebnis;
  try {
    // Only core::Error is handled here; other exceptions pass to the caller, with the refusal flag
    // still set.
    ergebnis = verein::Kalk(ein, tarife);
  } catch (const core::Error&) {
    // A result beyond the fixed-point range: a multiplier of the municipality that cannot be
    // shown, else the largest input carries it.
    ergebnisseLeeren();
    const double faktoren[] = {ein.C1, ein.C2, ein.C3, ein.steuerfussKanton, ein.steuerfussFR};
    const bool gemeinde = !std::all_of(std::begin(faktoren), std::end(faktoren), verein::faktorDarstellbar);
    BetragZuGrossMeldung(gemeinde ? Label1[0]->text() : eingabeName(static_cast<std::size_t>(verein::groesstesFeld(ein.VN))));
    return false;
  }
  for (size_t i = 0; i < VR.size(); ++i) VR[i]->setText(ergebnis.VR[i]);
  // The inputs are replaced too, in the form the computation returns them, and the next run parses
  // them from there.
  for (size_t i = 0; i < VN.size(); ++i) VN[i]->setText(ergebnis.VN[i]);
  // A caption the result leaves out keeps its previous text.
  if (ergebnis.label9) Label1[9]->setText(*ergebnis.label9);
  if (ergebnis.label10) Label1[10]->setText(*ergebnis.label10);
  if (ergebnis.label11) Label1[11]->setText(*ergebnis.label11);
  EinfacheSteuerHinweisZeigen(*HinweisEinfacheSteuer, ergebnis.hinweisEinfacheSteuer);
  SatzGewinnText = ergebnis.SatzGewinnText;
  SatzBundText = ergebnis.SatzBundText;
  SatzKapitalText = ergebnis.SatzKapitalText;

  // A missing tariff file does not refuse the computation: the results stand and true is returned.
  // Kalk runs again on many field events, so the flag limits the message to one, and it is set
  // before the dialog opens.
  if (!ergebnis.fehlendeTarifdatei.isEmpty() && !tarifMeldungGezeigt_) {
    tarifMeldungGezeigt_ = true;
    const QString datei = QDir::toNativeSeparators(platform::resolvePath(ergebnis.fehlendeTarifdatei));
    platform::dialogs().msgBoxVLM(text("Tarifdatei fehlt").replace(QStringLiteral("<Pfad>"), datei), kExclamation, p.Caption);
  }
  // Reached only when the results and rates are all in place, which is what permits Drucken to
  // run.
  verweigert_ = false;
  return true;
}

}  // namespace canton
