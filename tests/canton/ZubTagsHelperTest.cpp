// The tagged container and its digest, checked byte by byte and against OpenSSL's SHA-1.
#include "canton/common/ZubTagsHelper.h"

#include <openssl/sha.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using canton::ZubTagsError;
using canton::ZubTagsHelper;

// Computes the reference digest with OpenSSL, so the helper's own SHA-1 is never checked against
// itself. The explicit length matters: the 20 raw bytes may hold zeros, where a plain C string
// would end.
QByteArray opensslSha1(const QByteArray& data) {
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()), digest);
  return QByteArray(reinterpret_cast<const char*>(digest), SHA_DIGEST_LENGTH);
}

// Builds the start of a tag as the container stores it: two length bytes, a type letter, then
// name=value. The length is high * 255 + low and counts these three head bytes too.
QByteArray tagBytes(int high, int low, char type, const QByteArray& nameValue) {
  QByteArray out;
  out += static_cast<char>(high);
  out += static_cast<char>(low);
  out += type;
  return out + nameValue;
}

// The tag block's length as the container's bytes 6-9 give it.
quint32 blockLength(const QByteArray& packed) {
  // The first byte is the most significant. The unsigned cast keeps bytes from 128 up from turning
  // negative and setting the upper bits.
  quint32 n = 0;
  for (int i = 6; i < 10; ++i) n = n << 8 | static_cast<unsigned char>(packed[i]);
  return n;
}

// The tags of a container as name=value pairs, read by their base-255 lengths.
std::vector<QByteArray> tagsOf(const QByteArray& packed) {
  std::vector<QByteArray> tags;
  const QByteArray block = packed.mid(10, blockLength(packed));
  qsizetype at = 0;
  // A tag's length covers its own head, so adding it leads straight to the next tag, while the
  // text starts 3 bytes in. Length bytes 1 and 45 give 300, which is 297 bytes of name=value.
  while (at < block.size()) {
    const int length = static_cast<unsigned char>(block[at]) * 255 + static_cast<unsigned char>(block[at + 1]);
    tags.push_back(block.mid(at + 3, length - 3));
    at += length;
  }
  return tags;
}

QByteArray dataOf(const QByteArray& packed) { return packed.mid(10 + blockLength(packed)); }

TEST(ZubTagsHelperTest, ContainerHeadTagOrderAndData) {
  ZubTagsHelper helper;
  helper.Kanton = QStringLiteral("GR");
  helper.SteuerJahr = QStringLiteral("2014");
  helper.Typ = ZubTagsHelper::TYP_JP;
  helper.PersID = QStringLiteral("123456789");
  helper.Version = QStringLiteral("15.1 2");
  QByteArray data;
  // Every byte value occurs once, so a text conversion or a stop at a zero byte would show up in
  // the data.
  for (int b = 0; b < 256; ++b) data += static_cast<char>(b);
  const QByteArray packed = helper.PackDataString(data);

  // The length 6 takes in the closing zero byte, which belongs to the signature.
  EXPECT_EQ(packed.left(6), QByteArray("zub21\0", 6));
  EXPECT_EQ(10 + blockLength(packed) + data.size(), packed.size());
  EXPECT_EQ(dataOf(packed), data);

  // Context, vendor and product are not set above, so this list also pins the helper's defaults,
  // along with the order of the tags.
  const std::vector<QByteArray> expected{"context=tarvaCH", "vendor=Velmont",     "sha-1=" + opensslSha1(data),
                                         "kanton=GR",       "steuerjahr=2014",    "type=jur",
                                         "persid=123456789", "produkt=Fiskaro",   "version=15.1 2"};
  EXPECT_EQ(tagsOf(packed), expected);
  // The digest is binary, the others text.
  const QByteArray block = packed.mid(10, blockLength(packed));
  // "context=tarvaCH" has 15 bytes and 3 for the head make 18. The digest tag has 6 for its name,
  // 20 raw bytes and 3, which is 29.
  EXPECT_EQ(block.left(3), tagBytes(0, 18, 'A', {}));
  EXPECT_TRUE(block.contains(tagBytes(0, 29, 'B', "sha-1=")));
  EXPECT_TRUE(block.contains(tagBytes(0, 12, 'A', "kanton=GR")));
}

TEST(ZubTagsHelperTest, TagLengthsAreBaseTwoHundredFiftyFive) {
  // "version=" and the head add 11 to the value: 244 gives 255, written as 1 and 0; 289 gives 300,
  // as 1 and 45; 243 gives 254, which still fits the low byte.
  const struct {
    int valueLength;
    int high;
    int low;
  } cases[] = {{244, 1, 0}, {289, 1, 45}, {243, 0, 254}};
  for (const auto& c : cases) {
    ZubTagsHelper helper;
    helper.Product = QString();
    helper.Version = QString(c.valueLength, QLatin1Char('v'));
    const QByteArray packed = helper.PackDataString("x");
    const QByteArray expected = tagBytes(c.high, c.low, 'A', "version=" + QByteArray(c.valueLength, 'v'));
    EXPECT_TRUE(packed.endsWith(expected + "x")) << c.valueLength;
    // The block holds more than 255 bytes: its own length is a plain 32-bit number.
    EXPECT_EQ(blockLength(packed), packed.size() - 11) << c.valueLength;
  }
}

TEST(ZubTagsHelperTest, BlankValuesLeaveTheirTagOutOthersStandAsTheyAre) {
  ZubTagsHelper helper;
  helper.Kanton = QStringLiteral("   ");
  helper.SteuerJahr = QStringLiteral(" 2014 ");
  helper.Product = QString();
  // Empty data still gets its digest tag. The year keeps its blanks, since a value is tested for
  // being blank but not trimmed.
  const std::vector<QByteArray> expected{"context=tarvaCH", "vendor=Velmont", "sha-1=" + opensslSha1({}),
                                         "steuerjahr= 2014 "};
  const QByteArray packed = helper.PackDataString({});
  EXPECT_EQ(tagsOf(packed), expected);
  EXPECT_TRUE(dataOf(packed).isEmpty());
}

TEST(ZubTagsHelperTest, BlankVendorRaisesErrorOne) {
  for (const QString& vendor : {QString(), QStringLiteral("  ")}) {
    ZubTagsHelper helper;
    helper.Vendor = vendor;
    try {
      helper.PackDataString("data");
      FAIL() << "packed with a blank vendor";
    } catch (const ZubTagsError& e) {
      EXPECT_EQ(e.number(), 1);
      EXPECT_EQ(e.source(), QStringLiteral("ZubTaxHelper"));
      EXPECT_EQ(e.description(), QStringLiteral("Vendor is not specified"));
    }
  }
}

TEST(ZubTagsHelperTest, PackDataFileReadsEveryByteAndPassesItsErrorOn) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("data.bin"));
  // Text mode would alter the line end and a C string would stop at the zero, so these nine bytes
  // show that the file is read raw.
  QByteArray data("\r\n\0\xFF\x80 end", 9);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
  file.close();
  ZubTagsHelper helper;
  EXPECT_EQ(helper.PackDataFile(path), helper.PackDataString(data));
  EXPECT_THROW(helper.PackDataFile(dir.filePath(QStringLiteral("missing.bin"))), ZubTagsError);
}

TEST(ZubTagsHelperTest, Sha1EqualsOpensslAcrossBlockBoundaries) {
  // SHA-1 pads with one marker byte and an 8-byte length to blocks of 64. So 55 bytes still fit
  // one block and 56 need a second; 119 and 120 are the same step one block later.
  for (const int size : {0, 1, 55, 56, 63, 64, 65, 119, 120, 1000}) {
    QByteArray message;
    for (int i = 0; i < size; ++i) message += static_cast<char>((i * 37 + 11) & 0xFF);
    const QString digest = ZubTagsHelper::sha1({}, message);
    // Five words of 8 hex digits and the 4 blanks between them.
    ASSERT_EQ(digest.size(), 44);
    const QStringList words = digest.split(QLatin1Char(' '));
    ASSERT_EQ(words.size(), 5);
    EXPECT_EQ(digest, digest.toUpper());
    EXPECT_EQ(ZubTagsHelper::hextobin(digest.toLatin1()), opensslSha1(message)) << size;
  }
  EXPECT_EQ(ZubTagsHelper::sha1({}, "abc"), QStringLiteral("A9993E36 4706816A BA3E2571 7850C26C 9CD0D89D"));
}

TEST(ZubTagsHelperTest, KeyDataReplacesTheRoundConstants) {
  const QByteArray message("The quick brown fox");
  const QString plain = ZubTagsHelper::sha1({}, message);
  // The standard constants spelled by the rule: rounds 60-79 first, rounds 0-19 last.
  EXPECT_EQ(ZubTagsHelper::sha1("CA62C1D68F1BBCDC6ED9EBA15A827999", message), plain);
  // Other characters are ignored and only the last 32 digits count.
  EXPECT_EQ(ZubTagsHelper::sha1("ffff ca62c1d6-8f1bbcdc:6ed9eba1/5a827999", message), plain);
  // Short key data is padded on the left.
  const QString padded = ZubTagsHelper::sha1("1", message);
  // Padded to 32 digits, "1" sets the constant of rounds 0-19 to 1 and the other three to 0.
  EXPECT_NE(padded, plain);
  EXPECT_EQ(ZubTagsHelper::sha1("00000000000000000000000000000001", message), padded);
  EXPECT_EQ(ZubTagsHelper::sha1hex("1", "54 68 65"), ZubTagsHelper::sha1("1", "The"));
}

TEST(ZubTagsHelperTest, HextobinKeepsHexDigitsOnly) {
  EXPECT_EQ(ZubTagsHelper::hextobin("abc"), QByteArray("\x0A\xBC", 2));
  // The 0 of "0x" counts as a digit, and only the x is dropped. That leaves 01F2E, five digits,
  // which get a zero in front to make whole bytes.
  EXPECT_EQ(ZubTagsHelper::hextobin("0x1F g-2e"), QByteArray("\x00\x1F\x2E", 3));
  EXPECT_EQ(ZubTagsHelper::hextobin(""), QByteArray());
}

}  // namespace
