#pragma once

#include "canton/common/CompanyWindowLoad.h"

// The Schwyz company computation behind the shared company window: the municipality list with
// the municipal multiplier of legal entities, the boxes "Holdinggesellschaft" (master-data column
// Mitarbeit) and "Domizil- oder Gemischte Gesellschaft" (MitarbeitVoll), the main return's
// record as it stands, the computation and its print-out with the church row.
namespace canton::sz {

class SzFirmenBerechnung final : public CompanyWindowLoad {
 public:
  SzFirmenBerechnung();

  void Kalk_LESEN(frmBerechnung& w) const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  std::optional<QString> BoxSpalte(int box) const override;
};

// The heading of the kind of company the print-out shows for the two boxes.
QString SzStatusHeading(bool holding, bool domizil);

}  // namespace canton::sz
