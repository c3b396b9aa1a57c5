#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Solothurn company computation behind the shared company window: its own controls, the
// representative, the municipality list with the multipliers of ordinary and holding
// companies, reading the main return's hand-over record, the computation and its print-out.
namespace canton::so {

class SoFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
  void GemeindenLaden(frmBerechnung& w) const override;
};

}  // namespace canton::so
