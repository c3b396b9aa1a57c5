#pragma once

#include <QHash>
#include <QString>

#include <span>

// Target layouts of schedules ("rows¦columns¦lines¦cell¦…¦") written as a table of row runs,
// and the answer of a canton's AufstellungFeldZiel from such a table.
namespace canton {

// One line of a table: the keys it serves (separated by blanks), the grid size, the lines per
// entry (0: none) and its runs. A run "first-last: cells" gives the cells of its first row
// (or of its first rows, when it lists a multiple of the columns); from one such group of rows
// to the next each index grows by its step ("A011+3"). "-" is a cell without target, "17x-"
// seventeen of them; "G" and "C" are cell marks. Without runs the layout ends after the lines
// per entry.
struct ScheduleLayoutLine {
  const char* keys;
  int rows;
  int columns;
  int linesPerEntry;
  const char* runs;
};

// The layouts of the table by key.
QHash<QString, QString> scheduleLayouts(std::span<const ScheduleLayoutLine> lines);

// The layout of the key (its first eleven characters) in the table; the federal answer for a
// key the table does not hold.
QString scheduleLayoutOrFederal(const QHash<QString, QString>& layouts, const QString& key);

}  // namespace canton
