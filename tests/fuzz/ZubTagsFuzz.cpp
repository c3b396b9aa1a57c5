// Arbitrary data and tag values are packed; the tags and the data read back equal what went
// in, and the digest equals OpenSSL's. The hexadecimal helpers and key data take the same
// input.
#include "canton/common/ZubTagsHelper.h"
#include "tests/fuzz/FuzzInput.h"

#include <openssl/sha.h>

#include <QList>

#include <algorithm>
#include <cstdlib>

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// Folds each byte into the 7-bit range, 0xE4 becoming 0x64, so that toLatin1 later gives back
// exactly the characters put into the tag.
QString field(const QByteArray& bytes) {
  QString out;
  for (const char c : bytes) out += QChar(static_cast<unsigned char>(c) % 0x80);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* raw, std::size_t size) {
  const QByteArray input = fuzz::bytes(raw, size);
  // The first bytes choose the tag values, the rest are the data.
  const QList<QByteArray> parts = input.left(200).split('\x01');
  canton::ZubTagsHelper helper;
  QString* fields[] = {&helper.Kanton, &helper.SteuerJahr, &helper.Typ, &helper.PersID, &helper.Version};
  for (int i = 0; i < 5 && i < parts.size(); ++i) *fields[i] = field(parts[i]);
  // Bytes 16 to 199 feed both the tag values and the data; an input of 16 bytes or fewer leaves
  // the data empty.
  const QByteArray data = input.mid(std::min<qsizetype>(input.size(), 16));

  const QByteArray packed = helper.PackDataString(data);
  check(packed.startsWith(QByteArray("zub21\0", 6)));
  quint32 n = 0;
  // The tag block's size follows the six-byte mark, high byte first: 0, 0, 1, 4 means 260 bytes,
  // with the data right behind them.
  for (int i = 6; i < 10; ++i) n = n << 8 | static_cast<unsigned char>(packed[i]);
  check(10 + qsizetype(n) <= packed.size());
  check(packed.mid(10 + n) == data);

  QList<QByteArray> tags;
  const QByteArray block = packed.mid(10, n);
  for (qsizetype at = 0; at < block.size();) {
    check(at + 3 <= block.size());
    // The high byte weighs 255, so 1 and 5 mean 260. The length counts its own two bytes and one
    // more before the text; the minimum of 4 also keeps the loop moving forward.
    const int length = static_cast<unsigned char>(block[at]) * 255 + static_cast<unsigned char>(block[at + 1]);
    check(length >= 4 && at + length <= block.size());
    tags << block.mid(at + 3, length - 3);
    at += length;
  }
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()), digest);
  check(tags.size() >= 3 && tags[2] == "sha-1=" + QByteArray(reinterpret_cast<const char*>(digest), SHA_DIGEST_LENGTH));
  int next = 3;
  const char* names[] = {"kanton", "steuerjahr", "type", "persid", "produkt", "version"};
  const QString* values[] = {&helper.Kanton, &helper.SteuerJahr, &helper.Typ, &helper.PersID, &helper.Product, &helper.Version};
  // These tags keep a fixed order after the first three. A value that is empty or only spaces has
  // no tag, so next advances only for the others.
  for (int i = 0; i < 6; ++i) {
    bool blank = true;
    for (const QChar c : *values[i]) blank = blank && c == QLatin1Char(' ');
    if (blank) continue;
    check(next < tags.size() && tags[next] == QByteArray(names[i]) + '=' + values[i]->toLatin1());
    ++next;
  }
  check(next == tags.size());

  // With an empty first argument the result is the plain SHA-1 in hexadecimal; mid(6) cuts
  // "sha-1=" off the raw digest in the tag.
  const QString hash = canton::ZubTagsHelper::sha1({}, data);
  check(canton::ZubTagsHelper::hextobin(hash.toLatin1()) == tags[2].mid(6));
  const QByteArray bin = canton::ZubTagsHelper::hextobin(input);
  check(bin.size() <= input.size() / 2 + 1);
  canton::ZubTagsHelper::sha1(input.left(64), data);
  canton::ZubTagsHelper::sha1hex(input.left(40), input);
  return 0;
}
