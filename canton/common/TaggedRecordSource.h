#pragma once

#include "canton/common/TaggedRecords.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the tagged records read from the open return.
namespace canton {

// The GUI column of the row of the table whose id column holds the master-data value of the
// same name; "" when there is no such row, it is Null or the database cannot be read.
QString taggedGui(const char* table, const char* idColumn);

// The master-data values of the open client and return, in the collection's order.
TaggedMaster taggedMasterOfReturn();

// The master-data value of the open return as the records write it; "" when missing.
QString taggedMasterOfReturn(const char* key);

// The catalogue's pages with a stored state, from its first entry to the one before its last,
// the data sheet "BCA" left out, hidden pages too with `skipHidden`. A page whose stored state
// or values cannot be read is named in `unreadable` (its caption, else its key) instead.
std::vector<TaggedPage> taggedPagesOfReturn(bool skipHidden, QStringList& unreadable);

// Hands packed records (taggedPacked) to the symbol file: with `write` its path, else "".
// Pages that could not be read are named in the barcode-failure message; they, and a failed
// compression (empty `packed`), give no symbols and leave the barcode page unmarked.
QString writeTaggedSymbols(const QByteArray& packed, const QStringList& unreadablePages, bool write);

// The text as Windows-1252 bytes and a line end, written through a temporary file renamed
// into place, the folder made when missing; false when it could not be written.
bool writeTaggedCopy(const QString& path, const QString& text);

}  // namespace canton
