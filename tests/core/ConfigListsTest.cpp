/*
 * Tests how selection lists are read from the yearly XML file, in two families. GetListEntries and
 * GetListFirstEntry search by form, field, language and canton, depend on the build's identity in
 * gProjekt, and keep the parsed file between calls unless internal mode is on. The fixed lists D1,
 * D2, D3 and LZ have set places in the file, take the language from gProjekt and read the file at
 * each call. Because the kept file is shared state, the fixture resets it before and after each
 * test, and tests write their file before the lookup.
 */
#include "core/ConfigLists.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ScheduleFileSuffix.h"
#include "tests/support/CoreFixture.h"

#include <QFile>

namespace {

using core::gProjekt;

// This character separates an entry's text from its description in GetListEntries; the fixed lists
// use a tab for it.
const QString Y = QString(QChar(0x00FF));
const QString kTab = QStringLiteral("\t");

// Lists of every shape the lookups tell apart; the entries name where they come from.
const QByteArray kListFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<fiskaro>
  <software version="Natürliche Personen">
    <canton canton="ZH">
      <cbo name="T1_A_A">
        <fields><field>5</field></fields>
        <elements_d><element description="x">A</element><element description="">B</element></elements_d>
        <elements_f><element description="fx">FA</element></elements_f>
        <elements_i><element description="ix">IA</element></elements_i>
      </cbo>
      <cbo name="BL_A_N">
        <fields><field>7</field></fields>
        <elements_d>
          <element description="">   </element>
          <element description="">A</element>
          <element description="leer">  </element>
          <element description=""></element>
        </elements_d>
      </cbo>
      <cbo name="FB_A_A">
        <fields><field>8</field></fields>
        <elements_d><element description="">DA</element></elements_d>
        <elements_i><element description="">IA</element></elements_i>
      </cbo>
      <cbo name="FC_A_A">
        <fields><field>9</field></fields>
        <elements_f></elements_f>
        <elements_i><element description="">IA</element></elements_i>
      </cbo>
      <cbo name="DU_A_A">
        <fields><field>10</field></fields>
        <elements_d><element description="">erste</element></elements_d>
      </cbo>
      <cbo name="DU_A_A">
        <fields><field>10</field></fields>
        <elements_d><element description="">zweite</element></elements_d>
      </cbo>
      <cbo name="DF_A_A">
        <fields><field>11</field><field>11</field></fields>
        <elements_d><element description="">eine</element></elements_d>
      </cbo>
      <cbo name="ND_A_A">
        <fields><field>12</field></fields>
        <elements_d><element>ohne</element><element description="">mit</element></elements_d>
      </cbo>
      <cbo name="MF_A_A">
        <fields><field>13</field><field>14</field></fields>
        <elements_d><element description="">zwei Felder</element></elements_d>
      </cbo>
      <cbo name="LE_A_A">
        <fields><field>15</field></fields>
      </cbo>
    </canton>
    <canton canton="BE">
      <cbo name="T1_A_A">
        <fields><field>5</field></fields>
        <elements_d><element description="">Bern</element></elements_d>
      </cbo>
    </canton>
    <canton canton="BF">
      <cbo name="T1_A_A">
        <fields><field>5</field></fields>
        <elements_d><element description="">BF selbst</element></elements_d>
      </cbo>
    </canton>
    <canton canton="GE">
      <cbo name="T1_A_A">
        <fields><field>5</field></fields>
        <elements_d><element description="">Genf</element></elements_d>
      </cbo>
    </canton>
  </software>
  <software version="Juristische Personen">
    <canton canton="ZH">
      <cbo name="T1_A_A">
        <fields><field>5</field></fields>
        <elements_d><element description="">juristisch</element></elements_d>
      </cbo>
    </canton>
  </software>
</fiskaro>
)";

class ConfigListsTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::resetConfigLists();
    build(QStringLiteral("N"), QStringLiteral("ZH"));
  }
  // Both the kept file and the suffix function outlive a test, so they are cleared before the base
  // tears down its part.
  void TearDown() override {
    core::resetConfigLists();
    core::setScheduleFileSuffix({});
    CoreFixture::TearDown();
  }
  // The identity of a build, in the order the start routine sets it.
  void build(const QString& natJur, const QString& canton) const {
    // NatJur has to be set before the names are made from it; a later assignment does not change
    // the kind of taxpayer, as the test on that kind shows.
    core::Projekt& p = gProjekt();
    p.NatJur = natJur;
    p.setKanton(canton);
    p.setYear(2015);
    p.Pfad = dir();
  }
  // The name combines the year set in build() with an empty suffix; a different year there would
  // leave this file unread.
  void writeLists(const QByteArray& content) const { writeFile(QStringLiteral("fiskaro2015.xml"), content); }

  // Covers the lists named form_A_A. An empty canton means the canton of the build.
  static QString entries(const char* form, std::int16_t field, std::int16_t language = 1, const char* canton = "") {
    return core::GetListEntries(QString::fromLatin1(form), QStringLiteral("A"), QStringLiteral("A"), field, language,
                                QString::fromLatin1(canton));
  }
  static QString first(const char* form, std::int16_t field, std::int16_t language = 1, const char* canton = "") {
    return core::GetListFirstEntry(QString::fromLatin1(form), QStringLiteral("A"), QStringLiteral("A"), field, language,
                                   QString::fromLatin1(canton));
  }
};

TEST_F(ConfigListsTest, EntriesAreJoinedWithTheirDescriptions) {
  writeLists(kListFile);
  // The result opens with a bar, and each entry adds text, separator, description and a closing
  // bar. An empty description keeps its separator.
  EXPECT_EQ(entries("T1", 5), QStringLiteral("|A") + Y + QStringLiteral("x|B") + Y + QStringLiteral("|"));
  EXPECT_EQ(first("T1", 5), QStringLiteral("A"));
  // Entries blank in both text and description are left out. The one described as "leer" stays,
  // with its two blanks untouched.
  EXPECT_EQ(core::GetListEntries(QStringLiteral("BL"), QStringLiteral("A"), QStringLiteral("N"), 7, 1),
            QStringLiteral("|A") + Y + QStringLiteral("|  ") + Y + QStringLiteral("leer|"));
  // The first entry is taken as it stands, even though the joined list skips it for being blank.
  EXPECT_EQ(core::GetListFirstEntry(QStringLiteral("BL"), QStringLiteral("A"), QStringLiteral("N"), 7, 1),
            QStringLiteral("   "));
}

TEST_F(ConfigListsTest, GenevaBuildStartsWithAnEmptyDescribedEntry) {
  build(QStringLiteral("N"), QStringLiteral("GE"));
  writeLists(kListFile);
  // The extra empty entry in front depends on the build being GE, not on the canton asked for,
  // which is ZH here.
  EXPECT_EQ(entries("T1", 5, 1, "ZH"), Y + QStringLiteral("|A") + Y + QStringLiteral("x|B") + Y + QStringLiteral("|"));
  EXPECT_EQ(entries("T1", 5), Y + QStringLiteral("|Genf") + Y + QStringLiteral("|"));
}

TEST_F(ConfigListsTest, LanguageFallsBackToGermanFrenchItalian) {
  writeLists(kListFile);
  struct Case {
    const char* form;
    std::int16_t field;
    std::int16_t language;
    const char* expected;
  };
  // FB has no French entries and falls back to German. FC has a French element without entries,
  // which counts as none, so the search goes on to Italian even when German was asked for.
  const Case cases[] = {
      {"T1", 5, 2, "FA"}, {"T1", 5, 3, "IA"}, {"T1", 5, 0, "A"},  {"T1", 5, 4, "A"},  // outside 1 to 3: German first
      {"FB", 8, 2, "DA"}, {"FB", 8, 3, "IA"}, {"FC", 9, 2, "IA"}, {"FC", 9, 1, "IA"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(first(c.form, c.field, c.language), QString::fromUtf8(c.expected)) << c.form << " in " << c.language;
  EXPECT_EQ(entries("T1", 5, 2), QStringLiteral("|FA") + Y + QStringLiteral("fx|"));
}

TEST_F(ConfigListsTest, ListIsFoundOnlyByExactlyOneField) {
  writeLists(kListFile);
  struct Case {
    const char* form;
    std::int16_t field;
    const char* first;
    const char* entries;
  };
  // A found list without entries gives a single bar, while a list that is not found gives an empty
  // text; callers can tell the two apart. Ambiguity counts as not found: neither DU nor DF picks
  // its first match.
  const Case cases[] = {
      {"DU", 10, "", ""},                           // the index in two lists of the name
      {"DF", 11, "", ""},                           // the index twice in one list
      {"MF", 13, "zwei Felder", "|zwei Felderÿ|"},  // one list serving two fields
      {"MF", 14, "zwei Felder", "|zwei Felderÿ|"},
      {"T1", 6, "", ""},    // no such field
      {"XX", 5, "", ""},    // no such list
      {"LE", 15, "", "|"},  // a list without entries
  };
  for (const auto& c : cases) {
    EXPECT_EQ(first(c.form, c.field), QString::fromUtf8(c.first)) << c.form << " " << c.field;
    EXPECT_EQ(entries(c.form, c.field), QString::fromUtf8(c.entries)) << c.form << " " << c.field;
  }
}

TEST_F(ConfigListsTest, FieldTextIsReadAsANumber) {
  struct Case {
    const char* field;
    bool found;
  };
  // White space around the number, leading zeros and a zero fraction still mean 7. A plus sign or
  // an exponent makes the text no number at all.
  const Case cases[] = {{"7", true},   {" 7\n", true}, {"7.0", true}, {"07", true},  {"7.5", false},
                        {"7x", false}, {"x", false},   {"", false},   {"+7", false}, {"7e0", false}};
  for (const auto& c : cases) {
    // Without the reset the file read for the previous case would answer this one too.
    core::resetConfigLists();
    writeLists(QByteArray(R"(<fiskaro><software version="Natürliche Personen"><canton canton="ZH"><cbo name="T1_A_A">)"
                          "<fields><field>") +
               c.field + R"(</field></fields><elements_d><element description="">A</element></elements_d>)" +
               "</cbo></canton></software></fiskaro>");
    EXPECT_EQ(first("T1", 7), c.found ? QStringLiteral("A") : QString()) << '"' << c.field << '"';
  }
}

TEST_F(ConfigListsTest, EntryWithoutDescriptionGivesNothing) {
  writeLists(kListFile);
  // One element lacking the description attribute spoils the whole list, including its well-formed
  // second entry. An empty attribute is fine.
  EXPECT_EQ(entries("ND", 12), QString());
  EXPECT_EQ(first("ND", 12), QString());
}

TEST_F(ConfigListsTest, CantonComesFromTheArgumentOrTheBuildAndBFReadsBE) {
  writeLists(kListFile);
  // BF has a list of its own in the file, but BE is read in its place. TI is not in the file and
  // gives an empty text.
  const std::pair<const char*, const char*> cases[] = {{"", "A"},      {"ZH", "A"},    {"BE", "Bern"},
                                                       {"BF", "Bern"}, {"GE", "Genf"}, {"TI", ""}};
  for (const auto& [canton, expected] : cases)
    EXPECT_EQ(first("T1", 5, 1, canton), QString::fromUtf8(expected)) << canton;

  // The replacement also applies when BF comes from the build instead of the argument.
  build(QStringLiteral("N"), QStringLiteral("BF"));
  core::resetConfigLists();
  EXPECT_EQ(first("T1", 5), QStringLiteral("Bern"));
}

TEST_F(ConfigListsTest, KindOfTaxpayerIsTheLetterAfterFISK) {
  writeLists(kListFile);
  build(QStringLiteral("N"), QStringLiteral("ZH"));
  EXPECT_EQ(core::KindOfTaxpayer(), QStringLiteral("Natürliche Personen"));
  EXPECT_EQ(first("T1", 5), QStringLiteral("A"));
  build(QStringLiteral("J"), QStringLiteral("ZH"));
  EXPECT_EQ(core::KindOfTaxpayer(), QStringLiteral("Juristische Personen"));
  EXPECT_EQ(first("T1", 5), QStringLiteral("juristisch"));
  // The application name decides, not NatJur changed after the names were made.
  gProjekt().NatJur = QStringLiteral("N");
  EXPECT_EQ(first("T1", 5), QStringLiteral("juristisch"));
}

TEST_F(ConfigListsTest, UnreadableFileGivesNothingUntilItIsThere) {
  // Neither a missing file nor a broken one is remembered as a result: the good file below is
  // found without a reset in between.
  EXPECT_EQ(entries("T1", 5), QString());
  writeLists("<fiskaro><software version=\"Natürliche Personen\">");
  EXPECT_EQ(first("T1", 5), QString());
  writeLists(kListFile);
  EXPECT_EQ(first("T1", 5), QStringLiteral("A"));
}

TEST_F(ConfigListsTest, SharedFileIsReadAgainOnlyInInternalMode) {
  for (const bool internal : {false, true}) {
    // Drops the copy kept by the previous pass, so both modes start from the file on disk.
    core::resetConfigLists();
    core::runState().gInternalMode = internal;
    writeLists(kListFile);
    EXPECT_EQ(first("T1", 5), QStringLiteral("A"));
    QByteArray changed = kListFile;
    // The pattern must match the text in kListFile exactly; if it does not, nothing is replaced
    // and the internal pass fails.
    changed.replace(R"(<element description="x">A</element>)", R"(<element description="x">neu</element>)");
    writeLists(changed);
    EXPECT_EQ(first("T1", 5), internal ? QStringLiteral("neu") : QStringLiteral("A")) << "internal " << internal;
    // Outside internal mode the kept copy answers even after the file is gone. In internal mode
    // the loss shows at once.
    QFile::remove(dir() + QStringLiteral("fiskaro2015.xml"));
    EXPECT_EQ(first("T1", 5), internal ? QString() : QStringLiteral("A")) << "internal " << internal;
  }
}

TEST_F(ConfigListsTest, FileNameCarriesYearAndScheduleSuffix) {
  // The file is in capitals and the suffix in small letters, so the lookup has to ignore case,
  // also on a file system that does not.
  writeFile(QStringLiteral("FISKARO2015_UJ.XML"), kListFile);
  core::setScheduleFileSuffix([](std::int16_t) { return QStringLiteral("_uj"); });
  EXPECT_EQ(first("T1", 5), QStringLiteral("A"));
  // An empty function means no suffix and is not called.
  core::setScheduleFileSuffix({});
  EXPECT_EQ(core::ScheduleFileSuffix(), QString());
}

// Fixed lists: one file with each list where it belongs and decoys of the same name elsewhere.
const QByteArray kFixedFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<fiskaro>
  <software version="Natürliche Personen">
    <canton canton="CH">
      <cbo name="D1_A_A">
        <fields><field>3</field></fields>
        <elements_d><element description="x">A</element><element description="">B</element><element>C</element></elements_d>
        <elements_f><element description="Argovie">AG</element><element description="">Etranger</element><element description="">BE</element></elements_f>
      </cbo>
      <cbo name="D1_A_A">
        <fields><field>3</field></fields>
        <elements_d><element description="">zweite D1</element></elements_d>
      </cbo>
      <cbo name="D3_A_A">
        <fields><field>1</field></fields>
        <elements_d><element description="">D3</element></elements_d>
      </cbo>
      <cbo name="D2_A_A">
        <fields><field>2</field></fields>
        <elements_d><element description="">D2 natürlich</element></elements_d>
      </cbo>
      <cbo name="LZ_A_A">
        <fields><field>62</field></fields>
        <elements_d><element description="">LZ CH</element></elements_d>
      </cbo>
    </canton>
    <canton canton="NW">
      <cbo name="LZ_A_A">
        <fields><field>62</field></fields>
        <elements_d><element description="Monat">M</element></elements_d>
      </cbo>
    </canton>
    <canton canton="GE">
      <cbo name="D1_A_A">
        <fields><field>3</field></fields>
        <elements_d><element description="">D1 Genf</element></elements_d>
      </cbo>
    </canton>
  </software>
  <software version="Juristische Personen">
    <canton canton="CH">
      <cbo name="D2_A_A">
        <fields><field>2</field></fields>
        <elements_d><element description="Aktiengesellschaft">AG</element></elements_d>
      </cbo>
      <cbo name="D1_A_A">
        <fields><field>3</field></fields>
        <elements_d><element description="">D1 juristisch</element></elements_d>
      </cbo>
    </canton>
  </software>
</fiskaro>
)";

// Runs on the same fixture but also sets the user's language, since the fixed lists take no
// language argument.
class FixedListsTest : public ConfigListsTest {
 protected:
  void SetUp() override {
    ConfigListsTest::SetUp();
    gProjekt().Sprachwahl = 1;
  }
};

TEST_F(FixedListsTest, EachListComesFromItsKindCantonNameAndField) {
  writeLists(kFixedFile);
  build(QStringLiteral("J"), QStringLiteral("GE"));  // the build's identity plays no part
  QString canton = QStringLiteral("GE");
  // The list comes from CH although GE was passed and has a D1 of its own. Of the two D1 lists in
  // CH the first wins, unlike in the field lookup, where a doubled list gives nothing. B and C get
  // no tab: an empty description and a missing one are treated alike here.
  EXPECT_EQ(core::GetListD1(canton), QStringLiteral("|A") + kTab + QStringLiteral("x|B|C|"));
  EXPECT_EQ(canton, QStringLiteral("GE"));
  // D2 is read from the legal persons' part, so the entry of the same name under natural persons
  // is passed over.
  EXPECT_EQ(core::GetListD2(), QStringLiteral("|AG") + kTab + QStringLiteral("Aktiengesellschaft|"));
  EXPECT_EQ(core::GetListD3(), QStringLiteral("|D3|"));
  // LZ comes from NW; the one under CH is a decoy.
  EXPECT_EQ(core::GetListLZ(), QStringLiteral("|M") + kTab + QStringLiteral("Monat|"));
}

TEST_F(FixedListsTest, BlankCantonArgumentBecomesCH) {
  writeLists(kFixedFile);
  for (const char* blank : {"", "  "}) {
    // The argument is also an output: a blank canton is overwritten with CH, so the caller needs a
    // variable of its own.
    QString canton = QString::fromLatin1(blank);
    core::GetListD1(canton);
    EXPECT_EQ(canton, QStringLiteral("CH")) << '"' << blank << '"';
  }
}

TEST_F(FixedListsTest, UserLanguageWithoutFallBack) {
  writeLists(kFixedFile);
  QString canton;
  gProjekt().Sprachwahl = 2;
  EXPECT_EQ(core::GetListD1(canton), QStringLiteral("|AG") + kTab + QStringLiteral("Argovie|Etranger|BE|"));
  // D3 has German entries only. The list is found but has nothing in French, which gives a bar and
  // neither the German text nor an error.
  EXPECT_EQ(core::GetListD3(), QStringLiteral("|"));
  // A language outside 1 to 3 does not mean German here, unlike in GetListEntries.
  gProjekt().Sprachwahl = 0;
  EXPECT_EQ(core::GetListD3(), QStringLiteral("|"));
}

TEST_F(FixedListsTest, UnreadableFileGivesABar) {
  // A file that is missing or cannot be parsed yields a bar without an exception; a readable file
  // without the list throws, as the next test shows.
  QString canton;
  EXPECT_EQ(core::GetListD1(canton), QStringLiteral("|"));
  EXPECT_EQ(core::GetListD2(), QStringLiteral("|"));
  writeLists("<fiskaro><software>");
  EXPECT_EQ(core::GetListD3(), QStringLiteral("|"));
  EXPECT_EQ(core::GetListLZ(), QStringLiteral("|"));
}

TEST_F(FixedListsTest, ListTheFileLacksIsAnError) {
  writeLists(kListFile);
  QString canton;
  // std::function lets the lambda, which supplies the canton variable, stand beside the plain
  // functions.
  const std::function<QString()> lookups[] = {[&] { return core::GetListD1(canton); }, core::GetListD2, core::GetListD3,
                                              core::GetListLZ};
  for (const auto& lookup : lookups) {
    try {
      lookup();
      // ADD_FAILURE does not leave the test as FAIL would, so the remaining lookups are still
      // tried.
      ADD_FAILURE() << "no error";
    } catch (const core::Error& e) {
      EXPECT_EQ(e.number(), core::kFixedListMissing);
      EXPECT_FALSE(e.description().isEmpty());
    }
  }
}

TEST_F(FixedListsTest, EveryCallReadsTheFile) {
  writeLists(kFixedFile);
  EXPECT_EQ(core::GetListD3(), QStringLiteral("|D3|"));
  QByteArray changed = kFixedFile;
  changed.replace(R"(<element description="">D3</element>)", R"(<element description="">D3 neu</element>)");
  // There is no reset and internal mode is not switched on, so the new text can only come from
  // reading the file again.
  writeLists(changed);
  EXPECT_EQ(core::GetListD3(), QStringLiteral("|D3 neu|"));
}

TEST_F(ConfigListsTest, D1CodeListHoldsTheTwoCharacterEntries) {
  QByteArray file = kFixedFile;
  // With the field number changed in each D1 list, the codes below are found only if the field
  // plays no part in the search.
  file.replace("<field>3</field>", "<field>99</field>");  // no field test
  writeLists(file);
  // The list stays empty until LoadD1CodeList has run; a loaded list without codes is a single ¦
  // instead.
  EXPECT_EQ(core::D1CodeList(), QString());
  // Language 2 offers AG, Etranger and BE; Etranger is dropped for its length. The ¦ on both sides
  // of each code allows a search for a whole code.
  core::LoadD1CodeList(2);
  EXPECT_EQ(core::D1CodeList(), QStringLiteral("¦AG¦BE¦"));
  // The German entries A, B and C have one character each, so none remains. Loading replaces the
  // earlier codes and does not add to them.
  core::LoadD1CodeList(1);
  EXPECT_EQ(core::D1CodeList(), QStringLiteral("¦"));
  // D1 has no Italian entries, and the result is the bare separator without falling back to
  // another language.
  core::LoadD1CodeList(3);
  EXPECT_EQ(core::D1CodeList(), QStringLiteral("¦"));
}

}  // namespace
