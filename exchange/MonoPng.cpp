#include "exchange/MonoPng.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace exchange {
namespace {

void putUint32(QByteArray& out, std::uint32_t value) {
  const std::array<char, 4> bytes{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                                  static_cast<char>(value)};
  out.append(bytes.data(), 4);
}

// A chunk: its length, type, data and the checksum over type and data.
void putChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
  putUint32(out, static_cast<std::uint32_t>(data.size()));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(out.constData() + start);
  putUint32(out, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), checked, static_cast<uInt>(out.size() - start))));
}

// The rows as one zlib stream of stored blocks: no compressor to set up and a pass over the
// rows to copy and check them. Symbol pictures are written into the temporary folder and read
// back once, so their size matters less than the time to make them.
QByteArray zlibStored(const std::vector<unsigned char>& rows) {
  constexpr std::size_t kBlock = 65535;
  const std::size_t blocks = std::max<std::size_t>(1, (rows.size() + kBlock - 1) / kBlock);
  QByteArray out;
  out.reserve(static_cast<qsizetype>(2 + rows.size() + 5 * blocks + 4));
  out.append("\x78\x01", 2);  // deflate, 32 KB window, no dictionary, fastest
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kBlock, rows.size() - at);
    const bool last = at + length == rows.size();
    const auto size = static_cast<std::uint16_t>(length);
    const std::array<char, 5> head{static_cast<char>(last ? 1 : 0), static_cast<char>(size & 0xff), static_cast<char>(size >> 8),
                                   static_cast<char>(~size & 0xff), static_cast<char>((~size >> 8) & 0xff)};
    out.append(head.data(), head.size());
    out.append(reinterpret_cast<const char*>(rows.data() + at), static_cast<qsizetype>(length));
    at += length;
  } while (at < rows.size());
  putUint32(out, static_cast<std::uint32_t>(adler32(adler32(0, nullptr, 0), rows.data(), static_cast<uInt>(rows.size()))));
  return out;
}

QByteArray header(const MonoScanlines& picture) {
  QByteArray data;
  putUint32(data, static_cast<std::uint32_t>(picture.width()));
  putUint32(data, static_cast<std::uint32_t>(picture.height()));
  constexpr std::array<char, 5> kPalettedOneBit{1, 3, 0, 0, 0};  // depth, colour type, compression, filter, interlace
  data.append(kPalettedOneBit.data(), kPalettedOneBit.size());
  return data;
}

QByteArray resolution(int dotsPerMeter) {
  QByteArray data;
  putUint32(data, static_cast<std::uint32_t>(dotsPerMeter));
  putUint32(data, static_cast<std::uint32_t>(dotsPerMeter));
  data.append('\1');  // per metre
  return data;
}

// Latin-1 text as a plain text chunk, anything else in UTF-8 as an international one.
void putComment(QByteArray& out, const QString& comment) {
  const bool latin1 = std::all_of(comment.cbegin(), comment.cend(), [](QChar c) { return c.unicode() < 0x100; });
  QByteArray data("Comment");
  data.append('\0');
  if (latin1) {
    data.append(comment.toLatin1());
    putChunk(out, "tEXt", data);
    return;
  }
  data.append(4, '\0');  // not compressed, method, empty language tag, empty translated keyword
  data.append(comment.toUtf8());
  putChunk(out, "iTXt", data);
}

}  // namespace

MonoScanlines::MonoScanlines(int width, int height)
    : width_(width),
      height_(height),
      bytesPerRow_((static_cast<std::size_t>(width) + 7) / 8),
      bytes_(static_cast<std::size_t>(height) * (bytesPerRow_ + 1), 0) {}

QByteArray monoPng(const MonoScanlines& picture, int dotsPerMeter, const QString& comment) {
  const QByteArray rows = zlibStored(picture.bytes());
  QByteArray out("\x89PNG\r\n\x1a\n", 8);
  out.reserve(rows.size() + 128 + comment.size() * 3);
  putChunk(out, "IHDR", header(picture));
  putChunk(out, "PLTE", QByteArray("\xff\xff\xff\0\0\0", 6));
  putChunk(out, "pHYs", resolution(dotsPerMeter));
  if (!comment.isEmpty()) putComment(out, comment);
  putChunk(out, "IDAT", rows);
  putChunk(out, "IEND", QByteArray());
  return out;
}

}  // namespace exchange
