// Tariff choice and rates of the natural-person computation, with the tariff and distribution
// files they read.
#include "clients/Kunde.h"
#include "clients/TariffChoice.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/clients/PersonFixture.h"

#include <gtest/gtest.h>

namespace {

// Points the project path at the fixture's directory, after the base set-up has run, so the tariff
// and distribution files a test writes are the ones the lookups find.
class TariffChoiceTest : public testing_support::PersonFixture {
 protected:
  void SetUp() override {
    PersonFixture::SetUp();
    core::gProjekt().Pfad = dir();
  }
  void canton(const char* code) { clients::gKunde().Kanton = QLatin1String(code); }
  // Gives an empty string when no box was shown, so a text check fails normally instead of calling
  // back() on an empty list.
  QString lastMessage() { return dialogs().msgBoxes.empty() ? QString() : dialogs().msgBoxes.back().text; }
};

// Checks the plain code first: 5 gives 3, while 0 gives 1 for a single person and 2 once
// married(true) has run.
TEST_F(TariffChoiceTest, TariffCodeAndTheJointTariffOfEachCanton) {
  EXPECT_EQ(clients::TarifCode(5), 3);
  EXPECT_EQ(clients::TarifCode(0), 1);
  married(true);
  EXPECT_EQ(clients::TarifCode(0), 2);

  // The year decides the separated rows: 01.03.2014 falls into it and 01.03.2010 lies before it.
  clients::gKunde().Jahr = QStringLiteral("2014");
  // One row per rule: the canton, the situation, the counts a and b, and the tariff.
  enum Situation { kAlone, kSpouse, kSingleParent, kSeparatedThisYear, kSeparatedLongAgo };
  // Rows come in contrasts that isolate each rule. ZH goes by a: alone with a = 1 gives 2, but a
  // single parent with b = 5 gives 1. ZG needs a single parent and a count, and GE stays at 1 even
  // for a spouse.
  const struct {
    const char* kanton;
    Situation situation;
    double a, b;
    int tariff;
  } cases[] = {
      {"SZ", kSpouse, 0, 0, 2},           {"SZ", kSingleParent, 3, 3, 1},
      {"VD", kSingleParent, 0, 0, 2},     {"VD", kAlone, 3, 3, 1},
      {"ZH", kAlone, 1, 0, 2},            {"ZH", kSingleParent, 0, 5, 1},
      {"FR", kAlone, 0, 1, 2},            {"FR", kAlone, 0, 0, 1},
      {"BS", kSingleParent, 1, 0, 2},     {"BS", kAlone, 1, 0, 1},
      {"ZG", kSingleParent, 0, 1, 2},     {"ZG", kSingleParent, 0, 0, 1},
      {"BL", kSeparatedThisYear, 0, 0, 2}, {"BL", kSeparatedLongAgo, 0, 0, 1},
      {"SO", kSeparatedLongAgo, 0, 0, 1}, {"SO", kSingleParent, 0, 0, 2},
      {"GE", kSpouse, 5, 5, 1},           {"GE", kSingleParent, 5, 5, 1},
  };
  // All rows share one client, so canton, marriage and Einelternfam are written anew in each pass.
  for (const auto& c : cases) {
    canton(c.kanton);
    married(c.situation == kSpouse);
    set("Einelternfam", c.situation == kSingleParent);
    // Both separated situations use status 12 and differ only in the date, which is what moves BL
    // from 2 to 1.
    if (c.situation == kSeparatedThisYear || c.situation == kSeparatedLongAgo) {
      set("ZivilstandID", core::Currency::fromInt(12));
      set("ZivilstandSeit", c.situation == kSeparatedThisYear ? QStringLiteral("01.03.2014") : QStringLiteral("01.03.2010"));
    }
    EXPECT_EQ(clients::TarifNachKanton(c.a, c.b), c.tariff) << c.kanton << " " << c.situation;
  }
}

TEST_F(TariffChoiceTest, TheZurichDaRateFromItsTariffFile) {
  canton("ZH");
  // Each line holds an amount, a tab and a rate. The third line has no tab and is the one
  // reported, yet a rate still comes back: 60000 lies between 50000 and 90000, so the lower line's
  // 2.5 applies.
  writeFile(QStringLiteral("Stv/DB/TrfDA1a15.txt"), "0\t0\n10000\t1.5\nzehn\n50000\t2.5\n90000\t3\n");
  // The tab inside the number has to be dropped: read as 60, the amount would fall on the first
  // line and give 0.
  clients::SetRechenWert(16, 32, QStringLiteral("60\t000"));
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(clients::fnTarifDA1(), "2.5");
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("TrfDA1a15.txt")));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("Zeile 3")));

  clients::SetRechenWert(16, 13, QStringLiteral("2"));  // two children: variant b2, which is missing
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(clients::fnTarifDA1(), "");
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("TrfDA1b215.txt"))) << lastMessage().toStdString();
  dialogs().msgBoxAnswers = {1};
  // Without a tariff file the credit is "0.00", not an empty text.
  EXPECT_EQ(clients::DA1Anrechnung(100000, 1, 0, 0, 1, 1000), "0.00");

  canton("GE");
  // The GE rate fits 500 as a share of 10000, which is 5 percent.
  clients::SetRechenWert(16, 4, QStringLiteral("10000"));
  clients::SetRechenWert(17, 8, QStringLiteral("500"));
  clients::SetRechenWert(16, 1, QStringLiteral("0"));
  EXPECT_EQ(clients::fnTarifDA1(), "5");
  EXPECT_EQ(clients::DA1Anrechnung(2000, 0, 0, 0, 0, 40), "");
  // (20000 - 1000 - 1000) at 5 percent is 900, below the limit of 5000. In the next call 5 percent
  // of 200000 would be 10000, so the limit of 9000 is returned.
  EXPECT_EQ(clients::DA1Anrechnung(20000, 1, 1000, 1000, 1, 5000), "900.00");
  EXPECT_EQ(clients::DA1Anrechnung(200000, 0, 0, 0, 0, 9000), "9'000.00");
}

TEST_F(TariffChoiceTest, DistributionConstantsFromTheRepFile) {
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(clients::RepartitionsWert(QStringLiteral("GE"), false), "100");
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Repartitions-Konstanten nicht gefunden.")));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("REP_15.TXT")));

  // The key is matched without its blanks, and 87.6 comes back as 87, cut and not rounded. Of the
  // two GE lines, false yields the one without a name and true the one named Genf.
  writeFile(QStringLiteral("REP_15.TXT"), " KT |Kanton|87.6\nGE||40\nGE|Genf|45\nkaputt\nVS|x|abc\n");
  // Emptied so that the later check covers only the three successful lookups, which meet their
  // line before the unreadable ones.
  dialogs().msgBoxes.clear();
  EXPECT_EQ(clients::RepartitionsWert(QStringLiteral("KT"), false), "87");
  EXPECT_EQ(clients::RepartitionsWert(QStringLiteral("GE"), false), "40");
  EXPECT_EQ(clients::RepartitionsWert(QStringLiteral("GE"), true), "45");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  // A key that no line has reads the whole file and names the lines it could not read.
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(clients::RepartitionsWert(QStringLiteral("ZZ"), false), "100");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("Zeile 4, 5")));
}

TEST_F(TariffChoiceTest, DayBasesTypeMatchAndPartYear) {
  clients::TagesBasisSetzen(QStringLiteral("BE"));
  EXPECT_EQ(clients::RechenWert(16, 6), "365");
  EXPECT_EQ(clients::RechenWert(16, 7), "365");
  // Each call replaces the bases of the canton before: value 7 is 365 for GR and 360 for ZH.
  clients::TagesBasisSetzen(QStringLiteral("GR"));
  EXPECT_EQ(clients::RechenWert(16, 6), "360");
  EXPECT_EQ(clients::RechenWert(16, 7), "365");
  clients::TagesBasisSetzen(QStringLiteral("ZH"));
  EXPECT_EQ(clients::RechenWert(16, 7), "360");

  core::Projekt& p = core::gProjekt();
  set("SteTypID", core::Currency::fromInt(5));
  p.STETyp = 5;
  EXPECT_TRUE(clients::SteuertypPasst());
  p.STETyp = 4;
  EXPECT_FALSE(clients::SteuertypPasst());
  // Type 4 does not match a return of type 5 until the canton is BE; type 60 fails there too, so
  // BE does not accept just anything.
  p.setKanton(QStringLiteral("BE"));
  EXPECT_TRUE(clients::SteuertypPasst());
  p.STETyp = 60;
  EXPECT_FALSE(clients::SteuertypPasst());

  p.setKanton(QStringLiteral("GE"));
  core::runState().gTageBasis = 360;
  set("SteuerpflVonSt", QStringLiteral("01.07.2014"));
  set("SteuerpflBisSt", QStringLiteral("31.12.2014"));
  clients::returnContext().gTageSteuerpflicht = 0;
  EXPECT_TRUE(clients::IstUnterjaehrig());
  // The dates still cover only half a year, but a day count equal to the basis of 360 makes it a
  // full year. With a count of 0 the same dates gave a part year.
  clients::returnContext().gTageSteuerpflicht = 360;
  EXPECT_FALSE(clients::IstUnterjaehrig());
}

}  // namespace
