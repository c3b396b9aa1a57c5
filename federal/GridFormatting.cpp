/*
 * Fills in derived cells of two kinds of federal schedule grid, chosen by the schedule key. Salary
 * sheets get a default and a computed amount per line; share schedules get grouped amounts and,
 * depending on an answered question, corrected titles. Both work in place on the grid and leave
 * its last row alone.
 */
#include "federal/GridFormatting.h"

#include "core/Currency.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "federal/ShareKinds.h"
#include "forms/RecordNumber.h"
#include "forms/ValueFormat.h"
#include "schedules/ScheduleState.h"

#include <algorithm>

namespace federal {
namespace {

constexpr std::uint32_t kGrey = 14737632;   // E0E0E0
constexpr std::uint32_t kWhite = 16777215;  // FFFFFF

bool isSalaryLines(const QString& key) {
  // The length is checked first, which makes the character access below valid.
  if (key.size() != 11 || !key.startsWith(QLatin1Char('L')) || key.mid(3) != QLatin1String("LAAVN002")) return false;
  bool ok = false;
  const int sheet = key.mid(1, 2).toInt(&ok);
  // toInt would also accept a sign, as in "+3", hence the test of both digits. "L15LAAVN002"
  // passes, "L16LAAVN002" does not.
  return ok && key.at(1).isDigit() && key.at(2).isDigit() && sheet <= 15;
}

// Column 4 defaults to 1 where a count is typed; column 5 is max(rate × amount ÷ 100, 150) × count.
void formatSalaryLines(core::ScheduleGridAccess& grid) {
  using core::Currency;
  for (int row = grid.FixedRows(); row <= grid.Rows() - 2; ++row) {
    if (!grid.TextMatrix(row, 3).trimmed().isEmpty() && grid.TextMatrix(row, 4).trimmed().isEmpty())
      grid.setTextMatrix(row, 4, QStringLiteral("1"));
    // Read after the default was written, so a new 1 in column 4 already counts in this pass.
    const Currency rate = Currency::fromDouble(grid.ValueMatrix(row, 4));
    const Currency count = Currency::fromDouble(grid.ValueMatrix(row, 3));
    if (rate * count > Currency{}) {
      // With 20000 in column 2, 0.9 in column 4 and 12 in column 3 the share is 180 and the result
      // 2160; with 10000 the share of 90 is raised to 150, giving 1800.
      const Currency share = rate * Currency::fromDouble(grid.ValueMatrix(row, 2)) / Currency::fromInt(100);
      grid.setTextMatrix(row, 5, core::Trm(std::max(share, Currency::fromInt(150)) * count));
    }
  }
}

void formatShareLines(const QString& key, core::ScheduleGridAccess& grid) {
  for (int row = std::max(0, grid.FixedRows() - 1); row <= grid.Rows() - 2; ++row) {
    const QString amount = grid.TextMatrix(row, 2);
    if (grid.ValueMatrix(row, 2) > 0 && core::isNumeric(amount))
      grid.setTextMatrix(row, 2, forms::formatNumber(forms::RecordNumber::read(amount), u"#,###.00"));
  }
  const schedules::ScheduleState& state = schedules::scheduleState();
  // The question shares the first six characters of the key: "VSAVSAVA015" asks "VSAVSAVD014".
  const QString question = key.left(6) + QStringLiteral("VD014");
  // An unanswered question counts as no, and Item is reached only for an entry that exists.
  const bool corrected = state.gAufFragen.Contains(question) && state.gAufFragen.Item(question).Value != 0;
  const QString formCode = state.gAufstellung.mid(3, 2);
  // Title codes go into the data rows only, never into a heading.
  for (int row = grid.FixedRows(); row <= grid.Rows() - 2; ++row) {
    if (corrected) {
      const QString kind = ShareCapitalKindText(grid.TextMatrix(row, 1));
      grid.setTextMatrix(row, 1, kind);
      // The code is derived from the corrected text, not from what was typed.
      grid.setTextMatrix(row, 6, ShareTitleKindCode(kind, formCode));
      grid.setCellBackColor(row, 6, kGrey);
      grid.setCellData(row, 6, QStringLiteral("E"));
    } else {
      // Resets only the look and the marker of the cell; the texts of columns 1 and 6 stay.
      grid.setCellBackColor(row, 6, kWhite);
      grid.setCellData(row, 6, QString());
    }
  }
}

}  // namespace

void formatFederalGrid(const QString& key, core::ScheduleGridAccess& grid) {
  if (isSalaryLines(key)) {
    formatSalaryLines(grid);
  } else if (key == QLatin1String("PGAPGAVA015") || key == QLatin1String("VSAVSAVA015")) {
    formatShareLines(key, grid);
  }
}

}  // namespace federal
