#pragma once

#include "canton/common/FirmenBerechnung.h"

class QLineEdit;

// The Zurich company computation behind the shared company window: its rows with the
// municipality list and the two advance payments, reading the main return's hand-over record
// and the master data, the computation, its print-out and the advance payments kept on closing.
namespace canton::zh {

class ZhFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override { return {}; }
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
  void GemeindenLaden(frmBerechnung& w) const override;
  void Entladen(frmBerechnung& w) const override;
};

// The window's input of the canton's advance payments, which the shared frame does not hold;
// none before the window was laid out.
QLineEdit* VorauszahlungKanton(const frmBerechnung& w);

}  // namespace canton::zh
