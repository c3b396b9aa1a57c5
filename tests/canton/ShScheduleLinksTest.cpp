// The Schaffhausen schedule links: where the lists of forms 13, 14a and 19.1 put their lines
// on the pages, and the lists and questions of the capital-gain sheets K01 to K38.
#include "tests/canton/SchaffhausenFixture.h"

#include "core/FederalForms.h"
#include "federal/FederalCatalogue.h"
#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleState.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QChar kSep(0xA6);

const char* const kKeys[] = {"K00KBAVA012", "K00KBAVN035", "SJVSJAVA000", "SJVSJBVA000", "WJVWJAVN088"};

class ShScheduleLinks : public canton_testing::SchaffhausenFixture {
 protected:
  void SetUp() override {
    SchaffhausenFixture::SetUp();
    schedules::resetScheduleState();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
  void TearDown() override {
    schedules::resetScheduleState();
    core::setFederalForms(nullptr);
    SchaffhausenFixture::TearDown();
  }
  static QString layout(const char* key) { return core::cantonLayer().AufstellungFeldZiel(QLatin1String(key)); }
  // The cells of form line `line` (from 1) of a layout.
  static QStringList lineOf(const QString& data, int line) {
    const int columns = data.section(kSep, 1, 1).toInt();
    const QStringList fields = data.split(kSep);
    return fields.mid(3 + (line - 1) * columns, columns);
  }
};

TEST_F(ShScheduleLinks, TheLayoutsOfTheFiveLists) {
  const QString acquisitions = layout("K00KBAVA012");
  EXPECT_TRUE(acquisitions.startsWith(QStringLiteral("4¦12¦¦A006¦A007¦N000¦N001¦N002¦N003¦¦¦¦¦¦¦A008¦")))
      << acquisitions.toStdString();
  EXPECT_EQ(lineOf(acquisitions, 4), QString("A012¦A013¦N012¦N013¦N014¦N015¦¦¦¦¦¦").split(kSep));
  const QString sales = layout("K00KBAVN035");
  EXPECT_EQ(lineOf(sales, 1), QString("¦¦¦¦¦¦N016¦N017¦N018¦N019¦N020¦N021").split(kSep));
  EXPECT_EQ(lineOf(sales, 4), QString("¦¦¦¦¦¦N034¦N035¦N036¦N037¦N038¦N039").split(kSep));

  // A debt entry fills two form lines: targets 1-6 on the first, 7-12 on the second.
  const QString debts = layout("SJVSJAVA000");
  EXPECT_TRUE(debts.startsWith(QStringLiteral("20¦6¦2¦")));
  EXPECT_EQ(lineOf(debts, 1), QString("A000¦C¦A001¦C¦C¦C").split(kSep));
  EXPECT_EQ(lineOf(debts, 2), QString("A003¦A005¦A004¦N000¦A002¦N001").split(kSep));
  EXPECT_EQ(lineOf(debts, 20), QString("A057¦A059¦A058¦N018¦A056¦N019").split(kSep));
  EXPECT_EQ(debts.split(kSep).size(), 3 + 20 * 6 + 1);
  EXPECT_EQ(layout("SJVSJBVA000"), debts);

  // 23 securities on page WJA, the fourth amount in the seventh column behind an empty sixth.
  const QString securities = layout("WJVWJAVN088");
  EXPECT_TRUE(securities.startsWith(QStringLiteral("23¦7¦¦A000¦A001¦N000¦N001¦N002¦¦N003¦A002¦"))) << securities.toStdString();
  EXPECT_EQ(lineOf(securities, 23), QString("A044¦A045¦N088¦N089¦N090¦¦N091").split(kSep));
  EXPECT_EQ(securities.split(kSep).size(), 3 + 23 * 7 + 1);
  EXPECT_TRUE(securities.endsWith(kSep));
}

TEST_F(ShScheduleLinks, KeysMatchByTheirFirstElevenCharactersElseTheFederalAnswer) {
  EXPECT_EQ(layout("WJVWJAVN088X"), layout("WJVWJAVN088"));
  for (const char* key : {"K05KBAVA012", "K01KBAVN035", "WJVWJAVN08", "", "D3LD3AVN054"})
    EXPECT_EQ(layout(key), core::federalForms().FederalScheduleData(QLatin1String(key))) << key;
  EXPECT_TRUE(layout("K05KBAVA012").isEmpty());
  EXPECT_FALSE(layout("D3LD3AVN054").isEmpty()) << "the federal lists keep their layouts";
}

// Every target names a field within the counts of the list's own page.
TEST_F(ShScheduleLinks, EveryTargetLiesOnItsPage) {
  for (const char* key : kKeys) {
    const QString data = layout(key);
    const QString pageCode = QLatin1String(key).mid(3, 3);
    const auto counts = core::cantonLayer().AnzahlFelder(pageCode);
    ASSERT_TRUE(counts.has_value()) << key;
    for (const QString& cell : data.split(kSep).mid(3)) {
      if (cell.isEmpty() || cell == QLatin1String("C")) continue;
      const int kind = QStringLiteral("ANR").indexOf(cell.at(0));
      ASSERT_GE(kind, 0) << key << ' ' << cell.toStdString();
      EXPECT_LE(cell.mid(1, 3).toInt(), (*counts)[static_cast<std::size_t>(kind)]) << key << ' ' << cell.toStdString();
    }
  }
}

// After the load every capital-gain sheet has its two lists, tied to its own page, with the
// layout of sheet K00's, and its three questions.
TEST_F(ShScheduleLinks, EveryCapitalGainSheetGetsTheListsAndQuestionsOfSheetK00) {
  buildCatalogue(canton_testing::kShCompany);
  schedules::AssistentLesen();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  const schedules::ScheduleState& state = schedules::scheduleState();
  for (const char* key : kKeys) {
    const schedules::Aufstellung* schedule = state.gAufstellungen.Item(QLatin1String(key));
    ASSERT_NE(schedule, nullptr) << key;
    EXPECT_EQ(schedule->Data, layout(key)) << key;
    EXPECT_EQ(schedule->Breite.count(kSep), schedule->Data.section(kSep, 1, 1).toInt()) << key;
  }
  const QString acquisitions = state.gAufstellungen.Item(QStringLiteral("K00KBAVA012"))->Data;
  const QString sales = state.gAufstellungen.Item(QStringLiteral("K00KBAVN035"))->Data;
  for (int n = 0; n <= 38; ++n) {
    const QString sheet = QStringLiteral("K%1KBA").arg(n, 2, 10, QLatin1Char('0'));
    SCOPED_TRACE(sheet.toStdString());
    const schedules::Aufstellung* acquisition = state.gAufstellungen.Item(sheet + QStringLiteral("VA012"));
    const schedules::Aufstellung* sale = state.gAufstellungen.Item(sheet + QStringLiteral("VN035"));
    ASSERT_NE(acquisition, nullptr);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(acquisition->Data, acquisitions);
    EXPECT_EQ(sale->Data, sales);
    EXPECT_EQ(acquisition->RelatedForm, sheet.left(3) + QStringLiteral(" KBA"));
    EXPECT_EQ(sale->LinkedTo, sheet + QStringLiteral("VA012"));
    EXPECT_EQ(state.gAufFragen.Item(sheet + QStringLiteral("VD003")).MenuKey, sheet + QStringLiteral("VA012"));
    for (const char* q : {"VD002", "VD004"})
      EXPECT_EQ(state.gAufFragen.Item(sheet + QLatin1String(q)).MenuKey, sheet + QStringLiteral("VN035"));
  }
  EXPECT_FALSE(state.gAufstellungen.Item(QStringLiteral("K39KBAVA012"))) << "no sheet beyond the menu's 39";
}

}  // namespace
