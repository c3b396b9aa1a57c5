#pragma once

#include "canton/common/FirmenBerechnung.h"

#include <QString>

#include <array>

// The Appenzell Innerrhoden company computation behind the shared company window: the holding,
// domicile and administrative company box (kept in the master-data column Mitarbeit), no
// municipality list, the main return's hand-over record as it stands, the computation and its
// one-page print-out.
namespace canton::ai {

class AiFirmenBerechnung final : public FirmenBerechnung {
 public:
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override { return {}; }
  bool Kalk(frmBerechnung& w) const override;
  bool Drucken(frmBerechnung& w, bool printOnly) const override;
  void Einrichten(frmBerechnung& w) const override;
  std::optional<QString> BoxSpalte(int box) const override;
};

// VN(0) to VN(4) of the window from the main return's record: the canton profit (item 4), the
// federal profit (item 6) and the capital (item 7) not below 0 as whole numbers, empty for 0;
// the two deductions (items 2 and 3) as they stand.
std::array<QString, 5> AiKalkLesen(const QString& uebergabe);

}  // namespace canton::ai
