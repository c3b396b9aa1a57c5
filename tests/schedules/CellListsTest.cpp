/*
 * Checks the texts that fill the drop-down lists of cells, built from the client database, from
 * text files in the test folder and from the project's canton and language. Entries end with "|",
 * and a separator or tab divides the columns within an entry. The fixture sets up one return in
 * Lancy, and the tests then change the globals or tables a list depends on and build it again. The
 * last test covers the plain text helpers without any of this.
 */
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "schedules/CellLists.h"
#include "schedules/ScheduleState.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <QFile>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString and not in the anonymous one below.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace lists = schedules::lists;

namespace {

// Writes one byte per character, as the list files are read: "ü" becomes the single byte 0xFC,
// where UTF-8 would give two. Characters from 256 on become "?".
QByteArray ansi(const QString& text) {
  QByteArray bytes;
  for (QChar ch : text) bytes += static_cast<char>(ch.unicode() < 256 ? ch.unicode() : '?');
  return bytes;
}

// Separators shown as "~" so that expected lists read plainly.
QString shown(QString list) { return list.replace(lists::kSeparator, QLatin1Char('~')); }

}  // namespace

// The Geneva build with the shipped language file and a client database of the test's own:
// the return lives in Lancy, Carouge is a municipality of the same name in another canton.
class CellLists : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    auto created = core::schema::createClientDb(dir() + QStringLiteral("kunde.mdb"), 2015);
    ASSERT_TRUE(created.ok());
    core::gKundeDB().emplace(std::move(created).value());
    run("INSERT INTO Kanton (KantonID, KantonBez) VALUES (1, 'GE'), (2, 'ZH')");
    run("INSERT INTO Bezirk (BezirkID, KantonID) VALUES (10, 1), (20, 2)");
    // Numbers 1 to 3 belong to GE through district 10, numbers 4 and 5 to ZH through district 20.
    // Lancy exists in both, which shows whether a list leaves out the return's municipality by
    // name or only in its own canton.
    run("INSERT INTO VGemeinde (VGmdID, BezirkID, PLZ, GmdName, BFSNr) VALUES (1, 10, 1212, 'Lancy', 6628), "
        "(2, 10, 1204, 'Genève', 6621), (3, 10, 1227, 'Carouge', 6608), (4, 20, 8001, 'Zürich', 261), (5, 20, 8000, 'Lancy', 9)");
    // Genève is entered twice with the same postcode; the place list must show it once.
    run("INSERT INTO WGemeinde (WGmdID, VGmdID, WGmdName, PLZ) VALUES (1, 1, 'Lancy', 1212), (2, 1, 'Petit-Lancy', 1213), "
        "(3, 2, 'Genève', 1204), (4, 2, 'Genève', 1204), (5, 4, 'Zürich', 8001)");
    // The return's own place comes from Ort and PLZ, its own municipality from GmdName; the "own
    // first" lists depend on them.
    core::gFelder().Add(QStringLiteral("Ort"), QStringLiteral("Lancy"));
    core::gFelder().Add(QStringLiteral("PLZ"), QStringLiteral("1212"));
    core::gGemeindeFelder().Add(QStringLiteral("GmdName"), QStringLiteral("Lancy"));
  }
  void TearDown() override {
    core::gKundeDB().reset();
    CoreFixture::TearDown();
  }
  // A failed ASSERT_TRUE leaves only this helper, so the calling test runs on after the failure is
  // recorded.
  void run(const char* sql) { ASSERT_TRUE(core::gKundeDB()->execute(QString::fromUtf8(sql)).ok()) << sql; }
  void addCurrency(int year, const char* code) {
    ASSERT_TRUE(core::gKundeDB()->execute(QStringLiteral("INSERT INTO Waehrung_Def (Jahr, WHRG) VALUES (?, ?)"), {year, code}).ok());
  }
};

TEST_F(CellLists, CantonsOwnFirstTheOthersInCodeOrderAbroadLast) {
  const QString list = lists::FillCantonList(2, false);
  const QStringList entries = list.split(QLatin1Char('|'));
  ASSERT_TRUE(list.startsWith(QStringLiteral("|GE\t")));
  // The split puts GE at index 1, the other 25 cantons at 2 to 26 and AU at 27.
  EXPECT_EQ(entries.size(), 1 + 27 + 1);  // leading "", 26 cantons, AU, trailing ""
  EXPECT_TRUE(entries[2].startsWith(QStringLiteral("AG\t")));
  EXPECT_TRUE(entries[26].startsWith(QStringLiteral("ZH\t")));
  EXPECT_TRUE(entries[27].startsWith(QStringLiteral("AU\t")));
  EXPECT_FALSE(list.contains(QStringLiteral("FL\t")));
  EXPECT_EQ(list.count(QStringLiteral("GE\t")), 1);
  EXPECT_FALSE(lists::FillCantonList(2, true).contains(QStringLiteral("AU\t")));
}

TEST_F(CellLists, CurrenciesChfFirstThenEuroAndDollarThenTheRest) {
  for (const char* code : {"USD", "GBP", "EUR", "CHF"}) addCurrency(2014, code);
  // The rows went in as USD, GBP, EUR, CHF, so the order comes from the function and not from the
  // table.
  EXPECT_EQ(lists::FillCurrencyList(), QStringLiteral("|CHF|EUR|USD|GBP|"));
  run("DELETE FROM Waehrung_Def");
  addCurrency(2013, "USD");
  addCurrency(2013, "JPY");
  // CHF heads the list even without a row of its own, while EUR, also absent here, is not added.
  EXPECT_EQ(lists::FillCurrencyList(), QStringLiteral("|CHF|USD|JPY|"));
}

TEST_F(CellLists, MunicipalitiesWithNumbersByTheCantonInTheCell) {
  // The last line has a number but no name and must not become an entry.
  writeFile(QStringLiteral("GE/CodeLand.txt"), ansi(QStringLiteral("8207 Allemagne\r\n8212 France\r\n8299\r\n")));
  // The lists begin with a blank entry, so an empty canton leaves just " |". Lancy stays in the ZH
  // list because it is the return's own only in GE, and AU switches from municipalities to the
  // countries of the file.
  struct Case {
    const char* canton;
    const char* expected;
  } cases[] = {
      {"ZH", " |9~Lancy|261~Zürich|"},
      {"GE", " |6608~Carouge|6621~Genève|"},  // the return's own municipality left out
      {"XY", " |6608~Carouge|6621~Genève|"},  // no canton code: the build's canton
      {"", " |"},
      {"AU", " |8207~Allemagne|8212~France|"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shown(lists::FillMunicipalityBfsList(QString::fromUtf8(c.canton))), QString::fromUtf8(c.expected)) << c.canton;
  // With this schedule current, the canton that gave two municipalities above gives only the blank
  // entry.
  schedules::scheduleState().gAufstellung = QStringLiteral("HCLHCAVA010");
  EXPECT_EQ(lists::FillMunicipalityBfsList(QStringLiteral("GE")), QStringLiteral(" |"));
}

TEST_F(CellLists, PlacesAndMunicipalitiesOwnFirst) {
  EXPECT_EQ(shown(lists::FillPlaceList(QString())), QStringLiteral("Lancy~1212|Genève~1204|Petit-Lancy~1213|"));
  EXPECT_EQ(shown(lists::FillPlaceList(QStringLiteral("ZH"))), QStringLiteral("Zürich~8001|"));
  EXPECT_EQ(shown(lists::FillMunicipalityListOwnFirst(QString())), QStringLiteral("Lancy|Carouge~1227|Genève~1204|"));
  // The name of the return's municipality is left out in another canton too.
  EXPECT_EQ(shown(lists::FillMunicipalityListOwnFirst(QStringLiteral("ZH"))), QStringLiteral("Zürich~8001|"));
  // The plain list makes no exception for the return's municipality, so the Lancy of ZH appears
  // here.
  EXPECT_EQ(shown(lists::FillMunicipalityList(QStringLiteral("ZH"))), QStringLiteral("Lancy~8000|Zürich~8001|"));
  // The own place leads only while the project is in the canton asked for; otherwise the GE list
  // starts with an empty entry.
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  EXPECT_TRUE(lists::FillPlaceList(QStringLiteral("GE")).startsWith(QLatin1Char('|')));
}

TEST_F(CellLists, FileListsAndWhatAMissingFileGives) {
  // A missing file is no error, but the result differs: the title list keeps its blank entry, the
  // other two return an empty text.
  EXPECT_EQ(lists::FillScheduleTitelArtList(QStringLiteral("WA")), QStringLiteral(" |"));
  EXPECT_EQ(lists::FillCountryList(false), QString());
  EXPECT_EQ(lists::FillHCTypeList(), QString());
  core::gProjekt().Sprachwahl = 2;
  // The 2 in the file name is the Sprachwahl set above. The leading numbers are dropped from the
  // entries, and "02" without a title is skipped.
  writeFile(QStringLiteral("WA_TitelArt2.txt"), ansi(QStringLiteral("01   Actions\r\n02\r\n03   Obligations ü\r\n")));
  EXPECT_EQ(lists::FillScheduleTitelArtList(QStringLiteral("WA")), QStringLiteral(" |Actions|Obligations ü|"));
  writeFile(QStringLiteral("GE/CodeLand.txt"), ansi(QStringLiteral("8207 Allemagne\r\n")));
  EXPECT_EQ(lists::FillDomicilList(2, QStringLiteral("Pa")), QStringLiteral("Allemagne|"));
  // Only the tail from the AU entry on is compared. It is cut out of the canton list, so the test
  // need not know the wording of that entry.
  EXPECT_TRUE(lists::FillDomicilList(2, QStringLiteral("Ca")).endsWith(QStringLiteral("|AU\t") +
                                                                        lists::FillCantonList(2, false).section(QStringLiteral("|AU\t"), 1)));
  // An empty kind falls back to the municipalities, own first, with tabs instead of the separator.
  EXPECT_EQ(lists::FillDomicilList(2, QString()), QStringLiteral("Lancy|Carouge\t1227|Genève\t1204|"));
}

TEST_F(CellLists, SecuritiesCodesByReturnTypeWithTheCantonRules) {
  core::gProjekt().STETyp = 7;
  run("INSERT INTO CodeWertschr (CodeID) VALUES (1), (2), (3), (4)");
  // The rows carry type 7 to match the STETyp set above.
  run("INSERT INTO CodeBez (CodeID, STETypID, Code, CodeBez) VALUES (1, 7, 'E', 'Eigene'), (2, 7, 'KE', 'Kapitaleinlage'), "
      "(3, 7, 'P', 'Partecipazione'), (4, 7, 'QN', 'Quote')");
  EXPECT_EQ(lists::FillSecuritiesCodeList(), QStringLiteral("|E\tEigene|KE\tKapitaleinlage|P\tPartecipazione|QN\tQuote|"));
  core::gProjekt().setKanton(QStringLiteral("SZ"));
  EXPECT_FALSE(lists::FillSecuritiesCodeList().contains(QStringLiteral("|E\t")));
  core::gProjekt().setKanton(QStringLiteral("ZG"));
  EXPECT_FALSE(lists::FillSecuritiesCodeList().contains(QStringLiteral("KE\t")));
  core::gProjekt().setKanton(QStringLiteral("TI"));
  EXPECT_TRUE(lists::FillSecuritiesCodeList().contains(QStringLiteral("P\tPartecipazione")));
  // The Ticino wording depends on the current schedule as well: P with its stored text gives way
  // to S, and QN gets another text.
  schedules::scheduleState().gAufstellung = QStringLiteral("WHVWHDVA001");
  EXPECT_EQ(lists::FillSecuritiesCodeList(),
            QStringLiteral("|E\tEigene|KE\tKapitaleinlage|S\tSostanza aziendale|QN\tPart. non qualificate|"));
}

TEST_F(CellLists, AFailingQueryIsTheCallersError) {
  // Without the table the query fails, and the function throws instead of returning a list with
  // CHF alone.
  run("DROP TABLE Waehrung_Def");
  EXPECT_THROW(lists::FillCurrencyList(), core::Error);
}

TEST(CellListText, EmptyListsAndSeparators) {
  // Separators and blanks alone count as empty, so the " |" of a list without entries does too.
  EXPECT_TRUE(lists::IsEmptyList(QStringLiteral("|||")));
  EXPECT_TRUE(lists::IsEmptyList(QStringLiteral(" |")));
  EXPECT_FALSE(lists::IsEmptyList(QStringLiteral("|a|")));
  EXPECT_EQ(lists::SeparatorToTab(QStringLiteral("a") + lists::kSeparator + QStringLiteral("b|")), QStringLiteral("a\tb|"));
}
