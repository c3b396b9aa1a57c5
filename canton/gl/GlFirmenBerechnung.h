#pragma once

#include "canton/common/CompanyWindowLoad.h"

// The Glarus company computation behind the shared company window: the municipality list with
// the summed multiplier of each municipality and the cantonal multiplier, the holding, domicile
// and administrative company box (kept in the master-data column Mitarbeit), reading the main
// return's hand-over record, the computation and its print-out.
namespace canton::gl {

class GlFirmenBerechnung final : public CompanyWindowLoad {
 public:
  GlFirmenBerechnung();

  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
};

}  // namespace canton::gl
