/*
 * Computes the taxes of an association for one canton: federal tax on profit, cantonal taxes on
 * profit and capital, and the multiplied state, municipal and church shares. Each canton is a row
 * of a rule table, and Kalk picks the row and hands it to a Rechnung object that fills the result
 * texts. Progressive rates come from tariff lookups, so the tariffs of the canton named by
 * TarifKantonFuer must be loaded before Kalk runs. Several later steps read earlier result texts
 * back as amounts, which makes the order of the steps part of the result.
 */
#include "canton/common/VereinSteuer.h"
#include "canton/common/EinfacheSteuerHinweis.h"
#include "canton/common/WindowNumbers.h"

#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>
#include <cmath>

namespace canton::verein {
namespace {

using core::Currency;
using Q = Faktor::Quelle;
using S = Satz::Quelle;

// For a constant factor `wert` is the factor itself.
constexpr Faktor konst(double wert) { return {Q::Konstant, wert, false}; }
// For a factor taken from the input `wert` holds the divisor: 100 where the source is in percent,
// 1 where it already is a plain multiplier. It must not be 0.
constexpr Faktor aus(Q quelle, double teiler = 1, bool nichtNegativ = false) { return {quelle, teiler, nichtNegativ}; }
constexpr Satz satz(double wert) { return {S::Konstant, wert}; }
// The 0 is a filler; satzVon reads `wert` only for the constant source.
constexpr Satz satz(S quelle) { return {quelle, 0}; }

// One row per canton: multipliers, profit rate and limit, capital rate and limit, the
// capital and the profit rounding step, and how the simple state tax is formed.
constexpr Regel kRegeln[] = {
    {.kanton = "AG", .kantonFaktor = konst(1.14), .gemeindeFaktor = konst(0.5), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(0.06), .gewinnGrenze = 20000, .kapitalSatz = satz(0.00125), .kapitalGrenze = 50000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Groesser, .freibetrag = true,
     .kirchenzeile = Kirchenzeile::AG},
    {.kanton = "AI", .kantonFaktor = konst(0.43), .gemeindeFaktor = konst(0.57), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(0.08), .gewinnGrenze = 10000, .kapitalSatz = satz(0.0005), .kapitalGrenze = 50000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Groesser},
    {.kanton = "AR", .kantonFaktor = konst(3.2), .gemeindeFaktor = konst(4), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(0.01), .gewinnGrenze = 5000, .kapitalSatz = satz(0.0001), .kapitalGrenze = 50000,
     .kapitalSchritt = 1000, .gewinnSchritt = 100, .einfacheSteuer = EinfacheSteuer::Summe,
     .kirchenzeile = Kirchenzeile::Unveraendert, .sonderfall = Sonderfall::MindeststeuerAR},
    {.kanton = "BE", .kantonFaktor = aus(Q::C1), .gemeindeFaktor = aus(Q::C2), .kirchenFaktor = aus(Q::C3, 1, true),
     .gewinnSatz = satz(0.02), .gewinnGrenze = 5200, .kapitalSatz = satz(0.0003), .kapitalGrenze = 77000,
     .kapitalSchritt = 1000, .gewinnSchritt = 100, .einfacheSteuer = EinfacheSteuer::Groesser},
    {.kanton = "BL", .kantonFaktor = konst(1), .gemeindeFaktor = konst(0), .kirchenFaktor = konst(0.05),
     .gewinnSatz = satz(Steuersatz6Prozent()), .gewinnGrenze = 15000, .kapitalSatz = satz(0.001),
     .kapitalGrenze = 75000, .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Groesser,
     .sonderfall = Sonderfall::BaselLandschaft},
    {.kanton = "BS", .kantonFaktor = konst(1), .gemeindeFaktor = konst(0), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(0.09), .gewinnGrenze = 0, .kapitalSatz = satz(0.00525), .kapitalGrenze = 50000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe,
     .sonderfall = Sonderfall::Grundstueck},
    {.kanton = "FR", .kantonFaktor = aus(Q::SteuerfussFR), .gemeindeFaktor = aus(Q::C1, 100), .kirchenFaktor = aus(Q::VN3, 100),
     .gewinnSatz = satz(S::GewinnFR), .gewinnGrenze = 5000, .kapitalSatz = satz(0.00255), .kapitalGrenze = 100000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe},
    {.kanton = "GL", .kantonFaktor = aus(Q::Kt, 100), .gemeindeFaktor = aus(Q::C1, 100), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(0.045), .gewinnGrenze = 5000, .kapitalSatz = satz(0.002), .kapitalGrenze = 50000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe},
    {.kanton = "GR", .kantonFaktor = konst(1), .gemeindeFaktor = konst(0.99), .kirchenFaktor = konst(0.105),
     .gewinnSatz = satz(0.055), .gewinnGrenze = 28900, .kapitalSatz = satz(S::KapitalGR), .kapitalGrenze = 0,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::SummeDurchKanton,
     .kircheMalKanton = true},
    {.kanton = "JU", .kantonFaktor = aus(Q::Kt), .gemeindeFaktor = aus(Q::C1), .kirchenFaktor = konst(0.081),
     .gewinnSatz = satz(S::GewinnJU), .gewinnGrenze = 0, .kapitalSatz = satz(0.00075), .kapitalGrenze = 0,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe, .kircheMalKanton = true},
    {.kanton = "LU", .kantonFaktor = aus(Q::C1), .gemeindeFaktor = aus(Q::C2), .kirchenFaktor = aus(Q::C3, 1, true),
     .gewinnSatz = satz(0.015), .gewinnGrenze = 10000, .kapitalSatz = satz(Steuersatz_Kapital_LU({})),
     .kapitalGrenze = 100000, .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe},
    {.kanton = "NE", .kantonFaktor = konst(1), .gemeindeFaktor = konst(1), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(S::GewinnNE), .gewinnGrenze = 0, .kapitalSatz = satz(0.0025), .kapitalGrenze = 0,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe},
    {.kanton = "NW", .kantonFaktor = konst(0.51), .gemeindeFaktor = konst(0.37), .kirchenFaktor = konst(0.08),
     .gewinnSatz = satz(0.045), .gewinnGrenze = 10000, .kapitalSatz = satz(0.001), .kapitalGrenze = 100000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe},
    {.kanton = "OW", .kantonFaktor = aus(Q::C1), .gemeindeFaktor = aus(Q::C2), .kirchenFaktor = aus(Q::C3, 1, true),
     .gewinnSatz = satz(0.011), .gewinnGrenze = 50000, .kapitalSatz = satz(0.0004), .kapitalGrenze = 50000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe,
     .sonderfall = Sonderfall::NurEinfacheSteuer},
    {.kanton = "SG", .kantonFaktor = konst(1.15), .gemeindeFaktor = konst(1.2), .kirchenFaktor = konst(1),
     .gewinnSatz = satz(S::GewinnSG), .gewinnGrenze = 0, .kapitalSatz = satz(0.0002), .kapitalGrenze = 50000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Groesser,
     .kirchenzeile = Kirchenzeile::SG},
    {.kanton = "SH", .kantonFaktor = aus(Q::Kt), .gemeindeFaktor = aus(Q::C1, 100), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(0.02), .gewinnGrenze = 0, .kapitalSatz = satz(0.0003), .kapitalGrenze = 0,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe},
    {.kanton = "SO", .kantonFaktor = aus(Q::Kt, 100), .gemeindeFaktor = aus(Q::C1, 100), .kirchenFaktor = konst(0.1),
     .gewinnSatz = satz(0.05), .gewinnGrenze = 5000, .kapitalSatz = satz(0.0008), .kapitalGrenze = 200000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Groesser,
     .kirchenzeile = Kirchenzeile::SO},
    {.kanton = "SZ", .kantonFaktor = aus(Q::Kt), .gemeindeFaktor = aus(Q::C1, 100), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(0.0225), .gewinnGrenze = 20000, .kapitalSatz = satz(0.0004), .kapitalGrenze = 300000,
     .kapitalSchritt = 1000, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Groesser,
     .kirchenzeile = Kirchenzeile::SZ},
    {.kanton = "TG", .kantonFaktor = aus(Q::C1, 100), .gemeindeFaktor = aus(Q::C2, 100), .kirchenFaktor = aus(Q::C3, 100, true),
     .gewinnSatz = satz(0.04), .gewinnGrenze = 5000, .kapitalSatz = satz(0.0003), .kapitalGrenze = 100000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Groesser},
    {.kanton = "TI", .kantonFaktor = konst(1), .gemeindeFaktor = aus(Q::C1, 100), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(0.08), .gewinnGrenze = 5000, .kapitalSatz = satz(0.0015), .kapitalGrenze = 50000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe},
    {.kanton = "UR", .kantonFaktor = konst(1.05), .gemeindeFaktor = konst(0.09), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(S::GewinnUR), .gewinnGrenze = 20000, .kapitalSatz = satz(S::KapitalUR), .kapitalGrenze = 100000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe},
    {.kanton = "VD", .kantonFaktor = aus(Q::C1, 100), .gemeindeFaktor = aus(Q::C2, 100), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(0.0475), .gewinnGrenze = 12500, .kapitalSatz = satz(S::KapitalVD), .kapitalGrenze = 50000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe,
     .sonderfall = Sonderfall::ObergrenzenVD},
    {.kanton = "VS", .kantonFaktor = konst(1), .gemeindeFaktor = konst(1), .kirchenFaktor = konst(0),
     .gewinnSatz = satz(0.04), .gewinnGrenze = 20000, .kapitalSatz = satz(S::KapitalVS), .kapitalGrenze = 10000,
     .kapitalSchritt = 1000, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe},
    {.kanton = "ZG", .kantonFaktor = aus(Q::C1, 100), .gemeindeFaktor = aus(Q::C2, 100), .kirchenFaktor = aus(Q::C3, 100, true),
     .gewinnSatz = satz(0.04), .gewinnGrenze = 10000, .kapitalSatz = satz(0.0005), .kapitalGrenze = 0,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe},
    {.kanton = "ZH", .kantonFaktor = aus(Q::C1, 100), .gemeindeFaktor = aus(Q::C2, 100), .kirchenFaktor = aus(Q::C3, 100, true),
     .gewinnSatz = satz(0.04), .gewinnGrenze = 10000, .kapitalSatz = satz(0.00075), .kapitalGrenze = 100000,
     .kapitalSchritt = 0, .gewinnSchritt = 0, .einfacheSteuer = EinfacheSteuer::Summe,
     .sonderfall = Sonderfall::GanzeFranken},
};

// The federal direct tax on profit.
constexpr double kSatzBund = 0.0425;
// Profits below this, after rounding down to the step, pay nothing under the limit rule; those
// that reach it are taxed in full. A profit of 12345 becomes 12300 and pays 522.75.
constexpr std::int64_t kGrenzeBund = 5000;
constexpr std::int32_t kSchrittBund = 100;

// The GR capital slices: upper end and rate; what lies above the last one pays the sixth rate.
constexpr std::pair<std::int64_t, double> kScheibenGR[] = {
    {2884000, 0.0023}, {14420000, 0.0025}, {31724000, 0.0037}, {57680000, 0.0045}, {100940000, 0.005}};
// Applies only to the part above the last slice, not to the whole capital.
constexpr double kSatzUeberScheibenGR = 0.0057;

// Multiplies in double precision and returns to the fixed-point amount, so callers that need a
// money step must still round.
Currency mal(Currency betrag, double faktor) { return Currency::fromDouble(alsDouble(betrag) * faktor); }
Currency rund05(Currency betrag) { return core::amountOf(core::FNRUND(betrag)); }
// Written "0.00", and the amount as that text reads back.
QString zweiStellen(Currency betrag) { return core::formatPattern(betrag, u"0.00"); }
Currency wert(const QString& text) { return core::amountOf(text); }
// A tax rounded to 0.05 with at most nine whole places; "" for 0.
QString steuerText(Currency betrag) {
  std::int16_t stellen = 9;
  return core::Fn_Fmt(core::FNRUND(betrag), stellen, 2);
}
// Same layout as steuerText but without the rounding to 0.05.
QString betragText(Currency betrag) {
  std::int16_t stellen = 9;
  return core::Fn_Fmt(betrag.toString(), stellen, 2);
}

// The tax of a tariff lookup as the rate of the amount it was looked up for.
std::optional<double> alsSatz(const std::optional<QString>& steuer, double betrag) {
  // The amount must not be 0; the rate functions below return early for amounts of 0 or less. A
  // tax of 1400 on 60000 gives about 0.0233.
  if (!steuer) return std::nullopt;
  return core::numericValue(*steuer) / betrag;
}

// One computation for one input. VR is used by position: 0 profit tax, 1 federal tax, 2 capital
// tax, 3 the real estate tax, 4 simple tax, 5 to 7 state, municipal and church share, 8 their
// total, 9 the federal tax again and 10 everything together. Texts left empty mean that there is
// no value to show.
class Rechnung {
 public:
  Rechnung(const Eingaben& ein, const Regel& regel, const ModBerechnung& tarife) : ein_(ein), r_(regel), tarife_(tarife) {}

  Ergebnis rechne() {
    // The inputs are echoed as whole grouped numbers first; the special cases below overwrite
    // single entries that need decimals.
    for (size_t i = 0; i < e_.VN.size(); ++i) e_.VN[i] = core::formatPattern(ein_.VN[i], u"#,###");
    // A multiplier typed into VN(3) keeps its decimals, or the next computation would use
    // the rounded one.
    if (r_.kirchenFaktor.quelle == Q::VN3 && ein_.VN[3] != Currency())
      e_.VN[3] = formatDezimal(alsDouble(ein_.VN[3]), 0, 4);
    if (r_.sonderfall == Sonderfall::BaselLandschaft) {
      baselLandschaft();
      // In this canton these two inputs are shown with three decimals, so the whole-number texts
      // from above are replaced.
      for (const size_t i : {size_t{3}, size_t{4}})
        e_.VN[i] = ein_.VN[i] == Currency() ? QString() : core::formatPattern(ein_.VN[i], u"0.000");
    } else {
      allgemein();
    }
    for (QString& text : e_.VR)
      if (!text.isEmpty()) text = core::formatPattern(wert(text), u"#,##0.00");
    // Grouping marks have just been added as the last step, because the computations before it
    // work on the plain "0.00" texts.
    return e_;
  }

 private:
  // Returns constants at once, because their `wert` is not a divisor.
  double faktor(const Faktor& f) const {
    double v = 0;
    switch (f.quelle) {
      case Q::Konstant: return f.wert;
      case Q::C1: v = ein_.C1; break;
      case Q::C2: v = ein_.C2; break;
      case Q::C3: v = ein_.C3; break;
      case Q::Kt: v = ein_.steuerfussKanton; break;
      case Q::SteuerfussFR: v = ein_.steuerfussFR; break;
      case Q::VN3: v = alsDouble(ein_.VN[3]); break;
    }
    // A C1 of 98 with the divisor 100 becomes 0.98.
    v /= f.wert;
    // Where the rule asks for it, a negative source value counts as 0, so the church share cannot
    // lower the total.
    return f.nichtNegativ ? std::max(0.0, v) : v;
  }

  // The rate, or nothing when its tariff is missing or damaged (the file is noted).
  std::optional<double> satzVon(const Satz& s) {
    // Passes the rate through and notes the file behind it when there is none. The slot given must
    // be the one the rate function looks up. If both rates are missing, the capital rate's file
    // remains, as it is fetched second.
    auto tarif = [this](std::optional<double> satz, int slot) {
      if (!satz) e_.fehlendeTarifdatei = tarife_.slot(slot).Pfad;
      return satz;
    };
    // The rate is looked up for the rate-determining amounts, VN(4) for capital and VN(5) for
    // profit, while the tax is later taken on VN(2) and VN(0).
    switch (s.quelle) {
      case S::Konstant: return s.wert;
      case S::KapitalGR: return Steuersatz_Kapital(ein_.VN[4]);
      case S::KapitalVS: return tarif(Steuersatz_Kapital_VS(tarife_, ein_.VN[4]), 3);
      case S::KapitalVD: return tarif(SteuersatzVD(tarife_, ein_.VN[4]), 3);
      case S::KapitalUR: return tarif(SteuersatzUR(tarife_, ein_.VN[4]), 1);
      case S::GewinnUR: return tarif(SteuersatzUR(tarife_, ein_.VN[5]), 1);
      case S::GewinnSG: return tarif(SteuersatzSG(tarife_, ein_.VN[5]), 1);
      // These three rates need no tariff file, so they are never reported as missing.
      case S::GewinnFR: return ein_.satzVereinFR;
      case S::GewinnNE: return ein_.satzVereinNE;
      case S::GewinnJU: return SteuersatzJU(ein_.jahr);
    }
    return std::nullopt;
  }

  Currency einfach(Currency betrag, double satz, std::int64_t grenze, std::int32_t schritt) const {
    return Einf_Steuer_Verein(betrag, satz, Currency::fromInt(grenze), schritt, r_.freibetrag);
  }
  // The capital tax for the days of the period.
  Currency anteilig(Currency steuer) const {
    // Scales by tage over tageBasis and keeps two decimals, so that later steps continue with the
    // amount that is displayed.
    return wert(zweiStellen(mal(steuer, ein_.tage / ein_.tageBasis)));
  }
  // At least one and at most three decimals: 0.98 reads "98.0%".
  QString prozent(double faktor) const { return formatDezimal(faktor, 1, 3, true); }

  void bund() {
    // Kept in vr1_ as well, because both computations need it again for VR(9) and VR(10); bund()
    // must therefore run before those lines.
    vr1_ = einfach(ein_.VN[1], kSatzBund, kGrenzeBund, kSchrittBund);
    e_.VR[1] = zweiStellen(vr1_);
    // A fixed text that has to change together with kSatzBund.
    e_.SatzBundText = QStringLiteral("4.25");
  }

  // The computation shared by all cantons but BL. It forms the profit and capital tax, joins them
  // into the simple tax, multiplies that by the three factors and writes the texts at the end,
  // with the cantonal exceptions placed where their values are needed.
  void allgemein() {
    const double kt = faktor(r_.kantonFaktor);
    const double gm = faktor(r_.gemeindeFaktor);
    const double ki = faktor(r_.kirchenFaktor);
    const std::optional<double> gewinnSatz = satzVon(r_.gewinnSatz);
    const std::optional<double> kapitalSatz = satzVon(r_.kapitalSatz);
    // The profit rate is shown in percent and the capital rate in per mille: 0.06 reads "6.0" and
    // 0.00125 reads "1.25".
    if (gewinnSatz) e_.SatzGewinnText = formatDezimal(*gewinnSatz * 100, 1, 2);
    if (kapitalSatz) e_.SatzKapitalText = formatDezimal(*kapitalSatz * 1000, 1, 2);

    // A missing rate is replaced by 0 so that the steps below can run; the dependent texts are
    // emptied at the end, so the 0 is not shown as a tax.
    Currency vr0 = einfach(ein_.VN[0], gewinnSatz.value_or(0), r_.gewinnGrenze, r_.gewinnSchritt);
    // Only the capital tax is scaled to the period; the profit tax is taken as it is.
    Currency vr2 = anteilig(einfach(ein_.VN[2], kapitalSatz.value_or(0), r_.kapitalGrenze, r_.kapitalSchritt));
    bund();
    e_.label9 = ein_.textStaatssteuer + QStringLiteral(" (") + prozent(kt) + QLatin1Char(')');

    Currency vr4;
    switch (r_.einfacheSteuer) {
      case EinfacheSteuer::Groesser:
        // Only the higher tax counts: with 900 on profit and 150 on capital the simple tax is 900.
        vr4 = std::max(vr0, vr2);
        e_.hinweisEinfacheSteuer = EinfacheSteuerHinweis(EinfacheSteuerRegel::Groessere);
        break;
      case EinfacheSteuer::Summe: vr4 = vr0 + vr2; break;
      // Dividing by the cantonal factor cancels the multiplication by it in VR(5), so the state
      // tax is the sum itself. The factor must not be 0.
      case EinfacheSteuer::SummeDurchKanton: vr4 = wert(zweiStellen(mal(vr0 + vr2, 1 / kt))); break;
    }
    // Stays the total when only the simple tax is wanted; in that case the shares in VR(5) to
    // VR(7) and the labels 10 and 11 are not written.
    Currency vr8 = vr4;
    if (r_.sonderfall != Sonderfall::NurEinfacheSteuer) {
      // Comes before the special cases, because one of them sets label11 itself and must not be
      // overwritten.
      beschriftung(gm, ki);
      // With the factors 3.2 and 4 a capital tax of 20 carries only 144, so it is raised to 300 /
      // 7.2 = 41.67.
      if (r_.sonderfall == Sonderfall::MindeststeuerAR && alsDouble(vr2) * (kt + gm) < 300) {
        // The minimum tax: the capital tax raised so that it carries 300 with both multipliers.
        vr2 = wert(zweiStellen(Currency::fromDouble(300 / (kt + gm))));
        // The simple tax already contains the old capital tax and has to be formed again.
        vr4 = vr0 + vr2;
      }
      Currency vr3;
      if (r_.sonderfall == Sonderfall::Grundstueck) {
        e_.label11 = QStringLiteral("Grundstück-Bewertung");
        // Two per mille of the value in VN(3): 500000 gives 1000.00.
        vr3 = wert(zweiStellen(ein_.VN[3] * 2 / Currency::fromInt(1000)));
        e_.VR[3] = zweiStellen(vr3);
      }
      e_.VR[5] = steuerText(mal(vr4, kt));
      e_.VR[6] = steuerText(mal(vr4, gm));
      // In GR and JU the church factor is a share of the cantonal tax, so the cantonal factor goes
      // in too: 0.081 with a cantonal 2.85 gives 0.23085 of the simple tax.
      e_.VR[7] = steuerText(mal(vr4, r_.kircheMalKanton ? ki * kt : ki));
      // Added up from the rounded texts and not from the exact products, so the total agrees with
      // the lines shown above it.
      const Currency summe = wert(e_.VR[5]) + wert(e_.VR[6]) + wert(e_.VR[7]) + vr3;
      // With Grundstueck the higher of simple tax and real estate tax is the total, not their sum.
      // GanzeFranken drops the fraction, so 1234.85 becomes 1234.00.
      if (r_.sonderfall == Sonderfall::Grundstueck) vr8 = std::max(vr4, vr3);
      else if (r_.sonderfall == Sonderfall::GanzeFranken) vr8 = summe.floor();
      else vr8 = summe;
      e_.VR[8] = r_.sonderfall == Sonderfall::GanzeFranken && vr8 == Currency() ? QString() : zweiStellen(vr8);
      // Must follow the line that writes VR(8), since a cap replaces that text.
      if (r_.sonderfall == Sonderfall::ObergrenzenVD) obergrenzenVD(vr0, vr2, kt + gm, kt + gm + ki);
    } else {
      e_.VR[8] = zweiStellen(vr8);
    }
    // Written only now, because the minimum tax above may have changed the capital tax and the
    // simple tax.
    e_.VR[0] = zweiStellen(vr0);
    e_.VR[2] = zweiStellen(vr2);
    e_.VR[4] = zweiStellen(vr4);
    e_.VR[9] = zweiStellen(vr1_);
    // Reads VR(8) back instead of using vr8, so a capped VD total enters the grand total.
    e_.VR[10] = zweiStellen(wert(e_.VR[8]) + vr1_);

    // Without its tariff a rate gives no tax: what depends on it stays empty.
    if (!gewinnSatz) e_.VR[0].clear();
    if (!kapitalSatz) e_.VR[2].clear();
    // One missing rate empties the simple tax and all that follows from it. The federal tax in
    // VR(1) and VR(9) stays, as it depends on neither rate.
    if (!gewinnSatz || !kapitalSatz)
      for (const size_t i : {4, 5, 6, 7, 8, 10}) e_.VR[i].clear();
  }

  void beschriftung(double gm, double ki) {
    // A name of blanks only counts as no name, which avoids a label with an empty place between
    // comma and bracket.
    const QString gemeinde = ein_.gemeinde.trimmed().isEmpty() ? QString() : ein_.gemeinde;
    if (gemeinde.isEmpty()) {
      e_.label10 = ein_.textGemeindesteuer + QStringLiteral(" (") + prozent(gm) + QLatin1Char(')');
    } else {
      // Up to 17 characters are shown in full; a longer name is cut to its first 17, followed by
      // dots.
      const QString name = ein_.gemeinde.size() < 18 ? ein_.gemeinde + QStringLiteral(" (")
                                                      : ein_.gemeinde.left(17) + QStringLiteral("... (");
      e_.label10 = ein_.textGemeindesteuer + QStringLiteral(", ") + name + prozent(gm) + QLatin1Char(')');
    }
    switch (r_.kirchenzeile) {
      case Kirchenzeile::Unveraendert: break;
      case Kirchenzeile::SZ:
        // Replaces the municipal label built above, name included, because the one factor covers
        // all three taxes here.
        e_.label10 = QStringLiteral("Bezirks-, Gemeinde- und Kirchensteuer (") + prozent(gm) + QLatin1Char(')');
        break;
      case Kirchenzeile::SG: e_.label11 = QStringLiteral("Zuschläge (") + prozent(ki) + QLatin1Char(')'); break;
      case Kirchenzeile::AG:
        e_.label11 = QStringLiteral("Spitalsteuer / Finanzausgleich (") + prozent(ki) + QLatin1Char(')');
        break;
      case Kirchenzeile::SO: e_.label11 = QStringLiteral("Finanzausgleich (") + prozent(ki) + QLatin1Char(')'); break;
      case Kirchenzeile::Sprache:
        e_.label11 = ein_.textKirchensteuer + QStringLiteral(" (") + prozent(ki) + QLatin1Char(')');
        break;
    }
  }

  // VD: the burden never exceeds 0.3 of the profit and 0.007 of the capital, in this order.
  void obergrenzenVD(Currency vr0, Currency vr2, double m, double s) {
    // The caps are measured on the taxable amounts: a profit of 10000 and a capital of 100000 give
    // 3000 and 700.
    const double gewinn = alsDouble(ein_.VN[0]);
    const double kapital = alsDouble(ein_.VN[2]);
    const double kapitalTeil = alsDouble(vr2) * m;
    const double gewinnTeil = alsDouble(vr0) * m;
    // Stays unset when no cap applies, and VR(8) then keeps the plain sum. If one part is over its
    // cap, the cap stands in for that part and the other enters in full; if both are over, the
    // total is the two caps, 3700 in the example above.
    std::optional<double> belastung;
    if (kapitalTeil > kapital * 0.007 * ein_.tage / ein_.tageBasis && gewinnTeil > gewinn * 0.3)
      belastung = gewinn * 0.3 + kapital * 0.007;
    else if (kapitalTeil > kapital * 0.007)
      belastung = alsDouble(vr0) * s + kapital * 0.007;
    else if (gewinnTeil > gewinn * 0.3)
      belastung = alsDouble(vr2) * s + gewinn * 0.3;
    if (belastung) e_.VR[8] = betragText(Currency::fromDouble(*belastung));
  }

  // The computation for BL, whose municipal tax has separate rates for profit and capital and does
  // not build on the simple tax.
  void baselLandschaft() {
    const double kt = faktor(r_.kantonFaktor);
    const double ki = faktor(r_.kirchenFaktor);
    // The constants are read straight from the rule without satzVon, so this canton's row must
    // hold constant rates.
    const double gewinnSatz = r_.gewinnSatz.wert;
    const double kapitalSatz = r_.kapitalSatz.wert;
    e_.SatzGewinnText = formatDezimal(gewinnSatz * 100, 1, 2);
    e_.SatzKapitalText = formatDezimal(kapitalSatz * 1000, 1, 2);
    const Currency vr0 = einfach(ein_.VN[0], gewinnSatz, r_.gewinnGrenze, 0);
    const Currency vr2 = anteilig(einfach(ein_.VN[2], kapitalSatz, r_.kapitalGrenze, 0));
    bund();
    // The municipal rates in percent: profit in column 1, capital in per mille in column 2.
    const double e = ein_.C1;
    // Per mille to percent: 2.75 becomes 0.275.
    const double k = ein_.C2 / 10;
    e_.label9 = QStringLiteral("Staatssteuer (") + formatDezimal(kt, 2, 3, true) + QLatin1Char(')');
    e_.label10 = QStringLiteral("Gemeindesteuer (Kap. à ") + formatDezimal(k, 2, 3) + QStringLiteral("%, Ert. à ") +
                 formatDezimal(e, 2, 3) + QStringLiteral("%)");
    e_.label11 = ein_.textKirchensteuer + QStringLiteral(" (") + prozent(ki) + QLatin1Char(')');
    // The state and church tax build on the higher of the two taxes only.
    const Currency vr4 = std::max(vr0, vr2);
    e_.hinweisEinfacheSteuer = EinfacheSteuerHinweis(EinfacheSteuerRegel::Groessere);
    e_.VR[0] = zweiStellen(vr0);
    e_.VR[2] = zweiStellen(vr2);
    e_.VR[4] = zweiStellen(vr4);
    e_.VR[5] = steuerText(mal(vr4, kt));
    // Taken on the full profit and capital, without the limits of the state tax: 20000 at 5% and
    // 100000 at 0.275% give 1000 + 275 = 1275.00.
    e_.VR[6] = steuerText(Currency::fromDouble(alsDouble(ein_.VN[0]) * e / 100 + alsDouble(ein_.VN[2]) * k / 100));
    e_.VR[7] = steuerText(mal(vr4, ki));
    const Currency vr9 = rund05(vr1_);
    // Adds the rounded shares as displayed, as the general computation does.
    const Currency vr8 = rund05(wert(e_.VR[5]) + wert(e_.VR[6]) + wert(e_.VR[7]));
    e_.VR[9] = zweiStellen(vr9);
    e_.VR[8] = zweiStellen(vr8);
    e_.VR[10] = zweiStellen(rund05(vr8 + vr9));
  }

  // The object keeps references only; input, rule and tariffs must outlive it. Kalk uses it within
  // a single expression.
  const Eingaben& ein_;
  const Regel& r_;
  const ModBerechnung& tarife_;
  Ergebnis e_;
  Currency vr1_;
};

}  // namespace

// The canton code must match exactly. The pointer leads into the constant table and stays valid;
// an unknown code gives null, which Kalk handles.
const Regel* RegelFuer(const QString& kanton) {
  for (const Regel& regel : kRegeln)
    if (kanton == QLatin1String(regel.kanton)) return &regel;
  return nullptr;
}

QString TarifKantonFuer(const Regel& regel) {
  // Each rate source that satzVon takes from a tariff needs its case here, or the tariff to load
  // would not be named. A canton with only constant or input rates gives an empty text.
  for (const Satz& s : {regel.gewinnSatz, regel.kapitalSatz}) {
    switch (s.quelle) {
      case S::KapitalVS: return QStringLiteral("VS");
      case S::KapitalVD: return QStringLiteral("VD");
      case S::KapitalUR:
      case S::GewinnUR: return QStringLiteral("UR");
      case S::GewinnSG: return QStringLiteral("SG");
      default: break;
    }
  }
  return {};
}

// Rounds the amount down to its step, applies the limit and multiplies by the rate. With
// `freibetrag` the limit is deducted: 25000 less 20000 at 0.06 gives 300. Otherwise it is a
// threshold: with 10000 at 0.08 an amount of 9999 pays nothing and 10000 pays 800.
Currency Einf_Steuer_Verein(Currency betrag, double satz, Currency grenze, std::int32_t schritt, bool freibetrag) {
  // Rounding comes before the comparison with the limit, so the rounded amount decides. A step of
  // 0 leaves the amount unchanged.
  if (schritt > 0) {
    const Currency stufe = Currency::fromInt(schritt);
    betrag = std::max(Currency(), (betrag / stufe).floor() * stufe);
  }
  Currency basis;
  if (freibetrag) basis = std::max(Currency(), betrag - grenze);
  else if (betrag >= grenze) basis = std::max(Currency(), betrag);
  return rund05(mal(basis, satz));
}

// Gives the average rate over all slices. A capital of 5000000 pays 2884000 * 0.0023 = 6633.20 and
// 2116000 * 0.0025 = 5290.00, together 11923.20, which is a rate of 0.00238464.
double Steuersatz_Kapital(Currency kapital) {
  if (kapital <= Currency()) return 0;
  Currency steuer;
  std::int64_t von = 0;
  for (const auto& [bis, satz] : kScheibenGR) {
    // The part of the capital inside this slice: its full width when the capital lies above it, 0
    // when the capital ends below it. The slices must therefore stay in ascending order.
    const Currency teil = std::clamp(kapital - Currency::fromInt(von), Currency(), Currency::fromInt(bis - von));
    steuer += mal(teil, satz);
    von = bis;
  }
  steuer += mal(std::max(Currency(), kapital - Currency::fromInt(von)), kSatzUeberScheibenGR);
  // The capital is above 0 here, which the first line ensures.
  return alsDouble(steuer) / alsDouble(kapital);
}

double SteuersatzJU(std::int16_t jahr) { return jahr < 2022 ? 3.56 / 100 : 0; }

std::optional<double> Steuersatz_Kapital_VS(const ModBerechnung& tarife, Currency satzbestimmend) {
  // A rate of 0 and not an empty result, which would be reported as a missing tariff file; it also
  // keeps alsSatz from dividing by 0.
  if (satzbestimmend <= Currency()) return 0.0;
  // Slot 3 applies the bracket's rate to the whole amount, so dividing by that amount returns this
  // rate, apart from the rounding of the tax to 0.05.
  return alsSatz(tarife.TarifBetrag(3, satzbestimmend), alsDouble(satzbestimmend));
}

std::optional<double> SteuersatzVD(const ModBerechnung& tarife, Currency satzbestimmend) {
  if (satzbestimmend <= Currency()) return 0.0;
  const double x = alsDouble(satzbestimmend);
  // Searches up to row 30, further than the 20 rows used for UR, so that a longer table still
  // finds its closing row.
  return alsSatz(tarife.TarifSatz(3, x, 30), x);
}

std::optional<double> SteuersatzSG(const ModBerechnung& tarife, Currency satzbestimmend) {
  if (satzbestimmend <= Currency()) return 0.0;
  const auto satz = alsSatz(tarife.TarifSuchen(1, satzbestimmend), alsDouble(satzbestimmend));
  // Keeps a missing tariff missing; the minimum below must not turn it into a rate.
  if (!satz) return std::nullopt;
  // The rate is at least 3 percent: a tax of 1200 on 50000 would be 0.024 and becomes 0.03. An
  // amount of 0 or less has already left with 0.
  return std::max(0.03, *satz);
}

// Serves both profit and capital in UR, which share slot 1.
std::optional<double> SteuersatzUR(const ModBerechnung& tarife, Currency satzbestimmend) {
  if (satzbestimmend <= Currency()) return 0.0;
  const double x = alsDouble(satzbestimmend);
  return alsSatz(tarife.TarifSatz(1, x, 20), x);
}

Ergebnis Kalk(const Eingaben& ein, const ModBerechnung& tarife) {
  const Regel* regel = RegelFuer(ein.kanton);
  // For a canton without a rule the inputs are still echoed, while the taxes stay as a new result
  // holds them.
  if (!regel) {
    Ergebnis leer;
    for (size_t i = 0; i < leer.VN.size(); ++i) leer.VN[i] = core::formatPattern(ein.VN[i], u"#,###");
    return leer;
  }
  return Rechnung(ein, *regel, tarife).rechne();
}

// Writes all `maxStellen` decimals first and then removes trailing zeros down to `minStellen`:
// 1.14 as a percentage with 1 and 3 goes from "114.000" to "114.0%".
QString formatDezimal(double wert, int minStellen, int maxStellen, bool prozent) {
  const Currency betrag = Currency::fromDouble(prozent ? wert * 100 : wert);
  QString text = core::formatPattern(betrag, QString(QStringLiteral("0.") + QString(maxStellen, QLatin1Char('0'))));
  const qsizetype punkt = text.indexOf(QLatin1Char('.'));
  while (text.size() - punkt - 1 > minStellen && text.endsWith(QLatin1Char('0'))) text.chop(1);
  // Reached only with a `minStellen` of 0, where "3.0000" shrinks to "3." and then to "3".
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return prozent ? text + QLatin1Char('%') : text;
}

// Tries the same formatting that prozent() uses and discards the text, so a caller can find a
// factor too large for an amount before Kalk, which does not catch that error itself.
bool faktorDarstellbar(double faktor) {
  try {
    formatDezimal(faktor, 1, 3, true);
    return true;
  } catch (const core::Error&) {
    return false;
  }
}

}  // namespace canton::verein
