/*
 * Expands a compact table of row runs into layout strings with one entry per grid cell, and
 * answers lookups from them. A run's cell list is parsed once, then written out for each group of
 * rows with the indexes moved on. The finished string is stored under every key of its line, and a
 * key not found there is passed to the federal forms.
 */
#include "canton/common/ScheduleLayoutTable.h"

#include "core/FederalForms.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace canton {
namespace {

const QChar kSep(0xA6);

// A cell of a run's first row group: its code without index, or a mark, and how its index
// grows.
struct Cell {
  QString kind;  // empty: no target
  QString suffix;
  int first = 0;
  int step = 0;
  bool indexed = false;
};

std::vector<Cell> cellsOf(const QString& tokens) {
  std::vector<Cell> cells;
  for (const QString& token : tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (token == QLatin1String("-")) {
      cells.emplace_back();
    } else if (token.endsWith(QLatin1String("x-"))) {
      // "17x-" without its last two characters is the count 17.
      cells.insert(cells.end(), static_cast<std::size_t>(token.chopped(2).toInt()), Cell{});
    } else if (token.size() == 1) {
      cells.push_back({token, QString(), 0, 0, false});
    } else {
      const qsizetype plus = token.indexOf(QLatin1Char('+'));
      const QString code = plus < 0 ? token : token.left(plus);
      // "A011+3" gives kind "A", index 11 and step 3. Text after the fourth character becomes the
      // suffix, and without a "+" the index is the same in every group.
      cells.push_back({code.left(1), code.mid(4), code.mid(1, 3).toInt(), plus < 0 ? 0 : token.mid(plus + 1).toInt(), true});
    }
  }
  return cells;
}

QString codeOf(const Cell& cell, int group) {
  if (!cell.indexed) return cell.kind;
  // Index 11 with step 3 in group 2 gives 17, padded to "017".
  return cell.kind + QStringLiteral("%1").arg(cell.first + cell.step * group, 3, 10, QLatin1Char('0')) + cell.suffix;
}

QString layoutOf(const ScheduleLayoutLine& line) {
  QString layout = QString::number(line.rows) + kSep + QString::number(line.columns) + kSep +
                   (line.linesPerEntry > 0 ? QString::number(line.linesPerEntry) : QString()) + kSep;
  int nextRow = 1;
  for (const QString& run : QString::fromLatin1(line.runs).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const qsizetype colon = run.indexOf(QLatin1Char(':'));
    const QStringList bounds = run.left(colon).trimmed().split(QLatin1Char('-'));
    const int first = bounds.value(0).toInt();
    // A single row needs both bounds too ("5-5"): a missing one reads as 0 and the run writes
    // nothing.
    const int last = bounds.value(1).toInt();
    const std::vector<Cell> cells = cellsOf(run.mid(colon + 1));
    // Eight cells over four columns make groups of two rows. The minimum of 1 keeps the row loop
    // advancing when the list is shorter than a row.
    const int groupRows = std::max(1, static_cast<int>(cells.size()) / line.columns);
    // Rows skipped between runs get empty cells, since a cell is known by its position alone; runs
    // must therefore stand in ascending order.
    for (; nextRow < first; ++nextRow)
      for (int c = 0; c < line.columns; ++c) layout += kSep;
    for (int row = first; row <= last; row += groupRows)
      for (const Cell& cell : cells) layout += codeOf(cell, (row - first) / groupRows) + kSep;
    nextRow = last + 1;
  }
  return layout;
}

}  // namespace

QHash<QString, QString> scheduleLayouts(std::span<const ScheduleLayoutLine> lines) {
  QHash<QString, QString> built;
  for (const ScheduleLayoutLine& line : lines) {
    const QString layout = layoutOf(line);
    for (const QString& key : QString::fromLatin1(line.keys).split(QLatin1Char(' '))) built.insert(key, layout);
  }
  return built;
}

QString scheduleLayoutOrFederal(const QHash<QString, QString>& layouts, const QString& key) {
  // Table keys match on exactly eleven characters; a shorter key goes straight to the federal
  // forms.
  if (key.size() >= 11) {
    const auto found = layouts.constFind(key.left(11));
    if (found != layouts.constEnd()) return *found;
  }
  return core::federalForms().FederalScheduleData(key);
}

}  // namespace canton
