#include "exchange/Compression.h"

#include "platform/Dialogs.h"
#include "platform/Win1252.h"

#include <zlib.h>

namespace exchange {

QByteArray ansiBytes(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (QChar c : text) {
    const auto byte = platform::win1252::fromUnicode(c);
    bytes.append(byte ? static_cast<char>(*byte) : '?');
  }
  return bytes;
}

QByteArray fnCompress(const QString& text, bool utf8) {
  const QByteArray input = utf8 ? text.toUtf8() : ansiBytes(text);
  uLongf length = compressBound(static_cast<uLong>(input.size()));
  QByteArray output(static_cast<qsizetype>(length), Qt::Uninitialized);
  const int status = compress2(reinterpret_cast<Bytef*>(output.data()), &length, reinterpret_cast<const Bytef*>(input.constData()),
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
