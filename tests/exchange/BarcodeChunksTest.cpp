// The barcode data cut into chunks and segments, and the chunk file handed to the encoder.
#include "exchange/BarcodeChunks.h"
#include "tests/exchange/ExchangeFixture.h"

#include "platform/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
}

class BarcodeChunks : public exchange_testing::ExchangeFixture {
 protected:
  void TearDown() override {
    QDir(platform::tempDir()).rmdir(QStringLiteral("barcode.fisk"));
    for (const QString& name : QDir(platform::tempDir()).entryList({QStringLiteral("barcode*.fisk")}, QDir::Files))
      QFile::remove(platform::tempDir() + QLatin1Char('/') + name);
    ExchangeFixture::TearDown();
  }
};

TEST_F(BarcodeChunks, EightHundredBytesAreOneChunkAndOneMoreStartsTheNext) {
  const std::tuple<int, std::size_t, qsizetype> cases[] = {{0, 0, 0}, {1, 1, 1}, {800, 1, 800}, {801, 2, 1}, {1600, 2, 800}};
  for (const auto& [size, count, lastSize] : cases) {
    const QByteArray data(size, 'x');
    const auto parts = exchange::segments(data);
    ASSERT_EQ(parts.size(), count) << size;
    if (count) {
      EXPECT_EQ(parts.back().size(), lastSize) << size;
      EXPECT_EQ(exchange::chunk(data, static_cast<int>(count)).size(), lastSize) << size;
    }
  }
  EXPECT_TRUE(exchange::chunk(QByteArray(800, 'x'), 2).isEmpty());
}

TEST_F(BarcodeChunks, GenevaWritesChunkOneForZeroAndOneAndChunkNOtherwise) {
  QByteArray data = QByteArray(800, 'a') + QByteArray(800, 'b') + QByteArrayLiteral("\x00\xff" "c");
  forms::pageGlobals().gBarcodeData = data;
  const QString expected = platform::tempDir() + QStringLiteral("/barcode.fisk");
  const std::pair<std::int16_t, QByteArray> cases[] = {
      {0, QByteArray(800, 'a')}, {1, QByteArray(800, 'a')}, {2, QByteArray(800, 'b')}, {3, QByteArrayLiteral("\x00\xff" "c")}};
  for (const auto& [n, content] : cases) {
    EXPECT_EQ(exchange::fnCreatePDF(n), expected) << n;
    EXPECT_EQ(contentOf(expected), content) << n;
  }
}

TEST_F(BarcodeChunks, OtherBuildsWriteTheWholeDataWithCrLf) {
  core::gProjekt().setKanton(QStringLiteral("GR"));
  forms::pageGlobals().gBarcodeData = QByteArray(1700, 'z');
  const QString name = exchange::fnCreatePDF(0);
  EXPECT_EQ(contentOf(name), QByteArray(1700, 'z') + QByteArrayLiteral("\r\n"));
}

TEST_F(BarcodeChunks, AChunkFileThatCannotBeReplacedSendsTheChunkToTheNextName) {
  forms::pageGlobals().gBarcodeData = QByteArrayLiteral("chunk");
  ASSERT_TRUE(QDir(platform::tempDir()).mkdir(QStringLiteral("barcode.fisk")));
  const QString name = exchange::fnCreatePDF(1);
  EXPECT_EQ(name, platform::tempDir() + QStringLiteral("/barcode1.fisk"));
  EXPECT_EQ(contentOf(name), "chunk");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(BarcodeChunks, TheMacroFileIdIsTwoTripletsOfTheData) {
  const QByteArray id = exchange::macroFileId(QByteArrayLiteral("data"));
  ASSERT_EQ(id.size(), 6);
  EXPECT_LT(id.left(3).toInt(), 900);
  EXPECT_LT(id.mid(3).toInt(), 900);
  EXPECT_EQ(exchange::macroFileId(QByteArrayLiteral("data")), id);
  EXPECT_NE(exchange::macroFileId(QByteArrayLiteral("other data")), id);
}

}  // namespace
