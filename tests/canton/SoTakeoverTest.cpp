// The Solothurn previous-year takeover over a carry-over window double: the fields each form
// carries or moves, the sheets stored, the walk's dispatch, its failures and the stamp.
#include "tests/canton/SolothurnFixture.h"

#include "canton/so/SoTakeover.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/TakeoverServices.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "tests/canton/RecordItems.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using namespace canton_testing::page_rows;

// A default-constructed store lends its page arrays, so an old sheet starts with the same
// dimensions as a fresh one and no values entered.
core::ValueArrays emptyArrays() { return core::ValueStore().pages; }

// The window's services over an old return held in memory, recording what is stored.
class TakeoverDouble final : public core::TakeoverServices {
 public:
  // An entry here is what makes a sheet count as captured, even when its arrays hold nothing.
  std::map<QString, core::ValueArrays> oldPages;
  std::vector<FormRow> rows;
  bool successful = false;  // the stamp test sets it
  QString failingStore;  // Speichern_Neu of this group fails
  bool failingList = false;

  // Reads, stores and EG_Formulare calls share this one list, so their relative order can be
  // checked. A store that fails leaves no line.
  QStringList calls;
  std::map<QString, core::ValueArrays> stored;

  std::vector<FormRow> formList() override {
    // Thrown before any row is handed out, so the error belongs to the walk as a whole and not to
    // one form.
    if (failingList) throw core::Error(3021, QStringLiteral("No current record"));
    return rows;
  }
  bool blnSuccessful() override { return successful; }
  bool Form_Erfasst(const QString& group, const QString&, std::int32_t) override { return oldPages.count(group) > 0; }
  void LesenDBAlt(const QString& group, const QString& pages, std::int32_t oldId) override {
    calls << QStringLiteral("read %1 %2 %3").arg(group, pages).arg(oldId);
    // Clearing comes first so that a group without an old record leaves empty arrays and not the
    // values of the sheet read before it.
    oldArrays().clear();
    if (oldPages.count(group)) oldArrays() = oldPages.at(group);
  }
  void Speichern_Neu(const QString& group, const QString& code, const QString& pages, std::int32_t newId) override {
    // The failure comes before the log line and the copy, so a failed sheet appears neither in
    // calls nor in stored.
    if (group == failingStore) throw core::Error(3022, QStringLiteral("Disk full"));
    calls << QStringLiteral("store %1 %2 %3 %4").arg(group, code, pages).arg(newId);
    // Keeps a copy of the global value store's pages as they stand at this moment, since the next
    // sheet reuses that store. A later run replaces the copy of the same group.
    stored.insert_or_assign(group, core::valueStore().pages);
  }
  void EG_Formulare(const QString& group, std::int32_t oldId, std::int32_t newId, bool a, bool b) override {
    calls << QStringLiteral("EG_Formulare %1 %2 %3 %4 %5").arg(group).arg(oldId).arg(newId).arg(a).arg(b);
  }

  core::ValueArrays& old(const char* group) {
    // Creates the sheet on first use, which also marks it as captured, and returns the existing
    // one afterwards. References into a std::map stay valid while further sheets are added.
    return oldPages.try_emplace(QLatin1String(group), emptyArrays()).first->second;
  }
  QStringList callsStarting(const char* prefix) const {
    // The prefix is anchored but goes in as a pattern, so "store E0" finds E00 to E03 while "store
    // E00" finds just the one sheet.
    return calls.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(prefix)));
  }
};

class SoTakeoverTest : public canton_testing::SolothurnFixture {
 protected:
  TakeoverDouble services;
  // 7 is the old return's id, used for reading, and 8 the new one's, used for storing. It must be
  // declared after services, which it is constructed with.
  canton::so::SoTakeover takeover{services, 7, 8};

  core::ValueArrays& got(const char* group) {
    const auto found = services.stored.find(QLatin1String(group));
    // Throwing makes a missing sheet fail the test by name, where operator[] would quietly supply
    // an entry and let checks for empty fields pass.
    if (found == services.stored.end()) throw std::runtime_error(std::string("not stored: ") + group);
    return found->second;
  }
  // The number of values that are not empty.
  static int filled(const core::ValueArrays& arrays) {
    int count = 0;
    // Counts over all four arrays and every page, so a value carried into an unexpected place
    // changes the total even if no single check looks there.
    for (const core::ValueArray* array : {&arrays.VA, &arrays.VN, &arrays.VR, &arrays.VD})
      for (int page = 0; page < core::kPageRows; ++page)
        for (const QString& value : array->row(page)) count += value.isEmpty() ? 0 : 1;
    return count;
  }
  void tick(std::initializer_list<const char*> groups) {
    // Adds ticked rows behind those already there; a test that walks again with other forms has to
    // clear rows first.
    for (const char* group : groups) services.rows.push_back({true, QString(), QLatin1String(group)});
  }
  // Every value of the old arrays set to a text naming it ("N043" …), numbers for VN and VR.
  static void fillAll(core::ValueArrays& o) {
    // Numbers reveal their origin: on page B, N043 holds 1043 and R002 holds -1002, so the
    // thousands give the page and the minus sign the VR array. Texts carry just their index, A9
    // being the same on every page.
    for (int page = 0; page < core::kPageRows; ++page) {
      for (int i = 0; i <= o.VA.lastIndex(); ++i) o.VA(page, i) = QStringLiteral("A%1").arg(i);
      for (int i = 0; i <= o.VN.lastIndex(); ++i) o.VN(page, i) = QString::number(1000 * page + i);
      for (int i = 0; i <= o.VR.lastIndex(); ++i) o.VR(page, i) = QString::number(-(1000 * page + i));
      for (int i = 0; i <= o.VD.lastIndex(); ++i) o.VD(page, i) = QStringLiteral("D");
    }
  }
};

TEST_F(SoTakeoverTest, TheMainReturnMovesItsLossListsOnAndKeepsTheListedTexts) {
  fillAll(services.old("GHS"));
  tick({"GHS"});
  EXPECT_TRUE(takeover.run());
  const core::ValueArrays& n = got("GHS");
  // The first list: N042..N047 <- N043..N048, N048 <- computed R000.
  for (int i = 42; i <= 47; ++i) EXPECT_EQ(n.VN(kB, i), QString::number(1000 + i + 1)) << i;
  // Old B.R000 is -(1000 * 1 + 0). The computed result of the old year closes the list whose other
  // entries each moved up one place.
  EXPECT_EQ(n.VN(kB, 48), QStringLiteral("-1000"));
  // The second list: N049, N050 <- N050, N051; N051 <- N038; N038..N040 <- N039..N041; N041 <- R002.
  EXPECT_EQ(n.VN(kB, 49), QStringLiteral("1050"));
  EXPECT_EQ(n.VN(kB, 50), QStringLiteral("1051"));
  // Old N038 has to arrive here unshifted, although the new N038 receives old N039. Taking it from
  // the new arrays after the shift would give 1039.
  EXPECT_EQ(n.VN(kB, 51), QStringLiteral("1038"));
  for (int i = 38; i <= 40; ++i) EXPECT_EQ(n.VN(kB, i), QString::number(1000 + i + 1)) << i;
  EXPECT_EQ(n.VN(kB, 41), QStringLiteral("-1002"));
  EXPECT_EQ(n.VN(kB, 27), QStringLiteral("1036"));
  EXPECT_EQ(n.VA(kA, 9), QStringLiteral("A9"));
  EXPECT_EQ(n.VA(kA, 73), QStringLiteral("A73"));
  EXPECT_EQ(n.VA(kA, 8), QString());
  EXPECT_EQ(n.VA(kC, 11), QString()) << "an excepted text";
  EXPECT_EQ(n.VA(kC, 12), QStringLiteral("A12"));
  EXPECT_EQ(n.VN(kC, 0), QStringLiteral("2000"));
  EXPECT_EQ(n.VN(kB, 26), QString()) << "unlisted";
  EXPECT_EQ(n.VR(kB, 0), QString()) << "computed values start empty";
  EXPECT_EQ(n.VD(kA, 0), QString()) << "hidden values start empty";
  // 65 + 4 + 3 + 3 + 1 + 14 + 11 + 4 texts and numbers kept, 1 + 6 + 1 + 2 + 1 + 3 + 1 moved.
  EXPECT_EQ(filled(n), 105 + 15);
}

TEST_F(SoTakeoverTest, RowsOfOpeningAndClosingValuesMoveWithinTheirSheet) {
  for (const char* sheet : {"E00", "E01", "E02", "E03"}) fillAll(services.old(sheet));
  fillAll(services.old("E10"));
  // Ticking the first sheet of a form is enough: each of the two rows leads to four stored sheets,
  // in sheet order.
  tick({"E00", "E10"});
  EXPECT_TRUE(takeover.run());
  EXPECT_EQ(services.callsStarting("store"),
            (QStringList{"store E00 E0 AB-- 8", "store E01 E0 AB-- 8", "store E02 E0 AB-- 8", "store E03 E0 AB-- 8",
                         "store E10 K1 AB-- 8", "store E11 K1 AB-- 8", "store E12 K1 AB-- 8", "store E13 K1 AB-- 8"}));
  const core::ValueArrays& e0 = got("E01");
  // Rows are 11 fields apart. Each opening field takes a closing one of its own row: N000 from
  // N009 and N003 from N010, hence in row 6 N066 from N075.
  EXPECT_EQ(e0.VN(kA, 0), QStringLiteral("9"));
  EXPECT_EQ(e0.VN(kA, 3), QStringLiteral("10"));
  EXPECT_EQ(e0.VN(kA, 66), QStringLiteral("75")) << "row 6";
  EXPECT_EQ(e0.VN(kA, 77), QString()) << "page A has seven rows";
  EXPECT_EQ(e0.VN(kB, 55), QStringLiteral("1064")) << "page B row 5";
  EXPECT_EQ(e0.VN(kB, 66), QString());
  EXPECT_EQ(e0.VA(kA, 4), QStringLiteral("A4"));
  EXPECT_EQ(e0.VA(kA, 5), QString()) << "texts in steps of 2";
  EXPECT_EQ(e0.VA(kB, 13), QStringLiteral("A13"));
  const core::ValueArrays& k1 = got("E10");
  // Here rows are 5 fields apart and field 3 takes field 2, so row 19 gives 19 * 5 + 3 = 98 from
  // 97. On page B, N049 lies off that grid and is checked on its own.
  EXPECT_EQ(k1.VN(kA, 3), QStringLiteral("2"));
  EXPECT_EQ(k1.VN(kA, 98), QStringLiteral("97")) << "row 19";
  EXPECT_EQ(k1.VN(kB, 38), QStringLiteral("1037")) << "page B row 7";
  EXPECT_EQ(k1.VN(kB, 49), QStringLiteral("1048"));
  EXPECT_EQ(k1.VN(kB, 58), QStringLiteral("1057"));
  // Of this form's sheets just E10 was given old values; the other three are still written, so the
  // new return has a record for each.
  EXPECT_EQ(filled(got("E11")), 0) << "a sheet never captured is stored empty";
}

TEST_F(SoTakeoverTest, SheetsNeverCapturedAreStoredEmptyAndTheMainFormsAreReadAlways) {
  tick({"E20", "GHS", "VJS", "BUA", "ZIA"});
  // The leading false is the tick, so this row is listed but must not be carried.
  services.rows.push_back({false, QString(), QStringLiteral("WK0")});
  // Captures BK2 alone, while BUA, BK1 and BK3 stay uncaptured: each sheet of the form is decided
  // separately.
  services.old("BK2").VA(kA, 12) = QStringLiteral("kept");
  EXPECT_TRUE(takeover.run());
  QStringList e2;
  for (int i = 0; i <= 9; ++i) e2 << QStringLiteral("store E2%1 E2 AB-- 8").arg(i);
  EXPECT_EQ(services.callsStarting("store E2"), e2);
  EXPECT_TRUE(services.callsStarting("read E2").isEmpty()) << "not captured: not read";
  // GHS and VJS have no old record either, yet they are read, unlike the E2 sheets.
  EXPECT_EQ(services.callsStarting("read GHS"), QStringList{"read GHS ABCD 7"});
  EXPECT_EQ(services.callsStarting("read VJS"), QStringList{"read VJS ABCD 7"});
  EXPECT_EQ(services.callsStarting("store B"), (QStringList{"store BUA BU AB-- 8", "store BK1 BK A--- 8",
                                                            "store BK2 BK A--- 8", "store BK3 BK A--- 8"}));
  EXPECT_EQ(got("BK2").VA(kA, 12), QStringLiteral("kept"));
  // ZIA is not stored sheet by sheet but handed on with both ids; the two trailing zeros are its
  // bool arguments, both false.
  EXPECT_TRUE(services.calls.contains("EG_Formulare ZIA 7 8 0 0"));
  EXPECT_TRUE(services.callsStarting("store WK").isEmpty()) << "an unticked row";
}

TEST_F(SoTakeoverTest, OldValuesThatAreNoNumberBecomeEmptyNumericCells) {
  core::ValueArrays& o = services.old("BUA");
  o.VN(kA, 15) = QStringLiteral("kein Betrag");
  o.VN(kB, 17) = QStringLiteral("1250.50");
  tick({"BUA"});
  EXPECT_TRUE(takeover.run());
  // A.N000 is fed from old A.N015 and B.N000 from old B.N017. The text is dropped without failing
  // the run, while the valid amount keeps its trailing zero.
  EXPECT_EQ(got("BUA").VN(kA, 0), QString());
  EXPECT_EQ(got("BUA").VN(kB, 0), QStringLiteral("1250.50"));
}

TEST_F(SoTakeoverTest, AFailingStoreEndsItsFormAndTheWalkGoesOn) {
  // Called for its side effect alone: the sheets become captured but stay empty.
  for (const char* sheet : {"E00", "E01", "E02", "E03"}) services.old(sheet);
  tick({"E00", "E80"});
  services.failingStore = QStringLiteral("E01");
  dialogs().msgBoxAnswers = {1};
  // The result is false as soon as one form fails, even though the remaining rows are still
  // carried.
  EXPECT_FALSE(takeover.run());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The message consists of the error's text and number, then the code of the failing form on a
  // new line.
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nE0"));
  EXPECT_EQ(services.callsStarting("store E0"), QStringList{"store E00 E0 AB-- 8"}) << "E02 and E03 unwritten";
  EXPECT_EQ(services.callsStarting("store E8").size(), 4) << "the next row is carried";

  // The failing codes of the forms whose code is not their form's.
  const struct {
    const char* group;
    const char* sheet;
    const char* code;
  } cases[] = {{"E10", "E10", "E1"}, {"E80", "E80", "E8"}, {"BUA", "BK1", "BK"}, {"WK0", "WK0", "WK"}};
  for (const auto& c : cases) {
    // The same double serves all cases, so rows and message boxes are reset for each. The call log
    // keeps growing, which is harmless because just the message is checked here.
    services.rows.clear();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    tick({c.group});
    // For BUA the failure is placed on BK1, which is stored after BUA itself, and the message then
    // names BK.
    services.failingStore = QLatin1String(c.sheet);
    EXPECT_FALSE(takeover.run());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << c.group;
    EXPECT_TRUE(dialogs().msgBoxes.front().text.endsWith(QStringLiteral("\n") + QLatin1String(c.code))) << c.group;
  }
}

// The date of the takeover: a blank first row gets it, a dated one gets a row added; a failed
// form still stamps, a failed walk does not.
TEST_F(SoTakeoverTest, TheTakeoverIsStampedIntoTheFormDataDatabase) {
  auto created = platform::Database::create(dir() + QStringLiteral("SO15J.mdb"));
  ASSERT_TRUE(created.ok());
  // The stamp goes through this global database, so it must be in place before the first run.
  core::gProjDB() = std::move(created).value();
  platform::Database& db = *core::gProjDB();
  ASSERT_TRUE(db.execute(QStringLiteral("CREATE TABLE UEBERNAHME (Datum TEXT(12))")).ok());
  ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO UEBERNAHME (Datum) VALUES ('')")).ok());
  auto dates = [&db] {
    QStringList held;
    // Row order shows whether a stamp filled the existing row or was added behind it.
    const platform::SqlRows rows = db.select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid")).value();
    for (const auto& row : rows.rows) held << row.at(0).toString();
    return held;
  };
  tick({"E4A"});
  services.successful = true;
  platform::clock::fix(QDateTime(QDate(2015, 3, 2), QTime(10, 0)));
  EXPECT_TRUE(takeover.run());
  // The row was present but blank, so it is filled and the count stays at one.
  EXPECT_EQ(dates(), QStringList{"02.03.2015"});

  services.failingStore = QStringLiteral("E4A");
  dialogs().msgBoxAnswers = {1};
  platform::clock::fix(QDateTime(QDate(2015, 3, 9), QTime(10, 0)));
  EXPECT_FALSE(takeover.run());
  // The failed form makes the run return false but does not hold back the stamp. The first row is
  // dated by now, so a second one is added.
  EXPECT_EQ(dates(), (QStringList{"02.03.2015", "09.03.2015"}));

  services.failingList = true;
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(takeover.run());
  // With the form list failing, the walk never reaches its end and no third date appears.
  EXPECT_EQ(dates().size(), 2);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("No current record 3021\nUebernahmeFormulare"));

  services.failingList = false;
  services.failingStore.clear();
  services.successful = false;
  EXPECT_TRUE(takeover.run());
  EXPECT_EQ(dates().size(), 2) << "no success reported: no stamp";

  // A stamp that cannot be written is said and fails the takeover.
  services.successful = true;
  // Without the table the stamp's statement fails after a walk that itself succeeds, so the single
  // message comes from the stamp.
  ASSERT_TRUE(db.execute(QStringLiteral("DROP TABLE UEBERNAHME")).ok());
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(takeover.run());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.endsWith(QStringLiteral("\nUebernahmeFormulare")));
  // Database and clock are process-wide and would reach later tests. The reference db and the
  // lambda holding it must not be used after this reset.
  core::gProjDB().reset();
  platform::clock::release();
}

}  // namespace
