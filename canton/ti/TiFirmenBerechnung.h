#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Ticino company computation behind the shared company window: the holding, domicile or
// administrative company box (kept in the master-data column Mitarbeit), the municipality
// list with the multipliers of kind 4, reading the hand-over record of the main return or, for
// a branch, of Modulo B, the computation with the property tax on the net real estate and its
// print-out in the user's language.
namespace canton::ti {

class TiFirmenBerechnung final : public FirmenBerechnung {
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

}  // namespace canton::ti
