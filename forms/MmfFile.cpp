/*
 * Turns the bytes of a page-description file into records and back, passing each text through the
 * same scrambling function in both directions. A record cut off by the end of the file stops the
 * reading, and its offset is returned beside the records already read. The two tests at the end
 * work on unscrambled text.
 */
#include "forms/MmfFile.h"

#include "core/Scrambler.h"
#include "platform/Win1252.h"

namespace forms::mmf {
namespace {

constexpr qsizetype kHeader = 6;

}  // namespace

QByteArray scrambled(const QByteArray& text) {
  // Every scrambled character comes from one byte through the table, so it goes back to one.
  return *platform::win1252::encode(core::fnEnDeCr(platform::win1252::decode(text)));
}

Records readRecords(const QByteArray& file) {
  Records result;
  qsizetype at = 0;
  while (at < file.size()) {
    if (file.size() - at < kHeader) {
      result.truncatedAt = at;
      break;
    }
    Record record;
    for (std::size_t i = 0; i < record.lead.size(); ++i) record.lead[i] = static_cast<unsigned char>(file[at + static_cast<qsizetype>(i)]);
    // Low byte first: 2C 01 gives 0x2C + 0x01 * 256 = 300. The casts keep bytes from 0x80 up from
    // counting as negative.
    const qsizetype length = static_cast<unsigned char>(file[at + 4]) | static_cast<unsigned char>(file[at + 5]) << 8;
    if (file.size() - at - kHeader < length) {
      result.truncatedAt = at;
      break;
    }
    record.text = scrambled(file.mid(at + kHeader, length));
    result.records.push_back(std::move(record));
    at += kHeader + length;
  }
  return result;
}

QByteArray writeRecords(const std::vector<Record>& records) {
  QByteArray file;
  for (const Record& record : records) {
    for (unsigned char b : record.lead) file.append(static_cast<char>(b));
    file.append(static_cast<char>(record.text.size() & 0xFF));
    file.append(static_cast<char>((record.text.size() >> 8) & 0xFF));
    file.append(scrambled(record.text));
  }
  return file;
}

bool endsReading(const QByteArray& text) {
  // A text of three bytes or fewer skips the loop and ends the reading too.
  for (qsizetype i = 3; i < text.size(); ++i)
    if (text[i] != ' ') return false;
  return true;
}

std::optional<qsizetype> firstUnreadRecord(const std::vector<Record>& records) {
  // The last record is not tested, as none follows it. A hit at i = 2 returns 4.
  for (std::size_t i = 0; i + 1 < records.size(); ++i)
    if (endsReading(records[i].text)) return static_cast<qsizetype>(i) + 2;
  return std::nullopt;
}

}  // namespace forms::mmf
