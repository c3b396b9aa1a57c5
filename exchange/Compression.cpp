/*
 * Encodes text to bytes and compresses them in memory with one zlib call. The text overload picks
 * the encoding and hands over to the byte overload, which calls zlib through a function pointer
 * kept for the whole process.
 */
#include "exchange/Compression.h"

#include "platform/Dialogs.h"
#include "platform/Win1252.h"

#include <zlib.h>

namespace exchange {
namespace {

ZlibCompress& zlibCompress() {
  static ZlibCompress call = &compress2;
  return call;
}

}  // namespace

void setZlibCompress(ZlibCompress call) { zlibCompress() = call ? call : &compress2; }

QByteArray ansiBytes(const QString& text) {
  // Each UTF-16 unit gives exactly one byte, so the uninitialized buffer is filled completely.
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (QChar c : text) {
    const char16_t u = c.unicode();
    // Below 0x80 and from 0xA0 to 0xFF the code page is Latin-1; the table knows the rest.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      *out++ = static_cast<char>(u);
    } else {
      const auto byte = platform::win1252::fromUnicode(c);
      *out++ = byte ? static_cast<char>(*byte) : '?';
    }
  }
  return bytes;
}

QByteArray fnCompress(const QString& text, bool utf8) { return fnCompress(utf8 ? text.toUtf8() : ansiBytes(text)); }

QByteArray fnCompress(const QByteArray& input) {
  // The length goes in as the buffer's capacity and comes back as the stream's real size, hence
  // the truncate below. compressBound covers the worst case, so incompressible input fits too.
  uLongf length = compressBound(static_cast<uLong>(input.size()));
  QByteArray output(static_cast<qsizetype>(length), Qt::Uninitialized);
  const int status = zlibCompress()(reinterpret_cast<Bytef*>(output.data()), &length, reinterpret_cast<const Bytef*>(input.constData()),
                               static_cast<uLong>(input.size()), Z_BEST_COMPRESSION);
  if (status != Z_OK) {
    platform::dialogs().msgBoxVLM(QStringLiteral("fnCompress: ") + QString::number(status) + QLatin1Char(' ') +
                                      QString::fromLatin1(zError(status)),
                                  0, QString());
    return {};
  }
  output.truncate(static_cast<qsizetype>(length));
  return output;
}

}  // namespace exchange
