#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace printing {

// One record of a page's position file: where a value goes on the original form.
struct PosRecord {
  static constexpr int kSize = 222;
  float X = 0;
  float Y = 0;
  float RefX = 0;
  float RefY = 0;
  QString FieldRef;
  QString NumFormat;
  std::int32_t Align = 0;
  QString Comb;
  std::int16_t PrintIt = 0;
  // X or Y is no finite number: the record is reported and its value not printed.
  bool badPosition = false;

  // The record's 222 bytes: little-endian numbers, Windows-1252 texts padded with blanks.
  static PosRecord decode(const char* bytes);
  QByteArray encode() const;
};

// The records of a position file in order; a file ending inside a record ends before it.
class PosFile {
 public:
  explicit PosFile(QByteArray bytes) : bytes_(std::move(bytes)) {}
  bool atEnd() const { return offset_ + PosRecord::kSize > bytes_.size(); }
  std::optional<PosRecord> next();

 private:
  QByteArray bytes_;
  qsizetype offset_ = 0;
};

}  // namespace printing
