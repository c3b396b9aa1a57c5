// The Thurgau demo companies on the demo folder: the capital company's main-return record
// takes its participation form's percentage; in the page window a field the program fills
// takes no input, and the hidden equity, whose filled fields record their state beyond its
// hidden values, takes input without touching them. The shared checks of the table of builds
// open every page and try the damaged files.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPageHelpers.h"

#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/LinkedFields.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "core/TaxForms.h"
#include "core/ValueString.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"
#include "shell/MenuModel.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/TestFiles.h"
#include "transfer/frmDatenUebernahme.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class TgDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  TgDemoReturn() : DemoBuildFixture("TG") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
};

// The main return's record takes the participation form's percentage as its second item.
TEST_F(TgDemoReturn, TheMainReturnsRecordTakesTheParticipationPercentage) {
  ASSERT_NO_FATAL_FAILURE(start());
  const QStringList participation = canton_tests::recordItems(core::Ueb_Read(kC, QStringLiteral("ABA")));
  ASSERT_EQ(participation.size(), 2);
  const QStringList record = canton_tests::recordItems(core::Ueb_Read(kA, QStringLiteral("GHS")));
  ASSERT_EQ(record.size(), 7);
  EXPECT_EQ(record[1], participation[0]);
  EXPECT_FALSE(participation[0].isEmpty());
}

// A field the program fills is skipped by Tab.
TEST_F(TgDemoReturn, TabSkipsTheFieldsTheProgramFills) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& c = openPage("GHS GHC");
  c.FeldClicken(QStringLiteral("N032"));
  QApplication::processEvents();
  ASSERT_EQ(canton_tests::currentFieldCode(), "N032");
  canton_tests::pressKey(c, Qt::Key_Tab);
  EXPECT_NE(canton_tests::currentFieldCode(), "N033");
  c.FeldClicken(QStringLiteral("N006"));
  QApplication::processEvents();
  canton_tests::pressKey(c, Qt::Key_Tab);
  EXPECT_NE(canton_tests::currentFieldCode(), "N007");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The hidden equity has four hidden values, yet its filled fields name hidden value 100: tabbing
// through the page and typing into N044 touch no state beyond the page's.
TEST_F(TgDemoReturn, TheHiddenEquityTakesInputWithoutStatesBeyondItsHiddenValues) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& page = openPage("BVA BVA");
  page.FeldClicken(QStringLiteral("A000"));
  QApplication::processEvents();
  QStringList visited;
  for (int i = 0; i < 60; ++i) {
    canton_tests::pressKey(page, Qt::Key_Tab);
    visited << canton_tests::currentFieldCode();
  }
  for (const char* filled : {"N034", "N037", "N039", "N043"}) EXPECT_FALSE(visited.contains(QLatin1String(filled))) << filled;
  typeOver(page, "N044", QStringLiteral("250000"));
  core::ValueArrays& sheet = core::valueStore().pages;
  EXPECT_EQ(sheet.VN(kA, 44), "250000.00");
  EXPECT_EQ(sheet.VD(kA, 2), "0");
  EXPECT_EQ(sheet.VD(kA, 1), "1");
  EXPECT_EQ(sheet.VD(kA, 100), "");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
