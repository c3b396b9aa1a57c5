#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

// The company tax computation of a build, which the shared company window feeds: reading the
// return, the yield steps, the computation and the print-out. A build without one (Geneva)
// never offers the window.
namespace canton {

class frmBerechnung;

// The field a computation names when a multiplier of the chosen municipality lies beyond the
// fixed-point range: the municipality list.
constexpr int kFeldGemeinde = -1;

// One entry of the yield-step table: a rate and an amount (a step's width, or for the last
// entry the profit above which its flat rate applies).
struct ErtragStufe {
  double satz = 0;
  core::Currency grenze;
};
using ErtragTabelle = std::array<ErtragStufe, 5>;

class FirmenBerechnung {
 public:
  virtual ~FirmenBerechnung() = default;
  // Fills the inputs and the two company-type boxes from the open return.
  virtual void Kalk_LESEN(frmBerechnung& w) const = 0;
  // The yield steps of the build.
  virtual ErtragTabelle Ertrag_LESEN() const = 0;
  // Computes and shows everything; false when an amount was beyond the range (its message
  // shown, the results left empty).
  virtual bool Kalk(frmBerechnung& w) const = 0;
  // The print-out: printed at once or shown in the report window; true when it went to the
  // printer.
  virtual bool Drucken(frmBerechnung& w, bool printOnly) const = 0;

  // Shows the build's own controls when the window loads. Default: the frame's layout.
  virtual void Einrichten(frmBerechnung& w) const;
  // The representative and the client's address on tab 2. Default: the frame's filling.
  virtual void VertreterAnzeigen(frmBerechnung& w) const;
  // The municipality list of the build. Default: none.
  virtual void GemeindenLaden(frmBerechnung& w) const;
  // What the window keeps of its inputs when it closes. Default: nothing.
  virtual void Entladen(frmBerechnung& w) const;
  // Empties the build's own result fields when the window refuses its inputs. Default: none.
  virtual void ZusatzLeeren(frmBerechnung& w) const;
  // The master-data column whose state company-type box 1 (SSCheck1) or 2 (SSCheck2) mirrors:
  // read when the window loads, written and saved when the box is clicked; none for a box that
  // mirrors nothing. Default: "Mitarbeit" and "MitarbeitVoll".
  virtual std::optional<QString> BoxSpalte(int box) const;
};

// The build's company computation; nothing before a build installs one.
const FirmenBerechnung* firmenBerechnung();
// Installs it (none: the window is never offered) and returns the previous one.
std::unique_ptr<FirmenBerechnung> setFirmenBerechnung(std::unique_ptr<FirmenBerechnung> berechnung);

}  // namespace canton
