#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Appenzell Ausserrhoden company computation behind the shared company window: the holding
// and the administrative company box (kept in the master-data columns Mitarbeit and
// MitarbeitVoll), no municipality list, reading the main return's hand-over record, the
// computation with the fixed multipliers and the minimum tax, and its print-out.
namespace canton::ar {

class ArFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override { return {}; }
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
};

}  // namespace canton::ar
