#pragma once

#include "canton/common/CompanyWindowLoad.h"

// The Thurgau company computation behind the shared company window: the municipality list with
// the canton, municipal and church multipliers, the reduced capital rate and the status box
// (kept in the master-data column Mitarbeit), reading the record of the main return or, for a
// company seated outside the canton, of its own return, the computation and its print-out.
namespace canton::tg {

class TgFirmenBerechnung final : public CompanyWindowLoad {
 public:
  TgFirmenBerechnung();

  // The list with the church multiplier and the id hidden.
  void GemeindenLaden(frmBerechnung& w) const override;
  void Kalk_LESEN(frmBerechnung& w) const override;
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
};

}  // namespace canton::tg
