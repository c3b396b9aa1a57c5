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

// The zlib call behind fnCompress, with compress2's signature; tests put a failing one in,
// nullptr puts compress2 back.
using ZlibCompress = int (*)(unsigned char* dest, unsigned long* destLen, const unsigned char* source,
                             unsigned long sourceLen, int level);
void setZlibCompress(ZlibCompress call);

}  // namespace exchange
