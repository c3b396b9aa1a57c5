#pragma once

#include "schedules/ScheduleGridModel.h"

#include <QString>

#include <cstdint>

// The grid procedures of the natural-person computation: row sums and title rows, the
// auxiliary list, and the sheet of the rate-determining income built from the canton's
// conversion file and computed over its rows.
namespace schedules {

// The sheet's background colour (0x00BBGGRR), which its title rows and empty cells take.
inline constexpr std::uint32_t kSheetBackColor = 0x00F5EFE6;
inline constexpr std::uint32_t kInputYellow = 0x0080FFFF;
inline constexpr std::uint32_t kNoInputGrey = 0x00E0E0E0;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kDarkBlue = 0x00800000;

// The target cell takes the first row's value, then each following row up to the last is
// added (or subtracted); "" for 0.
void ZeilenSumme(int col, int firstRow, int lastRow, int targetRow, bool subtract, ScheduleGridModel& grid);
// Row 0 to lastCol bold, 8 points, the sheet's background, dark blue, left aligned from column 1.
void ZeileAlsTitel(int row, int lastCol, ScheduleGridModel& grid);
// Rows 5 on of an auxiliary list from the open page's text values of the page letter.
void HilfslisteFuellen(const QString& pageLetter, ScheduleGridModel& grid);
// Entry 0 of the remembered rows: columns 6 and 2 of the last two rows, each ended by
// character 255, and one more.
void HilfsZeilenMerken(const ScheduleGridModel& grid);
QString& gHilfsZeilen();

// The state that selects the conversion file's number base (2 and 3 select their own bases).
std::int16_t& gSatzbestimmendZustand();
// True once SatzbestimmendBerechnen ran.
bool& gSatzbestimmendBerechnet();
// The conversion file for the kind of taxpayer; "" when none exists (TI tries three).
QString SatzbestimmendDatei(const QString& kind);
// Builds the sheet from the file. A missing or unreadable file is reported with its name and
// leaves the grid empty; a node that is not of the expected shape is skipped and named.
// False when no sheet was built.
bool SatzbestimmendAufbauen(const QString& kind, ScheduleGridModel& grid);
// Builds the sheet from the bytes of a conversion file (the same rules; `name` for messages).
bool SatzbestimmendAusDaten(const QByteArray& xml, const QString& kind, const QString& name, ScheduleGridModel& grid);
// Computes the sheet's sums, splits and rate-determining column.
void SatzbestimmendBerechnen(ScheduleGridModel& grid);

}  // namespace schedules
