// The compressed barcode data: the zlib stream of the text's bytes, nothing before it.
#include "exchange/Compression.h"
#include "tests/exchange/ExchangeFixture.h"

#include "platform/Win1252.h"

#include <zlib.h>

#include <gtest/gtest.h>

namespace {

using exchange::fnCompress;

QByteArray inflated(const QByteArray& stream, qsizetype expected) {
  // The spare 16 bytes give uncompress a buffer even for empty text, and let a slightly longer
  // result show up as a difference. The call replaces length with the real size.
  uLongf length = static_cast<uLongf>(expected + 16);
  QByteArray out(static_cast<qsizetype>(length), '\0');
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(stream.constData()),
                 static_cast<uLong>(stream.size())) != Z_OK)
    return QByteArrayLiteral("<not a zlib stream>");
  out.truncate(static_cast<qsizetype>(length));
  return out;
}

QString upperHalf() {
  QByteArray bytes;
  // The counter is an int, since a signed char could not hold 0xFF and the loop would not end.
  for (int b = 0x80; b <= 0xFF; ++b) bytes.append(static_cast<char>(b));
  return platform::win1252::decode(bytes);
}

class Compression : public exchange_testing::ExchangeFixture {};

TEST_F(Compression, TheStreamInflatesToTheWindows1252BytesOfTheText) {
  QByteArray upper;
  for (int b = 0x80; b <= 0xFF; ++b) upper.append(static_cast<char>(b));
  // The euro literal is split behind \x80 because the hex escape would otherwise swallow the b as
  // a further digit.
  const std::pair<QString, QByteArray> cases[] = {
      {QString(), QByteArray()},
      {QStringLiteral("<ii>2015</ii> plain ASCII"), QByteArrayLiteral("<ii>2015</ii> plain ASCII")},
      {QStringLiteral("äöüéàç"), QByteArrayLiteral("\xE4\xF6\xFC\xE9\xE0\xE7")},
      {upperHalf(), upper},
      {QStringLiteral("a\u20ACb\u0141c"), QByteArrayLiteral("a\x80" "b?c")},  // the euro sign is 0x80; Ł cannot be carried
  };
  for (const auto& [text, bytes] : cases) {
    const QByteArray stream = fnCompress(text, false);
    // Two header bytes, two for an empty deflate block and four for the checksum make eight.
    ASSERT_GE(stream.size(), 8) << "even empty text gives a whole stream";
    EXPECT_EQ(inflated(stream, bytes.size()), bytes) << text.toStdString();
  }
  // A character that becomes "?" is replaced without a message.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(Compression, TheUtf8ModeCompressesTheUtf8Bytes) {
  const QString text = QStringLiteral("Genève äöü \u0141");
  // Here Ł survives, as UTF-8 can carry it. The 64 is only room for the result, not its expected
  // length.
  EXPECT_EQ(inflated(fnCompress(text, true), 64), text.toUtf8());
}

TEST_F(Compression, NoLengthPrecedesTheZlibStreamAtBestCompression) {
  const QByteArray stream = fnCompress(QStringLiteral("no length in front"), false);
  const auto cmf = static_cast<unsigned char>(stream.at(0));
  const auto flg = static_cast<unsigned char>(stream.at(1));
  EXPECT_EQ(cmf, 0x78) << "deflate with a 32 KB window starts the stream";
  // zlib picks the second byte so that both, read as one number, divide by 31: 0x78DA is 30938, or
  // 998 times 31. A length in front would put other bytes here.
  EXPECT_EQ((cmf * 256 + flg) % 31, 0);
  EXPECT_EQ(flg >> 6, 3) << "level 9";
}

TEST_F(Compression, ACallDoesNotDependOnTheOneBefore) {
  const QString text = QStringLiteral("<id>CHE-123.456.789</id>");
  const QByteArray first = fnCompress(text, false);
  // Differs in text, length and mode, so anything kept from it would show in the next stream.
  fnCompress(QString(4000, QLatin1Char('x')), true);
  EXPECT_EQ(fnCompress(text, false), first);
}

}  // namespace
