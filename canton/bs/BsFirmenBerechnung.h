#pragma once

#include "canton/common/FirmenBerechnung.h"

class QLineEdit;

// The Basel-Stadt company computation behind the shared company window: its rows (no
// municipality list, the rate-determining profit and the relation capital, the property
// valuation and its tax), the representative, reading the hand-over records, the computation
// and its print-out.
namespace canton::bs {

class BsFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
};

// The window's input of the rate-determining profit, which the shared frame does not hold;
// none before the window was laid out.
QLineEdit* SatzbestimmenderGewinn(const frmBerechnung& w);

}  // namespace canton::bs
