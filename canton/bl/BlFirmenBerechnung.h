#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Basel-Landschaft company computation behind the shared company window: the holding and
// domicile boxes (kept in the master-data columns Mitarbeit and Einelternfam), the church tax,
// the municipality list with the municipalities' own profit and capital rates, reading the
// main return's hand-over record, the computation and its print-out.
namespace canton::bl {

class BlFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
  void GemeindenLaden(frmBerechnung& w) const override;
  std::optional<QString> BoxSpalte(int box) const override;
};

}  // namespace canton::bl
