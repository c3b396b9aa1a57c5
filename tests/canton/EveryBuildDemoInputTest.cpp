// Input on the pages of the builds' demo returns: a multi-page link offers one line per sheet,
// Home and End go to the page's first and last field, the master-data icon opens the master
// data and a typed master-data field leaves its link, the boxes of a pair exclude each other, a
// locked field of a later sheet takes nothing and stores nothing, and leaving a sheet for
// another form saves it and its parent. One table of rows per behaviour, one row per build.
#include "tests/canton/DemoRowFixture.h"
#include "tests/canton/DemoPageHelpers.h"

#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "forms/frmLinkedFields.h"
#include "platform/Clock.h"
#include "shell/frmStammdatenJur.h"
#include "tests/support/TestFiles.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using canton_tests::kantonName;

QStringList keysOf(const std::vector<const char*>& keys) {
  QStringList all;
  for (const char* key : keys) all << QLatin1String(key);
  return all;
}

// A multi-page link's chooser: one line per sheet of the link's forms, joined by "|" or "¦".
struct Chooser {
  const char* page;
  const char* field;
  std::vector<const char*> sheets;
  const char* picture = nullptr;  // a picture of the chooser for the developer
};

struct ChooserRow {
  const char* kanton;
  std::vector<Chooser> choosers;
};

void PrintTo(const ChooserRow& row, std::ostream* out) { *out << row.kanton; }

const ChooserRow kChoosers[] = {
    // The E0 and E1 totals are joined by "|", the E3 ones by "¦".
    {.kanton = "BE",
     .choosers = {{"GHS GHB", "N001", {"E00 E0A", "E01 E0A", "E02 E0A", "E03 E0A", "E04 E0A", "E05 E0A", "E06 E0A", "E07 E0A", "E08 E0A", "E09 E0A"}},
                  {"GHS GHB", "N006", {"EE0 E1A", "EE1 E1A", "EE2 E1A", "EE3 E1A"}},
                  {"GHS GHB", "N023", {"E30 E3A", "E31 E3A", "E32 E3A", "E33 E3A"}},
                  {"E30 E3A", "N054", {"E31 E3A", "E32 E3A", "E33 E3A"}}}},
    // The EB 01 sheets are joined by "¦", the later EB 05 sheets by "|".
    {.kanton = "BL",
     .choosers = {{"GHS GHB", "N025", {"E10 E1A", "E11 E1A", "E12 E1A", "E13 E1A"}},
                  {"GHS GHB", "N047", {"SA0 SAA", "SRA SRA"}},
                  {"WJ0 WJA", "N057", {"WJ1 WJA", "WJ2 WJA", "WJ3 WJA"}},
                  {"WJ0 WJB", "N058", {"WJ1 WJB", "WJ2 WJB", "WJ3 WJB"}}}},
    // The real-estate form's first sheet offers the later ones.
    {.kanton = "BS", .choosers = {{"GL0 GLA", "A010", {"GL1 GLA", "GL2 GLA", "GL3 GLA"}}}},
    // The associations' page 3 takes its debts from the four sheets of the list of debts.
    {.kanton = "ZH",
     .choosers = {{"VJA VJC", "N026", {"SJ0 SJA", "SJ1 SJA", "SJ2 SJA", "SJ3 SJA"}, "ZH-VJC-debts-chooser.png"},
                  {"VJA VJC", "A006", {"SJ0 SJB", "SJ1 SJB", "SJ2 SJB", "SJ3 SJB"}}}},
};

class DemoLinkChooser : public canton_tests::DemoRowFixture<ChooserRow> {};

TEST_P(DemoLinkChooser, AMultiPageLinkOffersEverySheet) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  for (const Chooser& c : GetParam().choosers) {
    SCOPED_TRACE(std::string(c.page) + " " + c.field);
    openPage(c.page);
    ASSERT_TRUE(core::gLinkedFields().Contains(QLatin1String(c.field)));
    const core::LinkedField& link = core::gLinkedFields().Item(QLatin1String(c.field));
    forms::frmLinkedFields chooser;
    chooser.Form_Load(link.RelatedForms);
    EXPECT_EQ(chooser.keys(), keysOf(c.sheets));
    EXPECT_EQ(chooser.List1().count(), static_cast<int>(c.sheets.size()));
    if (!c.picture) continue;
    chooser.show();
    QApplication::processEvents();
    testing_support::saveScreenshot(chooser, QLatin1String(c.picture));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoLinkChooser, testing::ValuesIn(kChoosers), kantonName<ChooserRow>);

// Home and End from a field of the page: the page's first and last field as the build's table
// names them.
struct HomeEnd {
  const char* page;
  const char* from;
  const char* first;
  const char* last;
};

struct HomeEndRow {
  const char* kanton;
  std::vector<HomeEnd> pages;
};

void PrintTo(const HomeEndRow& row, std::ostream* out) { *out << row.kanton; }

const HomeEndRow kHomeEnd[] = {
    {.kanton = "BE", .pages = {{"GHS GHC", "N005", "N029", "N020"}}},
    {.kanton = "NE", .pages = {{"GHS GHA", "A010", "A006", "A035"}, {"GHS GHD", "N003", "N000", "A010"}, {"CPA CPA", "N004", "N000", "N039"}}},
};

class DemoHomeEnd : public canton_tests::DemoRowFixture<HomeEndRow> {};

TEST_P(DemoHomeEnd, HomeAndEndGoToThePagesFirstAndLastField) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  for (const HomeEnd& c : GetParam().pages) {
    SCOPED_TRACE(c.page);
    forms::Formular& page = openPage(c.page);
    page.FeldClicken(QLatin1String(c.from));
    QApplication::processEvents();
    ASSERT_EQ(canton_tests::currentFieldCode(), QLatin1String(c.from));
    canton_tests::pressKey(page, Qt::Key_Home);
    EXPECT_EQ(canton_tests::currentFieldCode(), QLatin1String(c.first));
    canton_tests::pressKey(page, Qt::Key_End);
    EXPECT_EQ(canton_tests::currentFieldCode(), QLatin1String(c.last));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoHomeEnd, testing::ValuesIn(kHomeEnd), kantonName<HomeEndRow>);

// A master-data field of the main return's first page: its icon opens the master data on the
// value it shows; typed over, the field keeps what is typed and its link flag (hidden value 1
// of page A) goes off, so the next reading of the master data leaves it, while the link of the
// company's own data (hidden value 0) stays on.
struct MasterDataRow {
  const char* kanton;
  const char* iconField;   // the field whose icon opens the master data
  const char* shownIn;     // the master data's field that shows its value
  const char* shown;
  const char* typedField;  // a master-data field typed over
  const char* typed;
};

void PrintTo(const MasterDataRow& row, std::ostream* out) { *out << row.kanton; }

const MasterDataRow kMasterData[] = {
    {"LU", "A000", "NameSt", "Reusstal Präzision AG", "A041", "CHE-999.888.777"},
    {"NE", "A006", "VerName", "Fiduciaire du Littoral SA", "A006", "Fiduciaire Perrenoud SA"},
    {"TG", "A000", "NameSt", "Thurau Präzisionsmechanik AG", "A028", "Keller Treuhand GmbH"},
};

class DemoMasterDataLink : public canton_tests::DemoRowFixture<MasterDataRow> {};

TEST_P(DemoMasterDataLink, TheIconOpensTheMasterDataAndATypedFieldLeavesItsLink) {
  const MasterDataRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHA");
  QString shown;
  const shell_tests::WhenShown<shell::frmStammdatenJur> closer([&](shell::frmStammdatenJur& window) {
    shown = window.field(QLatin1String(row.shownIn))->text();
    window.close();
  });
  const int icon = canton_tests::iconOf(page, "VA", QString::fromLatin1(row.iconField).mid(1).toInt());
  ASSERT_GT(icon, 0) << row.iconField;
  page.imgOptions_Click(icon);
  QApplication::processEvents();
  EXPECT_EQ(closer.shown(), 1);
  EXPECT_EQ(shown, QString::fromUtf8(row.shown));

  ASSERT_EQ(core::GHVD()(0, 1), "1");
  typeOver(page, row.typedField, QString::fromUtf8(row.typed));
  EXPECT_EQ(core::GHVA()(0, QString::fromLatin1(row.typedField).mid(1).toInt()), QString::fromUtf8(row.typed));
  EXPECT_EQ(core::GHVD()(0, 1), "0");
  EXPECT_EQ(core::GHVD()(0, 0), "1");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoMasterDataLink, testing::ValuesIn(kMasterData), kantonName<MasterDataRow>);

// Two boxes of a pair ticked in turn: the second keeps its tick, the first loses it; a box of
// another pair, ticked next, leaves the second as it is.
struct PairRow {
  const char* kanton;
  const char* page;
  int row;  // the page's row in the main return's arrays
  const char* first;
  const char* second;
  const char* otherPair = nullptr;
};

void PrintTo(const PairRow& row, std::ostream* out) { *out << row.kanton; }

const PairRow kPairs[] = {
    {"FL", "GHS GHA", 0, "A046", "A047"},
    {"LU", "GHS GHA", 0, "A043", "A044"},
    {"SO", "GHS GHD", 3, "A000", "A001", "A003"},
};

class DemoBoxPair : public canton_tests::DemoRowFixture<PairRow> {};

TEST_P(DemoBoxPair, TheBoxesOfAPairExcludeEachOther) {
  const PairRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage(row.page);
  const auto tick = [&page](const char* box) {
    page.FeldClicken(QLatin1String(box));
    page.Eing_Checks();
  };
  const auto value = [&row](const char* box) { return core::GHVA()(row.row, QString::fromLatin1(box).mid(1).toInt()); };
  const QString ticked(QChar(252));
  tick(row.first);
  tick(row.second);
  EXPECT_EQ(value(row.second), ticked);
  EXPECT_EQ(value(row.first), QString());
  if (!row.otherPair) return;
  tick(row.otherPair);
  EXPECT_EQ(value(row.otherPair), ticked);
  EXPECT_EQ(value(row.second), ticked) << "another pair";
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoBoxPair, testing::ValuesIn(kPairs), kantonName<PairRow>);

// A locked field of a later sheet keeps its state in hidden value 100, beyond the sheet's own:
// typing into it is undone, the sheet takes input elsewhere and saves as leaving it saves it,
// and neither the field nor that value is stored.
struct LockedRow {
  const char* kanton;
  const char* page;   // "E21 E2A"
  const char* pages;  // the sheet's pages as its save takes them ("A---")
  const char* locked;
  const char* free = nullptr;  // a field that takes input, and what it holds typed
  const char* typed = nullptr;
  const char* held = nullptr;
  std::vector<int> switchedOn = {};  // hidden values of page A the stored sheet keeps on
};

void PrintTo(const LockedRow& row, std::ostream* out) { *out << row.kanton; }

const LockedRow kLocked[] = {
    // A later allocation sheet.
    {.kanton = "BE", .page = "E21 E2A", .pages = "A---", .locked = "N077", .free = "N001", .typed = "2500", .held = "2500.00"},
    // A later EB 05 sheet.
    {.kanton = "BL", .page = "WJ1 WJA", .pages = "AB--", .locked = "N057", .switchedOn = {1}},
};

class DemoLockedField : public canton_tests::DemoRowFixture<LockedRow> {};

TEST_P(DemoLockedField, TypingIntoALockedFieldOfALaterSheetStoresNothing) {
  const LockedRow& row = GetParam();
  const QString key = QLatin1String(row.page);
  const QString group = key.left(3);
  const int locked = QString::fromLatin1(row.locked).mid(1).toInt();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage(row.page);
  core::ValueArrays& sheet = core::valueStore().pages;
  typeOver(page, row.locked, QStringLiteral("4711"));
  EXPECT_EQ(sheet.VN(0, locked), "");
  EXPECT_EQ(sheet.VD(0, 100), "");
  if (row.free) {
    typeOver(page, row.free, QLatin1String(row.typed));
    EXPECT_EQ(sheet.VN(0, QString::fromLatin1(row.free).mid(1).toInt()), QLatin1String(row.held));
  }
  core::Speichern(false, key.mid(4, 2), group, QLatin1String(row.pages), false, true, false, false);
  const QString stored = core::ReadRecForm(QStringLiteral("A"), group, QStringLiteral("FORMULARE")).value();
  EXPECT_FALSE(stored.isEmpty());
  EXPECT_FALSE(stored.contains(QStringLiteral("4711")));
  window_->Unload();
  window_.reset();
  sheet.clear();
  core::cantonLayer().KantonLesen(group + QLatin1Char(' ') + key.mid(4, 2), QLatin1String(row.pages));
  EXPECT_EQ(sheet.VN(0, locked), "");
  EXPECT_EQ(sheet.VD(0, 100), "");
  if (row.free) {
    EXPECT_EQ(sheet.VN(0, QString::fromLatin1(row.free).mid(1).toInt()), QLatin1String(row.held));
  }
  for (const int index : row.switchedOn) EXPECT_EQ(sheet.VD(0, index), "1") << index;
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoLockedField, testing::ValuesIn(kLocked), kantonName<LockedRow>);

// A sheet opened from the forms menu, typed into and left for the main return: it is saved, and
// so is the form it belongs to, which the user never opened.
struct Leaving {
  const char* sheet;
  const char* field;
  const char* parent;
};

struct LeavingRow {
  const char* kanton;
  std::vector<Leaving> sheets;
  // The parent whose record the saves rewrite, and the separators it holds.
  const char* recordOf = nullptr;
  int separators = 0;
};

void PrintTo(const LeavingRow& row, std::ostream* out) { *out << row.kanton; }

const LeavingRow kLeaving[] = {
    // A salary certificate saves EB 12; the third EB 08 sheet the first one.
    {.kanton = "BL", .sheets = {{"L00 LAA", "N000", "BLA"}, {"BE2 BEA", "N002", "BE0"}}},
    // A later sheet of Allegato 6 saves the first one with its record of five items; a salary
    // certificate saves Allegato 5.
    {.kanton = "TI", .sheets = {{"B01 B2A", "N000", "B00"}, {"L00 LAA", "N000", "BLA"}}, .recordOf = "B00", .separators = 5},
};

class DemoLeavingSheet : public canton_tests::DemoRowFixture<LeavingRow> {
 protected:
  static QString state(const QString& group) { return core::ReadRecForm(QStringLiteral("A"), group, QStringLiteral("ZUSTAND")).value(); }
};

TEST_P(DemoLeavingSheet, LeavingASheetSavesItAndItsParent) {
  const LeavingRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  platform::clock::fix(QDateTime(QDate(2015, 6, 30), QTime(10, 0)));
  for (const Leaving& c : row.sheets) {
    SCOPED_TRACE(c.sheet);
    EXPECT_FALSE(state(QLatin1String(c.parent)).contains(QStringLiteral("30.06.2015")));
    shell::RunFormMenus(QLatin1String(c.sheet));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr);
    typeOver(*shell::pageWindow(), c.field, QStringLiteral("1200"));
    shell::RunFormMenus(QStringLiteral("GHS GHA"));
    QApplication::processEvents();
    EXPECT_EQ(state(QString::fromLatin1(c.sheet).left(3)), "E 30.06.2015");
    EXPECT_EQ(state(QLatin1String(c.parent)), "E 30.06.2015");
  }
  if (row.recordOf) {
    const QString record = core::ReadRecForm(QStringLiteral("A"), QLatin1String(row.recordOf), QStringLiteral("UEBERGABE")).value();
    EXPECT_EQ(record.count(QChar(0xFF)), row.separators) << record.toStdString();
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoLeavingSheet, testing::ValuesIn(kLeaving), kantonName<LeavingRow>);

}  // namespace
