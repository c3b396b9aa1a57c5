#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The table region of a page: runs of consecutive field indexes, one run per kind of value
// (text, numeric, hidden and a second text run holding a per-line kind), each cut into
// NoOfLines equal lines. The toolbar's line commands copy, paste, delete and insert the line
// of the current field.
namespace forms {

struct Grids {
  std::int16_t NoOfLines = 0;
  std::int16_t VAsFirst = -1;
  std::int16_t VAsLast = -1;
  std::int16_t VNsFirst = -1;
  std::int16_t VNsLast = -1;
  std::int16_t VDsFirst = -1;
  std::int16_t VDsLast = -1;
  std::int16_t ArtsFirst = -1;
  std::int16_t ArtsLast = -1;
  std::int16_t VAsPerLine = 0;
  std::int16_t VNsPerLine = 0;
  std::int16_t VDsPerLine = 0;
  std::int16_t ArtsPerLine = 0;

  // Derives the values per line of each run; with no lines the counts stay as they are.
  void PerLinesFind();
  // The 0-based line of the current field; its index when its run has no values per line.
  std::int16_t FindLineNr();
  // Line command 8 copy, 9 paste, 10 delete, 11 insert on the line of the current field.
  void CopyLine(std::int16_t command);
};

// The table region of the open page and field, rebuilt before each line command.
Grids& pageGrids();

// One copied line, kept for the whole program run so that it can be pasted on another page.
struct LineClipboard {
  QStringList texts;
  QStringList numbers;
  QStringList hidden;
  QStringList kinds;
  std::int16_t VAsPerLine = 0;
  std::int16_t VNsPerLine = 0;
};
LineClipboard& lineClipboard();

}  // namespace forms
