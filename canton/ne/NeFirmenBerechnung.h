#pragma once

#include "canton/common/FirmenBerechnung.h"

// The Neuchâtel company computation behind the shared company window: the holding and the
// domicile box (kept in the master-data columns Mitarbeit and MitarbeitVoll), no municipality
// list, the main return's hand-over record, the computation on the banded profit scale with the
// capital tax as the least simple state tax, and its print-out without the church row.
namespace canton::ne {

class NeFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override { return {}; }
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  void VertreterAnzeigen(frmBerechnung& w) const override;
};

// VN(0) to VN(6) of the window from the main return's hand-over record: the profits and the
// capital not below 0 (empty for none), the two participation deductions as they stand; an item
// the record lacks is empty.
std::array<QString, 7> NeKalkLesen(const QString& uebergabe);

// The heading of the kind of company the print-out shows for the two boxes.
QString NeStatusHeading(bool holding, bool domizil);

}  // namespace canton::ne
