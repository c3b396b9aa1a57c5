#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The Online menu: the links of the link database, parsed into a table of columns (menu
// entries) and rows (row 0 the caption, rows 1 to 20 the sub-entries).
namespace shell {

inline constexpr int kOnlineCells = 21;

struct OnlineLinks {
  std::array<std::array<QString, kOnlineCells>, kOnlineCells> cells;  // [row][column]
  std::int16_t gOnlineLinksLoaded = 0;  // -1 when the last parse succeeded

  const QString& cell(int row, int column) const { return cells.at(row).at(column); }
};

OnlineLinks& gOnlineLinks();
void resetOnlineLinks();

// Loads link set 2 of "crp<yy>.fisk" in the user's language and parses it.
void CreateMenuOnline();
// Parses a link text ("CCRR caption" lines separated by CR LF) into the table; -1 on success,
// 0 for an empty text or a position outside 0 to 20 (cells written before stay). The text
// is left empty.
std::int16_t fnMakeMnuOnlArray(QString& text);
// Builds the Online menu (stage 2 only) in group 5.
void MakeMenuOnline(std::int16_t& group, std::int16_t stage);

}  // namespace shell
