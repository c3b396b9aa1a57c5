/*
 * Supplies the table layouts of schedules and sets up the schedules of salary certificates.
 * federalScheduleLayout turns the first eleven characters of a key into a string that tells which
 * form cell stands in which table position. For certificates, the layouts exist under the keys of
 * sheet L00; registerSalaryCertificateSchedules passes these keys on one by one, and each is
 * copied to every further certificate sheet.
 */
#include "federal/ScheduleLayouts.h"

#include "federal/SheetSeries.h"
#include "schedules/CopyDefinitions.h"
#include "schedules/ScheduleState.h"

#include <QStringList>

#include <functional>

namespace federal {
namespace {

// A cell code: the kind letter and the index in three digits ("A013").
QString cell(QChar kind, int index) { return kind + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// "rows¦columns¦¦", the cells of each data row and the totals row, each item followed by "¦".
QString layout(int rows, int columns, int dataRows, const std::function<QStringList(int)>& rowCells,
               const QString& totals = {}) {
  // The row count given here includes the totals row, while dataRows does not: 14 rows with 13
  // data rows leave one for the totals string.
  QString text = QStringLiteral("%1¦%2¦¦").arg(rows).arg(columns);
  for (int r = 0; r < dataRows; ++r)
    for (const QString& c : rowCells(r)) text += c + QStringLiteral("¦");
  return text + totals;
}

// Each row takes six texts and five amounts, so the last one ends at A077 and N064 and the totals
// start at N065. The totals string needs eleven items, empty ones included, to match the columns.
QString debtLayout() {
  return layout(14, 11, 13, [](int r) {
    return QStringList{cell('A', 6 * r), cell('A', 6 * r + 1), cell('A', 6 * r + 2), cell('N', 5 * r), cell('A', 6 * r + 3),
                       cell('N', 5 * r + 1), cell('N', 5 * r + 2), cell('N', 5 * r + 3), cell('A', 6 * r + 4),
                       cell('N', 5 * r + 4), cell('A', 6 * r + 5)};
  }, QStringLiteral("¦¦¦N065¦¦N066¦N067¦N068¦¦N069¦¦"));
}

QString claimLayout() {
  return layout(19, 7, 18, [](int r) {
    return QStringList{cell('A', 4 * r), cell('A', 4 * r + 1), cell('N', 3 * r), cell('N', 3 * r + 1),
                       cell('A', 4 * r + 2), cell('N', 3 * r + 2), cell('A', 4 * r + 3)};
  }, QStringLiteral("¦¦N054¦N055¦¦N056¦¦"));
}

// A row advances by five texts but shows four: A(5r + 12) has no column. There is no totals row.
QString securitiesLayout() {
  return layout(10, 6, 10, [](int r) {
    return QStringList{cell('A', 5 * r + 9), cell('A', 5 * r + 10), cell('A', 5 * r + 11), cell('N', 2 * r + 3),
                       cell('A', 5 * r + 13), cell('N', 2 * r + 4)};
  });
}

// The ten rows use N003 to N042; the six empty items put the total N043 under the last column.
QString interestLayout() {
  return layout(11, 7, 10, [](int r) {
    return QStringList{cell('A', 3 * r + 17), cell('A', 3 * r + 18), cell('N', 4 * r + 3), cell('A', 3 * r + 19),
                       cell('N', 4 * r + 4), cell('N', 4 * r + 5), cell('N', 4 * r + 6)};
  }, QStringLiteral("¦¦¦¦¦¦N043¦"));
}

QString shareLayout() {
  return layout(4, 6, 4, [](int r) {
    return QStringList{cell('A', 3 * r + 15), cell('A', 3 * r + 16), cell('N', 2 * r), cell('A', 3 * r + 17),
                       cell('N', 2 * r + 1), cell('D', r + 15)};
  });
}

QString distributionLayout() {
  return layout(8, 3, 8, [](int r) { return QStringList{cell('A', 2 * r), cell('A', 2 * r + 1), cell('N', r)}; });
}

// With columns at 0 the number of cells decides. An empty cell and N000 give "1¦2¦¦¦N000¦", so the
// amount stands in the second column.
QString salaryLayout(const QStringList& cells, int rows = 1, int columns = 0) {
  return layout(rows, columns ? columns : static_cast<int>(cells.size()), 1, [&](int) { return cells; });
}

}  // namespace

QString federalScheduleLayout(const QString& key) {
  // Anything after the eleventh character is ignored, so longer keys find the same layout. An
  // unknown key yields an empty string.
  const QString k = key.left(11);
  if (k == QLatin1String("DA2D2AVN065")) return debtLayout();
  if (k == QLatin1String("D3LD3AVN054") || k == QLatin1String("D31D6AVN054") || k == QLatin1String("D3MD3AVN054") ||
      k == QLatin1String("D3ED3AVN054"))
    return claimLayout();
  if (k == QLatin1String("RVARVAVA009")) return securitiesLayout();
  if (k == QLatin1String("ZIAZIAVN043")) return interestLayout();
  if (k == QLatin1String("PGAPGAVA015") || k == QLatin1String("VSAVSAVA015")) return shareLayout();
  if (k == QLatin1String("PGAPGBVA000") || k == QLatin1String("VSAVSBVA000") || k == QLatin1String("G2AG2BVA000"))
    return distributionLayout();
  if (k == QLatin1String("L00LAAVN000")) return salaryLayout({{}, QStringLiteral("N000")});
  if (k == QLatin1String("L00LAAVN002")) return salaryLayout({{}, {}, {}, {}, QStringLiteral("N002")});
  static const struct {
    const char* key;
    const char* text;
    const char* amount;
  } kPairs[] = {{"L00LAAVA018", "A018", "N003"}, {"L00LAAVA019", "A019", "N004"}, {"L00LAAVA020", "A020", "N005"},
                {"L00LAAVN006", "", "N006"},     {"L00LAAVA021", "A021", "N008"}, {"L00LAAVA024", "A024", "N015"},
                {"L00LAAVA025", "A025", "N018"}};
  for (const auto& p : kPairs)
    if (k == QLatin1String(p.key)) return salaryLayout({QLatin1String(p.text), QLatin1String(p.amount)});
  // Two rows of one cell each.
  if (k == QLatin1String("L00LAAVA026")) return QStringLiteral("2¦1¦¦A026¦A027¦");
  if (k == QLatin1String("L00LAAVA028")) return QStringLiteral("2¦1¦¦A028¦A029¦");
  return {};
}

// These are the same L00 keys that federalScheduleLayout knows; a new certificate schedule has to
// be entered in both places. Any set other than LA registers nothing.
void registerSalaryCertificateSchedules(const QString& set) {
  if (set != QLatin1String("LA")) return;
  for (const char* key : {"L00LAAVN000", "L00LAAVA018", "L00LAAVA019", "L00LAAVA020", "L00LAAVN006", "L00LAAVA021",
                          "L00LAAVA024", "L00LAAVA025", "L00LAAVA026", "L00LAAVA028", "L00LAAVN002"})
    CopySalaryCertificateSchedules(QLatin1String(key));
}

void CopySalaryCertificateSchedules(const QString& sheetZeroKey) {
  // Refreshes the count that bounds the loop; without further certificates nothing is copied.
  SetSalaryCertificateCount();
  for (int n = 1; n <= gLastSalaryCertificate(); ++n) {
    const QString sheet = QStringLiteral("L%1").arg(n, 2, 10, QLatin1Char('0'));
    // Only the three characters of the sheet change: for n = 3, L00LAAVA018 becomes L03LAAVA018,
    // related to form "L03 LAA". The entry has to be added before Item can look it up by its key.
    const QString key = sheet + sheetZeroKey.mid(3);
    schedules::scheduleState().gAufstellungen.Add(key);
    schedules::CopyScheduleDefinition(key, sheetZeroKey);
    schedules::scheduleState().gAufstellungen.Item(key)->RelatedForm = sheet + QStringLiteral(" LAA");
  }
}

}  // namespace federal
