// The Valais demo returns on the demo folder: the capital company opens on its main return in
// French with its master data and the records its allocation sheet stored; on page 4 a
// protected field takes no input and typing over a loss year unlinks it, its protected fields'
// states beyond the page's hidden values touched by neither; a factor typed on the intercantonal
// sheet and saved changes the main return's shares and record (a picture of the whole sheet
// behind the screenshots switch); the association opens on its own return with its six items.
// The carry-over of the third company's 2013 return at the first start moves the loss table on
// by a year and turns form A1's closing values into opening ones. The shared checks of the table of builds open every page and try the damaged files.
#include "tests/canton/CarryOverFixture.h"

#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Eingaben.h"
#include "forms/PageCurrentField.h"
#include "forms/ShellServices.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "tests/support/TestFiles.h"
#include "transfer/frmDatenUebernahme.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

constexpr int kA = 0;
constexpr int kD = 3;
constexpr QChar kSep(0xFF);

// The items of a stored record.
QStringList items(const QString& record) {
  QStringList all = record.split(kSep);
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

class VsDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  VsDemoReturn() : DemoBuildFixture("VS") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  static QString current() {
    const forms::Eingaben* f = forms::currentField();
    return f ? forms::fieldCode(*f) : QString();
  }
  static void key(forms::Formular& page, Qt::Key k) {
    QTest::keyClick(page.editControl(), k);
    QApplication::processEvents();
  }
};

TEST_F(VsDemoReturn, TheCapitalCompanyOpensOnItsMainReturnInFrench) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "VS");
  EXPECT_TRUE(p.Kapital);
  EXPECT_EQ(p.Sprachwahl, 2);
  EXPECT_TRUE(p.PDF417);
  EXPECT_FALSE(p.NoAssistent);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  openPage("GHS GHA");
  EXPECT_EQ(core::gTaxForm().Caption, QString::fromUtf8("Déclaration d'impôt"));
  EXPECT_EQ(field("A000").Text, "621.003.000072.140");
  // The letter address from its salutation on, as the main return's calculation fills it.
  EXPECT_EQ(field("A001").Text, QString::fromUtf8("Madame, Monsieur"));
  EXPECT_EQ(field("A002").Text, QString::fromUtf8("Rhônemont Constructions SA"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  for (const auto& [page, index] : {std::pair{kA, 1}, std::pair{kA, 2}, std::pair{1, 26}, std::pair{2, 12}, std::pair{kD, 8}})
    EXPECT_EQ(main.VD(page, index), "1") << page << " " << index;
  // The context menu's forms entry opens the forms menu although guided input is offered: the
  // shared start-up builds no guided-input menu for a legal-entity build, so there is none.
  QMenu* forms = forms::shellServices().formsMenu();
  ASSERT_NE(forms, nullptr);
  QStringList titles;
  for (QAction* action : shell::menuMdi().menuBar()->actions()) titles << action->text();
  EXPECT_EQ(forms->title(), QString::fromUtf8("&Formulaires")) << titles.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(forms::shellServices().guidedInputMenu(), nullptr) << titles.join(QLatin1Char('|')).toStdString();
  testing_support::saveScreenshot(*window_, QStringLiteral("vs-gha.png"));
  testing_support::saveScreenshot(shell::menuMdi(), QStringLiteral("vs-main-window.png"));
  // The intercantonal sheet's Valais shares and its one column outside the canton, as its save
  // stored them, and the main return's record, which takes the sheet's shares.
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("SAA"))), (QStringList{"3637500", "236000", "1212500", "59000"}));
  const QStringList main_ = items(core::Ueb_Read(kA, QStringLiteral("GHS")));
  ASSERT_EQ(main_.size(), 6);
  EXPECT_EQ(main_.mid(0, 5), (QStringList{"", "236000", "295000", "295000", "3637500"}));
  EXPECT_EQ(main.VN(1, 26), "236000");
  EXPECT_EQ(main.VN(1, 28), "59000");
  EXPECT_EQ(main.VN(2, 12), "3637500");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Page 4's protected fields name hidden value 100 although the page has nine: Tab skips them and
// typing over a loss year clears that year's state only.
TEST_F(VsDemoReturn, PageFourTakesInputWithoutStatesBeyondItsHiddenValues) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& d = openPage("GHS GHD");
  d.FeldClicken(QStringLiteral("N000"));
  QApplication::processEvents();
  QStringList visited;
  for (int i = 0; i < 40; ++i) {
    key(d, Qt::Key_Tab);
    visited << current();
  }
  for (const char* locked : {"N001", "N002", "N008", "N009", "N027"}) EXPECT_FALSE(visited.contains(QLatin1String(locked))) << locked;
  d.FeldClicken(QStringLiteral("N027"));
  QApplication::processEvents();
  QTest::keyClicks(d.editControl(), QStringLiteral("999"));
  QApplication::processEvents();
  core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VN(kD, 27), "1200000.00");
  ASSERT_EQ(main.VD(kD, 2), "1");
  typeOver(d, "N013", QStringLiteral("30000"));
  EXPECT_EQ(main.VN(kD, 13), "30000.00");
  EXPECT_EQ(main.VD(kD, 2), "0");
  for (const int other : {0, 1, 3, 7, 8}) EXPECT_EQ(main.VD(kD, other), "1") << other;
  EXPECT_EQ(main.VD(kD, 100), QString());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// A second factor typed on the intercantonal sheet halves Valais's quota; the sheet's save
// stores its new record, which the main return's calculation takes into its profit and capital
// shares and, saved, its own record: 59'000 in advance plus half of 236'000, half of 4'850'000,
// the column outside the canton the rest.
TEST_F(VsDemoReturn, SavingTheIntercantonalSheetGivesTheMainReturnItsNewShares) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& sheet = openPage("SAA SAA");
  typeOver(sheet, "N047", QStringLiteral("900000"));
  core::Speichern(false, QStringLiteral("SA"), QStringLiteral("SAA"), QStringLiteral("A"), false, true, false, false);
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("SAA"))), (QStringList{"2425000", "177000", "2425000", "118000"}));
  forms::Formular& b = openPage("GHS GHB");
  const core::ValueArrays& main = core::valueStore().mainForm;
  typeOver(b, "N003", main.VN(1, 3));
  EXPECT_EQ((QStringList{main.VN(1, 26), main.VN(1, 28), main.VN(2, 12)}), (QStringList{"177000", "118000", "2425000"}));
  // Saved, the main return's record carries them to the tax computation.
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, false);
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("GHS"))).mid(1, 4), (QStringList{"177000", "295000", "295000", "2425000"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The whole intercantonal sheet for the developer to look at: Valais and the column outside the
// canton with their factors, quotas and shares.
TEST_F(VsDemoReturn, ScreenshotOfTheWholeIntercantonalSheet) {
  if (qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& sheet = openPage("SAA SAA");
  sheet.resize(1000, 1500);
  QApplication::processEvents();
  testing_support::saveScreenshot(sheet, QStringLiteral("vs-demo-saa-whole.png"));
}

TEST_F(VsDemoReturn, TheAssociationOpensOnItsOwnReturnWithItsRecord) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kVsAssociationReturn, true));
  core::gProjekt().menus().Clear();
  core::resetTaxForms();
  shell::resetMenuState();
  core::cantonLayer().MakeMenuFormulare();
  EXPECT_TRUE(core::gProjekt().Verein);
  EXPECT_EQ(core::runState().gMainFormKey, "VJS VJA");
  // No Valais share yet: the whole amounts stand in for it.
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("VJS"))), (QStringList{"45000", "45000", "150000", "150000", "", "45000"}));
  openPage("VJS VJB");
  EXPECT_EQ(field("N025").Text, "45'000.00");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

class VsCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  VsCarryOverFlow() : CarryOverFixture("VS") {}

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

TEST_F(VsCarryOverFlow, TheWindowOffersTheValaisFormsAndTheLossTableMovesOnByAYear) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart([](transfer::frmDatenUebernahme& window) {
    window.resize(900, 600);
    testing_support::saveScreenshot(window, QStringLiteral("vs-takeover.png"));
  });
  ASSERT_NE(carried.id, 0);
  EXPECT_EQ(carried.type, 311);
  for (const char* group : {"GHS", "AAA"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  const qint64 id = carried.id;
  const auto d = page(id, "GHS", "D");
  ASSERT_TRUE(d);
  for (int year = 0; year <= 4; ++year) EXPECT_EQ(d->VN(0, 11 + year), QString()) << year;
  EXPECT_EQ(d->VN(0, 16), "-5000");
  EXPECT_EQ(d->VN(0, 17), "8000");
  EXPECT_EQ(d->VN(0, 25), "8000");
  EXPECT_EQ(d->VN(0, 0), "520000");
  EXPECT_EQ(d->VA(0, 8), QString::fromUtf8("Vignoble-sur-Rhône"));
  const auto a = page(id, "GHS", "A");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->VA(0, 7), "Encavage et commerce de vins");
  EXPECT_EQ(a->VA(0, 29), QString()) << "last year's place and date stay behind";
  EXPECT_EQ(a->VA(0, 32), QString()) << "the business year is the master data's";
  EXPECT_EQ(page(id, "GHS", "C")->VN(0, 15), "60000");
  EXPECT_EQ(page(id, "AAA", "A")->VN(0, 0), "90000");
  EXPECT_EQ(page(id, "AAA", "A")->VN(0, 1), "15000");
  EXPECT_EQ(page(id, "AAA", "B")->VA(0, 2), "Cuves inox");
  const auto stamps = must(formData().select(QStringLiteral("SELECT Datum FROM UEBERNAHME")));
  ASSERT_FALSE(stamps.rows.empty());
  EXPECT_FALSE(stamps.rows.back().at(0).toString().isEmpty());
}

}  // namespace
