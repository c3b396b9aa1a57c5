#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Jura company computation behind the shared company window: the holding and the domicile
// box (kept in the master-data columns Mitarbeit and MitarbeitVoll), the municipality list with
// its multipliers and the canton's multiplier, reading the main return's hand-over record, the
// computation and its one-page print-out.
namespace canton::ju {

class JuFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
  void GemeindenLaden(frmBerechnung& w) const override;
};

// The canton's multiplier the window's municipality list found; 0 before it found one.
double kantonSteuerfuss(const frmBerechnung& w);

}  // namespace canton::ju
