// The barcode routines that stand in until the real ones are built: empty contents, and symbols
// rendered into PNG files that a barcode reader decodes again.
#include "forms/Barcodes.h"
#include "tests/forms/FormsFixture.h"

#include "platform/TempDir.h"

#include <QImage>

// Results as UTF-8 text.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

namespace {

using forms::barcodeRoutines;

// The text a barcode reader finds in a symbol file; empty when it finds none.
QString decoded(const QString& path) {
  const QImage image = QImage(path).convertToFormat(QImage::Format_Grayscale8);
  if (image.isNull()) return {};
  const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(image.bytesPerLine()));
  const ZXing::Result result = ZXing::ReadBarcode(view);
  return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

class Barcodes : public forms_testing::FormsFixture {};

TEST_F(Barcodes, TheContentsAreEmptyAsForACantonWithoutLinearBarcodes) {
  forms::pageGlobals().gCode39Content = QStringLiteral("old");
  EXPECT_TRUE(barcodeRoutines().Code39Content(QStringLiteral("CODE39.GHA"), 1).isEmpty());
  EXPECT_TRUE(barcodeRoutines().Code128Content(QStringLiteral("CODE128"), 1).isEmpty());
  EXPECT_TRUE(forms::pageGlobals().gCode39Content.isEmpty());
}

TEST_F(Barcodes, SymbolFilesAreNamedAfterTheContentInTheTemporaryFolder) {
  const QString folder = platform::tempDir() + QLatin1Char('/');
  EXPECT_EQ(forms::Code39WmfPath(QStringLiteral("*GE/15*")), folder + QStringLiteral("GE15.png"));
  EXPECT_EQ(forms::Code128WmfPath(QStringLiteral("*GE/15*")), folder + QStringLiteral("*GE15*.png"));
  forms::pageGlobals().gCode128Content = QStringLiteral("A/B");
  EXPECT_EQ(forms::Code128WmfPath(QString()), folder + QStringLiteral("AB.png"));
}

TEST_F(Barcodes, EverySymbolIsRenderedSoThatAReaderDecodesItsContent) {
  barcodeRoutines().DrawCode128(QStringLiteral("75612000000"), 0, -1, QString());
  EXPECT_EQ(decoded(forms::Code128WmfPath(QStringLiteral("75612000000"))), "75612000000");
  barcodeRoutines().DrawCode39(QStringLiteral("GHA 2015"), 0);
  EXPECT_EQ(decoded(forms::Code39WmfPath(QStringLiteral("GHA 2015"))), "GHA 2015");
  const QString ndc = dir() + QStringLiteral("NDC.png");
  barcodeRoutines().DrawAztecSymbol(QStringLiteral("12345678901"), QString(), QStringLiteral("NDC"), ndc, false);
  EXPECT_EQ(decoded(ndc), "12345678901");
  barcodeRoutines().DrawAztecSymbol(QStringLiteral("?"), QStringLiteral("X"), QStringLiteral("NDC"), QString(), false);
  EXPECT_EQ(decoded(platform::tempDir() + QStringLiteral("/barcodeX.png")), "?");
}

TEST_F(Barcodes, ALibraryErrorIsShownWithItsCodeAndNoFileIsWritten) {
  dialogs().msgBoxAnswers.push_back(1);
  barcodeRoutines().DrawCode39(QStringLiteral("lower~case"), 0);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().title.startsWith(QLatin1String("Error #"))) << dialogs().msgBoxes.front().title.toStdString();
  EXPECT_FALSE(dialogs().msgBoxes.front().text.isEmpty());
  EXPECT_FALSE(QFile::exists(forms::Code39WmfPath(QStringLiteral("lower~case"))));
}

}  // namespace
