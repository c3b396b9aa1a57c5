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

QChar toUnicode(unsigned char byte);
QString decode(QByteArrayView bytes);

// The byte for a character, or nothing when the code page cannot carry it.
std::optional<unsigned char> fromUnicode(QChar ch);

// The bytes of a text; nothing when a character cannot be carried, and then the first
// such character is reported through `unmappable`.
std::optional<QByteArray> encode(const QString& text, QChar* unmappable = nullptr);

// True when every character of the text can be carried.
bool canEncode(const QString& text);

}  // namespace platform::win1252
