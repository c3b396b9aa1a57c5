// The Basel-Landschaft schedules on their forms: the association copies of the EB 02 and
// EB 04 schedules, the form fields each schedule's lines fill, the difference columns that
// the EB 02 and EB 04 grids compute after every edit (the totals row is left alone) and the
// heading of a printed schedule. Keys Basel-Landschaft does not know get the federal layouts
// and formatting.
#include "canton/bl/BlCantonLayer.h"

#include "canton/common/ScheduleGridCells.h"
#include "canton/common/ScheduleHeader.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "schedules/CopyDefinitions.h"
#include "schedules/ScheduleState.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace canton::bl {
namespace {

constexpr int kElementNotFound = 35601;
const QChar kItem(0xA6);

QString cell(char kind, int index) { return QLatin1Char(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// "lines¦columns¦¦", then every cell of every line followed by "¦".
QString layout(int lines, int columns, const std::function<QStringList(int)>& line) {
  QString text = QString::number(lines) + kItem + QString::number(columns) + kItem + kItem;
  for (int i = 0; i < lines; ++i)
    for (const QString& target : line(i)) text += target + kItem;
  return text;
}

const QHash<QString, QString>& layouts() {
  static const QHash<QString, QString> table = {
      {QStringLiteral("E20E2AVA015"), layout(12, 6,
                                             [](int i) {
                                               QStringList cells{cell('A', 4 + i)};
                                               for (int n = 0; n < 5; ++n) cells << cell('N', 5 * i + n);
                                               return cells;
                                             })},
      {QStringLiteral("E40E4AVA004"), layout(11, 2, [](int i) { return QStringList{cell('A', 4 + i), cell('N', i)}; })},
      {QStringLiteral("E40E4AVA015"), layout(6, 2, [](int i) { return QStringList{cell('A', 15 + i), cell('N', 11 + i)}; })},
      {QStringLiteral("E40E4AVA023"), layout(6, 7,
                                             [](int i) {
                                               QStringList cells{cell('A', 23 + i)};
                                               for (int n = 0; n < 5; ++n) cells << cell('N', 19 + 5 * i + n);
                                               return cells << cell('R', 2 + i);
                                             })},
  };
  return table;
}

// The association copies, each of its company schedule and on its association page.
struct Copy {
  const char* key;
  const char* source;
  const char* page;
};

constexpr Copy kCopies[] = {
    {"V20V2AVA015", "E20E2AVA015", "V20 V2A"},
    {"V40V4AVA004", "E40E4AVA004", "V40 V4A"},
    {"V40V4AVA015", "E40E4AVA015", "V40 V4A"},
    {"V40V4AVA023", "E40E4AVA023", "V40 V4A"},
};

// The entry rows lie between the fixed rows and the totals row.
template <typename EachRow>
void entryRows(core::ScheduleGridAccess& grid, EachRow each) {
  for (int row = grid.FixedRows(); row <= grid.Rows() - 2; ++row) each(row);
}

// EB 02: column 4 is column 2 less column 3, column 6 that difference less column 5.
void provisionColumns(core::ScheduleGridAccess& grid) {
  entryRows(grid, [&grid](int row) {
    markComputed(grid, row, 4, core::Trm(gridValue(grid, row, 2) - gridValue(grid, row, 3)));
    markComputed(grid, row, 6, core::Trm(gridValue(grid, row, 4) - gridValue(grid, row, 5)));
  });
}

// EB 04's third table: column 7 is column 2 less columns 3 to 6.
void accrualColumns(core::ScheduleGridAccess& grid) {
  entryRows(grid, [&grid](int row) {
    core::Currency rest = gridValue(grid, row, 2);
    for (int col = 3; col <= 6; ++col) rest = rest - gridValue(grid, row, col);
    markComputed(grid, row, 7, core::Trm(rest));
  });
}

}  // namespace

void BlCantonLayer::AufstellungenAnlegen() {
  schedules::ScheduleState& state = schedules::scheduleState();
  QStringList missing;
  for (const Copy& copy : kCopies) {
    const QString key = QLatin1String(copy.key);
    const QString source = QLatin1String(copy.source);
    if (!state.gAufstellungen.Item(source)) {
      missing << source;
      continue;
    }
    if (!state.gAufstellungen.Item(key)) state.gAufstellungen.Add(key);
    schedules::CopyScheduleDefinition(key, source);
    state.gAufstellungen.Item(key)->RelatedForm = QLatin1String(copy.page);
  }
  // A definitions file without a company schedule: its copy is left out, the rest of the load
  // goes on.
  if (!missing.isEmpty())
    throw core::Error(kElementNotFound, QStringLiteral("Element not found: ") + missing.join(QStringLiteral(", ")));
}

QString BlCantonLayer::AufstellungFeldZiel(const QString& key) {
  const auto found = layouts().constFind(key.left(11));
  if (found != layouts().constEnd()) return *found;
  return core::federalForms().FederalScheduleData(key);
}

void BlCantonLayer::AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) {
  const QString schedule = key.left(11);
  const bool provisions = schedule == QLatin1String("E20E2AVA015") || schedule == QLatin1String("V20V2AVA015");
  const bool accruals = schedule == QLatin1String("E40E4AVA023") || schedule == QLatin1String("V40V4AVA023");
  if (!provisions && !accruals) {
    core::federalForms().FormatFederalGridAmounts(key, grid);
    return;
  }
  if (!grid) return;
  if (provisions) provisionColumns(*grid);
  else accrualColumns(*grid);
}

void BlCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  AufstellungKopfzeileEinzeilig(report, QStringLiteral("Reg.-Nr. "), QStringLiteral("RegisterNr"),
                                QStringLiteral("        Personen-Id. "), QStringLiteral("PID"));
}

}  // namespace canton::bl
