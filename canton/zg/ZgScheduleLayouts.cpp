// The Zug schedules on their forms: the layout of each table (rows, columns, lines per entry
// and the field of every cell), the two computed columns of the balance-items tables, and the
// header lines of a printed schedule. Keys Zug does not know get the federal layouts and
// columns.
#include "canton/zg/ZgCantonLayer.h"

#include "canton/common/ScheduleGridCells.h"
#include "canton/common/ScheduleHeader.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"

#include <QHash>
#include <QStringList>

namespace canton::zg {
namespace {

const QChar kItem(0xA6);

QString cell(char kind, int index) { return QLatin1Char(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

QString layout(int rows, int columns, int linesPerEntry, const QStringList& cells) {
  QString text = QString::number(rows) + kItem + QString::number(columns) + kItem;
  if (linesPerEntry > 0) text += QString::number(linesPerEntry);
  text += kItem;
  for (const QString& target : cells) text += target + kItem;
  return text;
}

// Six entries of two lines: the first line one text that its four other cells continue, the
// second a text, two amounts, a text and an amount; `va` and `vn` are the first fields.
QString receivablesTable(int va, int vn) {
  QStringList cells;
  for (int e = 0; e < 6; ++e) {
    const int a = 3 * e;
    cells << cell('A', a + va) << "C" << "C" << "C" << "C";
    cells << cell('A', a + va + 1) << cell('N', a + vn) << cell('N', a + vn + 1) << cell('A', a + va + 2) << cell('N', a + vn + 2);
  }
  return layout(12, 5, 2, cells);
}

QString balanceItems() {
  QStringList cells;
  for (int i = 0; i <= 6; ++i)
    cells << cell('A', 2 * i) << cell('N', 4 * i + 6) << cell('N', 4 * i + 7) << cell('A', 2 * i + 1) << cell('N', 4 * i + 8)
          << cell('N', 4 * i + 9);
  return layout(7, 6, 0, cells);
}

QString provisions() {
  QStringList cells;
  for (int i = 0; i <= 6; ++i)
    cells << cell('A', 2 * i + 32) << QString() << cell('N', 3 * i + 56) << cell('A', 2 * i + 33) << cell('N', 3 * i + 57)
          << cell('N', 3 * i + 58);
  return layout(7, 6, 0, cells);
}

// Five rows of a text and an amount from the fields `va` and `vn` on.
QString shortList(int va, int vn) {
  QStringList cells;
  for (int i = 0; i < 5; ++i) cells << cell('A', va + i) << cell('N', vn + i);
  return layout(5, 2, 0, cells);
}

const QHash<QString, QString>& layouts() {
  static const QHash<QString, QString> table = {
      {QStringLiteral("WJVWJAVA002"), receivablesTable(2, 0)}, {QStringLiteral("WJVWJCVA002"), receivablesTable(2, 0)},
      {QStringLiteral("WJVWJAVA020"), receivablesTable(20, 18)}, {QStringLiteral("WJVWJCVA020"), receivablesTable(20, 18)},
      {QStringLiteral("WJVWJDVA000"), balanceItems()},           {QStringLiteral("WJVWJDVA032"), provisions()},
      {QStringLiteral("WJVWJDVA025"), shortList(25, 51)},        {QStringLiteral("WJVWJDVA020"), shortList(20, 46)},
      // The two schedules of form BL place nothing on the form.
      {QStringLiteral("BLABLDVX000"), layout(20, 14, 0, {})},    {QStringLiteral("BLABLAVX000"), layout(12, 7, 0, {})},
  };
  return table;
}

QString masterValue(const char* key) {
  const QString name = QLatin1String(key);
  return core::gFelder().Contains(name) ? core::feldText(name) : QString();
}

// Column 4 is the share of column 5 in the sum of columns 2 and 3 in percent (empty when the
// sum is 0); column 6 is that sum less column 5 (empty when 0). The header row keeps its
// captions.
void balanceItemColumns(core::ScheduleGridAccess& grid) {
  for (int row = grid.FixedRows(); row <= grid.Rows() - 2; ++row) {
    const core::Currency sum = gridValue(grid, row, 2) + gridValue(grid, row, 3);
    const core::Currency part = gridValue(grid, row, 5);
    grid.setTextMatrix(row, 4, core::FN_Prozent(part.toString(), sum.toString(), 9, 2));
    grid.setTextMatrix(row, 6, core::RmNull(QVariant::fromValue(sum - part)));
  }
}

}  // namespace

QString ZgCantonLayer::AufstellungFeldZiel(const QString& key) {
  const auto found = layouts().constFind(key.left(11));
  if (found != layouts().constEnd()) return *found;
  return core::federalForms().FederalScheduleData(key);
}

void ZgCantonLayer::AufstellungUebertrag(const QString& key, core::ScheduleGridAccess* grid) {
  if (key == QLatin1String("WJVWJDVA000") || key == QLatin1String("WJVWJDVA032")) {
    if (grid) balanceItemColumns(*grid);
    return;
  }
  core::federalForms().FormatFederalGridAmounts(key, grid);
}

void ZgCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  AufstellungKopfzeileEinzeilig(report, QStringLiteral("Geschäftsfall-Nr.: ") + masterValue("LaufNr") + QStringLiteral("  Personen-Nr.: "),
                                QStringLiteral("RegisterNr"));
}

}  // namespace canton::zg
