// The Nidwalden demo returns on the demo folder: the company opens on its main return with the
// figures, link states and record its save stored and form 6K with the rows of its schedules in
// the page's lines; the corporation and the association open on their own returns. The
// carry-over of the company's return of 2013 at the first start moves the loss table on by a
// year and carries form 6K's amounts and schedules. The shared checks of the table of builds
// open every page and try the damaged files.
#include "tests/canton/CarryOverFixture.h"

#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "shell/MenuModel.h"
#include "tests/support/TestFiles.h"
#include "transfer/frmDatenUebernahme.h"

#include <gtest/gtest.h>

namespace {

using testing_support::must;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
constexpr QChar kSep(0xFF);

QStringList items(const QString& record) {
  QStringList all = record.split(kSep);
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

class NwDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  NwDemoReturn() : DemoBuildFixture("NW") {}
  // The return opened with the forms menu and catalogue built for its kind.
  void openReturn(std::int32_t id) {
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(id, true));
    core::gProjekt().menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
    core::cantonLayer().MakeMenuFormulare();
  }
};

TEST_F(NwDemoReturn, TheCompanyOpensOnItsMainReturnWithItsLossTableAndRecord) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "NW");
  EXPECT_TRUE(p.Kapital);
  EXPECT_FALSE(p.PDF417);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  openPage("GHS GHA");
  EXPECT_EQ(field("A000").Text, "CH-150.3.075.075-5");
  openPage("GHS GHD");
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VR(kD, 0), "-250000");
  EXPECT_EQ(main.VN(kD, 7), "140000");
  EXPECT_EQ(main.VR(kD, 2), "-110000");
  EXPECT_EQ(main.VN(kD, 8), "-250000") << "the federal column follows the state one";
  openPage("GHS GHB");
  EXPECT_EQ(main.VR(kB, 3), "295000");
  EXPECT_EQ(main.VR(kB, 8), "295000");
  EXPECT_EQ(main.VN(kC, 11), "2170000");
  // The record the save stored: the federal profit, the participation deduction (no form AB:
  // none of the profit), the state profit, the capital and the state deduction.
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("GHS"))), (QStringList{"295000", "0.000", "295000", "2670000", ""}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The schedules' rows are in the page's lines: three securities on WJA, the bank debt's creditor
// and amounts on WJB.
TEST_F(NwDemoReturn, Form6KHoldsTheRowsOfItsSchedules) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("WJV WJA");
  testing_support::saveScreenshot(*window_, QStringLiteral("nw-wja.png"));
  const core::ValueArrays& pages = core::valueStore().pages;
  EXPECT_EQ((QStringList{pages.VA(kA, 0), pages.VA(kA, 1), pages.VN(kA, 1), pages.VA(kA, 6)}),
            (QStringList{"Namenaktien Titlis Bergbahnen AG", "CH0012345678", "48000", "Kontokorrent Nidwaldner Kantonalbank"}));
  EXPECT_EQ(pages.VN(kA, 7), "185000");
  openPage("WJV WJB");
  EXPECT_EQ((QStringList{pages.VA(kB, 0), pages.VA(kB, 2), pages.VN(kB, 0), pages.VN(kB, 8), pages.VN(kB, 15)}),
            (QStringList{"Nidwaldner Kantonalbank", "Hypothek Werkhalle", "350000", "1.5", "5250"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(NwDemoReturn, TheCorporationAndTheAssociationOpenOnTheirOwnReturns) {
  ASSERT_NO_FATAL_FAILURE(openReturn(demodata::kNwCorporationReturn));
  EXPECT_TRUE(core::gProjekt().Korporation);
  EXPECT_EQ(core::runState().gMainFormKey, "KJS KJA");
  openPage("KJS KJB");
  EXPECT_EQ(field("N000").Text, "80'000.00");
  ASSERT_NO_FATAL_FAILURE(openReturn(demodata::kNwAssociationReturn));
  EXPECT_TRUE(core::gProjekt().Verein);
  EXPECT_EQ(core::runState().gMainFormKey, "VJS VJA");
  openPage("VJS VJB");
  EXPECT_EQ(field("N000").Text, "12'000.00");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

class NwCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  NwCarryOverFlow() : CarryOverFixture("NW") {}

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
  // The new return's schedule rows.
  QStringList schedule(qint64 id, const char* key) {
    const auto found = must(formData().select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
                                              {id, QLatin1String(key)}));
    if (found.rows.empty() || found.rows.front().at(0).isNull()) return {};
    QStringList fields = core::fnEnDeCr(found.rows.front().at(0).toString()).split(QChar(0xA6)).mid(2);
    if (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    return fields;
  }
};

TEST_F(NwCarryOverFlow, TheWindowOffersTheNidwaldenFormsAndCarriesTheLossTableAndForm6K) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart([](transfer::frmDatenUebernahme& window) {
    window.resize(900, 600);
    testing_support::saveScreenshot(window, QStringLiteral("nw-takeover.png"));
  });
  ASSERT_NE(carried.id, 0);
  EXPECT_EQ(carried.type, 323);
  for (const char* group : {"GHS", "WJV"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  const qint64 id = carried.id;
  const auto d = page(id, "GHS", "D");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->VN(0, 6), "-250000") << "last year's result before the offset is the newest year";
  EXPECT_EQ(d->VN(0, 14), "-250000");
  EXPECT_EQ(d->VD(0, 6), QString()) << "equal columns: the right one still follows";
  EXPECT_EQ(d->VA(0, 9), "Stans");
  EXPECT_EQ(d->VA(0, 8), QString()) << "last year's place and date stay behind";
  EXPECT_EQ(page(id, "GHS", "C")->VN(0, 25), "500000");
  const auto c = page(id, "WJV", "C");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->VA(0, 0), "Werkhalle Stans, Parzelle 1234");
  EXPECT_EQ(c->VN(0, 69), "180000");
  EXPECT_EQ(c->VN(0, 70), "175000");
  EXPECT_EQ(c->VN(0, 71), QString());
  EXPECT_EQ(page(id, "WJV", "D")->VA(0, 44), QString());
  EXPECT_EQ(schedule(id, "WJVWJAVN066"),
            (QStringList{"Namenaktien Titlis Bergbahnen AG\tCH0012345678\t\t\t\t",
                         "Kontokorrent Nidwaldner Kantonalbank\tCH93 0077 9000 7575 0001 0\t\t\t\t"}));
  // "Schuldbetrag übernehmen" is not ticked: the debt and its interest start empty.
  EXPECT_EQ(schedule(id, "WJVWJBVN007"), (QStringList{"Nidwaldner Kantonalbank\t\t\t", "Hypothek Werkhalle\t\t1.5\t"}));
  EXPECT_FALSE(must(formData().select(QStringLiteral("SELECT Datum FROM UEBERNAHME"))).rows.empty());
}

}  // namespace
