// The Zurich previous-year takeover through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh ZH/ZH15J.MDB.
#include "tests/canton/ProgramYearFixture.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/Globals.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "transfer/CarryOverContext.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
constexpr std::int32_t kOld = 27;
constexpr std::int32_t kNew = 71;

class ZhTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::ZurichFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  void SetUp() override {
    TakeoverFixture::SetUp();
    core::runState().gMaxBeiblatt = 9;
  }
  void listColumns() override {
    columns(QStringLiteral("DA2D2BVN170"), 11);
    columns(QStringLiteral("D3AD3BVN072"), 7);
  }

  using TakeoverFixture::filled;
  using TakeoverFixture::oldPage;

  // Last year's page of the group with the values "A012=text" ("N", "R", "D" for the other
  // kinds).
  void oldPage(const QString& group, int page, const QStringList& values) {
    oldPage(group, page, [&](core::ValueArrays& arrays) {
      for (const QString& value : values) {
        const int index = value.mid(1, 3).toInt();
        const QString text = value.mid(5);
        switch (value.at(0).toLatin1()) {
          case 'A': arrays.VA(page, index) = text; break;
          case 'N': arrays.VN(page, index) = text; break;
          case 'R': arrays.VR(page, index) = text; break;
          default: arrays.VD(page, index) = text; break;
        }
      }
    });
  }
  // Every non-empty value of the new page as "A012=text", in kind and index order; "absent"
  // when the page was not stored.
  static QStringList filled(const QString& group, int page) {
    const std::optional<core::ValueArrays> arrays = newPage(group, page);
    if (!arrays) return {QStringLiteral("absent")};
    return filled(*arrays, page);
  }
};

// The values each form carries, new ← old, and nothing else of the old sheet.
TEST_F(ZhTakeoverTest, EachFormCarriesItsOwnValues) {
  struct Case {
    const char* row;
    const char* sheet;
    int page;
    QStringList old;
    QStringList carried;
  };
  const Case cases[] = {
      {"GHS", "GHS", kA, {"A010=x", "A011=a", "A039=b", "A040=y"}, {"A011=a", "A039=b"}},
      {"GHS", "GHS", kC,
       {"A001=n", "A002=31.12.2014", "A003=Ende Jahr", "A010=z", "A011=y", "R002=5000", "N000=1"},
       {"A001=n", "A002=31.12.2015", "A010=z", "N000=5000"}},
      {"GHS", "GHS", kD, {"A018=a", "A019=b", "A023=c", "A024=d"}, {"A018=a", "A023=c"}},
      {"VJA", "VJA", kD, {"A024=x", "A025=y", "N008=8", "N011=11", "N020=20", "N006=x"},
       {"A025=y", "N006=8", "N009=11", "N018=20"}},
      {"DA2", "DA2", kA, {"A027=x", "A028=a", "A029=b"}, {"A028=a", "A029=b"}},
      {"EAA", "EAA", kB, {"A000=x", "A001=a"}, {"A001=a"}},
      {"HJ0", "HJ2", kA,
       {"A003=01.07.2013", "A004=Weg 1", "A010=x", "A011=y", "A142=a", "A158=b", "A141=Zürich", "A002=n"},
       {"A003=01.07.2014", "A004=Weg 1", "A010=x", "A141=Zürich", "A142=a", "A158=b"}},
      {"EJA", "EJA", kA, {"A007=30.06.2014", "A008=a", "A010=x", "A011=b"}, {"A007=30.06.2015", "A008=a", "A011=b"}},
      {"AEA", "AEA", kA, {"A004=x", "A005=a"}, {"A005=a"}},
      {"BEA", "BE4", kA, {"A002=a", "A003=x", "A029=b", "N002=2", "N003=3", "N027=7"}, {"A002=a", "A029=b", "N002=2", "N027=7"}},
      // A text in a numeric field is carried as last year stored it.
      {"BEA", "BE5", kA, {"N000=ca. 5000", "N001=offen"}, {"N000=ca. 5000", "N001=offen"}},
      {"SAA", "SAA", kC, {"A003=a", "A004=x", "R002=700", "N000=1"}, {"A003=a", "N000=700"}},
      {"SAA", "SAA", kA, {"N000=1", "N001=x", "N008=8", "A040=a"}, {"A040=a", "N000=1", "N008=8"}},
      {"SAA", "SL3", kB, {"A004=a", "A005=x", "R002=9"}, {"A004=a", "N000=9"}},
      {"NAA", "NA4", kA, {"A004=a", "A010=x", "A011=b", "N012=12", "N084=84", "N085=x"}, {"A004=a", "A011=b", "N012=12", "N084=84"}},
      {"BLA", "BLA", kA, {"A017=x", "A019=a", "D100=1", "D115=0", "D099=1"}, {"A019=a", "D100=1", "D115=0"}},
  };
  for (const Case& c : cases) {
    oldPage(QLatin1String(c.sheet), c.page, c.old);
    services_->forms.clear();
    tick({c.row});
    EXPECT_TRUE(takeOver()) << c.row;
    EXPECT_EQ(filled(QLatin1String(c.sheet), c.page), c.carried) << c.sheet << " page " << c.page;
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(ZhTakeoverTest, ClosingBalancesOfTheDepreciationSheetsOpenTheNewYear) {
  oldPage(QStringLiteral("A17"), kA, {"R003=1080", "R007=-5", "R031=31", "R004=x", "N000=1", "A008=Maschinen"});
  oldPage(QStringLiteral("A17"), kB, {"A033=Zürich", "A032=x"});
  tick({"AI0"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(filled(QStringLiteral("A17"), kA), (QStringList{"A008=Maschinen", "N000=1080", "N004=-5", "N028=31"}));
  EXPECT_EQ(filled(QStringLiteral("A17"), kB), QStringList{"A033=Zürich"});
  // Every one of the 36 sheets is stored, an absent one empty; the catalogue's later ones not.
  for (const char* sheet : {"AI0", "AI9", "A10", "A35"}) EXPECT_EQ(filled(QLatin1String(sheet), kB), QStringList()) << sheet;
  EXPECT_EQ(filled(QStringLiteral("A36"), kA), QStringList{"absent"});
}

TEST_F(ZhTakeoverTest, SheetSeriesStoreByTheirRules) {
  oldPage(QStringLiteral("NA2"), kA, {"N012=5"});
  oldPage(QStringLiteral("HJ1"), kA, {"A003=31.12.2014", "A141=Winterthur"});
  tick({"NAA", "HJ0", "SAA", "BEA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(filled(QStringLiteral("NA2"), kA), QStringList{"N012=5"});
  for (const char* absent : {"NAA", "NA0", "NA8"}) EXPECT_EQ(filled(QLatin1String(absent), kA), QStringList{"absent"}) << absent;
  // A real-estate sheet's date and place come from that sheet only.
  EXPECT_EQ(filled(QStringLiteral("HJ1"), kA), (QStringList{"A003=31.12.2015", "A141=Winterthur"}));
  for (const char* empty : {"HJ0", "HJ2", "HJ3"}) EXPECT_EQ(filled(QLatin1String(empty), kA), QStringList()) << empty;
  // The six allocation sheets and the ten participation sheets, though last year had none.
  for (const char* sheet : {"SL0", "SL5", "BEA", "BE1", "BE9"}) EXPECT_EQ(filled(QLatin1String(sheet), kA), QStringList()) << sheet;
  EXPECT_EQ(filled(QStringLiteral("SL5"), kB), QStringList());
}

TEST_F(ZhTakeoverTest, TheTaxCreditListsCarryTheirLinesByTheColumnRules) {
  oldSchedule(QStringLiteral("DA2D2BVN170"),
              {QStringLiteral("Aktie A\t100\t500\tUS\t\t\t75\t50\tUSD\t25\tnote"),
               QStringLiteral("Aktie B\t10\t20\tDE\t\tsold\t3\t2\tEUR\t1\t")});
  oldSchedule(QStringLiteral("D3AD3BVN072"), {QStringLiteral("Fonds\tFR\t1000\t3.5\tEUR\t35\tx")});
  oldPage(QStringLiteral("DA2"), kD, {"A000=Bank", "A028=Zürich", "A029=x"});
  oldPage(QStringLiteral("EAA"), kA, {"A003=Holding"});
  oldPage(QStringLiteral("D3A"), kA, {"A000=not carried"});
  tick({"DA2", "D3A"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(newSchedule(QStringLiteral("DA2D2BVN170")), QStringList{"Aktie A\t100\t500\tUS\t\t\t\t\tUSD\t\tnote"});
  EXPECT_EQ(newSchedule(QStringLiteral("D3AD3BVN072")), QStringList{"Fonds\tFR\t\t\tEUR\t\tx"});
  EXPECT_EQ(filled(QStringLiteral("DA2"), kD), (QStringList{"A000=Bank", "A028=Zürich"}));
  EXPECT_EQ(filled(QStringLiteral("EAA"), kA), QStringList{"A003=Holding"}) << "DA-2 also carries the domicile supplement";
  EXPECT_EQ(filled(QStringLiteral("D3A"), kA), QStringList()) << "stored empty";
  EXPECT_EQ(filled(QStringLiteral("D3A"), kB), QStringList());
}

// Unticked rows are skipped, groups without a rule go to the federal takeover with both
// options off, and the date is stamped when the window reports success.
TEST_F(ZhTakeoverTest, TheWalkHandsUnknownGroupsToTheFederalTakeoverAndStampsTheDate) {
  oldPage(QStringLiteral("AEA"), kA, {"A005=Auszug"});
  services_->forms.push_back({false, QString(), QStringLiteral("AEA")});
  tick({"VSA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(filled(QStringLiteral("AEA"), kA), QStringList{"absent"}) << "an unticked row";
  EXPECT_EQ(services_->federal, QStringList{"VSA"});
  EXPECT_FALSE(services_->federalOptions);
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});

  transfer::carryOverFlags().blnSuccessful = false;
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps().size(), 1) << "no success reported: no stamp";
}

TEST_F(ZhTakeoverTest, AFailingGroupIsNamedWithItsFormCodeAndTheNextRowIsCarried) {
  oldPage(QStringLiteral("AEA"), kA, {"A005=Auszug"});
  tick({"BEA", "AEA"});
  services_->failingGroup = QStringLiteral("BE2");
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nBE"));
  EXPECT_EQ(filled(QStringLiteral("BE1"), kA), QStringList()) << "stored before the error";
  EXPECT_EQ(filled(QStringLiteral("BE3"), kA), QStringList{"absent"}) << "the remaining sheets are skipped";
  EXPECT_EQ(filled(QStringLiteral("AEA"), kA), QStringList{"A005=Auszug"});
  EXPECT_TRUE(stamps().isEmpty()) << "a return with a failed form is not stamped as carried";
  ASSERT_EQ(services_->failures().size(), 1u);
  EXPECT_EQ(services_->failures().front().label, QStringLiteral("BE"));
}

TEST_F(ZhTakeoverTest, AMissingListDefinitionIsNamedAndTheFormsPagesStayStored) {
  schedules::scheduleState().gAufstellungen.Remove(QStringLiteral("DA2D2BVN170"));
  oldSchedule(QStringLiteral("DA2D2BVN170"), {QStringLiteral("a\tb")});
  oldPage(QStringLiteral("EAA"), kA, {"A003=Holding"});
  tick({"DA2"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Die Aufstellung DA2D2BVN170 ist nicht definiert 91\nD2"));
  EXPECT_EQ(filled(QStringLiteral("DA2"), kA), QStringList());
  EXPECT_EQ(filled(QStringLiteral("EAA"), kA), QStringList{"A003=Holding"});
}

}  // namespace
