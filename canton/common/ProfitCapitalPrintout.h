#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

// The print-out of the company windows that show a simple tax on profit and capital shared
// between canton and municipality by their multipliers, beside the direct federal tax: title,
// kind of company, addresses, days, the column captions, the participation deductions, profit
// and profit tax, capital and capital tax, the simple tax with its shares and the burdens, under
// the foot "Provisorische Rechnung unter Vorbehalt".
namespace canton {

class frmBerechnung;

struct ProfitCapitalPrintTexts {
  // The company-type box (1 or 2) whose tick chooses the second heading of the kind of company.
  int statusBox = 1;
  std::array<QString, 2> statusHeadings{QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
                                        QStringLiteral("Holding-, Domizil- und Verwaltungsgesellschaften")};
  // A build whose heading depends on both boxes chooses it here in place of statusBox.
  std::function<QString(const frmBerechnung&)> heading;
  // The rates as printed before "%" (profit and federal) and "‰" (capital).
  QString profitRate;
  QString capitalRate;
  QString federalRate = QStringLiteral("8.5");
  // The label and result index of a row after the municipal share (a church tax); none by default.
  std::optional<std::pair<std::size_t, std::size_t>> churchRow;
  // With the status box ticked, the simple tax and its shares are left out.
  bool sharesOnlyWithoutStatus = false;
  // The second margin is the top one (0.7 cm) rather than the right one.
  bool topMargin = false;
};

// Prints the window's computation at once (true when it went to the printer) or shows it in the
// report window; a failing print run is shown.
bool PrintProfitCapitalComputation(const frmBerechnung& w, const ProfitCapitalPrintTexts& texts, bool printOnly);

}  // namespace canton
