#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Obwalden company computation behind the shared company window: the holding, domicile
// and administrative company box (kept in the master-data column Mitarbeit), the
// representative, reading the main return's hand-over record, the computation at the
// canton's fixed rates and its one-page print-out. The municipality list stays hidden.
namespace canton::ow {

class OwFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
};

}  // namespace canton::ow
