#pragma once

#include "schedules/ScheduleGridModel.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The securities list as a ";"-separated file that a spreadsheet opens: the file name asked
// for, the file written whole or not at all, and opened with the spreadsheet program or the
// desktop's program for text files.
namespace schedules {

// The proposed file name: name, first name, tax year, form code and page letter, each followed
// by "_", then ".csv"; what cannot stand in a file name becomes "_".
QString ProposedCsvFileName(const QString& name, const QString& firstName, int taxYear, const QString& key);

// The file's bytes: UTF-8 with a byte-order mark, the captions (the header grid's last row)
// and the stored rows of the data grid (not the input row), the shown data columns, cells as
// the grid shows them (check boxes "x" or empty), ";" between cells and CR after each row; a
// cell holding ";", '"', CR or LF is quoted with inner quotes doubled. A cell that begins with
// "=", "+", "-", "@", TAB or CR and is no number of an amount column is written as a text: an
// apostrophe first, inside the quotes.
QByteArray GridCsvText(const ScheduleGridModel& data, const ScheduleGridModel& header);

// Writes the text through a temporary file in the target's folder renamed over it; the error
// text when it fails (the old file then stays as it was).
std::optional<QString> WriteCsvFile(const QString& path, const QByteArray& bytes);

// The save dialog: the chosen full path (its folder stored as "WSVExcel"), or "" when the user
// cancels.
QString AskCsvFileName(std::int16_t& page);

// Asks for the file, writes the grid and opens the file; a failed write is told with the path.
void ExportGridCsv(const ScheduleGridModel& data, const ScheduleGridModel& header, std::int16_t& page);

}  // namespace schedules
