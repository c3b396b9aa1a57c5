#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Lucerne company computation behind the shared company window: its rows, the
// municipality list, reading the main return's hand-over record and the master data, the
// computation, its print-out, and the real estate and prepayments kept on closing.
namespace canton::lu {

class LuFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override { return {}; }
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void GemeindenLaden(frmBerechnung& w) const override;
  void Entladen(frmBerechnung& w) const override;
  void ZusatzLeeren(frmBerechnung& w) const override;
};

}  // namespace canton::lu
