// The barcode data of a return, whatever bytes the content writer leaves: compressed, cut into
// chunks and segments, and one symbol encoded, each giving back what it was given.
#include "exchange/BarcodeChunks.h"
#include "exchange/Compression.h"
#include "exchange/Pdf417Symbol.h"
#include "platform/Win1252.h"
#include "tests/fuzz/FuzzInput.h"

#include <zlib.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::bytes(data, size);
  const QByteArray stream = exchange::fnCompress(platform::win1252::decode(bytes), false);
  QByteArray back(bytes.size() + 1, '\0');
  uLongf length = static_cast<uLongf>(back.size());
  if (uncompress(reinterpret_cast<Bytef*>(back.data()), &length, reinterpret_cast<const Bytef*>(stream.constData()),
                 static_cast<uLong>(stream.size())) != Z_OK ||
      back.left(static_cast<qsizetype>(length)) != bytes)
    std::abort();

  QByteArray joined;
  for (const QByteArray& segment : exchange::segments(bytes)) joined += segment;
  QByteArray chunks;
  for (int n = 1; n <= (bytes.size() + exchange::kChunkBytes - 1) / exchange::kChunkBytes; ++n) chunks += exchange::chunk(bytes, n);
  if (joined != bytes || chunks != bytes) std::abort();

  if (!bytes.isEmpty()) {
    exchange::Pdf417Symbol symbol;
    (void)symbol.encode(exchange::chunk(bytes, 1), {6, 20, 0, 0, {}});
  }
  return 0;
}
