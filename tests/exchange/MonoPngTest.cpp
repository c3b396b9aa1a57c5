/*
 * Encodes one-bit pictures with exchange::monoPng and decodes them with Qt's PNG reader, so that
 * size, resolution, pixels and comment are judged by an independent decoder.
 */
#include "exchange/MonoPng.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

QImage decoded(const QByteArray& png) {
  QBuffer buffer;
  buffer.setData(png);
  QImageReader reader(&buffer, "PNG");
  return reader.read();
}

// Pictures of several sizes, one over a stored block's 64 KB and widths that end inside a
// byte, read back by the general PNG reader pixel for pixel.
TEST(MonoPng, ThePictureReadsBackPixelForPixel) {
  // A row of 1203 pixels takes 151 bytes and PNG puts a filter byte before it, so 600 rows make
  // 91200 bytes, more than one stored block holds.
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{13, 7}, std::pair{410, 410}, std::pair{1203, 600}}) {
    exchange::MonoScanlines picture(width, height);
    auto ink = [](int x, int y) { return (x * 7 + y * 3) % 5 == 0 || x == y; };
    // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (ink(x, y)) picture.row(y)[x >> 3] |= static_cast<unsigned char>(0x80 >> (x & 7));
    const QImage image = decoded(exchange::monoPng(picture, 23622, QString()));
    ASSERT_EQ(image.size(), QSize(width, height)) << width;
    EXPECT_EQ(image.depth(), 1);
    EXPECT_EQ(image.dotsPerMeterX(), 23622);
    EXPECT_EQ(image.dotsPerMeterY(), 23622);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) wrong += (image.pixel(x, y) == qRgb(0, 0, 0)) != ink(x, y);
    EXPECT_EQ(wrong, 0) << width << "x" << height;
  }
}

TEST(MonoPng, TheCommentKeepsEveryCharacter) {
  exchange::MonoScanlines picture(8, 2);
  // The second comment has characters outside Latin-1, which a plain PNG text chunk cannot hold.
  for (const QString& comment : {QStringLiteral("Fiskaro GE 2015 / Genève"), QStringLiteral("Fiskaro TI 2015 / € Łódź")}) {
    const QImage image = decoded(exchange::monoPng(picture, 23622, comment));
    EXPECT_EQ(image.text(QStringLiteral("Comment")), comment);
  }
}

}  // namespace
