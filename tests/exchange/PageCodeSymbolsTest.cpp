// The page codes and Aztec marks rendered into files that a barcode reader decodes again.
#include "exchange/PageCodeSymbols.h"
#include "exchange/SymbolFile.h"
#include "tests/exchange/ExchangeFixture.h"

#include "platform/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString decodedText(const QString& path) {
  const QImage picture(path);
  if (picture.isNull()) return QStringLiteral("<no picture>");
  const ZXing::Result result = exchange_testing::readSymbol(picture);
  return result.isValid() ? QString::fromStdString(result.text()) : QStringLiteral("<nothing read>");
}

class PageCodeSymbols : public exchange_testing::ExchangeFixture {};

TEST_F(PageCodeSymbols, EachCodeDecodesToItsContent) {
  forms::PageGlobals& g = forms::pageGlobals();
  g.gCode39Content = QStringLiteral("GAPM14-1");
  exchange::DrawCode39(QString());
  EXPECT_EQ(decodedText(forms::Code39WmfPath(QString())), "GAPM14-1");

  for (const char* content : {"4102", "00000123", "A/B"}) {
    g.gCode128Content = QString::fromLatin1(content);
    exchange::DrawCode128(g.gCode128Content);
    EXPECT_EQ(decodedText(forms::Code128WmfPath(g.gCode128Content)), QString::fromLatin1(content));
  }
  EXPECT_TRUE(QFile::exists(platform::tempDir() + QStringLiteral("/AB.png"))) << "the slash is not in the file name";

  const QString ndc = platform::tempDir() + QStringLiteral("/NDC.png");
  exchange::DrawAztecSymbol(QStringLiteral("12345678901"), QStringLiteral("NDC"), QStringLiteral("NDC"), ndc, false);
  EXPECT_EQ(decodedText(ndc), "12345678901");
  exchange::DrawAztecSymbol(QStringLiteral("<ii>2015</ii><id>1</id>"), QStringLiteral("3"), QString(), QString(), false);
  EXPECT_EQ(decodedText(platform::tempDir() + QStringLiteral("/barcode3.png")), "<ii>2015</ii><id>1</id>");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(PageCodeSymbols, TheCodeTurnsWithThePagesOrientation) {
  forms::PageGlobals& g = forms::pageGlobals();
  g.gCode39Content = QStringLiteral("GAPM14-2");
  const std::pair<std::int16_t, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, true}};
  for (const auto& [orientation, upright] : cases) {
    g.gCodeOrientation = orientation;
    exchange::DrawCode39(QString());
    const QImage picture(forms::Code39WmfPath(QString()));
    EXPECT_EQ(picture.height() > picture.width(), upright) << orientation;
    EXPECT_EQ(decodedText(forms::Code39WmfPath(QString())), "GAPM14-2") << orientation;
  }
}

TEST_F(PageCodeSymbols, ALibraryErrorShowsItsCodeAndLeavesThePictureEmpty) {
  forms::PageGlobals& g = forms::pageGlobals();
  const std::tuple<exchange::Symbology, QString, const char*, const char*> cases[] = {
      {exchange::Symbology::Code39, QStringLiteral("lower~case"), "Error #1", "Invalid Message"},
      {exchange::Symbology::Code128, QString(400, QLatin1Char('7')), "Error #14", "Bar code too large"},
  };
  for (const auto& [symbology, content, title, text] : cases) {
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers.push_back(1);
    const bool code39 = symbology == exchange::Symbology::Code39;
    const QString path = code39 ? forms::Code39WmfPath(QStringLiteral("failing")) : forms::Code128WmfPath(QStringLiteral("failing"));
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    (code39 ? g.gCode39Content : g.gCode128Content) = content;
    code39 ? exchange::DrawCode39(QStringLiteral("failing")) : exchange::DrawCode128(QStringLiteral("failing"));
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << title;
    EXPECT_EQ(dialogs().msgBoxes.front().title, QString::fromLatin1(title));
    EXPECT_EQ(dialogs().msgBoxes.front().text, QString::fromLatin1(text));
    EXPECT_FALSE(QFile::exists(path)) << "no picture from an earlier symbol stays";
  }
}

TEST_F(PageCodeSymbols, AFileThatCannotBeWrittenIsError17) {
  const QString folder = dir() + QStringLiteral("missing/folder/NDC.png");
  const exchange::SymbolError error = exchange::renderSymbolFile(exchange::Symbology::Aztec, "1", 0, folder);
  EXPECT_EQ(error.code, 17);
  EXPECT_EQ(error.text, "Unable to create metafile file (bad filename, unable to open file, etc...)");
}

TEST_F(PageCodeSymbols, TheAztecCommentNamesProductCantonYearAndSymbol) {
  EXPECT_EQ(exchange::aztecComment(QStringLiteral("NDC"), QString(), false), "Fiskaro GE 2015 / NDC");
  EXPECT_EQ(exchange::aztecComment(QStringLiteral("NDC"), QStringLiteral("NDC"), false), "NDC");
  EXPECT_TRUE(exchange::aztecComment(QStringLiteral("NDC"), QString(), true).isEmpty());
  core::gProjekt().setKanton(QStringLiteral("OW"));
  EXPECT_EQ(exchange::aztecComment(QStringLiteral("1"), QStringLiteral("  "), false), "Fiskaro OW 2014 / 1");

  exchange::DrawAztecSymbol(QStringLiteral("42"), QStringLiteral("1"), QString(), QString(), false);
  EXPECT_EQ(QImage(platform::tempDir() + QStringLiteral("/barcode1.png")).text(QStringLiteral("Comment")), "Fiskaro OW 2014 / 1");
}

}  // namespace
