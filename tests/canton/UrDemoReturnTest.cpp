// The Uri demo company on the demo folder: it opens on its main return with its master data and
// a fresh main return's link states; the participation sheets' fields the program fills, whose
// state lies beyond the sheet's hidden values, take no input while the sheet takes input
// elsewhere and saves; saving a later participation sheet brings the first one up to date in
// storage. The carry-over of the second Uri company's return of 2013 at the first start: last
// year's depreciation sheets open this year's with their closing values, and the loss table
// moves on by a year. The shared checks of the table of builds open every page and try the
// damaged files.
#include "tests/canton/CarryOverFixture.h"

#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/Texts.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "platform/Clock.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class UrDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  UrDemoReturn() : DemoBuildFixture("UR") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  static QString stored(const char* group, const char* table) {
    return core::ReadRecForm(QStringLiteral("A"), QLatin1String(group), QLatin1String(table)).value();
  }
};

TEST_F(UrDemoReturn, TheCompanyOpensOnItsMainReturnWithItsMasterData) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "UR");
  EXPECT_TRUE(p.Kapital);
  EXPECT_FALSE(p.PDF417);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  openPage("GHS GHA");
  EXPECT_EQ(field("A001").Text, "945");
  EXPECT_EQ(field("A000").Text, "Reussfeld");
  EXPECT_EQ(field("A018").Text, "01.01.2014");
  EXPECT_EQ(core::gLinkedFields().Count(), 19);
  const core::ValueArrays& main = core::valueStore().mainForm;
  for (const int i : {46, 47, 49, 52, 53, 150, 151, 0, 2, 42}) EXPECT_EQ(main.VD(1, i), "1") << i;
  EXPECT_EQ(main.VD(1, 40), "1") << "the pair's two values agree";
  EXPECT_EQ(main.VD(1, 152), "360");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The first participation sheet's totals and the later sheets' values from the first are
// filled by the program; their state lies in hidden value 100, beyond the sheet's five: typing
// into them is undone and nothing of them is stored, while the sheet takes input elsewhere,
// recomputes its total over the series and saves. Saving the later sheet brings the first one's
// stored total and record up to date through the parent update.
TEST_F(UrDemoReturn, TheParticipationSheetsFilledFieldsTakeNothingAndTheCascadeRecomputes) {
  ASSERT_NO_FATAL_FAILURE(start());
  struct Case {
    const char* key;
    const char* total;  // N064 once N009 holds 2500
  };
  // ABA: its 150'000 and 2'500 and the later sheet's 80'000; AB1: its 82'500 and the first
  // sheet's 152'500.
  const Case cases[] = {{"ABA ABA", "232500"}, {"AB1 ABA", "235000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    forms::Formular& page = openPage(c.key);
    const QString group = QString::fromLatin1(c.key).left(3);
    const double before = core::valueStore().pages.VN(0, 64).toDouble();
    typeOver(page, "N064", QStringLiteral("4711"));
    EXPECT_EQ(core::valueStore().pages.VN(0, 64).toDouble(), before);
    typeOver(page, "N009", QStringLiteral("2500"));
    EXPECT_EQ(core::valueStore().pages.VN(0, 9), "2500.00");
    EXPECT_EQ(core::valueStore().pages.VD(0, 100), "");
    core::Speichern(false, QStringLiteral("AB"), group, QStringLiteral("A---"), false, true, false, false);
    window_->Unload();
    window_.reset();
    core::valueStore().pages.clear();
    core::cantonLayer().KantonLesen(group + QStringLiteral(" AB"), QStringLiteral("A---"));
    EXPECT_EQ(core::valueStore().pages.VN(0, 9), "2500.00");
    EXPECT_EQ(core::valueStore().pages.VN(0, 64).toDouble(), QString::fromLatin1(c.total).toDouble());
    EXPECT_EQ(core::valueStore().pages.VD(0, 100), "");
  }
  EXPECT_EQ(core::POD(QStringLiteral("AB1"), 0, 7), QStringLiteral("82500"));

  // The later sheet's save reaches the first one: its total takes the 82'500.
  core::cantonLayer().ParentFormUpdate(QStringLiteral("AB"), QStringLiteral("AB1"));
  core::valueStore().pages.clear();
  core::cantonLayer().KantonLesen(QStringLiteral("ABA AB"), QStringLiteral("A---"));
  EXPECT_EQ(core::valueStore().pages.VN(0, 64).toDouble(), 235000.0);
  EXPECT_EQ(core::POD(QStringLiteral("ABA"), 0, 1), QStringLiteral("500000"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

class UrCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  UrCarryOverFlow() : CarryOverFixture("UR") {}

  // The new return's stored page, parsed into page row 0 of fresh arrays.
  core::ValueArrays page(qint64 id, const char* group, const char* letter) {
    const auto found = must(formData().select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                              {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    core::resetValueStore();
    core::ValueArrays arrays = core::valueStore().pages;
    if (found.rows.empty()) {
      ADD_FAILURE() << "not stored: " << group << " " << letter;
      return arrays;
    }
    core::Parse(core::fnEnDeCr(found.rows.front().at(0)), core::valueStore().gFieldSep, 1, {}, arrays);
    return arrays;
  }
};

TEST_F(UrCarryOverFlow, TheUriRulesCarryTheSheetsAndTheLossTable) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_NE(carried.id, 0);
  const qint64 id = carried.id;
  for (const char* group : {"GHS", "AA0", "AS0", "ABA", "SRA", "N00"})
    EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  const QString done = core::GetSprachText(QStringLiteral("Aktualisierung erfolgreich abgeschlossen."));
  EXPECT_TRUE(std::any_of(dialogs().msgBoxes.begin(), dialogs().msgBoxes.end(), [&](const auto& box) { return box.text == done; }));

  // Last year's closing values open this year's depreciation sheets; AA2 and AA3 are empty.
  const core::ValueArrays first = page(id, "AA0", "A");
  EXPECT_EQ(first.VA(0, 3), QStringLiteral("Sägeanlage"));
  EXPECT_EQ(first.VN(0, 0), QStringLiteral("72000"));
  EXPECT_EQ(first.VN(0, 1), QStringLiteral("30000"));
  EXPECT_EQ(first.VA(0, 17), QString()) << "last year's place and date stay behind";
  EXPECT_EQ(page(id, "AA1", "A").VA(0, 3), QStringLiteral("Lagerhalle"));
  EXPECT_EQ(page(id, "AA1", "A").VN(0, 0), QStringLiteral("250000"));
  for (const char* sheet : {"AA2", "AA3"}) EXPECT_TRUE(page(id, sheet, "A").VA(0, 3).isEmpty()) << sheet;

  // The loss table moves on by a year and takes last year's results; they differ, so the newest
  // row's second column keeps its own value.
  const core::ValueArrays d = page(id, "GHS", "D");
  EXPECT_EQ(d.VN(0, 0), QStringLiteral("-15000"));
  EXPECT_EQ(d.VN(0, 9), QStringLiteral("-12000"));
  EXPECT_EQ(d.VN(0, 6), QStringLiteral("45000"));
  EXPECT_EQ(d.VN(0, 15), QStringLiteral("43000"));
  EXPECT_EQ(d.VD(0, 0), QStringLiteral("0"));
  EXPECT_EQ(d.VD(0, 6), QStringLiteral("0"));
  EXPECT_EQ(d.VA(0, 22), QString());
  EXPECT_EQ(page(id, "GHS", "A").VA(0, 7), QStringLiteral("Sägerei und Holzhandel"));

  // One mark for the one takeover.
  const auto marks = must(formData().select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid")));
  QStringList dates;
  for (const auto& row : marks.rows) dates << row.at(0).toString().trimmed();
  EXPECT_EQ(dates, QStringList{platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"))});

  // The carried return opens its first depreciation sheet with last year's closing values.
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  openPage("AA0 AAA");
  EXPECT_EQ(core::valueStore().pages.VN(0, 0), QStringLiteral("72000"));
}

}  // namespace
