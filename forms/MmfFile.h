#pragma once

#include <QByteArray>

#include <array>
#include <optional>
#include <vector>

// The binary page-description file: a plain sequence of records, each four bytes the program
// never reads, the length n of the record text (unsigned 16-bit, little-endian) and the n bytes
// of the text in Windows-1252, scrambled by the value scrambler.
namespace forms::mmf {

inline constexpr qsizetype kMaxRecordText = 0xFFFF;

struct Record {
  std::array<unsigned char, 4> lead{};
  QByteArray text;  // plain, Windows-1252

  bool operator==(const Record&) const = default;
};

struct Records {
  std::vector<Record> records;
  // The byte offset of a record that the file ends inside of; the records before it are read.
  std::optional<qsizetype> truncatedAt;
};

// The records of a file, unscrambled.
Records readRecords(const QByteArray& file);
// The file of the records, scrambled; every text is at most kMaxRecordText bytes.
QByteArray writeRecords(const std::vector<Record>& records);

// The value scrambler on the bytes of a record text; applied twice it gives them back.
QByteArray scrambled(const QByteArray& text);

// The record ends the reading of a page: its column list (from the fourth byte) is empty or
// blanks only.
bool endsReading(const QByteArray& text);

// The 1-based number of the first record after the one that ends the reading; nothing when no
// record follows it.
std::optional<qsizetype> firstUnreadRecord(const std::vector<Record>& records);

}  // namespace forms::mmf
