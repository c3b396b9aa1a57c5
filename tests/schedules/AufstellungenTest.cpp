/*
 * Exercises the collection of schedules in the shared state, first through Add and Item and then
 * through the page functions that look schedules up by key. Both paths report a miss through the
 * shared flag gAufstellungNotFound, so the tests set or read it between lookups to show which call
 * changed it.
 */
#include "ScheduleFixture.h"

#include "forms/PageGlobals.h"
#include "schedules/DefinitionPageSchedules.h"

#include <gtest/gtest.h>

namespace {

using schedules_testing::ScheduleFixture;

class Aufstellungen : public ScheduleFixture {};

TEST_F(Aufstellungen, KeysAreCaseBlindInInsertionOrderAndADuplicateKeepsTheFirst) {
  schedules::Aufstellungen& list = state().gAufstellungen;
  list.Add(QStringLiteral("TSATSAVN002")).Titel = QStringLiteral("first");
  list.Add(QStringLiteral("TSATSAVN001"));
  try {
    // Differs from the first key only in case, so Add throws before Titel can be overwritten.
    list.Add(QStringLiteral("tsatsavn002")).Titel = QStringLiteral("second");
    FAIL() << "a duplicate key was added";
  } catch (const core::Error& error) {
    EXPECT_EQ(error.number(), 457);
  }
  ASSERT_EQ(list.Count(), 2);
  // Positions count from one in order of insertion, not by key: VN002 was added before VN001.
  EXPECT_EQ(list.Item(1).key, QStringLiteral("TSATSAVN002"));
  EXPECT_EQ(list.Item(QStringLiteral("tsaTSAvn002"))->Titel, QStringLiteral("first"));
  EXPECT_FALSE(state().gAufstellungNotFound);
}

TEST_F(Aufstellungen, AMissingKeySetsTheFlagThatALaterLookupLeavesSet) {
  schedules::Aufstellungen& list = state().gAufstellungen;
  list.Add(QStringLiteral("TSATSAVN001"));
  EXPECT_EQ(list.Item(QStringLiteral("TSATSAVN009")), nullptr);
  EXPECT_TRUE(state().gAufstellungNotFound);
  // A hit returns the entry but does not clear the flag, so the flag alone does not tell whether
  // the last Item call succeeded.
  EXPECT_NE(list.Item(QStringLiteral("TSATSAVN001")), nullptr);
  EXPECT_TRUE(state().gAufstellungNotFound);
}

TEST_F(Aufstellungen, ThePageWindowAsksForAttributeKindAndLayout) {
  schedules::Aufstellung& defined = state().gAufstellungen.Add(QStringLiteral("SJVSJAVA002"));
  defined.Typ = QStringLiteral("¦¦1¦");
  defined.Data = QStringLiteral("5¦9¦¦");
  schedules::DefinitionPageSchedules pageSchedules;
  // Raised beforehand so that the check below proves that ScheduleFieldAttribute clears the flag
  // itself, unlike Item.
  state().gAufstellungNotFound = true;

  forms::pageGlobals().gFieldAttribute = QStringLiteral("#C1");
  pageSchedules.ScheduleFieldAttribute(QStringLiteral("SJVSJAVA002"));
  EXPECT_EQ(forms::pageGlobals().gFieldAttribute, QStringLiteral("#OL"));
  EXPECT_FALSE(state().gAufstellungNotFound);

  forms::pageGlobals().gFieldAttribute = QStringLiteral("#C1");
  // No such schedule: the attribute keeps its old value and only the flag reports the miss.
  pageSchedules.ScheduleFieldAttribute(QStringLiteral("SJVSJAVA003"));
  EXPECT_EQ(forms::pageGlobals().gFieldAttribute, QStringLiteral("#C1"));
  EXPECT_TRUE(state().gAufstellungNotFound);

  EXPECT_EQ(pageSchedules.AufstellungTyp(QStringLiteral("sjvsjava002")), QStringLiteral("¦¦1¦"));
  EXPECT_EQ(pageSchedules.Data(QStringLiteral("SJVSJAVA002")), QStringLiteral("5¦9¦¦"));
  EXPECT_EQ(pageSchedules.AufstellungTyp(QStringLiteral("SJVSJAVA003")), std::nullopt);
  EXPECT_EQ(pageSchedules.Data(QStringLiteral("SJVSJAVA003")), std::nullopt);
}

}  // namespace
