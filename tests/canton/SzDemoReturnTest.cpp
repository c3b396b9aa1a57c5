// The Schwyz demo returns on the demo folder: the main return's first page shows its Code 128
// form number where the page places it; in the page window the totals of the securities list's
// follow-up sheets are filled fields on a follow-up sheet and linked fields on the first one,
// and saving a follow-up sheet on leaving it brings the first sheet's records up to date. The
// shared checks of the table of builds open every page and try the damaged files.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPageHelpers.h"

#include "core/Globals.h"
#include "exchange/InstallExchange.h"
#include "forms/Barcodes.h"
#include "shell/CommandTargets.h"
#include "core/HandOver.h"
#include "core/LinkedFields.h"
#include "core/Currency.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"
#include "forms/PageGlobals.h"
#include "shell/MenuModel.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/TestFiles.h"
#include "transfer/frmDatenUebernahme.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// The Code 128 symbols a real reader finds on the picture of a widget.
QStringList code128On(QWidget& widget) {
  const QImage grey = widget.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  ZXing::DecodeHints hints;
  hints.setTryHarder(true);
  hints.setFormats(ZXing::BarcodeFormat::Code128);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(grey.bytesPerLine()));
  QStringList found;
  for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) found << QString::fromStdString(result.text());
  return found;
}

class SzDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  SzDemoReturn() : DemoBuildFixture("SZ") {}
  // The build started as its start routine wires the page codes, and the demo company's return
  // open.
  void start() {
    exchange::installExchange();
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  }
  void TearDown() override {
    DemoBuildFixture::TearDown();
    shell::setBarcodeTargets(nullptr);
    forms::setBarcodeRoutines(nullptr);
  }
};

// The main return's first page: its first Code 128 placeholder carries the form number, read
// back from the window drawn at three times the size, where a reader resolves its bars.
TEST_F(SzDemoReturn, TheMainReturnsFirstPageCarriesItsFormNumber) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("GHS GHA");
  EXPECT_EQ(forms::pageGlobals().gCode128Content, "0196141701711000");
  window_->Unload();
  core::gTaxForm().Magnification = core::Currency::fromInt(300);
  window_ = std::make_unique<forms::Formular>();
  window_->resize(2400, 1200);
  window_->show();
  QApplication::processEvents();
  ASSERT_TRUE(window_->Load());
  QApplication::processEvents();
  EXPECT_EQ(code128On(*window_), QStringList{"0196141701711000"});
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// On a follow-up sheet the carried totals are filled by the program: Tab passes over them. On
// the first sheet they are linked fields the user may type over. GHD's boxes tick.
TEST_F(SzDemoReturn, TheSecuritiesSheetsKeepTheirLinksAndTheBoxesTick) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& later = openPage("WJ2 WJA");
  testing_support::saveScreenshot(*window_, QStringLiteral("sz-wj2-wja.png"));
  const core::LinkedFields& laterLinks = core::gLinkedFields();
  ASSERT_TRUE(laterLinks.Contains(QStringLiteral("N061")));
  EXPECT_FALSE(laterLinks.Item(QStringLiteral("N061")).Overwrite);
  later.FeldClicken(QStringLiteral("N059"));
  QApplication::processEvents();
  ASSERT_EQ(canton_tests::currentFieldCode(), "N059");
  canton_tests::pressKey(later, Qt::Key_Tab);
  for (const char* filled : {"N060", "N061", "N062"}) EXPECT_NE(canton_tests::currentFieldCode(), QLatin1String(filled));

  forms::Formular& first = openPage("WJ0 WJA");
  testing_support::saveScreenshot(*window_, QStringLiteral("sz-wj0-wja.png"));
  ASSERT_TRUE(core::gLinkedFields().Contains(QStringLiteral("N061")));
  EXPECT_TRUE(core::gLinkedFields().Item(QStringLiteral("N061")).Overwrite);
  typeOver(first, "N061", QStringLiteral("900"));
  EXPECT_EQ(core::valueStore().pages.VD(kA, 61), "0");

  openPage("GHS GHD");
  testing_support::saveScreenshot(*window_, QStringLiteral("sz-ghd.png"));
  EXPECT_EQ(core::valueStore().mainForm.VA(kD, 3), QString(QChar(252)));
  for (const char* page : {"AAA AAB", "SRA SRB"}) {
    openPage(page);
    testing_support::saveScreenshot(*window_, QStringLiteral("sz-%1.png").arg(QString::fromLatin1(page).mid(4).toLower()));
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Leaving a follow-up sheet saves it and then reads, computes and saves the first sheet, which
// rewrites the first sheet's records.
TEST_F(SzDemoReturn, LeavingAFollowUpSheetBringsTheFirstSheetUpToDate) {
  ASSERT_NO_FATAL_FAILURE(start());
  core::setCachedUebergabe(QStringLiteral("WJ0"), QStringLiteral("A"), QStringLiteral("stale"));
  forms::Formular& sheet = openPage("WJ2 WJA");
  typeOver(sheet, "A000", QStringLiteral("Kassenobligation"));
  shell::FormsQueryUnload();
  EXPECT_EQ(canton_tests::recordItems(core::Ueb_Read(kA, QStringLiteral("WJ0"))).size(), 3);
  EXPECT_NE(core::Ueb_Read(kA, QStringLiteral("WJ0")), "stale");
  EXPECT_NE(core::Ueb_Read_FromForm(kA, QStringLiteral("WJ2")), QString());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
