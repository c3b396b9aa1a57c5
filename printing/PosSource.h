#pragma once

#include "printing/PosFile.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace printing {

// The readable form of a position file: one record a line,
//   FieldRef X Y RefX RefY NumFormat Align PrintIt [Comb]
// separated by blanks; blank lines and lines starting with ";" are comments.
struct PosSourceError {
  int line = 0;
  QString message;
};
struct ParsedPosSource {
  std::vector<PosRecord> records;
  std::optional<PosSourceError> error;
};
ParsedPosSource parsePosSource(const QByteArray& text);
QByteArray writePosSource(const std::vector<PosRecord>& records);
// The records of a compiled file; a trailing part shorter than a record is left out.
std::vector<PosRecord> readPosRecords(const QByteArray& bytes);
QByteArray writePosRecords(const std::vector<PosRecord>& records);

}  // namespace printing
