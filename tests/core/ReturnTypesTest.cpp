/*
 * Checks the routines that find, classify and count return types against a small database which
 * each test fills itself. The fixture installs that database and sets up a Geneva project, and the
 * routines read both, so the expected values depend on the inserted rows as well as on project
 * fields such as STETyp, NatJur, canton and year. Most tests walk a table of cases in one loop. A
 * derived fixture adds the message box and web update that follow when no type is found, and the
 * last test covers errors that must reach the caller.
 */
#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/Fristen.h"
#include "core/Globals.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/StartWebUpdate.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "tests/core/ReturnTypeDb.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/ErrorNumber.h"

namespace {

using core::gProjekt;
using platform::ColumnType;
using testing_support::errorNumber;
using testing_support::must;

// Gives a test its own return-type database and a Geneva project whose language is 2.
class ReturnTypesTest : public testing_support::CoreFixture {
 protected:
  // The base fixture comes first because dir() supplies the folder for both the database and the
  // project.
  void SetUp() override {
    CoreFixture::SetUp();
    db_.emplace(dir());
    core::Projekt& p = geneva(dir());
    p.Sprachwahl = 2;
  }
  // The database is closed and its lookup removed before the base fixture, which supplied the
  // folder, is torn down.
  void TearDown() override {
    db_.reset();
    CoreFixture::TearDown();
  }

  testing_support::ReturnTypeDb& db() { return *db_; }

 private:
  // Optional because the folder is known only in SetUp, and because TearDown must be able to
  // destroy it at a chosen moment.
  std::optional<testing_support::ReturnTypeDb> db_;
};

// The Geneva, Valais and Bern types of 2014 that the lookups tell apart.
void addTypesOf2014(testing_support::ReturnTypeDb& db) {
  db.addType(8, 2014, "GE", 2, "2014-GE---J-KX", 13);  // natural persons
  db.addType(9, 2014, "GE", 2, "2014-GE---N-K");       // no "J" at 11
  db.addType(10, 2014, "GE", 2, "2014-GE---J-K");
  db.addType(12, 2014, "GE", 2, "2014-GE---J-V");
  db.addType(14, 2014, "GE", 2, "2014-GE---J-S");
  db.addType(16, 2014, "GE", 2, "2014-GE---J-UJ");
  db.addType(20, 2014, "VS", 1, "2014-VS---J-K");
  db.addType(22, 2014, "VS", 2, "2014-VS---J-K");
  db.addType(23, 2014, "VS", 1, "2014-VS---J-A-UJ");
  db.addType(24, 2014, "VS", 1, "2014-VS---J-A");
  db.addType(26, 2014, "VS", 2, "2014-VS---J-UJ");
  db.addType(30, 2014, "BE", 1, "2014-BE---J-K");
  db.addType(40, 2013, "GE", 2, "2013-GE---J-K");
  db.addType(42, 2013, "GE", 2, "2013-GE---J-UJ");
}

// The internal name is read by position, counted from 1. In "2014-GE---J-K" the canton stands at 6
// and 7, the J of legal entities at 11 and the kind letter at 13.
TEST_F(ReturnTypesTest, FindSteTypIDChoosesByCantonYearKindLanguageAndSubAnnualMark) {
  addTypesOf2014(db());
  // With the last argument false, a search that finds nothing returns the project's current type.
  // 99 is no inserted id, so it marks those cases clearly.
  gProjekt().STETyp = 99;
  struct Case {
    const char* what;
    std::int16_t year;
    const char* kanton;
    std::int16_t language;
    bool subAnnual;
    const char* letter;
    std::int16_t expected;
  };
  // Types 8 and 9 are decoys for Geneva: one belongs to taxpayer type 13, the other has N at
  // position 11. Geneva's types are stored with language 2 and still found for 1 and 3, whereas in
  // VS the language decides between 20 and 22. Types 23 and 24 differ only in the "-UJ" ending, so
  // asking for letter A has to return 24 even when the sub-annual flag is set. The last row would
  // match other rows if the canton text became part of the SQL.
  const Case cases[] = {
      {"legal entities with J at 11, any language outside BE, FR, VS", 2014, "GE", 1, false, "", 10},
      {"the kind letter J is the default", 2014, "GE", 3, false, "J", 10},
      {"sub-annual", 2014, "GE", 2, true, "", 16},
      {"a kind letter at 13", 2014, "GE", 2, false, "V", 12},
      {"VS German", 2014, "VS", 1, false, "", 20},
      {"VS French", 2014, "VS", 2, false, "", 22},
      {"VS Italian searches French", 2014, "VS", 3, false, "", 22},
      {"VS sub-annual in French", 2014, "VS", 3, true, "", 26},
      {"VS sub-annual in German", 2014, "VS", 1, true, "", 23},
      {"kind letter A ignores language and sub-annual, never a UJ type", 2014, "VS", 3, true, "A", 24},
      {"BE without a French type", 2014, "BE", 2, false, "", 99},
      {"BE without a sub-annual type", 2014, "BE", 1, true, "", 99},
      {"BE German", 2014, "BE", 1, false, "", 30},
      {"another year", 2015, "GE", 2, false, "", 99},
      {"a canton that is a query", 2014, "GE' OR '1'='1", 2, false, "", 99},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::FindSteTypID(c.year, QString::fromUtf8(c.kanton), QStringLiteral("J"), c.language, c.subAnnual,
                                 QString::fromUtf8(c.letter), false),
              c.expected)
        << c.what;
  // The failed searches among the cases must stay silent, since the last argument was false.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Covers the last argument of FindSteTypID being true, where a missing type leads to a question
// and the end of the program.
class ProductNotReadyTest : public ReturnTypesTest {
 protected:
  // The texts are reset and the project path is moved to the source tree's data folder, so the
  // messages come from there. The installed callback counts requests in place of a real update.
  void SetUp() override {
    ReturnTypesTest::SetUp();
    core::resetSprachTexts();
    gProjekt().Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    gProjekt().Sprachwahl = 1;
    core::setStartWebUpdate([this] { ++webUpdates_; });
  }

  int webUpdates_ = 0;
};

TEST_F(ProductNotReadyTest, AskingForTheWebUpdateThenEnding) {
  // Both answers end the program; they differ only in whether the web update is started first.
  for (const int answer : {int{core::kBtnJa}, int{core::kBtnNein}}) {
    // The recorder and the counter are shared by both rounds, so they are cleared to let the box
    // count of 1 and the update count hold for the second answer too.
    dialogs().msgBoxes.clear();
    dialogs().exitCode.reset();
    webUpdates_ = 0;
    dialogs().msgBoxAnswers = {answer};
    // No types were added, so the search for 2014 and GE must fail.
    EXPECT_THROW(core::FindSteTypID(2014, QStringLiteral("GE"), QStringLiteral("J"), 1, false, QString(), true),
                 platform::ProgramEnded);

    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    const auto& box = dialogs().msgBoxes.front();
    QString expected = QStringLiteral("* ") + core::GetSprachText(QStringLiteral("msgProduktNichtFertig1")) +
                       QStringLiteral("\r\n\r\n") + core::GetSprachText(QStringLiteral("msgProduktNichtFertig2"));
    // Without this check a text that lacks the %s would pass unnoticed, because the replacement
    // below would then change nothing.
    ASSERT_TRUE(expected.contains(QStringLiteral("%s")));
    expected.replace(QStringLiteral("%s"), QStringLiteral("Genf"));
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.style, 36);
    EXPECT_EQ(box.title, QStringLiteral("Webupdate"));
    EXPECT_EQ(webUpdates_, answer == core::kBtnJa ? 1 : 0);
    EXPECT_TRUE(dialogs().exitCode.has_value());
  }
}

// The same call with matching rows present: type 10 is returned for language 1, and the flag has
// no effect.
TEST_F(ProductNotReadyTest, AFoundTypeAsksNothing) {
  addTypesOf2014(db());
  EXPECT_EQ(core::FindSteTypID(2014, QStringLiteral("GE"), QStringLiteral("J"), 1, false, QString(), true), 10);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(webUpdates_, 0);
}

// The kind letter at position 13 decides the number and the flag. SetJurPersTyp stores its finding
// in the project as exactly one flag, while GetJurPersTyp just returns a number; the two numbers
// differ for S, with 7 from setting and 1 from getting.
TEST_F(ReturnTypesTest, LegalEntityKindsAndTheirFlags) {
  struct Case {
    const char* interneBez;  // nullptr: no such type
    std::int16_t set;
    std::int16_t get;
    bool core::Projekt::*flag;
  };
  using P = core::Projekt;
  // A name with UJ at 13, or one that ends at the J, counts as the capital kind 1. The last row
  // stands for an id without a type, which yields 0 and leaves no flag set.
  const Case cases[] = {
      {"2014-GE---J-V", 2, 2, &P::Verein},      {"2014-GE---J-L", 3, 3, &P::Kollektiv},
      {"2014-GE---J-R", 4, 4, &P::Korporation}, {"2014-GE---J-A", 5, 5, &P::Ausser},
      {"2014-GE---J-O", 6, 6, &P::Ausser2},     {"2014-GE---J-S", 7, 1, &P::Steuerbefreit},
      {"2014-GE---J-K", 1, 1, &P::Kapital},     {"2014-GE---J-UJ", 1, 1, &P::Kapital},
      {"2014-GE---J", 1, 1, &P::Kapital},       {nullptr, 0, 0, nullptr},
  };
  bool P::*const flags[] = {&P::Kollektiv, &P::Verein,  &P::Kapital,      &P::Korporation,
                            &P::Ausser,    &P::Ausser2, &P::Steuerbefreit};
  std::int16_t id = 50;
  for (const Case& c : cases) {
    const QString what = QString::fromUtf8(c.interneBez ? c.interneBez : "no such type");
    ++id;
    // Ids run from 51; the last case inserts nothing, so id 60 stays unknown.
    if (c.interneBez) db().addType(id, 2014, "GE", 2, c.interneBez);
    core::Projekt& p = gProjekt();
    // Starting with each flag set shows that SetJurPersTyp clears the others as well as setting
    // its own.
    for (bool P::*flag : flags) p.*flag = true;

    EXPECT_EQ(core::GetJurPersTyp(id), c.get) << what.toStdString();
    EXPECT_EQ(core::SetJurPersTyp(id), c.set) << what.toStdString();
    // Comparing member pointers gives the expected value: true for the one flag of the case, false
    // for the rest, and false throughout when the case has a null pointer.
    for (bool P::*flag : flags) EXPECT_EQ(p.*flag, flag == c.flag) << what.toStdString();
  }
}

TEST_F(ReturnTypesTest, NaturalPersonKindsByPosition11) {
  // A J at position 11 is not a natural-person letter and gives 1, the same as N. An unknown id
  // gives 0 instead, so the two outcomes can be told apart.
  const std::pair<const char*, std::int16_t> cases[] = {
      {"2014-ZH---E-K", 6}, {"2014-ZH---A-K", 5}, {"2014-ZH---V-K", 4}, {"2014-ZH---S-K", 3},
      {"2014-ZH---P-K", 2}, {"2014-ZH---N-K", 1}, {"2014-ZH---J-K", 1},
  };
  std::int16_t id = 60;
  for (const auto& [interneBez, expected] : cases) {
    db().addType(++id, 2014, "ZH", 1, interneBez, 13);
    EXPECT_EQ(core::GetNatPersTyp(id), expected) << interneBez;
  }
  EXPECT_EQ(core::GetNatPersTyp(99), 0);
}

// IsUJSteTyp judges the type alone, while IsUJReturn also looks at the project: type 16 is
// sub-annual in both, yet the answer turns false once NatJur is J.
TEST_F(ReturnTypesTest, SubAnnualTypesAndTheInstalledLookups) {
  addTypesOf2014(db());
  EXPECT_TRUE(core::IsUJSteTyp(16));
  EXPECT_FALSE(core::IsUJSteTyp(10));
  EXPECT_FALSE(core::IsUJSteTyp(99));

  core::Projekt& p = gProjekt();
  p.NatJur = QStringLiteral("N");
  EXPECT_TRUE(core::IsUJReturn(16));
  EXPECT_FALSE(core::IsUJReturn(10));
  p.NatJur = QStringLiteral("J");
  EXPECT_FALSE(core::IsUJReturn(16));

  // The deadline rules tell an association by the installed legal-entity kind.
  p.setKanton(QStringLiteral("FR"));
  writeFile(QStringLiteral("fiskaro2015.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<fiskaro><Fristen version="Juristische Personen"><canton canton="FR">
  <cbo art="normal" frist="31.03."/><cbo art="verein" frist="30.04."/>
</canton></Fristen></fiskaro>)");
  // Type 12 has kind letter V and so takes the association rule, while type 10 with K takes the
  // normal one. The rule's art comes back through the reference parameter.
  for (const auto& [id, expected] : {std::pair<std::int16_t, const char*>{12, "verein"}, {10, "normal"}}) {
    QString art, name, end = QStringLiteral("31.12.2014");
    core::GetFristRegel(false, false, QStringLiteral("FR"), art, name, id, end);
    EXPECT_EQ(art, QString::fromUtf8(expected)) << id;
  }
}

TEST_F(ReturnTypesTest, FindRelatedSteTypIDMapsTheMiddlePartOntoAnotherYear) {
  addTypesOf2014(db());
  // The shared rows hold no bare "2014-GE---J", which the sub-annual case below needs as its
  // target. It also shows that type 40 still maps to 10 and not to this shorter name.
  db().addType(17, 2014, "GE", 2, "2014-GE---J");
  struct Case {
    const char* what;
    std::int16_t steTypId;
    int year;
    const char* suffix;
    std::int16_t expected;
  };
  // Type 42 is "2013-GE---J-UJ"; positions 6 to 11 give "GE---J". With year 2014 in front that is
  // type 17, and with the suffix "-UJ" added it is type 16. For type 40 the suffix "UJ" takes the
  // place of the K. A missing source type and a missing counterpart both give 0.
  const Case cases[] = {
      {"2013 onto 2014", 40, 2014, "", 10},
      {"2014 onto 2013", 10, 2013, "", 40},
      {"its sub-annual counterpart", 40, 2014, "UJ", 16},
      {"a sub-annual type keeps positions 6 to 11", 42, 2014, "", 17},
      {"a sub-annual type onto its own kind", 42, 2014, "-UJ", 16},
      {"no counterpart", 40, 2016, "", 0},
      {"no such type", 99, 2014, "", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::FindRelatedSteTypID(c.steTypId, c.year, QString::fromUtf8(c.suffix)), c.expected) << c.what;
}

// The name must match within the given canton and year. "Association" exists for VD alone, so GE
// gets -1, the value for no match here, where FindRelatedSteTypID uses 0.
TEST_F(ReturnTypesTest, GetSteTypIDByNameLooksInTheCantonAndYear) {
  db().addType(10, 2014, "GE", 2, "2014-GE---J-K", 14, "Société de capitaux");
  db().addType(11, 2014, "VD", 2, "2014-VD---J-K", 14, "Association");
  EXPECT_EQ(core::GetSteTypIDByName(2014, QStringLiteral("GE"), QStringLiteral("Société de capitaux")), 10);
  EXPECT_EQ(core::GetSteTypIDByName(2014, QStringLiteral("GE"), QStringLiteral("Association")), -1);
  EXPECT_EQ(core::GetSteTypIDByName(2013, QStringLiteral("GE"), QStringLiteral("Société de capitaux")), -1);
}

// With the flag false the returns of the given type are counted; with true the type is ignored and
// the other cantons' returns of tax year 2013 are counted.
TEST_F(ReturnTypesTest, CountReturnsOfSteTyp) {
  db().addType(10, 2014, "GE", 2, "2014-GE---J-K");
  db().addType(40, 2013, "GE", 2, "2013-GE---J-K");
  db().addType(41, 2013, "VS", 2, "2013-VS---J-K");
  db().addType(43, 2013, "VD", 2, "2013-VD---N-K", 13);
  db().addType(44, 2012, "VS", 2, "2012-VS---J-K");
  db().addReturn(10, 1);
  db().addReturn(10, 2);
  db().addReturn(10, 0);  // a return without its client
  db().addReturn(40, 1);
  db().addReturn(41, 1);
  db().addReturn(43, 2);
  db().addReturn(44, 2);

  // Type 10 has three returns, but the one without a client row is left out.
  EXPECT_EQ(core::CountReturnsOfSteTyp(10, false), 2);
  EXPECT_EQ(core::CountReturnsOfSteTyp(99, false), 0);
  // Other cantons, tax year 2013 of the 2015 build: VS and VD, whatever the type given.
  EXPECT_EQ(core::CountReturnsOfSteTyp(10, true), 2);
  // Types 41 and 43 count, so natural persons are included here. Type 40 drops out as Geneva's own
  // and type 44 because it belongs to 2012.
  EXPECT_EQ(core::CountReturnsOfSteTyp(0, true), 2);
}

// Program year 2015 has tax year 2014, so two years back means 2013 and three years back means
// 2012. The older year matters for BS alone, in an even tax year, and for legal-entity types whose
// name ends in S.
TEST_F(ReturnTypesTest, HasReturnsTwoYearsBack) {
  struct Type {
    int year;
    const char* interneBez;
    int stPflTyp;
  };
  struct Case {
    const char* what;
    const char* build;
    std::int16_t programYear;
    Type withReturn;
    bool expected;
  };
  const Case cases[] = {
      {"a legal-entity return of two years back", "GE", 2015, {2013, "2013-GE---J-K", 14}, true},
      {"of the previous year", "GE", 2015, {2014, "2014-GE---J-K", 14}, false},
      {"of a natural-person type", "GE", 2015, {2013, "2013-GE---N-K", 13}, false},
      {"BS, even tax year: an exempt type of three years back", "BS", 2015, {2012, "2012-BS---J-S", 14}, true},
      {"BS: three years back, not ending in S", "BS", 2015, {2012, "2012-BS---J-K", 14}, false},
      {"BS, odd tax year: three years back does not count", "BS", 2016, {2013, "2013-BS---J-S", 14}, false},
      {"BS: two years back counts in every year", "BS", 2016, {2014, "2014-BS---J-K", 14}, true},
      {"BS: a natural-person type of three years back", "BS", 2015, {2012, "2012-BS---N-S", 13}, false},
      {"another build: three years back does not count", "GE", 2015, {2012, "2012-GE---J-S", 14}, false},
  };
  std::int16_t id = 70;
  for (const Case& c : cases) {
    // Rows of the previous case would otherwise count towards this one.
    db().clear();
    const QString canton = QString::fromUtf8(c.build);
    core::Projekt& p = gProjekt();
    p.setKanton(canton);
    p.setYear(c.programYear);
    db().addType(++id, c.withReturn.year, c.build, 1, c.withReturn.interneBez, c.withReturn.stPflTyp);
    db().addReturn(id, 1);
    // This return lies exactly two years back in each case, so the cases expecting false would
    // fail if the canton were ignored.
    db().addType(++id, c.programYear - 2, "ZH", 1, "xxxx-ZH---J-K");  // another canton's return
    db().addReturn(id, 1);
    EXPECT_EQ(core::HasReturnsTwoYearsBack(canton), c.expected) << c.what;
  }
}

// The comparison is case-sensitive: "BGRuppe" counts and "BGruppe" does not.
TEST_F(ReturnTypesTest, HasFieldBGruppeWantsTheExactSpelling) {
  using platform::ColumnDef;
  const std::pair<const char*, bool> cases[] = {{"BGRuppe", true}, {"BGruppe", false}, {"Gruppe", false}};
  for (const auto& [column, expected] : cases) {
    auto other = must(platform::Database::create(dir() + QString::fromUtf8(column) + QStringLiteral(".MDB")));
    must(other.createTable({QStringLiteral("A_SteuerPflV"),
                            {ColumnDef{QStringLiteral("SteuerPfVlID"), ColumnType::AutoNumber, 0},
                             ColumnDef{QString::fromUtf8(column), ColumnType::Text, 255}},
                            {}}));
    EXPECT_EQ(core::HasFieldBGruppe(other), expected) << column;
  }
  // A database without the table gives false and raises no error.
  auto empty = must(platform::Database::create(dir() + QStringLiteral("empty.MDB")));
  EXPECT_FALSE(core::HasFieldBGruppe(empty));
}

TEST_F(ReturnTypesTest, FailuresReachTheCaller) {
  db().addType(10, 2014, "GE", 2, "2014-GE---J-K");
  // Return type ids are 16-bit, with 32767 as the largest value. Letter V matches just this row,
  // so the search has to report an overflow and not return a wrapped id.
  db().addType(40000, 2014, "GE", 2, "2014-GE---J-V");
  EXPECT_EQ(errorNumber([] { core::FindSteTypID(2014, "GE", "J", 2, false, "V", false); }), core::errc::kOverflow);

  // With the client table gone the count cannot run; the test asks for an error of any number, not
  // for a count of 0.
  must(db().database().execute(QStringLiteral("DROP TABLE A_SteuerPfl")));
  EXPECT_NE(errorNumber([] { core::CountReturnsOfSteTyp(10, false); }), 0);

  // Comes last because it removes the installed database, after which a lookup fails as on a
  // closed object.
  core::setReturnTypeDb({});
  EXPECT_EQ(errorNumber([] { core::IsUJSteTyp(10); }), platform::dberr::kObjectClosed);
}

}  // namespace
