#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Bern company computation behind the shared company window: the municipality list with
// the canton, municipal and church multipliers, the holding box (master-data column Mitarbeit)
// and the second box without caption (MitarbeitVoll), reading the main return's hand-over
// record, the computation by the Bern tariffs and its one-page print-out.
namespace canton::be {

class BeFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void GemeindenLaden(frmBerechnung& w) const override;
};

}  // namespace canton::be
