#pragma once

#include <QString>

// Master-data values of the open client that the page reader shows as barcodes, read from
// gFelder by column name. A column that gFelder does not hold is an error (core::Error).
namespace forms {

// The taxpayer's social-security number: NeueAHVNrST when it holds anything besides dots,
// else AHVNrSt.
QString GetAHVNr();

// The client's register number (RegisterNr) as stored.
QString RegisterNr();

}  // namespace forms
