/*
 * Converts between Windows-1252 bytes and UTF-16 text, one byte for one code unit. Only 0x80..0x9F
 * differ from Latin-1, so a single table of 32 entries serves both directions: decoding indexes
 * it, and encoding looks in a reverse map built from it on first use.
 */
#include "platform/Win1252.h"

#include <array>
#include <unordered_map>

namespace platform::win1252 {
namespace {

// 0x80..0x9F; the undefined codes keep their own number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const std::unordered_map<char16_t, unsigned char>& reverseHigh() {
  static const auto map = [] {
    std::unordered_map<char16_t, unsigned char> m;
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
      m.emplace(kHighControls[i], static_cast<unsigned char>(0x80 + i));
    return m;
  }();
  return map;
}

}  // namespace

// The byte must lie in 0x80..0x9F; nothing here checks it.
QChar detail::highToUnicode(unsigned char byte) { return QChar(kHighControls[byte - 0x80]); }

QString decode(QByteArrayView bytes) {
  // Latin-1 but for 0x80..0x9F, which are rare: converted as Latin-1, then those put right.
  QString out = QString::fromLatin1(bytes);
  bool highControls = false;
  // The subtraction wraps, so one comparison tests both ends of the range: 0x85 gives 0x05 and
  // counts, 0x41 gives 0xC1 and does not.
  for (const char byte : bytes) highControls |= static_cast<unsigned char>(static_cast<unsigned char>(byte) - 0x80) < 0x20;
  if (!highControls) return out;
  QChar* to = nullptr;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80 || byte > 0x9F) continue;
    if (!to) to = out.data();
    to[i] = QChar(kHighControls[byte - 0x80]);
  }
  return out;
}

std::optional<unsigned char> detail::highFromUnicode(char16_t u) {
  const auto& high = reverseHigh();
  if (auto it = high.find(u); it != high.end()) return it->second;
  return std::nullopt;
}

// Works on single UTF-16 units, so a character stored as a surrogate pair fails at its first half,
// and that half is what `unmappable` receives.
std::optional<QByteArray> encode(const QString& text, QChar* unmappable) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar ch : text) {
    const auto byte = fromUnicode(ch);
    if (!byte) {
      if (unmappable) *unmappable = ch;
      return std::nullopt;
    }
    out.append(static_cast<char>(*byte));
  }
  return out;
}

bool canEncode(const QString& text) {
  for (QChar ch : text)
    if (!fromUnicode(ch)) return false;
  return true;
}

}  // namespace platform::win1252
