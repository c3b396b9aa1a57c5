#pragma once

#include <QString>
#include <QStringView>

// The layout of the company windows that tax profit and capital with a reduced-rate box and a
// status box beside the municipality list: the controls shown, their captions and the formats
// of the inputs and results.
namespace canton {

class frmBerechnung;

// The participation deductions VN(3) and VN(4), the other inputs and every result.
inline constexpr QStringView kProfitCapitalDeductionFormat = u"0.000";
inline constexpr QStringView kProfitCapitalAmountFormat = u"#,###";
inline constexpr QStringView kProfitCapitalResultFormat = u"#,##0.00";

struct ProfitCapitalLayout {
  QString reducedRateCaption;  // SSCheck1
  QString statusCaption;       // SSCheck2
};

// Shows the municipality list with its caption and both boxes with their captions; hides the
// tax value of real estate, the rate-determining capital and their results. The hidden
// deduction on capital VN(5) stays hidden.
void ShowProfitCapitalLayout(frmBerechnung& w, const ProfitCapitalLayout& layout);

// After a computation has written the captions of the canton and municipal rows (they name the
// multiplier and the municipality chosen): widens the window about its centre until every
// caption shows in full. It never narrows, so choosing a shorter name leaves it as it is.
void FitProfitCapitalCaptions(frmBerechnung& w);

}  // namespace canton
