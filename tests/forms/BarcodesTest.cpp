// The barcode routines before the barcode library installs its own, and the symbol files'
// names.
#include "forms/Barcodes.h"
#include "tests/forms/FormsFixture.h"

#include "platform/TempDir.h"

#include <gtest/gtest.h>

namespace {

using forms::barcodeRoutines;

class Barcodes : public forms_testing::FormsFixture {};

TEST_F(Barcodes, WithoutTheBarcodeLibraryNoPageGetsACodeOrSymbol) {
  // A leftover value is planted first, so that the later check shows the global being emptied and
  // not merely found empty.
  forms::pageGlobals().gCode39Content = QStringLiteral("old");
  EXPECT_TRUE(barcodeRoutines().Code39Content(QStringLiteral("CODE391.WMF"), 1).isEmpty());
  EXPECT_TRUE(barcodeRoutines().Code128Content(QStringLiteral("CODE1281.WMF"), 1).isEmpty());
  EXPECT_TRUE(forms::pageGlobals().gCode39Content.isEmpty());
  EXPECT_EQ(barcodeRoutines().AnzahlBarcodes(), 0);
}

TEST_F(Barcodes, SymbolFilesAreNamedAfterTheContentInTheTemporaryFolder) {
  const QString folder = platform::tempDir() + QLatin1Char('/');
  // The slash is dropped from both names, but the asterisks only from the Code 39 one: *GE/15*
  // gives GE15.png here and *GE15*.png for Code 128.
  EXPECT_EQ(forms::Code39WmfPath(QStringLiteral("*GE/15*")), folder + QStringLiteral("GE15.png"));
  EXPECT_EQ(forms::Code128WmfPath(QStringLiteral("*GE/15*")), folder + QStringLiteral("*GE15*.png"));
  forms::pageGlobals().gCode128Content = QStringLiteral("A/B");
  // With a null content the name comes from gCode128Content, so A/B gives AB.png.
  EXPECT_EQ(forms::Code128WmfPath(QString()), folder + QStringLiteral("AB.png"));
}

}  // namespace
