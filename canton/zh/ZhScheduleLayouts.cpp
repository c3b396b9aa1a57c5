// Where the cells of the Zurich schedules go and what their windows compute: the main return's
// loss carry-forward, the two tax-credit lists of 24 form rows and a totals row; every other
// key gets the federal answer.
#include "canton/zh/ZhScheduleLayouts.h"

#include "canton/common/ScheduleGridCells.h"
#include "canton/zh/ZhCantonLayer.h"
#include "core/FederalForms.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"

namespace canton::zh {
namespace {

const QChar kSep(0xA6);
constexpr int kListRows = 24;

QString code(char kind, int index) { return QLatin1Char(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// 24 rows of the list's cells and the totals row, from the codes of row r.
template <typename RowCodes>
QString listLayout(int columns, RowCodes rowCodes, const char* totalsRow) {
  QString layout = QString::number(kListRows + 1) + kSep + QString::number(columns) + kSep + kSep;
  for (int r = 0; r < kListRows; ++r)
    for (const QString& cell : rowCodes(r)) layout += cell + kSep;
  return layout + QString::fromUtf8(totalsRow);
}

const QString& da2Layout() {
  static const QString layout = listLayout(
      11,
      [](int r) {
        return QStringList{code('A', 6 * r),     code('N', 5 * r),     code('N', 5 * r + 1), code('A', 6 * r + 1),
                           code('A', 6 * r + 2), code('A', 6 * r + 3), code('N', 5 * r + 2), code('N', 5 * r + 3),
                           code('A', 6 * r + 4), code('N', 5 * r + 4), code('A', 6 * r + 5)};
      },
      "¦¦¦¦¦¦N170¦N171¦¦N172¦¦");
  return layout;
}

const QString& da3Layout() {
  static const QString layout = listLayout(
      7,
      [](int r) {
        return QStringList{code('A', 4 * r),     code('A', 4 * r + 1), code('N', 3 * r), code('N', 3 * r + 1),
                           code('A', 4 * r + 2), code('N', 3 * r + 2), code('A', 4 * r + 3)};
      },
      "¦¦N072¦N073¦¦N074¦¦");
  return layout;
}

bool isTaxCreditList(const QString& key) { return key == kDa2ListKey || key == kDa3ListKey; }

}  // namespace

QString zhScheduleLayout(const QString& key) {
  const QString head = key.left(11);
  // The loss carry-forward of the main return: its fourth and fifth columns go to B.N045 and
  // B.N044.
  if (head == QLatin1String("GHSGHBVN045")) return QStringLiteral("1¦5¦¦¦¦¦N045¦N044¦");
  if (head == kDa2ListKey) return da2Layout();
  if (head == kDa3ListKey) return da3Layout();
  return core::federalForms().FederalScheduleData(key);
}

void da3CreditColumn(core::ScheduleGridAccess& grid, bool computed) {
  for (int row = grid.FixedRows(); row <= grid.Rows() - 2; ++row) {
    if (!computed) {
      markTyped(grid, row, 6);
      continue;
    }
    const QString rate = grid.TextMatrix(row, 5);
    markComputed(grid, row, 6,
                 core::isNumeric(rate) ? core::FN_Prozent_Von(grid.TextMatrix(row, 4), rate, 10, 0) : grid.TextMatrix(row, 6));
    grid.setCellData(row, 6, QStringLiteral("R"));
  }
}

void zhScheduleColumns(const QString& key, core::ScheduleGridAccess& grid) {
  if (key == kDa3ListKey) {
    da3CreditColumn(grid, scheduleQuestionYes(QStringLiteral("D3AD3BVD001")));
    return;
  }
  core::federalForms().FormatFederalGridAmounts(key, &grid);
}

QString ZhCantonLayer::AufstellungFeldZiel(const QString& key) { return zhScheduleLayout(key); }

// A tax-credit list fills the form's own 24 rows and the nine rows that the form places on
// its other pages.
int ZhCantonLayer::AufstellungDatenZahl(const QString& key, const QString& data) {
  if (isTaxCreditList(key.left(11))) return 34;
  return core::CantonLayer::AufstellungDatenZahl(key, data);
}

void ZhCantonLayer::AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) {
  if (grid) zhScheduleColumns(key, *grid);
}

}  // namespace canton::zh
