#pragma once

#include "canton/common/FirmenBerechnung.h"
#include "canton/nw/NwFirmenSteuer.h"

class QRadioButton;

// The Nidwalden company computation behind the shared company window: the four kinds of
// company as one option group in place of the two boxes, the licence part of the profit, the
// representative on three lines, reading the hand-over record of the main return or of the
// corporation return, the computation and its print-out. The chosen kind is kept in the master
// data whenever the window closes.
namespace canton::nw {

class NwFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override { return {}; }
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
  void Entladen(frmBerechnung& w) const override;
  // The option group replaces both boxes: they mirror nothing.
  std::optional<QString> BoxSpalte(int) const override { return std::nullopt; }
};

// The window's option of a kind of company ("Option1" to "Option4"), once Einrichten has
// added it; none before.
QRadioButton* artOption(const frmBerechnung& w, NwArt art);
// The kind of company the window's options select; ordinary before they exist.
NwArt gewaehlteArt(const frmBerechnung& w);

}  // namespace canton::nw
