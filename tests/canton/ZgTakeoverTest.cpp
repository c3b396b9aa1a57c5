// The Zug previous-year takeover over a carry-over window double: the fields each form carries
// or moves, the dates moved on by a year, last year's liabilities sheet onto the receivables
// form, the participations onto form BL and its three sheets, the schedules and a failing form.
#include "tests/canton/RecordingTakeoverServices.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/Recorders.h"
#include "tests/canton/ZugFixture.h"

#include "core/TakeoverServices.h"
#include "core/ValueStore.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// The shared recording services, recording the schedules' takeover as well.
class TakeoverDouble final : public canton_testing::RecordingTakeoverServices {
 public:
  // Writes one line per call with both keys, the mask and the column map. The two numeric
  // arguments are not recorded, so no expectation covers them.
  QString UebernahmeAufstellung(const QString& key, const QString& mask, std::int32_t, const QString& columnMap, int,
                                const QString& oldKey) override {
    calls << QStringLiteral("schedule %1 %2 %3 %4").arg(key, mask, columnMap, oldKey);
    return {};
  }
};

// Each test fills last year's arrays through services->old, ticks forms, calls run() and compares
// both the new arrays and the recorded calls, whose order counts as well.
class ZgTakeover : public canton_testing::ZugFixture {
 protected:
  void SetUp() override {
    ZugFixture::SetUp();
    services = &canton_testing::install<TakeoverDouble>(core::setTakeoverServices);
  }
  // The double is taken out before the base fixture is torn down, so that no later test reaches
  // it. The services pointer must not be used after this.
  void TearDown() override {
    core::setTakeoverServices(nullptr);
    ZugFixture::TearDown();
  }
  // Appends to the rows of the carry-over window and does not replace them. A second round within
  // one test has to clear services->rows first.
  void tick(std::initializer_list<const char*> groups) {
    for (const char* group : groups) services->rows.push_back({true, QString(), QLatin1String(group)});
  }
  // 7 is the return that is read and 8 the one that is stored, as the recorded calls show. The
  // result is false when a form failed, even if others were carried.
  bool run() { return core::cantonLayer().KantonDatenuebernahme(7, 8, false); }
  core::ValueArrays& got(const char* group) { return services->got(group); }
  QStringList callsStarting(const char* prefix) const { return services->callsStarting(prefix); }

  // Set in SetUp and used only until TearDown; the class does not delete it.
  TakeoverDouble* services = nullptr;
};

// Nearly every source field gets a text or number that names its own index, so a value found in
// the wrong place shows at once where it came from.
TEST_F(ZgTakeover, TheMainReturnsFieldsMovedAndItsDatesOnByAYear) {
  core::ValueArrays& old = services->old("GHS");
  for (int i = 0; i <= 39; ++i) old.VA(kA, i) = QStringLiteral("a%1").arg(i);
  old.VA(kA, 17) = QStringLiteral("01.01.2014");
  // A text that cannot be read as a date has to come out blank instead of being copied.
  old.VA(kA, 18) = QStringLiteral("no date");
  for (int i = 0; i <= 11; ++i) old.VA(kC, i) = QStringLiteral("c%1").arg(i);
  old.VA(kC, 11) = QStringLiteral("31.12.2014");
  // 100 plus the index on page C, 200 plus the index on page D: an expected "128" is therefore the
  // old field 28 of page C.
  for (int i = 0; i <= 44; ++i) old.VN(kC, i) = QStringLiteral("%1").arg(100 + i);
  for (int i = 0; i <= 33; ++i) old.VA(kD, i) = QStringLiteral("d%1").arg(i);
  for (int i = 0; i <= 13; ++i) old.VN(kD, i) = QStringLiteral("%1").arg(200 + i);
  tick({"GHS"});
  EXPECT_TRUE(run());
  const core::ValueArrays& n = got("GHS");
  EXPECT_EQ(n.VA(kA, 0), "a0");
  EXPECT_EQ(n.VA(kA, 17), "01.01.2015");
  EXPECT_EQ(n.VA(kA, 18), "");
  EXPECT_EQ(n.VA(kA, 37), "a37");
  EXPECT_EQ(n.VA(kA, 38), "");
  EXPECT_EQ(n.VA(kC, 1), "c1");
  EXPECT_EQ(n.VA(kC, 2), "");
  EXPECT_EQ(n.VA(kC, 3), "");
  EXPECT_EQ(n.VA(kC, 4), "c4");
  EXPECT_EQ(n.VA(kC, 11), "31.12.2015");
  // These amounts change their place: the old 28 goes to 46, 40 to 58, 43 to 59 and 44 to 62.
  // Field 28 itself must then be blank, not left with last year's amount.
  EXPECT_EQ(n.VN(kC, 46), "128");
  EXPECT_EQ(n.VN(kC, 58), "140");
  EXPECT_EQ(n.VN(kC, 59), "143");
  EXPECT_EQ(n.VN(kC, 62), "144");
  EXPECT_EQ(n.VN(kC, 28), "");
  // Fields 9 and 10 trade places with 11 and 12, and the old 26 moves to 32. The blanks expected
  // at 23, 26 and 29 are fields that had a text last year and are not carried to the same place.
  const std::pair<int, const char*> pageD[] = {{0, "d0"},   {8, "d8"},   {9, "d11"},  {10, "d12"}, {11, "d9"}, {12, "d10"},
                                               {13, "d13"}, {23, ""},    {26, ""},    {28, "d28"}, {32, "d26"}, {29, ""}};
  for (const auto& [i, text] : pageD) EXPECT_EQ(n.VA(kD, i), QLatin1String(text)) << "D.VA" << i;
  // Most of the checked numbers move down by one, such as the old 1 to 0 and the old 13 to 12, but
  // the old 8 goes to 19.
  const std::pair<int, const char*> numbersD[] = {{0, "201"}, {5, "206"}, {6, ""}, {8, "209"}, {12, "213"}, {19, "208"}};
  for (const auto& [i, text] : numbersD) EXPECT_EQ(n.VN(kD, i), QLatin1String(text)) << "D.VN" << i;
  EXPECT_EQ(services->calls, (QStringList{"read GHS ABCD 7", "store GHS GH ABCD 8"}));
}

TEST_F(ZgTakeover, TheAssociationsReturn) {
  core::ValueArrays& old = services->old("VJS");
  old.VA(kA, 17) = QStringLiteral("01.07.2013");
  old.VA(kA, 36) = QStringLiteral("a36");
  old.VA(kA, 37) = QStringLiteral("a37");
  // A leap day has no counterpart a year later, so 29.02.2012 becomes 28.02.2013 and does not run
  // over into March.
  old.VA(kB, 10) = QStringLiteral("29.02.2012");
  old.VA(kC, 11) = QStringLiteral("c11");
  old.VA(kD, 0) = QStringLiteral("d0");
  old.VA(kD, 1) = QStringLiteral("d1");
  tick({"VJS"});
  run();
  const core::ValueArrays& n = got("VJS");
  EXPECT_EQ(n.VA(kA, 17), "01.07.2014");
  EXPECT_EQ(n.VA(kA, 36), "a36");
  EXPECT_EQ(n.VA(kA, 37), "");
  EXPECT_EQ(n.VA(kB, 10), "28.02.2013");
  // Carried as plain text here, whereas the main return treats the same field as a date. Field 37
  // of page A differs as well: the main return carries it, this form does not.
  EXPECT_EQ(n.VA(kC, 11), "c11");
  EXPECT_EQ(n.VA(kD, 0), "d0");
  EXPECT_EQ(n.VA(kD, 1), "");
}

// The receivables form takes last year's liabilities and balance items onto its pages C and
// D, with their schedules, and keeps page A's value read before.
TEST_F(ZgTakeover, TheReceivablesFormCarriesTheFormerLiabilitiesSheet) {
  services->old("WJV").VA(kA, 39) = QStringLiteral("Zug, 2014");
  core::ValueArrays& former = services->old("SJV");
  former.VA(kA, 39) = QStringLiteral("Baar, 2014");
  former.VA(kB, 31) = QStringLiteral("b31");
  // The items stand on the even text fields 0 to 12 and their amounts on every fourth number field
  // from 9 to 33. On the new page D the amounts sit three lower, so 9 arrives at 6 and 33 at 30.
  for (int i = 0; i <= 6; ++i) {
    former.VA(kB, 2 * i) = QStringLiteral("item %1").arg(i);
    former.VN(kB, 4 * i + 9) = QStringLiteral("%1").arg(1000 * (i + 1));
  }
  tick({"WJV"});
  run();
  const core::ValueArrays& n = got("WJV");
  EXPECT_EQ(n.VA(kA, 39), "Zug, 2014");
  EXPECT_EQ(n.VA(kC, 39), "Baar, 2014");
  EXPECT_EQ(n.VA(kD, 31), "b31");
  EXPECT_EQ(n.VA(kD, 12), "item 6");
  EXPECT_EQ(n.VN(kD, 6), "1000");
  EXPECT_EQ(n.VN(kD, 30), "7000");
  EXPECT_EQ(n.VA(kD, 1), "");
  // Both old forms are read before the single store, and the schedules belonging to pages C and D
  // are taken over with their old SJV keys before it too. Page A's two schedules follow the store
  // and pass no old key.
  EXPECT_EQ(services->calls,
            (QStringList{"read WJV A--- 7", "read SJV AB-- 7",
                         "schedule WJVWJCVA002 ¦¦¦¦¦1¦ 1¦¦2¦4¦ SJVSJAVA002", "schedule WJVWJCVA020 ¦¦¦¦¦1¦ 1¦¦2¦4¦ SJVSJAVA020",
                         "schedule WJVWJDVA000 ¦1¦1¦1¦1¦¦ 1¦¦3¦4¦5¦2¦ SJVSJBVA000", "schedule WJVWJDVA032 ¦1¦1¦1¦1¦1¦  SJVSJBVA032",
                         "schedule WJVWJDVA025 ¦1¦  SJVSJBVA025", "schedule WJVWJDVA020 ¦1¦  SJVSJBVA020", "store WJV WJ ABCD 8",
                         "schedule WJVWJAVA002 ¦¦¦¦1¦ 1¦¦2¦4¦ ", "schedule WJVWJAVA020 ¦¦¦¦1¦ 1¦¦2¦4¦ "}));
}

// Last year's page A of the letter moves to page B, and the first participations sheet ABA fills
// page D. The second sheet keeps its own place as AB2.
TEST_F(ZgTakeover, TheCoverLetterTakesTheFirstParticipationsSheetAndEachSheetIsStoredOnItsOwn) {
  core::ValueArrays& letter = services->old("BLA");
  letter.VA(kA, 22) = QStringLiteral("Lohnausweis 12");
  letter.VA(kA, 23) = QStringLiteral("not carried");
  letter.VA(kA, 28) = QStringLiteral("a28");
  letter.VD(kA, 12) = QStringLiteral("0");
  core::ValueArrays& first = services->old("ABA");
  first.VA(kA, 4) = QStringLiteral("Lorzenau Immobilien AG");
  first.VA(kA, 22) = QStringLiteral("a22");
  first.VN(kA, 19) = QStringLiteral("19");
  // Neighbouring fields are filled on purpose: 19 is carried and 20 is not, and likewise 15 and 16
  // among the texts. They fix where the carried range ends.
  first.VN(kA, 20) = QStringLiteral("20");
  first.VA(kA, 15) = QStringLiteral("a15");
  first.VA(kA, 16) = QStringLiteral("a16");
  services->old("AB2").VA(kA, 0) = QStringLiteral("second sheet");
  tick({"BLA"});
  run();
  const core::ValueArrays& n = got("BLA");
  EXPECT_EQ(n.VA(kB, 22), "Lohnausweis 12");
  EXPECT_EQ(n.VA(kB, 23), "");
  EXPECT_EQ(n.VA(kB, 28), "a28");
  EXPECT_EQ(n.VD(kB, 12), "0");
  EXPECT_EQ(n.VA(kD, 4), "Lorzenau Immobilien AG");
  EXPECT_EQ(n.VA(kD, 22), "a22");
  EXPECT_EQ(n.VN(kD, 19), "19");
  EXPECT_EQ(n.VN(kD, 20), "");
  EXPECT_EQ(n.VA(kD, 15), "a15");
  EXPECT_EQ(n.VA(kD, 16), "");
  EXPECT_EQ(n.VA(kA, 4), "");
  // The sheets without a sheet last year are stored empty; none keeps page D of form BL.
  EXPECT_EQ(got("AB2").VA(kA, 0), "second sheet");
  for (const char* sheet : {"AB1", "AB3"}) {
    EXPECT_EQ(got(sheet).VA(kA, 0), "") << sheet;
    EXPECT_EQ(got(sheet).VA(kD, 4), "") << sheet;
  }
  // The letter is stored first with four pages, then the three sheets in order with page A alone,
  // including the two that had nothing last year.
  EXPECT_EQ(callsStarting("store"),
            (QStringList{"store BLA BL ABCD 8", "store AB1 AB A--- 8", "store AB2 AB A--- 8", "store AB3 AB A--- 8"}));
}

TEST_F(ZgTakeover, WithoutAnOldFirstSheetPageDIsEmpty) {
  // The letter has content of its own, so the form is carried; only ABA is absent.
  services->old("BLA").VA(kA, 0) = QStringLiteral("a0");
  tick({"BLA"});
  run();
  for (int i = 0; i <= 25; ++i) EXPECT_EQ(got("BLA").VA(kD, i), "") << i;
}

// A form that fails shows its message with its code and the next ticked form is carried;
// other groups go to the federal takeover.
TEST_F(ZgTakeover, AFailingFormIsReportedAndTheOthersAreCarried) {
  // SJV is not ticked itself: it is read while WJV is carried. The message therefore ends in SJ,
  // and WJV is stored all the same.
  services->failingGroup = QStringLiteral("SJV");
  services->old("GHS").VA(kA, 0) = QStringLiteral("a0");
  tick({"WJV", "RVA", "GHS"});
  // An unticked row, which must lead to no store of VJS.
  services->rows.push_back({false, QString(), QStringLiteral("VJS")});
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(run());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("No current record 3021\nSJ"));
  EXPECT_EQ(got("GHS").VA(kA, 0), "a0");
  EXPECT_EQ(callsStarting("EG_Formulare"), QStringList{"EG_Formulare RVA 7 8 0 0"});
  EXPECT_EQ(callsStarting("store"), (QStringList{"store WJV WJ ABCD 8", "store GHS GH ABCD 8"}));

  // Messages, calls and rows all add up within a test, so the second round would otherwise be
  // compared together with the first.
  dialogs().msgBoxes.clear();
  services->calls.clear();
  services->rows.clear();
  // Failing in the middle of the three sheets shows that AB3 is still stored after AB2 has failed.
  // The message names the form's two letters AB and not the sheet.
  services->failingGroup = QStringLiteral("AB2");
  tick({"BLA"});
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(run());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("No current record 3021\nAB"));
  EXPECT_EQ(callsStarting("store"), (QStringList{"store BLA BL ABCD 8", "store AB1 AB A--- 8", "store AB3 AB A--- 8"}));
}

}  // namespace
