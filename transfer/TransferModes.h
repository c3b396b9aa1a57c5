#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The modes of the transfer browser: what each lists, which columns it shows under which
// captions, and the default column widths.
namespace transfer {

inline constexpr int kTransferColumns = 20;
// The columns of the address list (mode 18).
inline constexpr int kAddressColumns = 24;
// Grid rows before the first data row: group captions, column captions, filter row.
inline constexpr int kHeaderRows = 3;

// The mode's columns: 24 in the address list, 20 elsewhere.
int ColumnCount(std::uint8_t mode);
// Whether the column carries a filter in the mode (the address list: 2 to the last).
bool Filterable(std::uint8_t mode, int column);
// Whether the mode shows the column.
bool ColumnShown(std::uint8_t mode, int column);
// The captions of row 1 in the user's language (internal: the program runs in internal mode).
QStringList ColumnCaptions(std::uint8_t mode, bool internal);
// The group captions of row 0, one per column ("" where there is none).
QStringList GroupCaptions(std::uint8_t mode, std::int16_t year);
// The default widths in twips of the mode's columns.
std::vector<int> DefaultWidths(std::uint8_t mode);
// Whether the column carries a filter (3 to the last, not 15).
bool Filterable(int column);

// The text key of the mode's caption; empty where the caption is the menu entry's.
QString CaptionKey(std::uint8_t mode);

// The tax year a mode lists by the program year.
std::int16_t FilterYear(std::uint8_t mode, std::int16_t year);

// Modes whose close and continue buttons assign (the window stays open).
bool AssignMode(std::uint8_t mode);

}  // namespace transfer
