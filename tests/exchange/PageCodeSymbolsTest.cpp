// The page codes and Aztec marks rendered into files that a barcode reader decodes again.
#include "exchange/PageCodeSymbols.h"
#include "exchange/SymbolFile.h"
#include "exchange/ZintSymbol.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/FileSizeLimit.h"

#include "platform/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The texts in angle brackets keep a picture that will not load apart from one without a readable
// symbol, and show which it was when a comparison fails.
QString decodedText(const QString& path) {
  const QImage picture(path);
  if (picture.isNull()) return QStringLiteral("<no picture>");
  const ZXing::Result result = exchange_testing::readSymbol(picture);
  return result.isValid() ? QString::fromStdString(result.text()) : QStringLiteral("<nothing read>");
}

class PageCodeSymbols : public exchange_testing::ExchangeFixture {};

// The content of Code 39 comes from gCode39Content and the argument of DrawCode39 only picks the
// file; for Code 128 the content itself serves as the file name here.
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
  // With an empty path the picture goes to the temp folder under a name built from the second
  // argument, barcode3.png for "3".
  exchange::DrawAztecSymbol(QStringLiteral("<ii>2015</ii><id>1</id>"), QStringLiteral("3"), QString(), QString(), false);
  EXPECT_EQ(decodedText(platform::tempDir() + QStringLiteral("/barcode3.png")), "<ii>2015</ii><id>1</id>");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(PageCodeSymbols, TheCodeTurnsWithThePagesOrientation) {
  forms::PageGlobals& g = forms::pageGlobals();
  g.gCode39Content = QStringLiteral("GAPM14-2");
  // 1 and -1 set the code upright, 0 and 2 lay it flat. The -1 matters because -1 % 2 is -1 in
  // C++, so a test for a remainder of 1 would miss it.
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
  // Code 39 has neither lower-case letters nor a tilde, and 400 digits are more than the library
  // accepts for Code 128.
  const std::tuple<exchange::Symbology, QString, const char*, const char*> cases[] = {
      {exchange::Symbology::Code39, QStringLiteral("lower~case"), "Error #1", "Invalid Message"},
      {exchange::Symbology::Code128, QString(400, QLatin1Char('7')), "Error #14", "Bar code too large"},
  };
  for (const auto& [symbology, content, title, text] : cases) {
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers.push_back(1);
    const bool code39 = symbology == exchange::Symbology::Code39;
    const QString path = code39 ? forms::Code39WmfPath(QStringLiteral("failing")) : forms::Code128WmfPath(QStringLiteral("failing"));
    // An empty file is put at the target first; without it the final check would pass even if
    // drawing never removed an old picture.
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

// The file holds the threshold conversion of zint's colour bitmap, pixel for pixel, at 600 dpi
// with its comment, for every symbology and turn.
TEST_F(PageCodeSymbols, ThePictureIsTheThresholdOfTheColourBitmap) {
  const std::tuple<exchange::Symbology, int, const char*> cases[] = {
      {exchange::Symbology::Code39, BARCODE_CODE39, "GAPM14-1"},
      {exchange::Symbology::Code128, BARCODE_CODE128, "00000123"},
      {exchange::Symbology::Aztec, BARCODE_AZTEC, "<ii>2015</ii><id>1</id><nr>1234567</nr>"},
  };
  const QString path = platform::tempDir() + QStringLiteral("/symbol.png");
  for (const auto& [symbology, zintSymbology, content] : cases)
    for (int rotation : {0, 90, 180, 270}) {
      const QByteArray data(content);
      ASSERT_EQ(exchange::renderSymbolFile(symbology, data, rotation, path, QStringLiteral("Fiskaro GE 2015 / 1")).code, 0);
      exchange::ZintSymbol colour(zintSymbology);
      // Scale and quiet zones have to match what renderSymbolFile uses, or the two pictures differ
      // in size.
      colour->scale = 5;
      colour->output_options |= BARCODE_QUIET_ZONES;
      // Results below ZINT_ERROR are warnings and still come with a bitmap.
      ASSERT_LT(colour.encodeRaster(data, rotation), ZINT_ERROR);
      // The bitmap's rows are packed at three bytes a pixel, so the row length is passed
      // explicitly; QImage would otherwise expect rows padded to four bytes.
      const QImage expected = QImage(colour->bitmap, colour->bitmap_width, colour->bitmap_height, colour->bitmap_width * 3,
                                     QImage::Format_RGB888)
                                  .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
      const QImage written(path);
      EXPECT_EQ(written.depth(), 1) << content << " " << rotation;
      // Both pictures are compared in RGB32 because one-bit images may order their two colours
      // differently and still look the same.
      EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32))
          << content << " " << rotation;
      EXPECT_EQ(written.dotsPerMeterX(), 23622);
      EXPECT_EQ(written.dotsPerMeterY(), 23622);
      EXPECT_EQ(written.text(QStringLiteral("Comment")), "Fiskaro GE 2015 / 1");
    }
}

// Error 17 covers both a file that cannot be opened, here because its folder is missing, and one
// whose writing breaks off.
TEST_F(PageCodeSymbols, AFileThatCannotBeWrittenIsError17) {
  const QString folder = dir() + QStringLiteral("missing/folder/NDC.png");
  const exchange::SymbolError error = exchange::renderSymbolFile(exchange::Symbology::Aztec, "1", 0, folder);
  EXPECT_EQ(error.code, 17);
  EXPECT_EQ(error.text, "Unable to create metafile file (bad filename, unable to open file, etc...)");

  // A full disk leaves no half-written picture.
  const QString path = platform::tempDir() + QStringLiteral("/full.png");
  // The limit holds until this object goes out of scope at the end of the test, so everything that
  // needs normal writing has to come before it.
  const testing_support::FileSizeLimit fullDisk(100);
  EXPECT_EQ(exchange::renderSymbolFile(exchange::Symbology::Aztec, "<ii>2015</ii>", 0, path).code, 17);
  EXPECT_FALSE(QFile::exists(path));
}

// A comment that is given is used as it stands, and one that is empty or only blanks gives way to
// the built one. True as the last argument yields no comment at all. The year follows the canton:
// 2015 for GE, 2014 for OW.
TEST_F(PageCodeSymbols, TheAztecCommentNamesProductCantonYearAndSymbol) {
  EXPECT_EQ(exchange::aztecComment(QStringLiteral("NDC"), QString(), false), "Fiskaro GE 2015 / NDC");
  EXPECT_EQ(exchange::aztecComment(QStringLiteral("NDC"), QStringLiteral("NDC"), false), "NDC");
  EXPECT_TRUE(exchange::aztecComment(QStringLiteral("NDC"), QString(), true).isEmpty());
  core::gProjekt().setKanton(QStringLiteral("OW"));
  EXPECT_EQ(exchange::aztecComment(QStringLiteral("1"), QStringLiteral("  "), false), "Fiskaro OW 2014 / 1");

  // The same text must also arrive in the picture file, where readers find it under the key
  // Comment.
  exchange::DrawAztecSymbol(QStringLiteral("42"), QStringLiteral("1"), QString(), QString(), false);
  EXPECT_EQ(QImage(platform::tempDir() + QStringLiteral("/barcode1.png")).text(QStringLiteral("Comment")), "Fiskaro OW 2014 / 1");
}

}  // namespace
