/*
 * Runs the validators, formatters and lookups for client master data on fixed inputs, along with
 * the calculation of the tax liability period. Some functions need only their arguments. Others
 * read the global fields, the project settings or the client database, so their tests fill
 * core::gFelder() and core::gProjekt() first and change single values between calls. Message boxes
 * are scripted: answers are queued in dialogs().msgBoxAnswers before the call and the boxes shown
 * are counted afterwards. The liability calculation leaves its days and factor in
 * clients::returnContext(), where the tests read them.
 */
#include "clients/Kunde.h"
#include "clients/StammChecks.h"
#include "clients/StammLookups.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "tests/clients/ReturnFixture.h"

#include <gtest/gtest.h>

namespace {

using clients::CheckIBAN;
using clients::FormatIBAN;

class StammChecksTest : public testing_support::ReturnFixture {};

TEST_F(StammChecksTest, CheckIBANFollowsTheModulo97RuleWithTheSwissLength) {
  // The rule moves the first four characters to the end, reads letters as numbers (C is 12, H is
  // 17) and needs remainder 1 modulo 97. The Swiss sample becomes 4835012345678009121756 and
  // leaves 1; with 8 as its last account digit it leaves 71. Grouping spaces are accepted,
  // lower-case country letters are not. The valid Swiss sample has 21 characters, the German one
  // 22.
  const struct {
    const char* iban;
    bool valid;
  } cases[] = {
      {"CH56 0483 5012 3456 7800 9", true}, {"CH56 0483 5012 3456 7800", false}, {"ch5604835012345678009", false},
      {"CH5604835012345678008", false},     {"DE60123456780012345678", true},    {"CH56", false},
      {"", false},                          {"DE60-1234", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckIBAN(QString::fromLatin1(c.iban)), c.valid) << c.iban;
}

TEST_F(StammChecksTest, FormatIBANGroupsInFoursOrEmptiesAfterOneMessage) {
  // FormatIBAN rewrites its argument in place, so each sample needs a variable. The last group may
  // be short: 21 characters end in a group of one, 22 in a group of two.
  QString swiss = QStringLiteral("CH5604835012345678009");
  FormatIBAN(swiss);
  EXPECT_EQ(swiss, "CH56 0483 5012 3456 7800 9");
  QString german = QStringLiteral("DE60123456780012345678");
  FormatIBAN(german);
  EXPECT_EQ(german, "DE60 1234 5678 0012 3456 78");
  QString empty;
  FormatIBAN(empty);
  EXPECT_EQ(empty, "");
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  dialogs().msgBoxAnswers = {1};
  QString wrong = QStringLiteral("CH56 0483 5012 3456 7800 8");
  FormatIBAN(wrong);
  EXPECT_EQ(wrong, "");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, "IBAN non valable");
}

TEST_F(StammChecksTest, CheckDigitMod10) {
  EXPECT_EQ(clients::CheckDigitMod10(""), 0);
  EXPECT_EQ(clients::CheckDigitMod10("12a"), 1);
  EXPECT_EQ(clients::CheckDigitMod10("123456789"), 4);
  // Appending a number's own check digit brings the result to 0: 123456789 yields 4, so 1234567894
  // yields 0.
  EXPECT_EQ(clients::CheckDigitMod10("1234567894"), 0);
}

TEST_F(StammChecksTest, ZugCaseNumberAgainstTheRegisterNumber) {
  core::gFelder().Add(QStringLiteral("RegisterNr"), QStringLiteral("1234-567-01"));
  core::gFelder().Add(QStringLiteral("PID"), QString());
  EXPECT_TRUE(clients::StammdatenNummerPruefen("1234567870"));
  EXPECT_FALSE(clients::StammdatenNummerPruefen("1234567871"));
  EXPECT_FALSE(clients::StammdatenNummerPruefen("12345678x0"));
  // From here only the two fields change, so refusing the number accepted above shows that the
  // verdict depends on the stored fields and not on the digits alone.
  core::gFelder().Item(QStringLiteral("RegisterNr")).Wert = QStringLiteral("1234-567-0");
  core::gFelder().Item(QStringLiteral("PID")).Wert = QStringLiteral("123");
  EXPECT_FALSE(clients::StammdatenNummerPruefen("1234567870"));
}

TEST_F(StammChecksTest, FormatCodeDeclaration) {
  // Hyphens may be present or absent, and a ninth digit is dropped: 123456789 ends up as
  // 12-345-678 without a message.
  for (const char* code : {"12345678", "12-345-678", "123456789"})
    EXPECT_EQ(clients::FormatCodeDeclaration(QString::fromLatin1(code)), "12-345-678") << code;
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(clients::FormatCodeDeclaration(""), "");
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  dialogs().msgBoxAnswers = {1, 1};
  EXPECT_EQ(clients::FormatCodeDeclaration("1234"), "");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QString::fromUtf8("Code déclaration pas valide"));
  EXPECT_EQ(clients::FormatCodeDeclaration("12ab"), "");
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
}

TEST_F(StammChecksTest, BirthDateFromAHVNr) {
  // The second group is the year, here 1945. The third holds the quarter in its first digit, with
  // 5 to 8 repeating quarters 1 to 4, and then the day counted in months of 31 days. So 645 is the
  // second quarter, day 45, and 45 - 31 = 14 gives 14 May. Day 00 names no date, day 95 lies past
  // 3 x 31 = 93, and the 13-digit numbers starting with 756 carry no birth date.
  EXPECT_EQ(clients::BirthDateFromAHVNr("123.45.645.123"), "14.05.1945");
  EXPECT_EQ(clients::BirthDateFromAHVNr("123.45.600.123"), "");
  EXPECT_EQ(clients::BirthDateFromAHVNr("123.42.231.000"), "");  // 31 April
  EXPECT_EQ(clients::BirthDateFromAHVNr("756.1234.5678.97"), "");
  EXPECT_EQ(clients::BirthDateFromAHVNr("123.45.395.123"), "");  // 6th digit 3 is a quarter, 9 is none
}

TEST_F(StammChecksTest, CantonsAndLanguages) {
  EXPECT_EQ(clients::KantonFromNumber("9025"), "GE");
  EXPECT_EQ(clients::KantonFromNumber("9026"), "JU");
  EXPECT_EQ(clients::KantonFromNumber("9001"), "ZH");
  EXPECT_EQ(clients::KantonFromNumber("25"), "");
  // An empty canton takes the project's language as it is. BE follows the choice only in part: 1
  // stays 1, but 3 becomes 2. TI, GE and ZH keep their own language here although the choice is 3.
  core::gProjekt().Sprachwahl = 1;
  EXPECT_EQ(clients::GetKantonSprache("BE"), 1);
  EXPECT_EQ(clients::GetKantonSprache(""), 1);
  core::gProjekt().Sprachwahl = 3;
  EXPECT_EQ(clients::GetKantonSprache("BE"), 2);
  EXPECT_EQ(clients::GetKantonSprache(""), 3);
  EXPECT_EQ(clients::GetKantonSprache("TI"), 3);
  EXPECT_EQ(clients::GetKantonSprache("GE"), 2);
  EXPECT_EQ(clients::GetKantonSprache("ZH"), 1);
}

TEST_F(StammChecksTest, YearsAndRecentDates) {
  for (const char* text : {"05.03.2014", "2014", "14", "5.3.14"})
    EXPECT_EQ(clients::YearFromDateText(QString::fromLatin1(text)), 2014) << text;
  EXPECT_EQ(clients::YearFromDateText(""), 0);
  EXPECT_TRUE(clients::IsRecentDate(""));
  EXPECT_FALSE(clients::IsRecentDate("2013"));
  EXPECT_TRUE(clients::IsRecentDate("2014"));
}

TEST_F(StammChecksTest, ReturnTypesWithoutPersonsAndSpouses) {
  core::gFelder().Add(QStringLiteral("STETypID"), QString());
  // The values sit on both sides of each edge: 30 to 61 is one range without persons, and another
  // begins at 91. The first element names std::pair so that the list's type can be deduced.
  for (auto [type, without] : {std::pair{29, false}, {30, true}, {61, true}, {62, false}, {90, false}, {91, true}}) {
    core::gFelder().Item(QStringLiteral("STETypID")).Wert = core::Currency::fromInt(type);
    EXPECT_EQ(clients::SteTypOhnePersonen(), without) << type;
  }
  core::gFelder().Add(QStringLiteral("ZivilstandID"), core::Currency::fromInt(9));
  core::gFelder().Add(QStringLiteral("MitarbeitVoll"), true);
  EXPECT_TRUE(clients::HasSpouse());
  // The marital status may arrive as text as well as a number. 82 counts as married while 8 does
  // not, and canton FL turns the answer to false even for status 9.
  core::gFelder().Item(QStringLiteral("ZivilstandID")).Wert = QStringLiteral("82");
  EXPECT_TRUE(clients::HasSpouse());
  core::gFelder().Item(QStringLiteral("ZivilstandID")).Wert = core::Currency::fromInt(8);
  EXPECT_FALSE(clients::HasSpouse());
  core::gFelder().Item(QStringLiteral("ZivilstandID")).Wert = core::Currency::fromInt(9);
  clients::gKunde().Kanton = QStringLiteral("FL");
  EXPECT_FALSE(clients::HasSpouse());
}

TEST_F(StammChecksTest, MunicipalityDistrictAndCountryLookups) {
  // The marker text shows whether the output arguments were touched. Without a match the function
  // returns the fallback 3008 and leaves both alone, so callers cannot take them as filled.
  QString kanton = QStringLiteral("unverändert");
  QString name = QStringLiteral("unverändert");
  EXPECT_EQ(clients::FindGmdByPLZ(kanton, name, "12a"), 3008);
  EXPECT_EQ(clients::FindGmdByPLZ(kanton, name, "9999"), 3008);
  EXPECT_EQ(kanton, QString::fromUtf8("unverändert"));
  EXPECT_EQ(name, QString::fromUtf8("unverändert"));
  EXPECT_EQ(clients::FindGmdByPLZ(kanton, name, " 1217 "), 709);
  EXPECT_EQ(kanton, "GE");
  EXPECT_EQ(name, "Meyrin");
  EXPECT_EQ(clients::FindVGmdIDByPLZ(1204, "GE"), 3101);
  EXPECT_EQ(clients::FindVGmdIDByPLZ(1204, "ZH"), 3008);
  EXPECT_EQ(clients::FindGmdName(QString::fromUtf8("Genève")), QString::fromUtf8("Genève*"));
  EXPECT_EQ(clients::FindGmdName("  "), "");
  EXPECT_EQ(clients::FindGmdName(QString::fromUtf8("Genève*")), QString::fromUtf8("Genève*"));  // by GmdName
  EXPECT_EQ(clients::FindGmdName("Meyrin"), "Meyrin");
  // The search by name is limited to the project's canton: Meyrin is found under GE and not under
  // ZH.
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  EXPECT_EQ(clients::FindGmdName("Meyrin"), "");
  core::gProjekt().setKanton(QStringLiteral("GE"));
  EXPECT_EQ(clients::GetGmdNameByID(709), "Meyrin");
  EXPECT_EQ(clients::GetGmdNameByID(3101), QString::fromUtf8("Genève*"));
  EXPECT_EQ(clients::GetGmdNameByID(1), "");
  EXPECT_EQ(clients::GetGmdNameByBFSNr("6630 Meyrin"), "Meyrin");

  EXPECT_EQ(clients::GetBezirkOfReturn(kAssociation), 200);
  EXPECT_EQ(clients::GetBezirkOfReturn(kCompany), 80);
  EXPECT_EQ(clients::GetBezirkOfReturn(999), 0);
  EXPECT_EQ(clients::GetSachbKurzbez(2), "MV");
  EXPECT_EQ(clients::GetMandatKurzbez(2), "CR");
  EXPECT_EQ(clients::GetMandatKurzbez(7), "");
  EXPECT_TRUE(clients::HasOnlyOneReturn(1));
  EXPECT_TRUE(clients::HasOnlyOneReturn(99));
  testing_support::must(kundeDb().execute(
      QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPfVlID, SteuerPflID, SteTypID, VGmdID, SachbeID, MandatID) "
                     "VALUES (30, 1, 21, 3101, 1, 1)")));
  EXPECT_FALSE(clients::HasOnlyOneReturn(1));
  EXPECT_TRUE(clients::HasOnlyOneReturn(2));

  EXPECT_EQ(clients::GetLandName("8100"), "Suisse");
  EXPECT_EQ(clients::GetLandName(" 8207 "), "Allemagne");
  EXPECT_EQ(clients::GetLandName("8208"), "");
  EXPECT_EQ(clients::GetLandName("9999"), "");
}

TEST_F(StammChecksTest, ImportLinesAndTheLiabilityFactor) {
  const QString eighteen = QStringList(18, QStringLiteral("x")).join(QLatin1Char(';'));
  EXPECT_FALSE(clients::IsImportLineForNatJur(eighteen));
  QStringList nineteen(19, QStringLiteral("x"));
  nineteen[2] = QStringLiteral("F");
  EXPECT_TRUE(clients::IsImportLineForNatJur(nineteen.join(QLatin1Char(';'))));
  nineteen[2] = QStringLiteral("P");
  EXPECT_FALSE(clients::IsImportLineForNatJur(nineteen.join(QLatin1Char(';'))));

  core::runState().gTageBasis = 360;
  core::gFelder().Add(QStringLiteral("SteuerpflVonSt"), QString());
  core::gFelder().Add(QStringLiteral("SteuerpflBisSt"), QString());
  clients::CalcSteuerpflichtFaktor("", "", "");
  EXPECT_EQ(clients::returnContext().gTageSteuerpflicht, 360);
  EXPECT_DOUBLE_EQ(clients::returnContext().gFaktorSteuerpflicht, 1.0);
  // A begin that is no date counts as missing, which leaves the full 360 days. The third argument
  // is a percentage that replaces the factor but not the days: 50 gives 0.5 with 360 days. In the
  // next call six months of 30 days make 180, and 180 / 360 is 0.5.
  clients::CalcSteuerpflichtFaktor("kein Datum", "", "50");
  EXPECT_EQ(clients::returnContext().gTageSteuerpflicht, 360);
  EXPECT_DOUBLE_EQ(clients::returnContext().gFaktorSteuerpflicht, 0.5);
  clients::CalcSteuerpflichtFaktor("01.01.2014", "30.06.2014", "");
  EXPECT_EQ(clients::returnContext().gTageSteuerpflicht, 180);
  EXPECT_DOUBLE_EQ(clients::returnContext().gFaktorSteuerpflicht, 0.5);
  EXPECT_EQ(clients::GetVorlagePfad(), dir() + QStringLiteral("VorlageJur/"));
}

TEST_F(StammChecksTest, TheLiabilityFactorOfTheCantonsWithTheirOwnRules) {
  core::gFelder().Add(QStringLiteral("SteuerpflVonSt"), QString());
  core::gFelder().Add(QStringLiteral("SteuerpflBisSt"), QString());
  struct Case {
    const char* kanton;
    bool zwischenJahr;
    std::int32_t basis;
    const char* begin;
    const char* end;
    std::int32_t tage;
    double faktor;
  };
  // In the first Schwyz row the begin in 2013 is moved to 1 January 2014, so six months count as
  // 180 days. With Zwischen_Jahr set the earlier begin stands: October to June is nine months, or
  // 270 days, and 270 / 360 is 0.75. Zug counts July to June as twelve months, or 360. Bern adds
  // 31 + 28 + 31 + 30 + 31 + 30 = 181 real days.
  const std::vector<Case> cases = {
      // Schwyz counts from the start of the tax year unless the liability began in it.
      {"SZ", false, 360, "01.07.2013", "30.06.2014", 180, 0.5},
      {"SZ", false, 360, "", "30.06.2014", 180, 0.5},
      {"SZ", false, 360, "01.04.2014", "30.06.2014", 90, 0.25},
      {"SZ", true, 360, "01.10.2013", "30.06.2014", 270, 0.75},
      // Zug, like Geneva, takes the dates as they are and a missing one as a full year.
      {"ZG", false, 360, "01.07.2013", "30.06.2014", 360, 1.0},
      {"ZG", false, 360, "", "30.06.2014", 360, 1.0},
      {"GE", false, 360, "", "30.06.2014", 360, 1.0},
      // Bern counts real days against the days of the year.
      {"BE", false, 365, "01.01.2014", "30.06.2014", 181, 181.0 / 365.0},
  };
  for (const Case& c : cases) {
    // Canton, Zwischen_Jahr and day basis are global, so every pass sets all three; otherwise a
    // case would inherit them from the one before.
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    core::gProjekt().Zwischen_Jahr = c.zwischenJahr;
    core::runState().gTageBasis = c.basis;
    clients::CalcSteuerpflichtFaktor(QLatin1String(c.begin), QLatin1String(c.end), "");
    EXPECT_EQ(clients::returnContext().gTageSteuerpflicht, c.tage) << c.kanton << ' ' << c.begin;
    EXPECT_DOUBLE_EQ(clients::returnContext().gFaktorSteuerpflicht, c.faktor) << c.kanton << ' ' << c.begin;
  }
}

}  // namespace
