// SHA-1 with replaceable round constants: the container's key-data variant needs them, which
// no library offers.
#include "canton/common/Sha1.h"

namespace canton {
namespace {

// n must lie between 1 and 31: with 0 the right shift would be by the full 32 bits, which is
// undefined.
std::uint32_t rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Mixes one block into h in place; 64 bytes must be readable from `block`.
void compress(std::array<std::uint32_t, 5>& h, const unsigned char* block, const Sha1Constants& k) {
  std::array<std::uint32_t, 80> w{};
  // Putting the words together byte by byte, highest first, gives the same digest whatever the
  // byte order of the machine.
  for (int i = 0; i < 16; ++i)
    w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
           std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
  for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
  for (int i = 0; i < 80; ++i) {
    std::uint32_t f = 0;
    if (i < 20)
      f = (b & c) | (~b & d);
    else if (i < 40 || i >= 60)
      f = b ^ c ^ d;
    else
      f = (b & c) | (b & d) | (c & d);
    // i / 20 picks the constant: round 19 still uses the first, round 20 the second.
    const std::uint32_t t = rotl(a, 5) + f + e + k[i / 20] + w[i];
    e = d;
    d = c;
    c = rotl(b, 30);
    b = a;
    a = t;
  }
  // Adding to the old state, instead of replacing it, chains each block to those before it.
  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
  h[4] += e;
}

}  // namespace

std::array<std::uint32_t, 5> sha1Words(const QByteArray& message, const Sha1Constants& constants) {
  std::array<std::uint32_t, 5> h{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
  const auto* bytes = reinterpret_cast<const unsigned char*>(message.constData());
  const qsizetype size = message.size();
  qsizetype offset = 0;
  for (; offset + 64 <= size; offset += 64) compress(h, bytes + offset, constants);

  // The tail, the 0x80 byte, zeros up to 56 modulo 64 and the length in bits.
  std::array<unsigned char, 128> tail{};
  // At most 63 bytes are left here, so the tail buffer is large enough; an empty message is
  // padding alone.
  const qsizetype rest = size - offset;
  for (qsizetype i = 0; i < rest; ++i) tail[i] = bytes[offset + i];
  tail[rest] = 0x80;
  // With 55 bytes left, the 0x80 byte and the eight length bytes just fill one block (55 + 1 + 8 =
  // 64); 56 need a second.
  const qsizetype tailSize = rest < 56 ? 64 : 128;
  const std::uint64_t bits = std::uint64_t(size) * 8;
  for (int i = 0; i < 8; ++i) tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
  for (qsizetype block = 0; block < tailSize; block += 64) compress(h, tail.data() + block, constants);
  return h;
}

}  // namespace canton
