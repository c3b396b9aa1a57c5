#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Schaffhausen company computation behind the shared company window: its own controls
// (the kind of company, the real estate's tax value and minimum tax), the representative, the
// municipality list with the canton multiplier, reading the main return's hand-over record,
// the computation and its print-out.
namespace canton::sh {

class ShFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
  void GemeindenLaden(frmBerechnung& w) const override;

 private:
  // The canton multiplier as a fraction, set by GemeindenLaden for the window's life.
  mutable double mdblFussKanton_ = 0;
};

}  // namespace canton::sh
