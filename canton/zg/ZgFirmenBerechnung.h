#pragma once

#include "canton/common/FirmenBerechnung.h"

class QRadioButton;

// The Zug company computation behind the shared company window: the four kinds of company as
// its own options, the representative, the municipality list with the canton, municipal and
// church multipliers, reading the main return's hand-over record, the computation and its
// print-out.
namespace canton::zg {

class ZgFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
  void GemeindenLaden(frmBerechnung& w) const override;
};

// The window's option of the kind of company (0 ordinary, 1 holding, 2 mixed, 3 domicile),
// once Einrichten has added it; none before.
QRadioButton* gesellschaftsOption(const frmBerechnung& w, int index);

}  // namespace canton::zg
