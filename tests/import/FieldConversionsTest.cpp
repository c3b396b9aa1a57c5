/*
 * Checks two pure conversions of export values with tables of inputs and results: rewriteDate for
 * dates and deriveAhv for the sex and birth date held in a number.
 */
#include "import/FieldConversions.h"

#include <gtest/gtest.h>

namespace {

using clientimport::deriveAhv;
using clientimport::rewriteDate;

TEST(ExportDateTest, ReadsFixedPlacesAndStoresOnlyRealDates) {
  // Year, month and day are taken from characters 1-4, 6-7 and 9-10. The separators and anything
  // after the tenth character do not matter, but a one-digit month shifts the day out of place.
  const struct {
    const char* value;
    std::optional<QString> expected;
  } cases[] = {
      {"1961-04-23", QStringLiteral("23.04.1961")},
      {"1961/04/23 extra", QStringLiteral("23.04.1961")},
      {"23.04.1961", std::nullopt},  // day first gives no real date at the fixed places
      {"1961-02-30", std::nullopt},
      {"1961-4-23", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(rewriteDate(QString::fromUtf8(c.value)), c.expected) << c.value;
}

TEST(AhvNumberTest, DerivesSexAndBirthDate) {
  const struct {
    const char* number;
    std::optional<bool> female;
    std::optional<QString> birthDate;
    // Set only when the digits can be read but give no real date; unreadable digits leave just
    // birthDate empty.
    bool impossible;
  } cases[] = {
      {"123.61.345.111", false, QStringLiteral("14.08.1961"), false},
      {"123.61.545.111", true, QStringLiteral("14.02.1961"), false},
      {"123.61.493.111", false, QStringLiteral("31.12.1961"), false},
      {"123.61.731.111", true, QStringLiteral("31.07.1961"), false},
      {"123.61.031.111", false, std::nullopt, true},  // month 0
      {"123.61.162.111", false, std::nullopt, true},  // day 62 of month 1: the 31st of February
      {"123.61.x45.111", std::nullopt, std::nullopt, false},
      {"123.ab.345.111", false, std::nullopt, false},
  };
  for (const auto& c : cases) {
    const auto derived = deriveAhv(QString::fromUtf8(c.number));
    EXPECT_TRUE(derived.enoughGroups) << c.number;
    EXPECT_EQ(derived.female, c.female) << c.number;
    EXPECT_EQ(derived.birthDate, c.birthDate) << c.number;
    EXPECT_EQ(derived.birthDateImpossible, c.impossible) << c.number;
  }
}

TEST(AhvNumberTest, TwoGroupsTellNothing) {
  const auto derived = deriveAhv(QStringLiteral("123.61"));
  EXPECT_FALSE(derived.enoughGroups);
  EXPECT_FALSE(derived.female.has_value());
  EXPECT_FALSE(derived.birthDate.has_value());
  EXPECT_FALSE(derived.birthDateImpossible);
}

}  // namespace
