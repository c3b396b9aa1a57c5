#pragma once

#include <QByteArray>
#include <QString>

namespace exchange {

// The bytes of a text as the barcode data carry it: Windows-1252, a character the code page
// cannot carry becoming "?".
QByteArray ansiBytes(const QString& text);

// The zlib stream (zlib header, deflate data at level 9, Adler-32) of the text's bytes:
// Windows-1252 or, with `utf8`, UTF-8. Nothing precedes the stream; empty text gives a valid
// empty stream. A zlib failure is shown as "fnCompress: " with its code and text and gives an
// empty result.
QByteArray fnCompress(const QString& text, bool utf8);
// The same zlib stream of bytes as they stand.
QByteArray fnCompress(const QByteArray& bytes);

}  // namespace exchange
