#pragma once

#include "canton/common/Tarif.h"
#include "core/Currency.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The provisional tax bill of an association, a foundation or a public-law body: each
// canton's rules as one row of data and the computation as a function of its inputs.
namespace canton::verein {

// Where a multiplier comes from: a constant, a column of the municipality row, the cantonal
// multiplier of the loaders, the FR multiplier or the input VN(3); divided by `wert` (a
// constant is `wert` itself), with `nichtNegativ` never below 0.
struct Faktor {
  enum class Quelle { Konstant, C1, C2, C3, Kt, SteuerfussFR, VN3 };
  Quelle quelle = Quelle::Konstant;
  double wert = 0;
  bool nichtNegativ = false;
};

// Where a rate comes from: a constant or the rate member of the canton.
struct Satz {
  enum class Quelle {
    Konstant,
    KapitalGR,     // Steuersatz_Kapital of VN(4)
    KapitalVS,     // Steuersatz_Kapital_VS of VN(4)
    KapitalVD,     // SteuersatzVD
    KapitalUR,     // SteuersatzUR for capital
    GewinnUR,      // SteuersatzUR for profit
    GewinnSG,      // SteuersatzSG
    GewinnFR,      // SteuersatzVereinFR of VN(5)
    GewinnNE,      // SteuersatzVereinNE of VN(5)
    GewinnJU,      // the JU rate of the tax year
  };
  Quelle quelle = Quelle::Konstant;
  double wert = 0;
};

// How the simple state tax is formed from the profit and the capital tax.
enum class EinfacheSteuer { Groesser, Summe, SummeDurchKanton };

// The caption of the church row.
enum class Kirchenzeile { Sprache, Unveraendert, SZ, SG, AG, SO };

// A canton's own step of the computation.
enum class Sonderfall {
  Keiner,
  NurEinfacheSteuer,  // OW: the burden is the simple state tax
  Grundstueck,        // BS: the property tax and the larger of it and the simple state tax
  GanzeFranken,       // ZH: the burden in whole francs
  ObergrenzenVD,      // VD: the three ceilings of the burden
  MindeststeuerAR,    // AR: the capital tax raised to the minimum of 300
  BaselLandschaft,    // BL: its own computation
};

struct Regel {
  const char* kanton;
  Faktor kantonFaktor;
  Faktor gemeindeFaktor;
  Faktor kirchenFaktor;
  Satz gewinnSatz;
  std::int64_t gewinnGrenze;
  Satz kapitalSatz;
  std::int64_t kapitalGrenze;
  std::int32_t kapitalSchritt;
  std::int32_t gewinnSchritt;
  EinfacheSteuer einfacheSteuer;
  bool freibetrag = false;         // the limit is an allowance (AG), else a threshold
  bool kircheMalKanton = false;    // the church tax also multiplies by the cantonal multiplier
  Kirchenzeile kirchenzeile = Kirchenzeile::Sprache;
  Sonderfall sonderfall = Sonderfall::Keiner;
};

// The row of the canton; nothing for GE, FL and every code without rules.
const Regel* RegelFuer(const QString& kanton);
// The canton whose tariff files the row's rates read; "" when none does.
QString TarifKantonFuer(const Regel& regel);

// What the window holds when it computes.
struct Eingaben {
  QString kanton;
  std::int16_t jahr = 2015;
  std::array<core::Currency, 6> VN{};
  double tage = 0;       // txt(0)
  int tageBasis = 360;   // TageBasis
  double C1 = 0, C2 = 0, C3 = 0;  // the current municipality row; 0 without one
  QString gemeinde;      // its column 0
  double steuerfussKanton = 0;
  double steuerfussFR = 1;
  double satzVereinFR = 0;  // the canton layer's rates of associations for VN(5)
  double satzVereinNE = 0;
  // Language texts of the captions.
  QString textStaatssteuer, textGemeindesteuer, textKirchensteuer;
};

struct Ergebnis {
  std::array<QString, 11> VR;  // "#,##0.00", "" where empty
  std::array<QString, 6> VN;   // "#,###" (BL: VN(3), VN(4) "0.000")
  // Captions of the state, municipal and church rows; nothing leaves them as they are.
  std::optional<QString> label9, label10, label11;
  QString SatzGewinnText, SatzBundText, SatzKapitalText;
  // Where the simple state tax is the larger of the profit and the capital tax, the hint that
  // says so beside it; "" elsewhere.
  QString hinweisEinfacheSteuer;
  // The tariff file whose lack left results empty; "" when none did.
  QString fehlendeTarifdatei;
};

// The simple tax of one base: the amount rounded down to the step, the limit as a threshold
// (or with `freibetrag` an allowance), times the rate, rounded to 0.05; never below 0.
core::Currency Einf_Steuer_Verein(core::Currency betrag, double satz, core::Currency grenze, std::int32_t schritt,
                                  bool freibetrag = false);

// GR: the capital's five slices at their rates (and what lies above them at the sixth),
// divided by the capital; 0 for a capital of 0 or less.
double Steuersatz_Kapital(core::Currency kapital);
constexpr double Steuersatz_Kapital_LU(core::Currency) { return 0.0005; }
constexpr double Steuersatz6Prozent() { return 0.06; }
// The JU profit rate of the tax year.
double SteuersatzJU(std::int16_t jahr);

// The rates from the loaded tariff tables: nothing when the tariff is missing or damaged.
std::optional<double> Steuersatz_Kapital_VS(const ModBerechnung& tarife, core::Currency satzbestimmend);
std::optional<double> SteuersatzVD(const ModBerechnung& tarife, core::Currency satzbestimmend);
std::optional<double> SteuersatzSG(const ModBerechnung& tarife, core::Currency satzbestimmend);
std::optional<double> SteuersatzUR(const ModBerechnung& tarife, core::Currency satzbestimmend);

// Everything the window shows for the inputs; the tariffs must be loaded for the canton
// that TarifKantonFuer names.
Ergebnis Kalk(const Eingaben& ein, const ModBerechnung& tarife);

// A double written with min to max decimals ("0.0##": 1 to 3), with `prozent` times 100 and
// followed by "%".
QString formatDezimal(double wert, int minStellen, int maxStellen, bool prozent = false);
// Whether a multiplier can be written as a percentage within the fixed-point range.
bool faktorDarstellbar(double faktor);

// The input of the largest magnitude: the one a result beyond the fixed-point range is laid
// to.
template <std::size_t N>
int groesstesFeld(const std::array<core::Currency, N>& werte) {
  // The magnitude without negating, which the most negative amount could not.
  const auto betrag = [](core::Currency c) {
    const auto raw = static_cast<std::uint64_t>(c.raw());
    return c.raw() < 0 ? ~raw + 1 : raw;
  };
  std::size_t groesstes = 0;
  for (std::size_t i = 1; i < N; ++i)
    if (betrag(werte[i]) > betrag(werte[groesstes])) groesstes = i;
  return static_cast<int>(groesstes);
}

}  // namespace canton::verein
