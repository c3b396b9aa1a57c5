#pragma once

#include "canton/common/FirmenBerechnung.h"
#include "canton/common/KorporationsFenster.h"

// The Lucerne corporations' computation on the shared company window: its rows, the
// municipality list, reading the corporations' form's hand-over record, the computation with
// its maximum and minimum, and its print-out. It stores nothing in the master data.
namespace canton::lu {

class LuKorporationBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override { return {}; }
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void GemeindenLaden(frmBerechnung& w) const override;
  void ZusatzLeeren(frmBerechnung& w) const override;
};

// The corporations' window: the frame with that computation.
class LuKorporationsFenster final : public KorporationsFenster {
 public:
  void Zeigen(QWidget* parent) const override;
  bool Drucken(QWidget* parent, bool printOnly) const override;

 private:
  LuKorporationBerechnung berechnung_;
};

}  // namespace canton::lu
