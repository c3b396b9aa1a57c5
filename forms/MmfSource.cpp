/*
 * Converts between records and their editable text form. Reading goes line by line: the line is
 * decoded from UTF-8, an optional bracketed prefix fills the leading bytes, and the rest becomes
 * text bytes with the escapes resolved. Writing escapes whatever the reader would take for
 * something else, so that both directions agree. The first bad line ends the reading and discards
 * the records gathered before it.
 */
#include "forms/MmfSource.h"

#include "platform/Win1252.h"

#include <QList>
#include <QStringDecoder>

namespace forms::mmf {
namespace {

constexpr char kPrefixOpen = '[';
constexpr char kPrefixClose = ']';

int hexValue(QChar c) {
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
  if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - 'A' + 10;
  if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 10;
  return -1;
}

// The byte written by two hex digits at `at`, or nothing.
std::optional<unsigned char> hexByte(const QString& line, qsizetype at) {
  if (at + 1 >= line.size()) return std::nullopt;
  const int high = hexValue(line[at]);
  const int low = hexValue(line[at + 1]);
  if (high < 0 || low < 0) return std::nullopt;
  return static_cast<unsigned char>(high * 16 + low);
}

// Padded to two digits, so 5 becomes "05"; the prefix needs this to be exactly eight digits long.
QString hex(unsigned char byte) { return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper(); }

bool writtenAsHex(unsigned char byte) {
  if (byte < 0x20 || byte == 0x7F) return true;
  const QChar ch = platform::win1252::toUnicode(byte);
  // Defined bytes in this range map to other code points, such as 0x80 to U+20AC, so one that
  // comes back as its own number is undefined.
  return byte >= 0x80 && byte <= 0x9F && ch.unicode() == byte;  // undefined in Windows-1252
}

// One source line as a record; the error message when it cannot be one.
std::optional<QString> parseLine(const QString& line, Record& record) {
  qsizetype at = 0;
  if (line.startsWith(QLatin1Char(kPrefixOpen))) {
    // One bracket and eight digits fill positions 0 to 8, which puts the closing bracket at 9 and
    // the text at 10.
    if (line.size() < 10 || line[9] != QLatin1Char(kPrefixClose))
      return QStringLiteral("a line starting with \"[\" needs eight hex digits and \"]\"");
    for (std::size_t i = 0; i < record.lead.size(); ++i) {
      const auto byte = hexByte(line, 1 + 2 * static_cast<qsizetype>(i));
      if (!byte) return QStringLiteral("a line starting with \"[\" needs eight hex digits and \"]\"");
      record.lead[i] = *byte;
    }
    at = 10;
  }
  for (; at < line.size(); ++at) {
    const QChar c = line[at];
    if (c != QLatin1Char('\\')) {
      const auto byte = platform::win1252::fromUnicode(c);
      if (!byte)
        return QStringLiteral("character U+%1 is not in Windows-1252")
            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
      record.text.append(static_cast<char>(*byte));
      continue;
    }
    // A backslash at the end of the line yields a null character, which matches no escape and is
    // reported as a bad one.
    const QChar escaped = at + 1 < line.size() ? line[at + 1] : QChar();
    ++at;
    if (escaped == QLatin1Char('\\')) {
      record.text.append('\\');
    } else if (escaped == QLatin1Char('r')) {
      record.text.append('\r');
    } else if (escaped == QLatin1Char('n')) {
      record.text.append('\n');
    } else if (escaped == QLatin1Char('t')) {
      record.text.append('\t');
    } else if (escaped == QLatin1Char('x') && hexByte(line, at + 1)) {
      record.text.append(static_cast<char>(*hexByte(line, at + 1)));
      // `at` stands on the "x" here; two steps bring it to the second digit, and the loop's own
      // step moves past it.
      at += 2;
    } else {
      return QStringLiteral("bad escape \"\\%1\"").arg(escaped.isNull() ? QString() : QString(escaped));
    }
  }
  // Counted in bytes after the escapes are resolved, so "\x41" counts as one.
  if (record.text.size() > kMaxRecordText)
    return QStringLiteral("record of %1 bytes, at most %2 fit").arg(record.text.size()).arg(kMaxRecordText);
  return std::nullopt;
}

}  // namespace

ParsedSource parseSource(const QByteArray& source) {
  ParsedSource parsed;
  QList<QByteArray> lines = source.split('\n');
  // The piece after a final line feed is no record: "a\n" splits into "a" and an empty piece. A
  // last line without a line feed still counts.
  if (source.isEmpty() || source.endsWith('\n')) lines.removeLast();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // A new decoder for each line keeps an error with the line it occurred in.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString line = utf8(lines[i]);
    Record record;
    std::optional<QString> problem;
    if (utf8.hasError()) problem = QStringLiteral("bytes that are not UTF-8");
    else problem = parseLine(line, record);
    if (problem) return {{}, SourceError{i + 1, *problem}};
    parsed.records.push_back(std::move(record));
  }
  return parsed;
}

QByteArray writeSource(const std::vector<Record>& records) {
  QString source;
  for (const Record& record : records) {
    // Four zero bytes need no prefix, since a parsed record starts with them.
    if (record.lead != std::array<unsigned char, 4>{}) {
      source += QLatin1Char(kPrefixOpen);
      for (unsigned char b : record.lead) source += hex(b);
      source += QLatin1Char(kPrefixClose);
    }
    const QByteArray& text = record.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      const bool last = i + 1 == text.size();
      // The named escapes come before the hex test, which would also accept these three control
      // bytes and write a line feed as "\x0A".
      if (byte == '\\') source += QStringLiteral("\\\\");
      else if (byte == '\r') source += QStringLiteral("\\r");
      else if (byte == '\n') source += QStringLiteral("\\n");
      else if (byte == '\t') source += QStringLiteral("\\t");
      else if (writtenAsHex(byte) || (byte == ' ' && last) || (byte == kPrefixOpen && i == 0))
        source += QStringLiteral("\\x") + hex(byte);
      else source += platform::win1252::toUnicode(byte);
    }
    source += QLatin1Char('\n');
  }
  return source.toUtf8();
}

}  // namespace forms::mmf
