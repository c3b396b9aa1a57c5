// The Thurgau demo companies on the demo folder: the capital company opens on its main return
// with the records its participation form and hidden equity stored; in the page window a field
// the program fills takes no input, a master-data field opens the master data, the
// representative's fields can be typed over, and the hidden equity, whose filled fields record
// their state beyond its hidden values, takes input without touching them; the company seated
// outside the canton opens on its own return with its seven items. The carry-over of the third
// company's return of 2013 at the first start moves the loss table on by a year. The shared
// checks of the table of builds open every page and try the damaged files.
#include "tests/canton/CarryOverFixture.h"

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
#include "shell/frmStammdatenJur.h"
#include "tests/support/TestFiles.h"
#include "transfer/frmDatenUebernahme.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr QChar kSep(0xFF);

// The items of a stored record.
QStringList items(const QString& record) {
  QStringList all = record.split(kSep);
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

class TgDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  TgDemoReturn() : DemoBuildFixture("TG") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  static QString current() {
    const forms::Eingaben* f = forms::currentField();
    return f ? forms::fieldCode(*f) : QString();
  }
  static void key(forms::Formular& page, Qt::Key k) {
    QTest::keyClick(page.editControl(), k);
    QApplication::processEvents();
  }
  static int iconOf(forms::Formular& page, const char* kind, int index) {
    const auto& options = page.content().colOptions;
    for (std::size_t i = 0; i < options.size(); ++i)
      if (options[i].FeldType == QLatin1String(kind) && options[i].FeldIndex == index) return static_cast<int>(i) + 1;
    return 0;
  }
};

TEST_F(TgDemoReturn, TheCapitalCompanyOpensOnItsMainReturnWithTheRecordsOfItsSheets) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "TG");
  EXPECT_TRUE(p.Kapital);
  EXPECT_FALSE(p.Ausser);
  EXPECT_TRUE(p.PDF417);
  EXPECT_FALSE(p.NoAssistent);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  openPage("GHS GHA");
  // The letter address from the master data, its salutation first.
  EXPECT_EQ(field("A000").Text, "Sehr geehrte Damen und Herren");
  EXPECT_EQ(field("A001").Text, QString::fromUtf8("Thurau Präzisionsmechanik AG"));
  EXPECT_EQ(field("A028").Text, "Treuhand Thurgau AG");
  const core::ValueArrays& main = core::valueStore().mainForm;
  for (const auto& [page, index] : {std::pair{kA, 0}, std::pair{kA, 1}, std::pair{kB, 22}, std::pair{kC, 57}, std::pair{3, 8}})
    EXPECT_EQ(main.VD(page, index), "1") << page << " " << index;
  testing_support::saveScreenshot(*window_, QStringLiteral("tg-gha.png"));
  // The participation form's percentage and the hidden equity's amounts, as their saves stored
  // them, and the main return's seven items with the percentage.
  const QStringList participation = items(core::Ueb_Read(kC, QStringLiteral("ABA")));
  ASSERT_EQ(participation.size(), 2);
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("BVA"))).size(), 2);
  EXPECT_EQ(core::Ueb_Read(kA, QStringLiteral("ABA")), QString());
  const QStringList record = items(core::Ueb_Read(kA, QStringLiteral("GHS")));
  ASSERT_EQ(record.size(), 7);
  EXPECT_EQ(record[1], participation[0]);
  EXPECT_FALSE(participation[0].isEmpty());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// A field the program fills is skipped by Tab; the master-data field opens the
// master data through its icon; the representative's name takes what is typed and leaves its link.
TEST_F(TgDemoReturn, ThePageWindowKeepsTheLinksOfTheMainReturn) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& c = openPage("GHS GHC");
  c.FeldClicken(QStringLiteral("N032"));
  QApplication::processEvents();
  ASSERT_EQ(current(), "N032");
  key(c, Qt::Key_Tab);
  EXPECT_NE(current(), "N033");
  c.FeldClicken(QStringLiteral("N006"));
  QApplication::processEvents();
  key(c, Qt::Key_Tab);
  EXPECT_NE(current(), "N007");

  forms::Formular& a = openPage("GHS GHA");
  QString company;
  const shell_tests::WhenShown<shell::frmStammdatenJur> closer([&](shell::frmStammdatenJur& window) {
    company = window.field(QStringLiteral("NameSt"))->text();
    window.close();
  });
  ASSERT_GT(iconOf(a, "VA", 0), 0);
  a.imgOptions_Click(iconOf(a, "VA", 0));
  QApplication::processEvents();
  EXPECT_EQ(closer.shown(), 1);
  EXPECT_TRUE(company.startsWith(QStringLiteral("Thurau"))) << company.toStdString();
  ASSERT_EQ(core::GHVD()(kA, 1), "1");
  typeOver(a, "A028", QStringLiteral("Keller Treuhand GmbH"));
  EXPECT_EQ(core::GHVA()(kA, 28), "Keller Treuhand GmbH");
  EXPECT_EQ(core::GHVD()(kA, 1), "0");
  EXPECT_EQ(core::GHVD()(kA, 0), "1");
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
    key(page, Qt::Key_Tab);
    visited << current();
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

TEST_F(TgDemoReturn, TheCompanyOutsideTheCantonOpensOnItsOwnReturn) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kSeerheinReturn, true));
  // The forms menu and catalogue built again for the open return's kind.
  core::gProjekt().menus().Clear();
  core::resetTaxForms();
  shell::resetMenuState();
  core::cantonLayer().MakeMenuFormulare();
  EXPECT_TRUE(core::gProjekt().Ausser);
  EXPECT_FALSE(core::gProjekt().Kapital);
  EXPECT_EQ(core::runState().gMainFormKey, "GAS GAA");
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("GAS"))).size(), 7);
  EXPECT_EQ(items(core::Ueb_Read(kB, QStringLiteral("GAS"))).size(), 1);
  EXPECT_EQ(items(core::Ueb_Read(kC, QStringLiteral("ABA"))).size(), 2);
  openPage("GAS GAB");
  EXPECT_EQ(field("N000").Text, "1'250'000.00");
  testing_support::saveScreenshot(*window_, QStringLiteral("tg-gab.png"));
  openPage("GAS GAA");
  EXPECT_EQ(field("A007").Text, "Sitz in Schaffhausen");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

class TgCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  TgCarryOverFlow() : CarryOverFixture("TG") {}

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

TEST_F(TgCarryOverFlow, TheWindowOffersTheThurgauFormsAndTheLossTableMovesOnByAYear) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart([](transfer::frmDatenUebernahme& window) {
    window.resize(900, 600);
    testing_support::saveScreenshot(window, QStringLiteral("tg-takeover.png"));
  });
  ASSERT_NE(carried.id, 0);
  EXPECT_EQ(carried.type, 259);
  for (const char* group : {"GHS", "AA0", "NS0", "A2A"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  const qint64 id = carried.id;
  const auto d = page(id, "GHS", "D");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->VN(0, 0), "-50000");
  EXPECT_EQ(d->VN(0, 5), "-8000");
  EXPECT_EQ(d->VN(0, 6), "70000");
  EXPECT_EQ(d->VN(0, 8), "-50000");
  EXPECT_EQ(d->VN(0, 14), "68000");
  EXPECT_EQ(d->VD(0, 0), "0");
  EXPECT_EQ(d->VD(0, 1), "1");
  EXPECT_EQ(d->VD(0, 6), "0");
  EXPECT_EQ(d->VA(0, 16), QString()) << "last year's place and date stay behind";
  const auto a = page(id, "GHS", "A");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->VA(0, 7), QString());
  EXPECT_EQ(a->VA(0, 5), "Ottenbergstrasse 62");
  EXPECT_EQ(page(id, "GHS", "C")->VN(0, 60), "250000");
  EXPECT_EQ(page(id, "AA0", "A")->VN(0, 1), "120000");
  EXPECT_EQ(page(id, "AA0", "B")->VA(0, 18), QString());
  EXPECT_TRUE(page(id, "AA2", "A")) << "a sheet last year lacked is stored empty";
  EXPECT_TRUE(page(id, "NS0", "A"));
  EXPECT_FALSE(page(id, "NS1", "A")) << "a cost-proof sheet last year lacked is not";
  EXPECT_EQ(page(id, "A2A", "B")->VA(0, 0), "Thurobst Handels AG");
  EXPECT_EQ(page(id, "A2A", "B")->VA(0, 3), QString());
  EXPECT_EQ(page(id, "A2A", "B")->VN(0, 3), QString());
}

}  // namespace
