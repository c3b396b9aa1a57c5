#pragma once

#include "forms/MmfFile.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The readable source of a page description: UTF-8 with LF line ends, one line per record in
// file order, each the plain record text. Escapes: "\\" a backslash, "\r", "\n", "\t", "\xHH"
// any byte (written for the other control bytes, 0x7F and the five bytes Windows-1252 leaves
// undefined, and "\x20" for a blank that ends a line). A record whose four leading bytes are
// not zero starts with "[HHHHHHHH]", the bytes in file order; a text that starts with "[" has
// it written "\x5B". An empty line is an empty record. The canonical source is what
// writeSource gives: writeSource(parseSource(s)) is s for it, and parseSource(writeSource(r))
// gives r back for any records.
namespace forms::mmf {

struct SourceError {
  qsizetype line = 0;
  QString message;
};

struct ParsedSource {
  std::vector<Record> records;
  std::optional<SourceError> error;  // records is empty then
};

// Stops at the first line with a character outside Windows-1252 (or bytes that are not
// UTF-8), a bad escape or prefix, or a text longer than 65,535 bytes.
ParsedSource parseSource(const QByteArray& source);
QByteArray writeSource(const std::vector<Record>& records);

}  // namespace forms::mmf
