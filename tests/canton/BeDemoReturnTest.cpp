// The Bern demo company on the demo folder: it opens on its main return with its master data,
// the keyboard's Home and End keys go to the page's first and last field, the E0 totals open
// their chooser with one line per sheet, and a read-only field of an allocation sheet takes no
// input while the sheet saves. The carry-over of the second Bern company's return of 2013 at
// the first start: last year's closing values open this year's E0 sheets, the unlinked rates of
// the E2 sheet stay unlinked, and the carry-over leaves one mark. The shared checks of the table
// of builds open every page and try the damaged files.
#include "tests/canton/CarryOverFixture.h"

#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/Texts.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/PageCurrentField.h"
#include "forms/frmLinkedFields.h"
#include "platform/Clock.h"

#include <QListWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class BeDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  BeDemoReturn() : DemoBuildFixture("BE") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  static QString current() {
    const forms::Eingaben* f = forms::currentField();
    return f ? f->Name.right(1) + QStringLiteral("%1").arg(f->Index, 3, 10, QLatin1Char('0')) : QString();
  }
};

TEST_F(BeDemoReturn, TheCompanyOpensOnItsMainReturnWithItsMasterData) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "BE");
  EXPECT_TRUE(p.Kapital);
  EXPECT_FALSE(p.PDF417);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  openPage("GHS GHA");
  EXPECT_EQ(field("A006").Text, "CH-035.3.039.039-9");
  // With a representative the client's letter address follows it in A.VA59 to A.VA63.
  const QStringList letter = {field("A059").Text, field("A060").Text, field("A061").Text, field("A062").Text,
                              field("A063").Text};
  EXPECT_TRUE(letter.contains(QStringLiteral("Aarmatt Holzbau AG"))) << letter.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(field("A000").Text, "Treuhand Emmenhalden AG");
  EXPECT_EQ(field("A019").Text, "01.01.2014");
  EXPECT_EQ(core::gLinkedFields().Count(), 15);
  // A fresh main return starts with its links switched on and a year of 360 days.
  for (const int i : {1, 3, 4, 5, 6, 8, 13, 14, 21, 23, 24, 25, 151, 152}) EXPECT_EQ(core::valueStore().mainForm.VD(1, i), "1") << i;
  EXPECT_EQ(core::valueStore().mainForm.VD(1, 150), "360");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(BeDemoReturn, HomeAndEndGoToThePagesFirstAndLastField) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& page = openPage("GHS GHC");
  page.FeldClicken(QStringLiteral("N005"));
  QApplication::processEvents();
  QTest::keyClick(page.editControl(), Qt::Key_Home);
  QApplication::processEvents();
  EXPECT_EQ(current(), QStringLiteral("N029"));
  QTest::keyClick(page.editControl(), Qt::Key_End);
  QApplication::processEvents();
  EXPECT_EQ(current(), QStringLiteral("N020"));
}

// The E0 and E1 totals are joined by "|", the E3 ones by "¦": each chooser lists one line per
// sheet.
TEST_F(BeDemoReturn, MultiPageLinksOfferEverySheet) {
  ASSERT_NO_FATAL_FAILURE(start());
  QStringList e0;
  for (int n = 0; n <= 9; ++n) e0 << QStringLiteral("E0%1 E0A").arg(n);
  const struct {
    const char* page;
    const char* field;
    QStringList sheets;
  } cases[] = {
      {"GHS GHB", "N001", e0},
      {"GHS GHB", "N006", {"EE0 E1A", "EE1 E1A", "EE2 E1A", "EE3 E1A"}},
      {"GHS GHB", "N023", {"E30 E3A", "E31 E3A", "E32 E3A", "E33 E3A"}},
      {"E30 E3A", "N054", {"E31 E3A", "E32 E3A", "E33 E3A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.field);
    openPage(c.page);
    const core::LinkedField& link = core::gLinkedFields().Item(QLatin1String(c.field));
    forms::frmLinkedFields chooser;
    chooser.Form_Load(link.RelatedForms);
    EXPECT_EQ(chooser.keys(), c.sheets);
    EXPECT_EQ(chooser.List1().count(), c.sheets.size());
  }
}

// A read-only field of a later allocation sheet keeps its state in hidden value 100, beyond the
// sheet's three: typing into it is undone, the sheet takes input elsewhere and saves, and
// neither the field nor that value is stored.
TEST_F(BeDemoReturn, AReadOnlyFieldOfAnAllocationSheetTakesNothingAndTheSheetSaves) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& page = openPage("E21 E2A");
  typeOver(page, "N077", QStringLiteral("4711"));
  EXPECT_EQ(core::valueStore().pages.VN(0, 77), "");
  typeOver(page, "N001", QStringLiteral("2500"));
  EXPECT_EQ(core::valueStore().pages.VN(0, 1), "2500.00");
  core::Speichern(false, QStringLiteral("E2"), QStringLiteral("E21"), QStringLiteral("A---"), false, true, false, false);
  const QString stored = core::ReadRecForm(QStringLiteral("A"), QStringLiteral("E21"), QStringLiteral("FORMULARE")).value();
  EXPECT_FALSE(stored.isEmpty());
  window_->Unload();
  window_.reset();
  core::valueStore().pages.clear();
  core::cantonLayer().KantonLesen(QStringLiteral("E21 E2"), QStringLiteral("A---"));
  EXPECT_EQ(core::valueStore().pages.VN(0, 1), "2500.00");
  EXPECT_EQ(core::valueStore().pages.VN(0, 77), "");
  EXPECT_EQ(core::valueStore().pages.VD(0, 100), "");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

class BeCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  BeCarryOverFlow() : CarryOverFixture("BE") {}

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

TEST_F(BeCarryOverFlow, TheBernRulesCarryTheSheetsAndTheTakeoverLeavesOneMark) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_NE(carried.id, 0);
  const qint64 id = carried.id;
  for (const char* group : {"GHS", "E00", "E20", "E40"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  const QString done = core::GetSprachText(QStringLiteral("Aktualisierung erfolgreich abgeschlossen."));
  EXPECT_TRUE(std::any_of(dialogs().msgBoxes.begin(), dialogs().msgBoxes.end(), [&](const auto& box) { return box.text == done; }));

  // Last year's closing values open this year's E0 sheets.
  const core::ValueArrays first = page(id, "E00", "A");
  EXPECT_EQ(first.VA(0, 3), QStringLiteral("Werkhalle"));
  EXPECT_EQ(first.VN(0, 0), QStringLiteral("180000"));
  EXPECT_EQ(first.VN(0, 2), QStringLiteral("20000"));
  EXPECT_EQ(first.VA(0, 9), QString()) << "last year's place and date stay behind";
  EXPECT_EQ(page(id, "E01", "A").VN(0, 0), QStringLiteral("60000"));
  EXPECT_TRUE(page(id, "E02", "A").VA(0, 3).isEmpty());
  // The E2 sheet's rates stay unlinked; the E4 sheet keeps its texts.
  EXPECT_EQ(page(id, "E20", "A").VD(0, 3), QStringLiteral("0"));
  EXPECT_EQ(page(id, "E20", "A").VA(0, 3), QStringLiteral("ZH"));
  EXPECT_EQ(page(id, "E40", "A").VA(0, 25), QStringLiteral("ü"));
  EXPECT_EQ(page(id, "GHS", "A").VA(0, 35), QString());
  EXPECT_EQ(page(id, "GHS", "B").VA(0, 3), QStringLiteral("Revisionsstelle Aaretal AG"));

  // One mark for the one takeover.
  const auto marks = must(formData().select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid")));
  QStringList dates;
  for (const auto& row : marks.rows) dates << row.at(0).toString().trimmed();
  EXPECT_EQ(dates, QStringList{platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"))});

  // The carried return opens its first E0 sheet with last year's closing values.
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  openPage("E00 E0A");
  EXPECT_EQ(core::valueStore().pages.VN(0, 0), QStringLiteral("180000"));
}

}  // namespace
