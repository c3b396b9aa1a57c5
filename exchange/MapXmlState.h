#pragma once

#include "core/XmlDocument.h"
#include "exchange/SchemaDocument.h"

#include <QString>

#include <optional>
#include <vector>

namespace exchange {

// The cells of the schedule record being written: line 1..lines, column 1..columns. A cell
// outside the record is empty; outside schedule records the array is empty.
class RowArray {
 public:
  RowArray() = default;
  RowArray(int lines, int columns) : lines_(lines), columns_(columns), cells_(static_cast<std::size_t>(lines * columns)) {}

  int lines() const { return lines_; }
  int columns() const { return columns_; }
  QString cell(int line, int column) const {
    if (line < 1 || line > lines_ || column < 1 || column > columns_) return {};
    return cells_[static_cast<std::size_t>((line - 1) * columns_ + column - 1)];
  }
  void setCell(int line, int column, const QString& text) {
    if (line < 1 || line > lines_ || column < 1 || column > columns_) return;
    cells_[static_cast<std::size_t>((line - 1) * columns_ + column - 1)] = text;
  }

 private:
  int lines_ = 0;
  int columns_ = 0;
  std::vector<QString> cells_;
};

// The documents and the shared-block state of the tax-return writer: the map of the last
// run, the canton schema (kept until a later run loads another), the form code a shared
// block reads its values from, how deep shared blocks are nested at the moment and whether
// a step of the current walk failed; whether the last run's document could not be made as it
// should (its map or schema unusable, a failed step). The bytes each document was parsed
// from let a later run with the same file reuse it.
struct MapXmlState {
  std::optional<core::XmlDocument> map;
  QByteArray mapBytes;
  std::optional<SchemaDocument> schema;
  QByteArray schemaBytes;
  QString referenceForm;
  int blockDepth = 0;
  bool walkFailed = false;
  bool documentFailed = false;
};

MapXmlState& mapXmlState();
void resetMapXmlState();

}  // namespace exchange
