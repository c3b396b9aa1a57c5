#pragma once

#include "canton/common/FirmenBerechnung.h"
#include "canton/common/VereinGemeindenLaden.h"

#include <QString>

#include <array>

// The load of the company windows that take the main return's taxable profits in whole hundreds
// and its taxable equity in whole thousands beside a municipality list of one multiplier column
// and the cantonal multiplier of the year. The window frame fills the days, captions and skin;
// this adds the representative on three lines, the list, the inputs from the record and the
// status box from the master data. A build adds its computation and print-out.
namespace canton {

// A record item as a window input: never below 0, "" for 0; an item too large for an amount
// stays as it stands, for the computation to name.
QString NichtNegativLesen(const QString& item);

// The window's VN(0) to VN(6) from the main return's record: items 2 and 3 (the participation
// deductions) into VN(3) and VN(4) as they stand; items 4, 5 and 6 (the cantonal, the
// rate-determining and the federal taxable profit) into VN(0), VN(6) and VN(1), cut down to
// whole hundreds, and item 7 (the taxable equity) into VN(2), cut down to whole thousands; never
// below 0, "" for 0. VN(5) stays empty. An item too large for an amount stays as it stands, for
// the computation to name.
std::array<QString, 7> GewinnKapitalLesen(const QString& uebergabe);

// The window's VN(0) to VN(6) from a main-return record of 14 items, as they stand: items 11, 13,
// 12 and 14 (the canton, rate-determining and federal profit and the capital) into VN(0), VN(6),
// VN(1) and VN(2), never below 0, "" for 0; items 8 and 9 (the participation deductions) into
// VN(3) and VN(4). VN(5) stays empty.
std::array<QString, 7> GewinnKapitalUngerundetLesen(const QString& uebergabe);

struct CompanyWindowLoadSettings {
  // The list's multiplier column; the id follows it.
  verein::GemeindenLader lader;
  // Names a failing query in its message.
  QString procedure = QStringLiteral("Sub GemeindenLaden");
  // The company-type box (1 or 2) that mirrors the master-data column "Mitarbeit".
  int statusBox = 1;
};

class CompanyWindowLoad : public FirmenBerechnung {
 public:
  explicit CompanyWindowLoad(CompanyWindowLoadSettings settings) : settings_(std::move(settings)) {}

  void VertreterAnzeigen(frmBerechnung& w) const override;
  // Columns name ("Gemeinde"), multiplier (no caption) and the hidden id; the cantonal
  // multiplier kept for KantonSteuerfuss.
  void GemeindenLaden(frmBerechnung& w) const override;
  void Kalk_LESEN(frmBerechnung& w) const override;
  ErtragTabelle Ertrag_LESEN() const override { return {}; }
  std::optional<QString> BoxSpalte(int box) const override;

  // The cantonal multiplier in percent the list found for the year; 0 without a row.
  static double KantonSteuerfuss(const frmBerechnung& w);

 private:
  CompanyWindowLoadSettings settings_;
};

}  // namespace canton
