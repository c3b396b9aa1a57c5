// The Fribourg schedules on their forms: the form fields that the associations' lists and the
// securities list fill, the difference column of the securities schedules after each edit, and
// the heading of a printed schedule in the user's language. Keys Fribourg does not know get the
// federal layouts and column rules.
#include "canton/fr/FrCantonLayer.h"

#include "canton/common/ScheduleGridCells.h"
#include "canton/common/ScheduleHeader.h"
#include "canton/common/ScheduleLayoutTable.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/Projekt.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace canton::fr {
namespace {

// U+00A6 closes each cell, and the head texts below contain the same character.
const QChar kItem(0xA6);

// Three digits, padded with zeros: a(7) gives "A007" and n(112) gives "N112".
QString a(int index) { return QStringLiteral("A%1").arg(index, 3, 10, QLatin1Char('0')); }
QString n(int index) { return QStringLiteral("N%1").arg(index, 3, 10, QLatin1Char('0')); }

// The head, then every cell of every line followed by "¦".
QString layout(const char* head, int lines, const std::function<QStringList(int)>& line) {
  // The head holds "¦", which takes two bytes in UTF-8, so a Latin-1 conversion would turn each
  // bar into two characters.
  QString text = QString::fromUtf8(head);
  // The head's first number must equal the line count and its second the number of cells the
  // lambda returns: "5¦3¦¦" goes with five lines of three cells.
  for (int i = 0; i < lines; ++i)
    for (const QString& target : line(i)) text += target + kItem;
  return text;
}

const QHash<QString, QString>& layouts() {
  // Built once, on the first call. The last three digits of a key are the number of its first text
  // field, so "VEAVEBVA018" begins at A018.
  static const QHash<QString, QString> table = {
      {QStringLiteral("VEAVEBVA000"),
       layout("9¦5¦¦", 9, [](int i) -> QStringList { return {a(2 * i), n(3 * i), n(3 * i + 1), n(3 * i + 2), a(2 * i + 1)}; })},
      {QStringLiteral("VEAVEBVA018"), layout("9¦5¦¦", 9,
                                             [](int i) -> QStringList {
                                               // A line takes two texts and three amounts. The last
                                               // one (i = 8) reads A034, N051 to N053 and A035,
                                               // directly before the next schedule's A036 and N054.
                                               return {a(2 * i + 18), n(3 * i + 27), n(3 * i + 28), n(3 * i + 29), a(2 * i + 19)};
                                             })},
      {QStringLiteral("VEAVEBVA036"),
       layout("4¦4¦¦", 4, [](int i) -> QStringList { return {a(2 * i + 36), n(2 * i + 54), n(2 * i + 55), a(2 * i + 37)}; })},
      {QStringLiteral("VEAVEBVA044"),
       layout("4¦4¦¦", 4, [](int i) -> QStringList { return {a(2 * i + 44), n(2 * i + 62), n(2 * i + 63), a(2 * i + 45)}; })},
      {QStringLiteral("VEAVEBVA052"),
       layout("4¦4¦¦", 4, [](int i) -> QStringList { return {a(2 * i + 52), n(2 * i + 70), n(2 * i + 71), a(2 * i + 53)}; })},
      {QStringLiteral("VEAVEBVA060"),
       layout("5¦3¦¦", 5, [](int i) -> QStringList { return {a(2 * i + 60), n(i + 78), a(2 * i + 61)}; })},
      {QStringLiteral("WJAWJAVA005"), layout("7¦7¦¦", 7,
                                             [](int i) -> QStringList {
                                               return {a(4 * i + 5),  n(3 * i),     n(3 * i + 1), n(3 * i + 2),
                                                       a(4 * i + 6), a(4 * i + 7), a(4 * i + 8)};
                                             })},
      {QStringLiteral("WJAWJAVA033"), layout("7¦7¦¦", 7,
                                             [](int i) -> QStringList {
                                               return {a(4 * i + 33), n(3 * i + 21), n(3 * i + 22), n(3 * i + 23),
                                                       a(4 * i + 34), a(4 * i + 35), a(4 * i + 36)};
                                             })},
      {QStringLiteral("WJAWJAVA061"), layout("7¦7¦¦", 7,
                                             [](int i) -> QStringList {
                                               // Only five cells have a field. The two empty names
                                               // keep the line at the seven columns that the head
                                               // announces.
                                               return {a(2 * i + 61), n(3 * i + 42), n(3 * i + 43), n(3 * i + 44), a(2 * i + 62),
                                                       QString(), QString()};
                                             })},
      {QStringLiteral("WJAWJAVA075"), layout("8¦7¦¦", 8,
                                             [](int i) -> QStringList {
                                               // The amounts start at N064 although the schedule
                                               // before ends at N062; N063 belongs to no layout
                                               // here, so the offset can't be derived by counting
                                               // on.
                                               return {a(4 * i + 75), n(3 * i + 64), n(3 * i + 65), n(3 * i + 66),
                                                       a(4 * i + 76), a(4 * i + 77), a(4 * i + 78)};
                                             })},
      {QStringLiteral("WJAWJAVA107"), layout("8¦7¦¦", 8,
                                             [](int i) -> QStringList {
                                               return {a(4 * i + 107), n(3 * i + 88),  n(3 * i + 89), n(3 * i + 90),
                                                       a(4 * i + 108), a(4 * i + 109), a(4 * i + 110)};
                                             })},
      {QStringLiteral("WJAWJAVA139"),
       layout("5¦3¦¦", 5, [](int i) -> QStringList { return {a(2 * i + 139), n(i + 112), a(2 * i + 140)}; })},
  };
  return table;
}

// The securities schedules whose difference column follows the two before it: the column and
// the two it is the difference of.
struct DifferenceColumn {
  // Grid column numbers, such that target = minuend - subtrahend.
  int target;
  int minuend;
  int subtrahend;
};

// The second group of keys has its three columns one place further right. No value means that
// Fribourg has no difference column for the schedule, and the caller turns to the federal rules.
// The keys must match in full, so the caller cuts off whatever follows them.
std::optional<DifferenceColumn> differenceColumn(const QString& schedule) {
  for (const char* key : {"WJVWJAVA002", "WJVWJAVA017", "WJVWJAVA026"})
    if (schedule == QLatin1String(key)) return DifferenceColumn{6, 4, 5};
  for (const char* key : {"WJVWJAVA035", "WJVWJAVA050", "WJVWJAVA065"})
    if (schedule == QLatin1String(key)) return DifferenceColumn{7, 5, 6};
  return std::nullopt;
}

}  // namespace

QString FrCantonLayer::AufstellungFeldZiel(const QString& key) { return scheduleLayoutOrFederal(layouts(), key); }

// Every line below the fixed ones but the last, which the schedule keeps for its totals.
void FrCantonLayer::AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) {
  // Only the first eleven characters name the schedule; the federal routine below still receives
  // the whole key.
  const std::optional<DifferenceColumn> column = differenceColumn(key.left(11));
  if (!column) {
    core::federalForms().FormatFederalGridAmounts(key, grid);
    return;
  }
  if (!grid) return;
  // With one fixed row and six rows in all, rows 1 to 4 are computed and row 5 is left alone. A
  // grid with just the fixed row and the totals row runs no pass.
  for (int row = grid->FixedRows(); row < grid->Rows() - 1; ++row) {
    // Each line is computed anew from its two source cells, whichever cell was edited, so a value
    // typed into the target column is overwritten.
    const core::Currency difference = gridValue(*grid, row, column->minuend) - gridValue(*grid, row, column->subtrahend);
    grid->setTextMatrix(row, column->target, core::RmNull(QVariant::fromValue(difference)));
  }
}

void FrCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  // Language 1 gets the German caption; every other value gets the French one.
  const QString caption =
      core::gProjekt().Sprachwahl == 1 ? QStringLiteral("Steuerpflichtigen-Nr.: ") : QStringLiteral("N° contribuable: ");
  AufstellungKopfzeileEinzeilig(report, caption, QStringLiteral("RegisterNr"));
}

}  // namespace canton::fr
