// The Schaffhausen previous-year takeover through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh SH/SH15J.MDB.
#include "tests/canton/SchaffhausenFixture.h"

#include "core/DbState.h"
#include "core/FederalForms.h"
#include "core/FormRecordsets.h"
#include "core/MsgBoxStyle.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/TakeoverServices.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "federal/FederalCatalogue.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleState.h"
#include "tests/platform/DatabaseFixture.h"
#include "transfer/CarryOverContext.h"
#include "transfer/CarryOverServices.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>
#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using testing_support::must;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kD = 3;
constexpr std::int32_t kOld = 51;
constexpr std::int32_t kNew = 71;
const QChar kBar(0xA6);

core::ValueArrays freshArrays() {
  return {core::ValueArray(650), core::ValueArray(350), core::ValueArray(104), core::ValueArray(550), core::ValueArray(59)};
}

// The real services; the store of one group can fail before it writes or after it wrote its
// first page, and the groups handed to the federal takeover are noted.
class FailingServices final : public transfer::CarryOverServices {
 public:
  QString failingGroup;
  bool failAfterWriting = false;
  bool failingList = false;
  QStringList federal;
  std::vector<FormRow> formList() override {
    if (failingList) throw core::Error(3021, QStringLiteral("No current record"));
    return CarryOverServices::formList();
  }
  void EG_Formulare(const QString& group, std::int32_t oldId, std::int32_t newId, bool noGuidedInput, bool total) override {
    federal << group;
    CarryOverServices::EG_Formulare(group, oldId, newId, noGuidedInput, total);
  }
  void Speichern_Neu(const QString& group, const QString& formCode, const QString& pages, std::int32_t newId) override {
    if (group == failingGroup && !failAfterWriting) throw core::Error(3022, QStringLiteral("Disk full"));
    CarryOverServices::Speichern_Neu(group, formCode, pages, newId);
    if (group == failingGroup) throw core::Error(3022, QStringLiteral("Disk full"));
  }
};

class ShTakeoverTest : public canton_testing::SchaffhausenFixture {
 protected:
  void SetUp() override {
    SchaffhausenFixture::SetUp();
    previousFederal_ = core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    buildCatalogue(canton_testing::kShCompany);
    schedules::resetScheduleState();
    schedules::AssistentLesen();
    QDir().mkpath(dir() + QStringLiteral("SH"));
    core::gProjDB() = must(core::schema::createFormDataDb(dir() + QStringLiteral("SH/SH15J.MDB")));
    must(core::OpenFormRecordsets(*core::gProjDB(), kNew));
    must(core::OpenReturnRecordsets(*core::gProjDB(), kNew));
    old_.id = kOld;
    auto services = std::make_unique<FailingServices>();
    services_ = services.get();
    services_->old = &old_;
    previousServices_ = core::setTakeoverServices(std::move(services));
    transfer::carryOverFlags() = {};
    transfer::carryOverFlags().blnSuccessful = true;
    platform::clock::fix(QDateTime(QDate(2015, 3, 2), QTime(9, 30)));
    dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_front(core::kBtnOK); };
  }
  void TearDown() override {
    core::setTakeoverServices(std::move(previousServices_));
    core::setFederalForms(std::move(previousFederal_));
    core::resetFormRecordsets();
    core::gProjDB().reset();
    schedules::resetScheduleState();
    platform::clock::release();
    SchaffhausenFixture::TearDown();
  }

  void tick(std::initializer_list<const char*> groups) {
    for (const char* group : groups) services_->forms.push_back({true, QString(), QLatin1String(group)});
  }
  // The takeover of one return; the failures noted are those of this return, as in the run.
  bool takeOver() {
    services_->clearFailures();
    return core::cantonLayer().KantonDatenuebernahme(kOld, kNew, false);
  }

  // Last year's page of the group with the values `fill` sets, with a state unless `recorded`
  // is false.
  void oldPage(const QString& group, int page, const std::function<void(core::ValueArrays&)>& fill, bool recorded = true) {
    core::ValueArrays& arrays = core::valueStore().pages;
    arrays.clear();
    fill(arrays);
    const QString stored =
        core::MakeMemo(core::valueStore().gFieldSep, false, static_cast<std::int16_t>(page), {650, 350, 104, 550, -1});
    old_.formulare[static_cast<std::size_t>(page)][group.toLower()] = core::fnEnDeCr(stored);
    if (recorded) old_.zustand[static_cast<std::size_t>(page)][group.toLower()] = core::fnEnDeCr(QStringLiteral("E "));
    arrays.clear();
  }
  // Last year's schedule content, rows of TAB-separated cells.
  void oldSchedule(const char* key, const QStringList& rows) {
    QString content = QString::number(rows.size()) + kBar + kBar;
    for (const QString& row : rows) content += row + kBar;
    old_.aufstellung[QString::fromLatin1(key).toLower()] = core::fnEnDeCr(content);
  }

  // The new page of the group as saved, or nothing.
  static std::optional<core::ValueArrays> newPage(const char* group, int page) {
    const auto rows = must(core::gProjDB()->select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                                   {QString(QChar(u'A' + page)) + QString::number(kNew), QLatin1String(group)}));
    if (rows.rows.empty()) return std::nullopt;
    core::ValueArrays arrays = freshArrays();
    core::Parse(core::fnEnDeCr(rows.rows.front().at(0).toString()), core::valueStore().gFieldSep,
                static_cast<std::int16_t>(page + 1), {}, arrays);
    return arrays;
  }
  static bool empty(const core::ValueArrays& arrays) {
    for (const core::ValueArray* array : {&arrays.VA, &arrays.VN, &arrays.VR, &arrays.VD})
      for (int page = 0; page < core::kPageRows; ++page)
        for (const QString& value : array->row(page))
          if (!value.isEmpty()) return false;
    return true;
  }
  // The new schedule's rows, each a TAB-separated text; none when nothing was stored.
  static QStringList newSchedule(const char* key) {
    const auto rows = must(core::gProjDB()->select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
                                                   {kNew, QLatin1String(key)}));
    if (rows.rows.empty() || rows.rows.front().at(0).isNull()) return {};
    QStringList fields = core::fnEnDeCr(rows.rows.front().at(0).toString()).split(kBar);
    fields = fields.mid(2);
    if (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    return fields;
  }
  static QStringList stamps() {
    QStringList dates;
    for (const auto& row : must(core::gProjDB()->select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid"))).rows)
      dates << row.at(0).toString();
    return dates;
  }
  static void setStamps(const QStringList& dates) {
    must(core::gProjDB()->execute(QStringLiteral("DELETE FROM UEBERNAHME")));
    for (const QString& date : dates)
      must(core::gProjDB()->execute(QStringLiteral("INSERT INTO UEBERNAHME (Datum) VALUES (?)"), {date}));
  }

  transfer::OldReturnRows old_;
  FailingServices* services_ = nullptr;

 private:
  std::unique_ptr<core::TakeoverServices> previousServices_;
  std::unique_ptr<core::FederalForms> previousFederal_;
};

TEST_F(ShTakeoverTest, TheMainReturnKeepsItsTextsAndMovesTheLossTableOnOneYear) {
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 36) = QStringLiteral("Munot Metall AG");
    v.VA(kA, 32) = QStringLiteral("Schaffhausen, 12.03.2014");
    v.VN(kA, 0) = QStringLiteral("777");
  });
  oldPage(QStringLiteral("GHS"), kB, [](core::ValueArrays& v) {
    v.VA(kB, 2) = QStringLiteral("Revisionsstelle");
    v.VR(kB, 2) = QStringLiteral("-5000");
    v.VR(kB, 8) = QStringLiteral("-4000");
    v.VN(kB, 0) = QStringLiteral("not carried");
  });
  oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) {
    for (int i = 0; i <= 6; ++i) v.VN(kD, i) = QString::number(100 * (i + 1));
    for (int i = 8; i <= 14; ++i) v.VN(kD, i) = QString::number(10 * (i - 7));
    for (int i = 0; i <= 6; ++i) v.VD(kD, i) = QString::number(i);
    v.VA(kD, 12) = QStringLiteral("kept");
    v.VA(kD, 13) = QStringLiteral("left");
  });
  tick({"GHS"});
  EXPECT_TRUE(takeOver());

  const auto a = newPage("GHS", kA);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->VA(kA, 36), QStringLiteral("Munot Metall AG"));
  EXPECT_EQ(a->VA(kA, 32), QString()) << "the place and date of signature stay behind";
  EXPECT_EQ(a->VN(kA, 0), QString());
  const auto b = newPage("GHS", kB);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->VA(kB, 2), QStringLiteral("Revisionsstelle"));
  EXPECT_EQ(b->VN(kB, 0), QString());
  EXPECT_EQ(b->VR(kB, 2), QString()) << "computed values start empty";
  const auto d = newPage("GHS", kD);
  ASSERT_TRUE(d);
  QStringList first, second, flags;
  for (int i = 0; i <= 7; ++i) first << d->VN(kD, i);
  for (int i = 8; i <= 14; ++i) second << d->VN(kD, i);
  for (int i = 0; i <= 6; ++i) flags << d->VD(kD, i);
  EXPECT_EQ(first, (QStringList{"200", "300", "400", "500", "600", "700", "-5000", ""}));
  EXPECT_EQ(second, (QStringList{"20", "30", "40", "50", "60", "70", "-4000"}));
  EXPECT_EQ(flags, (QStringList{"1", "2", "3", "4", "5", "6", "0"})) << "the flags move with their years";
  EXPECT_EQ(d->VA(kD, 12), QStringLiteral("kept"));
  EXPECT_EQ(d->VA(kD, 13), QString());
  EXPECT_TRUE(newPage("GHS", 2)) << "every page of the mask, an empty one included";
}

// The newest year's flag: "0" when the two rows' newest values differ as text.
TEST_F(ShTakeoverTest, TheNewestYearIsFlaggedWhenItsTwoValuesDifferAsText) {
  const struct {
    const char* canton;
    const char* federal;
    const char* flag;
  } cases[] = {{"", "", ""}, {"1000", "1000", ""}, {"1000", "1000.00", "0"}, {"1000", "", "0"}, {"-5", "-6", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.canton) + "/" + c.federal);
    oldPage(QStringLiteral("GHS"), kB, [&](core::ValueArrays& v) {
      v.VR(kB, 2) = QLatin1String(c.canton);
      v.VR(kB, 8) = QLatin1String(c.federal);
    });
    oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) { v.VD(kD, 6) = QStringLiteral("old"); });
    services_->forms.clear();
    tick({"GHS"});
    EXPECT_TRUE(takeOver());
    EXPECT_EQ(newPage("GHS", kD)->VD(kD, 6), QLatin1String(c.flag));
  }
}

TEST_F(ShTakeoverTest, TheAssociationsDatesMoveOnAYearAndItsLossTableByOne) {
  const struct {
    const char* old;
    const char* moved;
  } dates[] = {{"31.12.2014", "31.12.2015"}, {"kein Datum", ""}, {"", ""}};
  for (const auto& date : dates) {
    SCOPED_TRACE(date.old);
    oldPage(QStringLiteral("VJS"), kB, [&](core::ValueArrays& v) {
      v.VA(kB, 0) = QLatin1String(date.old);
      v.VA(kB, 1) = QStringLiteral("01.01.2014");
      v.VA(kB, 3) = QStringLiteral("Stiftungsrat");
      v.VN(kB, 8) = QStringLiteral("1200");
      v.VN(kB, 9) = QStringLiteral("1200.00");
    });
    oldPage(QStringLiteral("VJS"), kD, [](core::ValueArrays& v) {
      for (int i = 0; i <= 13; ++i) v.VN(kD, i) = QString::number(i);
    });
    services_->forms.clear();
    tick({"VJS"});
    EXPECT_TRUE(takeOver());
    const auto b = newPage("VJS", kB);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->VA(kB, 0), QLatin1String(date.moved));
    EXPECT_EQ(b->VA(kB, 1), QStringLiteral("01.01.2015"));
    EXPECT_EQ(b->VA(kB, 3), QStringLiteral("Stiftungsrat"));
    const auto d = newPage("VJS", kD);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->VN(kD, 0), QStringLiteral("2"));
    EXPECT_EQ(d->VN(kD, 11), QStringLiteral("13"));
    EXPECT_EQ(d->VN(kD, 12), QStringLiteral("1200"));
    EXPECT_EQ(d->VN(kD, 13), QStringLiteral("1200.00"));
    EXPECT_EQ(d->VD(kD, 6), QStringLiteral("0"));
  }
}

// Sheets are read only with a state; every sheet is stored, and last year's closing values
// open this year's rows.
TEST_F(ShTakeoverTest, DepreciationSheetsOpenWithLastYearsClosingValues) {
  oldPage(QStringLiteral("AA1"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 8) = QStringLiteral("Maschinen");
    v.VA(kA, 7) = QStringLiteral("not carried");
    v.VR(kA, 3) = QStringLiteral("12000");
    v.VR(kA, 31) = QStringLiteral("3000");
    v.VN(kA, 1) = QStringLiteral("999");
  });
  oldPage(QStringLiteral("AA2"), kA, [](core::ValueArrays& v) { v.VA(kA, 8) = QStringLiteral("ohne Zustand"); }, false);
  tick({"AA0"});
  EXPECT_TRUE(takeOver());
  const auto aa1 = newPage("AA1", kA);
  ASSERT_TRUE(aa1);
  EXPECT_EQ(aa1->VA(kA, 8), QStringLiteral("Maschinen"));
  EXPECT_EQ(aa1->VA(kA, 7), QString());
  EXPECT_EQ(aa1->VN(kA, 0), QStringLiteral("12000"));
  EXPECT_EQ(aa1->VN(kA, 28), QStringLiteral("3000")) << "the eighth row, the last the page holds";
  EXPECT_EQ(aa1->VN(kA, 1), QString());
  EXPECT_EQ(aa1->VR(kA, 3), QString());
  for (const char* sheet : {"AA0", "AA2", "AA3"}) {
    const auto page = newPage(sheet, kA);
    ASSERT_TRUE(page) << sheet;
    EXPECT_TRUE(empty(*page)) << sheet << ": never edited last year, stored empty";
  }
}

// The rows of the window's list: an unticked one skipped, even the main return; a ticked group
// without old pages stored empty; the securities store no page; VL0 carries nothing.
TEST_F(ShTakeoverTest, TheWalkCarriesTheTickedRowsOnly) {
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) { v.VA(kA, 36) = QStringLiteral("unticked"); });
  services_->forms.push_back({false, QString(), QStringLiteral("GHS")});
  tick({"MVA", "S00", "WJV", "VL0", "BLA"});
  EXPECT_TRUE(takeOver());
  EXPECT_FALSE(newPage("GHS", kA)) << "an unticked row";
  EXPECT_TRUE(empty(*newPage("MVA", kA)));
  for (const char* sheet : {"S00", "S01", "S02", "S03", "S04", "S05"}) EXPECT_TRUE(newPage(sheet, kA)) << sheet;
  EXPECT_FALSE(newPage("WJV", kA)) << "the securities store no page";
  EXPECT_TRUE(newPage("BLA", kB)) << "page B stored empty";
  EXPECT_EQ(services_->federal, QStringList{"VL0"});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(ShTakeoverTest, TheListsKeepTheirLinesWithoutLastYearsAmounts) {
  const QStringList debts = {QStringLiteral("Randen Bank\t\tHerblingen\t\t\t"),
                             QStringLiteral("Hypothek\t1.5\t30.06.2016\t250000\tgesichert\t3750")};
  oldSchedule("SJVSJAVA000", debts);
  oldSchedule("WJVWJAVN088", {QStringLiteral("Aktien Munot AG\t123456\t25000\t100\t500\tRanden Bank\t80")});
  tick({"SJV", "WJV"});
  services_->checkbox[2] = false;
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(newSchedule("SJVSJAVA000"), (QStringList{"Randen Bank\t\tHerblingen\t\t\t", "Hypothek\t1.5\t30.06.2016\t\tgesichert\t"}));
  EXPECT_EQ(newSchedule("WJVWJAVN088"), QStringList{"Aktien Munot AG\t123456\t\t\t\tRanden Bank\t"});
  EXPECT_TRUE(newSchedule("SJVSJBVA000").isEmpty()) << "an old list without cells leaves the new one as it was";
  for (int page : {kA, kB}) EXPECT_TRUE(empty(*newPage("SJV", page)));

  services_->checkbox[2] = true;
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(newSchedule("SJVSJAVA000").value(1), QStringLiteral("Hypothek\t1.5\t30.06.2016\t250000\tgesichert\t"))
      << "\"Schuldbetrag übernehmen\" keeps the debt amount";
}

TEST_F(ShTakeoverTest, TheDateIsStampedByTheRuleOfTheFirstRow) {
  const struct {
    QStringList before;
    QStringList after;
  } cases[] = {{{}, {"02.03.2015"}},
               {{"05.04.2014"}, {"05.04.2014", "02.03.2015"}},
               {{""}, {"02.03.2015"}},
               {{"kein Datum", "06.06.2014"}, {"02.03.2015", "06.06.2014"}}};
  tick({"MVA"});
  for (const auto& c : cases) {
    setStamps(c.before);
    EXPECT_TRUE(takeOver());
    EXPECT_EQ(stamps(), c.after) << c.before.join(QLatin1Char(',')).toStdString();
  }
  transfer::carryOverFlags().blnSuccessful = false;
  setStamps({});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(stamps().isEmpty()) << "no success reported: no stamp";
}

TEST_F(ShTakeoverTest, AFailingRoutineShowsItsCodeAndTheWalkGoesOn) {
  oldPage(QStringLiteral("AA0"), kA, [](core::ValueArrays& v) { v.VA(kA, 8) = QStringLiteral("Fahrzeuge"); });
  oldPage(QStringLiteral("BLA"), kA, [](core::ValueArrays& v) { v.VA(kA, 0) = QStringLiteral("Bund"); });
  tick({"AA0", "BLA"});
  services_->failingGroup = QStringLiteral("AA2");
  setStamps({});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nAA"));
  EXPECT_EQ(dialogs().msgBoxes.front().title, QString());
  EXPECT_TRUE(newPage("AA1", kA));
  EXPECT_FALSE(newPage("AA3", kA)) << "the sheets after the failing one are left";
  EXPECT_EQ(newPage("BLA", kA)->VA(kA, 0), QStringLiteral("Bund")) << "the next row is carried";
  EXPECT_TRUE(stamps().isEmpty()) << "a return with a failed form is not stamped as carried";

  // A save that fails after it wrote a page takes that page back.
  services_->forms.clear();
  tick({"GHS"});
  services_->failingGroup.clear();
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) { v.VA(kA, 36) = QStringLiteral("first year"); });
  EXPECT_TRUE(takeOver());
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) { v.VA(kA, 36) = QStringLiteral("second try"); });
  services_->failingGroup = QStringLiteral("GHS");
  services_->failAfterWriting = true;
  dialogs().msgBoxes.clear();
  EXPECT_FALSE(takeOver());
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(newPage("GHS", kA)->VA(kA, 36), QStringLiteral("first year")) << "the failed save left the page as it was";

  // A failure of the walk itself ends it without the date.
  services_->failingList = true;
  dialogs().msgBoxes.clear();
  setStamps({});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("No current record 3021\nUebernahmeFormulare"));
  EXPECT_TRUE(stamps().isEmpty());
}

}  // namespace
