#pragma once

#include "office/FristAntrag.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// The extension-request files of the cantons that take them electronically (Geneva, Zug,
// Valais, Basel): the marked returns of the canton grouped by authority, written as text
// files in the run's private temporary folder, then mailed to the tax office or opened.
namespace office {

class FristenGrid;
class frmBlaetternFristen;

// Result: −1 when the user cancelled in the mail program (the file stays), else 0. A final
// run records the requests of the exported returns once the file was handed over; a
// preview writes and opens the file and never mails or records.
std::int16_t EmailFristenGE(bool preview, frmBlaetternFristen& window, bool asFile);
std::int16_t EmailFristenZG(bool preview, frmBlaetternFristen& window, bool asFile);
// The same over a grid with the request fields of the browser.
std::int16_t EmailFristenGE(bool preview, FristenGrid& grid, const FristAntragFelder& felder, bool asFile);
std::int16_t EmailFristenZG(bool preview, FristenGrid& grid, const FristAntragFelder& felder, bool asFile);

// The Valais files (at most 499 records each) and the Basel file (beside a copy of the
// workbook template when there is one), each opened for the user; records only with the list
// flag. Result 0.
std::int16_t ExportFristenVS(bool preview, frmBlaetternFristen& window, bool liste);
std::int16_t ExportFristenBS(bool preview, frmBlaetternFristen& window, bool liste);
std::int16_t ExportFristenVS(bool preview, FristenGrid& grid, const FristAntragFelder& felder, bool liste);
std::int16_t ExportFristenBS(bool preview, FristenGrid& grid, const FristAntragFelder& felder, bool liste);

// The Geneva taxpayer number: "." removed, trimmed, cut before the first "-".
QString GenfSteuerNummer(const QString& registerNr);
// The Zug number as written: "-" removed, the first ten characters, numeric ones with at
// least nine digits.
QString ZugNummer(const QString& registerNr);
// The attachment's name: the firm name with characters unusable in a file name as "_".
QString AnhangName(const QString& vName, const QString& suffix, const QString& fallback);

}  // namespace office
