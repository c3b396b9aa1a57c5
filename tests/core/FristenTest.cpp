/*
 * Looks up deadlines with core::GetFristRegel in a small rules file that SetUp writes to the
 * fixture's folder before each test. The lookup depends on global state: the gProjekt fields, the
 * client fields in gFelder and a callback for the legal type, so each test starts from the same
 * project of canton GE and year 2015. Table rows run through check(), while tests that care about
 * the other in-out arguments call the lookup directly.
 */
#include <QFile>

#include "core/Felder.h"
#include "core/Fristen.h"
#include "core/Projekt.h"
#include "platform/Clock.h"
#include "tests/support/CoreFixture.h"

namespace {

using core::gProjekt;

// Rules of every shape the lookup tells apart.
const QByteArray kRules = R"(<?xml version="1.0" encoding="UTF-8"?>
<fiskaro>
  <Fristen version="Natürliche Personen">
    <canton canton="ZH"><cbo art="normal" frist="31.03."/></canton>
    <canton canton="FR"><cbo art="normal" frist="31.03."/><cbo art="verein" frist="30.04."/></canton>
  </Fristen>
  <Fristen version="Juristische Personen">
    <canton canton="ZH">
      <cbo art="normal" frist="6monat" v1="30.09." drei="3monat" zwoelf="12monat" dreissig="30monat"
           eins="1monat" feb="30.02." null="0monat"/>
    </canton>
    <canton canton="BE">
      <cbo art="normal" frist="30.06." v1="31.10."/>
      <cbo art="sebstaendig" frist="30.09."/>
    </canton>
    <canton canton="VD">
      <cbo art="normal" frist="15.03."/>
      <cbo art="sekundaer" frist="15.05."/>
    </canton>
    <canton canton="FR">
      <cbo art="normal" frist="31.03."/>
      <cbo art="verein" frist="30.04."/>
      <cbo art="uj" frist="4monat"/>
    </canton>
    <canton canton="TI"><cbo art="uj" frist="31.05."/></canton>
    <canton canton="GE">
      <cbo art="normal" frist="28.02."/>
      <cbo art="normal" frist="31.01."/>
    </canton>
  </Fristen>
  <Fristen version="Juristische Personen">
    <canton canton="GE"><cbo art="sebstaendig" frist="31.12."/></canton>
  </Fristen>
</fiskaro>
)";

class FristenTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    platform::clock::fix(QDateTime(QDate(2015, 3, 10), QTime(8, 0)));
    build(QStringLiteral("J"));
    writeFile(QStringLiteral("fiskaro2015.xml"), kRules);
    // Type 7 maps to 2, which is what makes the FR cases pick the "verein" rule; every other id
    // maps to 1.
    core::setJurPersTypLookup([](std::int16_t steTypId) { return std::int16_t(steTypId == 7 ? 2 : 1); });
  }
  void TearDown() override {
    // The callback is held by core, not by the fixture, so it has to be cleared here or it would
    // outlive the test.
    core::setJurPersTypLookup({});
    CoreFixture::TearDown();
  }
  // An empty canton argument falls back to the GE set here. The year supplies both the "2015" in
  // the rules file's name and the year of deadlines given as day and month. Calling build() again
  // switches the kind of person without touching the file.
  void build(const QString& natJur) const {
    core::Projekt& p = gProjekt();
    p.NatJur = natJur;
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
    p.Pfad = dir();
  }
};

struct Lookup {
  const char* what;
  bool selbstaendig;
  bool nebenDomizil;
  const char* kanton;
  const char* art;
  const char* name;
  std::int16_t steTypId;
  const char* end;
  const char* expected;
  const char* artAfter;
};

// art, name and end are passed as named variables because the lookup can write to them. Only the
// kind it leaves in art is compared here; EmptyEndIsTakenFromTheClient covers the other two.
void check(const Lookup& c) {
  QString art = QString::fromUtf8(c.art);
  QString name = QString::fromUtf8(c.name);
  QString end = QString::fromUtf8(c.end);
  EXPECT_EQ(
      core::GetFristRegel(c.selbstaendig, c.nebenDomizil, QString::fromUtf8(c.kanton), art, name, c.steTypId, end),
      QString::fromUtf8(c.expected))
      << c.what;
  EXPECT_EQ(art, QString::fromUtf8(c.artAfter)) << c.what;
}

TEST_F(FristenTest, DeadlineValuesAreEvaluated) {
  // Month rules count from the end date, and the day is cut to the target month's length:
  // 31.08.2014 plus 6 months is 28.02.2015, and 31.12.2014 plus 30 months is 30.06.2017. The day
  // is not stretched to the month's end, so 30.09. plus 3 months stays on the 30th. Fixed rules
  // such as "30.09." take the tax year 2015 whatever the end date is. GE has two normal rules, and
  // the first one, 28.02., wins.
  const Lookup cases[] = {
      {"6 months: the day within February", false, false, "ZH", "", "", 0, "31.08.2014", "28.02.2015", "normal"},
      {"February keeps 28 days in leap years", false, false, "ZH", "", "", 0, "31.08.2015", "28.02.2016", "normal"},
      {"3 months", false, false, "ZH", "", "drei", 0, "30.09.2014", "30.12.2014", "normal"},
      {"12 months: into the next year", false, false, "ZH", "", "zwoelf", 0, "31.12.2014", "31.12.2015", "normal"},
      {"30 months: beyond the next year", false, false, "ZH", "", "dreissig", 0, "31.12.2014", "30.06.2017", "normal"},
      {"the month rule is not date-tested", false, false, "ZH", "", "eins", 0, "00.01.2014", "00.02.2014", "normal"},
      {"0 months", false, false, "ZH", "", "null", 0, "15.06.2014", "15.06.2014", "normal"},
      {"an end that is no date text", false, false, "ZH", "", "", 0, "2014", "", "normal"},
      {"day and month in the tax year", false, false, "ZH", "", "v1", 0, "31.08.2014", "30.09.2015", "normal"},
      {"30 February", false, false, "ZH", "", "feb", 0, "31.08.2014", "", "normal"},
      {"a name the rule lacks", false, false, "ZH", "", "v2", 0, "31.08.2014", "", "normal"},
      {"the first rule of the kind", false, false, "", "", "", 0, "31.12.2014", "28.02.2015", "normal"},
      {"a canton without rules", false, false, "AG", "", "", 0, "31.12.2014", "", "normal"},
      {"a canton that is a query", false, false, "ZH' or '1'='1", "", "", 0, "31.12.2014", "", "normal"},
      {"a kind given by the caller", false, false, "BE", "sebstaendig", "", 0, "31.12.2014", "30.09.2015",
       "sebstaendig"},
      {"a kind the canton lacks", false, false, "BE", "verein", "", 0, "31.12.2014", "", "verein"},
  };
  for (const auto& c : cases) check(c);
}

TEST_F(FristenTest, RuleKindFollowsTheReturn) {
  // With a secondary domicile the "sekundaer" rule is tried first, then one fallback:
  // "sebstaendig" if self-employed, otherwise "normal". Self-employed in ZH, which has no such
  // rule, reads v1 from the normal rule, yet art stays "sebstaendig". BE does have that rule but
  // without v1, so the result is empty instead of the normal rule's 31.10. For FR, the association
  // goes before the business year, and 30.06.2014 plus 4 months gives 30.10.2014. A kind from the
  // caller or a secondary domicile switches the FR choice off.
  const Lookup cases[] = {
      {"secondary domicile, self-employed", true, true, "BE", "", "", 0, "31.12.2014", "30.09.2015", "sebstaendig"},
      {"secondary domicile", false, true, "BE", "", "", 0, "31.12.2014", "30.06.2015", "normal"},
      {"secondary domicile with its rule", true, true, "VD", "", "", 0, "31.12.2014", "15.05.2015", "sekundaer"},
      {"self-employed", true, false, "BE", "", "", 0, "31.12.2014", "30.09.2015", "sebstaendig"},
      {"self-employed without its rule", true, false, "ZH", "", "v1", 0, "31.12.2014", "30.09.2015", "sebstaendig"},
      {"self-employed, name only in normal", true, false, "BE", "", "v1", 0, "31.12.2014", "", "sebstaendig"},
      {"secondary falls back only once", false, true, "TI", "", "", 0, "31.12.2014", "", "normal"},
      {"FR association", false, false, "FR", "", "", 7, "31.12.2014", "30.04.2015", "verein"},
      {"FR business year not ending 31.12.", false, false, "FR", "", "", 1, "30.06.2014", "30.10.2014", "uj"},
      {"FR ordinary year", false, false, "FR", "", "", 1, "31.12.2014", "31.03.2015", "normal"},
      {"FR with a kind given", false, false, "FR", "normal", "", 7, "30.06.2014", "31.03.2015", "normal"},
      {"FR secondary domicile", false, true, "FR", "", "", 7, "31.12.2014", "31.03.2015", "normal"},
  };
  for (const auto& c : cases) check(c);
}

// Unlike "sebstaendig", the kind "verein" has no fallback: the normal rule with 31.03. is there,
// but the deadline stays empty.
TEST_F(FristenTest, FribourgAssociationWithoutItsRuleHasNoDeadline) {
  writeFile(QStringLiteral("fiskaro2015.xml"), R"(<fiskaro><Fristen version="Juristische Personen">
    <canton canton="FR"><cbo art="normal" frist="31.03."/></canton></Fristen></fiskaro>)");
  check({"FR association, no rule", false, false, "FR", "", "", 7, "31.12.2014", "", "verein"});
}

// "N" selects the section "Natürliche Personen". Its FR entry does hold a "verein" rule with
// 30.04., so the expected 31.03.2015 proves that type 7 and the June year end are ignored for
// natural persons.
TEST_F(FristenTest, NaturalPersonsReadTheirOwnPart) {
  build(QStringLiteral("N"));
  check({"natural persons", false, false, "ZH", "", "", 0, "31.12.2014", "31.03.2015", "normal"});
  check(
      {"no association rule for natural persons", false, false, "FR", "", "", 7, "30.06.2014", "31.03.2015", "normal"});
}

// An empty end is filled from the field EndeGJahr, which may hold text or a QDate, and is handed
// back as dd.MM.yyyy. An empty name comes back as "frist".
TEST_F(FristenTest, EmptyEndIsTakenFromTheClient) {
  core::gFelder().Add(QStringLiteral("EndeGJahr"), QStringLiteral("31.08.2014"));
  QString art;
  QString name;
  QString end;
  EXPECT_EQ(core::GetFristRegel(false, false, QStringLiteral("ZH"), art, name, 0, end), QStringLiteral("28.02.2015"));
  EXPECT_EQ(end, QStringLiteral("31.08.2014"));
  EXPECT_EQ(art, QStringLiteral("normal"));
  EXPECT_EQ(name, QStringLiteral("frist"));

  core::resetFelder();
  core::gFelder().Add(QStringLiteral("EndeGJahr"), QDate(2014, 9, 30));
  // The first call left 31.08.2014 in end, and a filled end is used as it is. Without clearing it,
  // the 3 months would lead to 30.11.2014.
  end.clear();
  name = QStringLiteral("drei");
  EXPECT_EQ(core::GetFristRegel(false, false, QStringLiteral("ZH"), art, name, 0, end), QStringLiteral("30.12.2014"));
  EXPECT_EQ(end, QStringLiteral("30.09.2014"));
}

// Without the field EndeGJahr, v1 still works because "30.09." needs only the tax year. The
// default rule "6monat" has no date to count from and gives an empty result.
TEST_F(FristenTest, NoClientLeavesTheEndEmpty) {
  QString art;
  QString name = QStringLiteral("v1");
  QString end;
  EXPECT_EQ(core::GetFristRegel(false, false, QStringLiteral("ZH"), art, name, 0, end), QStringLiteral("30.09.2015"));
  EXPECT_EQ(end, QString());
  name.clear();
  EXPECT_EQ(core::GetFristRegel(false, false, QStringLiteral("ZH"), art, name, 0, end), QString());
}

// The kind after the call tells the two failures apart. If the file cannot be loaded, the lookup
// stops before choosing a kind and art stays empty; with a foreign root element the kind is
// chosen, but no rule is found.
TEST_F(FristenTest, UnreadableFileGivesNoDeadline) {
  writeFile(QStringLiteral("fiskaro2015.xml"), "<fiskaro><Fristen>");
  check({"not well-formed: nothing chosen", false, false, "ZH", "", "", 0, "31.12.2014", "", ""});
  QFile::remove(dir() + QStringLiteral("fiskaro2015.xml"));
  check({"missing", false, false, "ZH", "", "", 0, "31.12.2014", "", ""});
  writeFile(QStringLiteral("fiskaro2015.xml"), R"(<other><Fristen version="Juristische Personen">
    <canton canton="ZH"><cbo art="normal" frist="31.03."/></canton></Fristen></other>)");
  check({"another root", false, false, "ZH", "", "", 0, "31.12.2014", "", "normal"});
}

TEST_F(FristenTest, RulesAreReadAfreshOnEveryCall) {
  check({"first file", false, false, "BE", "", "", 0, "31.12.2014", "30.06.2015", "normal"});
  // Canton, year and path stay the same, so a result kept from the first call would show up as
  // 30.06.2015.
  writeFile(QStringLiteral("fiskaro2015.xml"), R"(<fiskaro><Fristen version="Juristische Personen">
    <canton canton="BE"><cbo art="normal" frist="31.07."/></canton></Fristen></fiskaro>)");
  check({"changed file", false, false, "BE", "", "", 0, "31.12.2014", "31.07.2015", "normal"});
}

TEST_F(FristenTest, ShippedGenevaRulesGiveDeadlines) {
  // Only the folder changes; canton GE and year 2015 still come from SetUp. A change to those
  // rules in the shipped data has to be followed here.
  gProjekt().Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  check({"shipped due date", false, false, "", "", "", 0, "31.12.2014", "30.06.2015", "normal"});
  check({"shipped extension", false, false, "", "", "v1", 0, "31.12.2014", "30.09.2015", "normal"});
  check({"shipped secondary domicile", false, true, "", "", "", 0, "31.12.2014", "30.09.2015", "sekundaer"});
}

TEST(MonatsTageTest, MonthLengths) {
  // February has 28 days with no regard to the year, which is why a deadline in 2016 also falls on
  // 28.02.
  const std::int16_t expected[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (std::int16_t month = 1; month <= 12; ++month) EXPECT_EQ(core::MonatsTage(month), expected[month - 1]) << month;
}

}  // namespace
