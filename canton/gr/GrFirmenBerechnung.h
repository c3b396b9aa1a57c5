#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Graubünden company computation behind the shared company window: reading the main
// return's or the out-of-canton form's hand-over record, the computation and its print-out.
namespace canton::gr {

class GrFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
};

}  // namespace canton::gr
