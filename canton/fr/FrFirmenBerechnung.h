#pragma once

#include "canton/common/FirmenBerechnung.h"

class QLabel;
class QLineEdit;

// The Fribourg company computation behind the shared company window: the municipality list with
// the municipal multiplier, the church multiplier, the holding and the domicile box (kept in the
// master-data columns Mitarbeit and Einelternfam), the gross receipts and the minimum tax on
// them, reading the main return's hand-over record, the computation and its one-page print-out,
// all in the user's language.
namespace canton::fr {

class FrFirmenBerechnung final : public FirmenBerechnung {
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

// The window's own inputs VN(8) (wholesale and manufacturing receipts) and VN(9) (other
// receipts), and its labels 21 to 23 (their captions and the heading of the gross receipts);
// none before Einrichten.
QLineEdit* Bruttoeinnahmen(const frmBerechnung& w, int vn);
QLabel* ZusatzLabel(const frmBerechnung& w, int label);

}  // namespace canton::fr
