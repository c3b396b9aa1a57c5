#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <optional>

// Windows-1252 ("ANSI") conversion of our own: every byte maps to exactly one character,
// the five codes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the
// control characters of the same number, so any byte string round-trips.
namespace platform::win1252 {

namespace detail {
QChar highToUnicode(unsigned char byte);
std::optional<unsigned char> highFromUnicode(char16_t u);
}  // namespace detail

// Latin-1 but for 0x80..0x9F, which are looked up; the common codes take no call.
inline QChar toUnicode(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? detail::highToUnicode(byte) : QChar(static_cast<char16_t>(byte));
}
QString decode(QByteArrayView bytes);

// The byte for a character, or nothing when the code page cannot carry it.
inline std::optional<unsigned char> fromUnicode(QChar ch) {
  const char16_t u = ch.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
  return detail::highFromUnicode(u);
}

// The bytes of a text; nothing when a character cannot be carried, and then the first
// such character is reported through `unmappable`.
std::optional<QByteArray> encode(const QString& text, QChar* unmappable = nullptr);

// True when every character of the text can be carried.
bool canEncode(const QString& text);

}  // namespace platform::win1252
