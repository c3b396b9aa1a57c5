/*
 * Translates position records between fixed byte offsets and PosRecord fields, and steps through a
 * file's bytes one record at a time. Numbers are little-endian whatever the machine, and texts are
 * Windows-1252 of fixed width.
 */
#include "printing/PosFile.h"

#include "platform/Win1252.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace printing {
namespace {

// Fits types of four or two bytes only. The bytes 2C 01 give 0x2C + 0x100 = 300; the unsigned char
// cast keeps bytes from 0x80 up from turning negative.
template <typename T>
T readLittle(const char* bytes) {
  using U = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>;
  U value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<U>(static_cast<U>(static_cast<unsigned char>(bytes[i])) << (8 * i));
  return std::bit_cast<T>(value);
}

template <typename T>
void writeLittle(char* bytes, T number) {
  using U = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>;
  const U value = std::bit_cast<U>(number);
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

QString readText(const char* bytes, int size) { return platform::win1252::decode(QByteArrayView(bytes, size)); }

void writeText(char* bytes, int size, const QString& text) {
  // Longer text is cut, shorter text is padded with spaces, and text that cannot be encoded leaves
  // the field blank.
  const QByteArray encoded = platform::win1252::encode(text).value_or(QByteArray()).left(size);
  std::memset(bytes, ' ', static_cast<std::size_t>(size));
  std::memcpy(bytes, encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

}  // namespace

// Reads up to offset 174, so the caller must supply that many bytes. Bytes 21 to 32 and 42 to 44
// are not read.
PosRecord PosRecord::decode(const char* b) {
  PosRecord r;
  r.X = readLittle<float>(b);
  r.Y = readLittle<float>(b + 4);
  r.RefX = readLittle<float>(b + 8);
  r.RefY = readLittle<float>(b + 12);
  r.FieldRef = readText(b + 16, 5);
  r.NumFormat = readText(b + 33, 5);
  r.Align = readLittle<std::int32_t>(b + 38);
  r.Comb = readText(b + 45, 127);
  r.PrintIt = readLittle<std::int16_t>(b + 172);
  // An infinite or NaN position is kept but flagged, while such a reference value becomes 0.
  r.badPosition = !std::isfinite(r.X) || !std::isfinite(r.Y);
  if (!std::isfinite(r.RefX)) r.RefX = 0;
  if (!std::isfinite(r.RefY)) r.RefY = 0;
  return r;
}

QByteArray PosRecord::encode() const {
  QByteArray bytes(kSize, ' ');
  char* b = bytes.data();
  writeLittle(b, X);
  writeLittle(b + 4, Y);
  writeLittle(b + 8, RefX);
  writeLittle(b + 12, RefY);
  writeText(b + 16, 5, FieldRef);
  // The explicit type limits this to bytes 31 and 32; a plain 0 would write four.
  writeLittle<std::int16_t>(b + 31, 0);
  writeText(b + 33, 5, NumFormat);
  writeLittle(b + 38, Align);
  writeText(b + 45, 127, Comb);
  writeLittle(b + 172, PrintIt);
  return bytes;
}

std::optional<PosRecord> PosFile::next() {
  if (atEnd()) return std::nullopt;
  PosRecord r = PosRecord::decode(bytes_.constData() + offset_);
  // Moves on by a whole record even when the position was flagged.
  offset_ += PosRecord::kSize;
  return r;
}

}  // namespace printing
