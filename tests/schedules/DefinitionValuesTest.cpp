/*
 * Pins down how the texts of a definition file become values: booleans, 16-bit numbers, leading
 * numbers, group headers, print titles, input layouts and page keys. The converters are called
 * directly with tables of inputs and need no fixture or shared state. Conversions that can fail
 * return either a value or a fault number, while the others fall back to zero or an empty text.
 */
#include "schedules/DefinitionKeys.h"
#include "schedules/DefinitionValues.h"

#include <gtest/gtest.h>

namespace {

using namespace schedules;

TEST(DefinitionValues, BooleansAreWholeNumbersOrTheTwoWords) {
  // Any whole number other than 0 counts as true, blanks around it are ignored and the words match
  // in any case. A fraction, a lone sign or an empty text gives no value.
  const struct {
    const char* text;
    std::optional<bool> value;
  } cases[] = {{"1", true}, {"-1", true}, {"0", false}, {"00", false}, {" 7 ", true}, {"True", true}, {"false", false},
               {"TRUE", true}, {"x", std::nullopt}, {"", std::nullopt}, {"1.5", std::nullopt}, {"-", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Converted<bool> read = readBoolean(QString::fromUtf8(c.text));
    EXPECT_EQ(read.value, c.value);
    if (!c.value) {
      EXPECT_EQ(read.fault.number, 13);
    }
  }
}

TEST(DefinitionValues, NumbersAreWholeAndWithinSixteenBits) {
  // Fault 13 means the text is no whole number, fault 6 that it is one but lies outside -32768 to
  // 32767. The twelve-digit case, too long even for 32 bits, must still give 6 and not 13.
  const struct {
    const char* text;
    std::optional<std::int16_t> value;
    int fault;
  } cases[] = {{"60", 60, 0},   {" 60 ", 60, 0},         {"-32768", -32768, 0},   {"32767", 32767, 0},
               {"0007", 7, 0},  {"", std::nullopt, 13},  {"6x", std::nullopt, 13}, {"x", std::nullopt, 13},
               {"40000", std::nullopt, 6}, {"-32769", std::nullopt, 6}, {"123456789012", std::nullopt, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Converted<std::int16_t> read = readInt16(QString::fromUtf8(c.text));
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(read.fault.number, c.fault);
  }
}

TEST(DefinitionValues, LeadingNumbersAndGroupHeaders) {
  // The number is read up to the first character that does not fit and then written in its
  // shortest form: "007" gives "7", "1.50" gives "1.5" and "-0" gives "0". Without any number the
  // result is "0".
  for (const auto& [text, number] : {std::pair{"12abc", "12"}, std::pair{"", "0"}, std::pair{"abc", "0"}, std::pair{" -3x", "-3"},
                                     std::pair{"007", "7"}, std::pair{"1.50", "1.5"}, std::pair{"-0", "0"}}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(leadingNumber(QString::fromUtf8(text)), QString::fromUtf8(number));
  }
  // The type is 1 only when the header starts directly with a number other than 0. The blank in "
  // 1 blank" is enough to make it 0, and 12 still gives type 1.
  for (const auto& [header, type] : {std::pair{"0 all", 0}, std::pair{"x other", 0}, std::pair{" 1 blank", 0}, std::pair{"1 one", 1},
                                     std::pair{"12 twelve", 1}, std::pair{"", 0}}) {
    SCOPED_TRACE(header);
    EXPECT_EQ(groupHeaderType(QString::fromUtf8(header)), type);
  }
}

TEST(DefinitionValues, PrintTitlesAreThreePartsEndedByTheSeparator) {
  const QChar ff(0xFF);
  using Parts = std::array<QString, 3>;
  // The "¦" inside the third part is ordinary text; only the character 0xFF separates.
  EXPECT_EQ(splitPrintTitles(QStringLiteral("Spezial") + ff + QStringLiteral("Total") + ff + QStringLiteral("3¦") + ff),
            (Parts{"Spezial", "Total", "3¦"}));
  // "Total" is dropped because no separator follows it, and the blanks before "Spezial" are
  // trimmed.
  EXPECT_EQ(splitPrintTitles(QStringLiteral("  Spezial") + ff + QStringLiteral("Total")), (Parts{"Spezial", "", ""}));
  EXPECT_EQ(splitPrintTitles(QString()), (Parts{"", "", ""}));
}

TEST(DefinitionKeys, InputLayoutsCollectTheTargetsUpToTheFirstEmptyFormat) {
  // X names no target and is skipped, and the empty item ends the reading before N099. Two targets
  // remain, which gives the 2 in the second field.
  EXPECT_EQ(BuildInputLayout(QStringLiteral("P A054¦X¦R N060¦¦P N099¦")), QStringLiteral("1¦2¦¦A054¦N060¦"));
  EXPECT_EQ(BuildInputLayout(QStringLiteral("E D001¦")), QStringLiteral("1¦1¦¦D001¦"));
  EXPECT_EQ(BuildInputLayout(QStringLiteral("X¦Y¦")), QString());
  // An item is read only when a separator follows it.
  EXPECT_EQ(BuildInputLayout(QStringLiteral("P A001")), QString());
}

TEST(DefinitionKeys, ASchedulesPagesAreItsOwnAndThoseItsLayoutNames) {
  // The digit after the underscore picks the page letter counted from A as 0, so _1 is TSB and _3
  // is TSD. The schedule's own page comes first.
  EXPECT_EQ(schedulePageKeys(QStringLiteral("TSATSAVN001"), QStringLiteral("1¦2¦¦N001_1¦N003_3¦")),
            (QStringList{"TSA TSA", "TSA TSB", "TSA TSD"}));
  // The count starts at A and not at the schedule's own page: _2 on a schedule of TSB gives TSC.
  EXPECT_EQ(schedulePageKeys(QStringLiteral("TSATSBVN001"), QStringLiteral("1¦1¦¦N001_2¦")), (QStringList{"TSA TSB", "TSA TSC"}));
  EXPECT_EQ(definitionPageKey(QStringLiteral("EBLEBAVA065")), QStringLiteral("EBL EBA"));
}

}  // namespace
