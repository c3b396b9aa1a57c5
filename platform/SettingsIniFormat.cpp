/*
 * Turns a SettingsTree into escaped text and back. Writing escapes the bytes that the line reader
 * would otherwise take for structure or trim away. Reading splits a line on its raw bytes and
 * decodes each piece afterwards, so an escaped character cannot act as a delimiter. The rules in
 * mustEscape and the tests in parse therefore have to change together.
 */
#include "platform/SettingsIniFormat.h"

#include <QStringDecoder>

#include <optional>

namespace platform::settingsIni {
namespace {

enum class Field { KeyPath, Name, Value };

bool mustEscape(char c, Field field, bool first, bool last) {
  // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
  // characters without this cast.
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7F || c == '%') return true;
  if (c == ' ' && (first || last)) return true;
  switch (field) {
    case Field::KeyPath:
      return c == '[' || c == ']';
    case Field::Name:
      // An "=" anywhere would move the split in parse; the other three matter just at the start,
      // where they would make the line a header or a comment.
      return c == '=' || (first && (c == '[' || c == ';' || c == '#'));
    case Field::Value:
      // parse splits at the first "=", so "a=b=c" reads back as name "a" and value "b=c".
      return false;
  }
  return false;
}

QByteArray encode(const QString& text, Field field) {
  const QByteArray utf8 = text.toUtf8();
  QByteArray out;
  out.reserve(utf8.size());
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (mustEscape(c, field, i == 0, i == utf8.size() - 1)) {
      out += '%';
      // decode needs two digits, hence the padding: a tab gives "9", then "%09".
      out += QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0').toUpper();
    } else {
      out += c;
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A "%" not followed by two hex digits stays as it is.
QString decode(QByteArrayView raw) {
  QByteArray out;
  out.reserve(raw.size());
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (raw[i] == '%' && i + 2 < raw.size() && hexDigit(raw[i + 1]) >= 0 && hexDigit(raw[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(raw[i + 1]) * 16 + hexDigit(raw[i + 2]));
      i += 2;
    } else {
      out += raw[i];
    }
  }
  // A leading U+FEFF is text here, not a byte-order mark.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return utf8(out);
}

// Blanks and tabs around a line or field; a hand-edited "name = value" reads as meant.
QByteArrayView trimmedBlanks(QByteArrayView text) {
  while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) text = text.sliced(1);
  while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t')) text.chop(1);
  return text;
}

}  // namespace

SettingsTree parse(const QByteArray& text) {
  SettingsTree tree;
  QByteArrayView rest(text);
  if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
  std::optional<QString> section;
  while (!rest.isEmpty()) {
    const qsizetype end = rest.indexOf('\n');
    QByteArrayView line = end < 0 ? rest : rest.first(end);
    rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
    line = trimmedBlanks(line.endsWith('\r') ? line.chopped(1) : line);
    if (line.isEmpty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.back() == ']' && line.size() >= 2) {
        section = decode(line.sliced(1, line.size() - 2));
        tree.createKey(*section);
      } else {
        // Values below a broken header must not land in the section before it.
        section.reset();
      }
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || !section) continue;
    // Trimming comes before decoding, so escaped blanks survive: "a = %20x" gives "a" and " x". A
    // repeated name overwrites the earlier text.
    tree.setValue(*section, decode(trimmedBlanks(line.first(eq))), decode(trimmedBlanks(line.sliced(eq + 1))));
  }
  return tree;
}

QByteArray serialise(const SettingsTree& tree) {
  QByteArray out;
  for (const auto& [folded, key] : tree.keys()) {
    if (!out.isEmpty()) out += '\n';
    out += '[' + encode(key.path, Field::KeyPath) + "]\n";
    for (const auto& [foldedName, value] : key.values)
      out += encode(value.name, Field::Name) + '=' + encode(value.text, Field::Value) + '\n';
  }
  return out;
}

}  // namespace platform::settingsIni
