#pragma once

#include "canton/common/FirmenBerechnung.h"

class QLineEdit;

// The Uri company computation behind the shared company window: the municipality list with the
// multipliers of profit and capital, the holding, domicile and administrative company box (kept
// in the master-data column Mitarbeit) with the real property in the canton shown while it is
// ticked, the representative, reading the main return's hand-over record, the computation and
// its one-page print-out.
namespace canton::ur {

class UrFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
  void GemeindenLaden(frmBerechnung& w) const override;
};

// The window's VN(8), the real property in the canton; none before Einrichten.
QLineEdit* Grundeigentum(const frmBerechnung& w);

}  // namespace canton::ur
