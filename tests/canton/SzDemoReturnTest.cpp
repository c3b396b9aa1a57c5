// The Schwyz demo returns on the demo folder: the capital company opens on its main return,
// whose first page shows its Code 128 form number where the page places it, with the records
// its sheets stored; in the page window the totals of the securities list's follow-up sheets
// are filled fields on a follow-up sheet and linked fields on the first one, and saving a
// follow-up sheet on leaving it brings the first sheet's records up to date; the association
// opens on its own return with the tick of its record. The carry-over of the third company's
// return of 2013 at the first start moves the loss table on by a year. The shared checks of the
// table of builds open every page and try the damaged files.
#include "tests/canton/CarryOverFixture.h"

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
#include "tests/support/TestFiles.h"
#include "transfer/frmDatenUebernahme.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kD = 3;
constexpr QChar kSep(0xFF);

// The items of a stored record.
QStringList items(const QString& record) {
  QStringList all = record.split(kSep);
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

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
  static QString current() {
    const forms::Eingaben* f = forms::currentField();
    return f ? forms::fieldCode(*f) : QString();
  }
  static void key(forms::Formular& page, Qt::Key k) {
    QTest::keyClick(page.editControl(), k);
    QApplication::processEvents();
  }
};

TEST_F(SzDemoReturn, TheCapitalCompanyOpensOnItsMainReturnWithItsFormNumberAndTheRecordsOfItsSheets) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "SZ");
  EXPECT_TRUE(p.Kapital);
  EXPECT_FALSE(p.PDF417);
  EXPECT_TRUE(p.NoAssistent);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  openPage("GHS GHA");
  EXPECT_EQ(field("A001").Text, "Mythenblick Apparatebau AG") << "the letter address below its salutation";
  testing_support::saveScreenshot(*window_, QStringLiteral("sz-gha.png"));
  // The page's first Code 128 placeholder carries the form number, read back from the window
  // drawn at three times the size, where a reader resolves its bars.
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
  const core::ValueArrays& main = core::valueStore().mainForm;
  for (const auto& [page, index] : {std::pair{kA, 100}, std::pair{kA, 127}, std::pair{kB, 49}, std::pair{2, 37}})
    EXPECT_EQ(main.VD(page, index), "1") << page << " " << index;
  EXPECT_EQ(main.VD(kB, 150), "360");
  // The records the saves stored: depreciation's four items, the sector accounts' one, three of
  // each page of the securities sheets and the main return's fourteen.
  EXPECT_EQ(items(core::Ueb_Read(kB, QStringLiteral("AAA"))).size(), 4);
  EXPECT_EQ(items(core::Ueb_Read(kB, QStringLiteral("SRA"))).size(), 1);
  for (const char* sheet : {"WJ0", "WJ1"})
    for (const int page : {kA, kB}) EXPECT_EQ(items(core::Ueb_Read(static_cast<std::int16_t>(page), QLatin1String(sheet))).size(), 3) << sheet;
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("GHS"))).size(), 14);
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
  ASSERT_EQ(current(), "N059");
  key(later, Qt::Key_Tab);
  for (const char* filled : {"N060", "N061", "N062"}) EXPECT_NE(current(), QLatin1String(filled));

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
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("WJ0"))).size(), 3);
  EXPECT_NE(core::Ueb_Read(kA, QStringLiteral("WJ0")), "stale");
  EXPECT_NE(core::Ueb_Read_FromForm(kA, QStringLiteral("WJ2")), QString());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(SzDemoReturn, TheAssociationOpensOnItsOwnReturnWithTheTickOfItsRecord) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kSzAssociationReturn, true));
  // The forms menu and catalogue built again for the open return's kind.
  core::gProjekt().menus().Clear();
  core::resetTaxForms();
  shell::resetMenuState();
  core::cantonLayer().MakeMenuFormulare();
  EXPECT_TRUE(core::gProjekt().Verein);
  EXPECT_EQ(core::runState().gMainFormKey, "VJS VJA");
  const QStringList record = items(core::Ueb_Read(kA, QStringLiteral("VJS")));
  ASSERT_EQ(record.size(), 6);
  EXPECT_EQ(record.at(3), QString(QChar(252)));
  openPage("VJS VJB");
  EXPECT_EQ(field("N000").Text, "28'000.00");
  EXPECT_EQ(core::valueStore().pages.VD(kB, 0), "1");
  EXPECT_EQ(core::valueStore().pages.VD(kB, 2), "1");
  openPage("CVA CVA");
  EXPECT_EQ(core::valueStore().pages.VA(kA, 0), QString(QChar(252)));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

class SzCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  SzCarryOverFlow() : CarryOverFixture("SZ") {}

  // The new return's stored page, parsed into page row 0 of fresh arrays; none when not stored.
  std::optional<core::ValueArrays> page(qint64 id, const char* group, const char* letter) {
    const auto found = must(formData().select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                              {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    if (found.rows.empty()) return std::nullopt;
    core::resetValueStore();
    core::ValueArrays arrays = core::valueStore().pages;
    core::Parse(core::fnEnDeCr(found.rows.front().at(0)), core::valueStore().gFieldSep, 1, {}, arrays);
    return arrays;
  }
};

TEST_F(SzCarryOverFlow, TheWindowOffersTheSchwyzFormsAndTheLossTableMovesOnByAYear) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart([](transfer::frmDatenUebernahme& window) {
    window.resize(900, 600);
    testing_support::saveScreenshot(window, QStringLiteral("sz-takeover.png"));
  });
  ASSERT_NE(carried.id, 0);
  EXPECT_EQ(carried.type, 275);
  for (const char* group : {"GHS", "AAA", "WJ0", "SJ0"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  const qint64 id = carried.id;
  const auto b = page(id, "AAA", "B");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->VN(0, 0), "28000");
  EXPECT_EQ(b->VN(0, 2), "12000");
  EXPECT_EQ(b->VN(0, 4), "18000");
  EXPECT_EQ(b->VN(0, 6), "25000");
  EXPECT_EQ(b->VN(0, 7), "22000");
  EXPECT_EQ(b->VN(0, 16), "-45000");
  EXPECT_EQ(b->VN(0, 17), "-40000");
  EXPECT_EQ(b->VD(0, 3), "1");
  EXPECT_EQ(b->VD(0, 4), "0");
  EXPECT_EQ(b->VD(0, 7), "0");
  const auto aa = page(id, "AAA", "A");
  ASSERT_TRUE(aa);
  EXPECT_EQ(aa->VA(0, 2), "Werfthalle Einrichtungen");
  EXPECT_EQ(aa->VN(0, 0), "210000");
  EXPECT_EQ(aa->VN(0, 30), "31500");
  EXPECT_EQ(page(id, "GHS", "C")->VN(0, 0), "650000");
  EXPECT_EQ(page(id, "GHS", "D")->VA(0, 15), QString()) << "last year's place and date stay behind";
  const auto wjb = page(id, "WJ0", "B");
  ASSERT_TRUE(wjb);
  EXPECT_EQ(wjb->VA(0, 2), "2 %");
  EXPECT_EQ(wjb->VA(0, 3), QString());
  EXPECT_EQ(wjb->VA(0, 72), "D");
  EXPECT_EQ(wjb->VN(0, 0), QString());
  EXPECT_EQ(page(id, "WJ0", "A")->VA(0, 2), QString());
  EXPECT_TRUE(page(id, "WJ3", "A")) << "a sheet last year lacked is stored empty";
  EXPECT_TRUE(page(id, "AK3", "A"));
  const auto sj = page(id, "SJ0", "A");
  ASSERT_TRUE(sj);
  EXPECT_EQ(sj->VA(0, 5), "Hypothek Werfthalle");
  EXPECT_EQ(sj->VA(0, 6), QString());
  EXPECT_EQ(sj->VN(0, 0), QString()) << "the amounts only when the window says so";
  // The takeover's date.
  const auto stamped = must(formData().select(QStringLiteral("SELECT Datum FROM UEBERNAHME")));
  EXPECT_FALSE(stamped.rows.empty());
}

}  // namespace
