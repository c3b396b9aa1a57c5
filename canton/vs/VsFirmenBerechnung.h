#pragma once

#include "canton/common/FirmenBerechnung.h"

class QLabel;
class QLineEdit;

// The Valais company computation behind the shared company window: the holding and the
// domicile box (kept in the master-data columns Mitarbeit and MitarbeitVoll), the
// rate-determining capital VN(8), the tax value of the real estate VN(9) and the church
// percentage VN(7), reading the main return's hand-over record, the computation and its
// one-page print-out.
namespace canton::vs {

class VsFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
};

// The window's own inputs VN(8) (rate-determining capital) and VN(9) (tax value of the real
// estate) and the caption of VN(9); none before Einrichten.
QLineEdit* VsEingabe(const frmBerechnung& w, int vn);
QLabel* VsGrundstueckeLabel(const frmBerechnung& w);

}  // namespace canton::vs
