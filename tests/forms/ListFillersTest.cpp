/*
 * Fills drop-down lists from a configuration file, text files and a small client database, and
 * compares the resulting rows, written as "value", tab, "description". fill() looks for the list
 * named form_page_kind that covers the field. Its entries are either the rows themselves or a
 * keyword that starts a built-in list, some of which depend on a neighbouring field. Other tests
 * call the built-in fillers directly. The rows stay in the fixture between calls, so a test can
 * show whether a filler replaces or keeps them.
 */
#include "core/CantonLayer.h"
#include "core/ConfigLists.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/ReferenceListTexts.h"
#include "core/SchemaClientDb.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/ListFillers.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <QFile>

// gtest looks for this in the namespace of QString, the global one, so it stays outside the
// unnamed namespace below.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using forms::fillers::FillContext;

QByteArray ansi(const QString& text) {
  QByteArray bytes;
  // Writes one byte per character: "è" becomes the single byte E8, and a character above 255
  // becomes "?". Written as UTF-8 it would take two bytes.
  for (QChar ch : text) bytes += static_cast<char>(ch.unicode() < 256 ? ch.unicode() : '?');
  return bytes;
}

// A list of the configuration file: name, field, entries as "value|description".
QString cbo(const QString& name, int field, const QStringList& entries) {
  // Texts go into the XML as they are, so names and entries must not contain markup characters
  // such as & or <.
  QString xml = QStringLiteral("<cbo name=\"%1\"><fields><field>%2</field></fields><elements_d>").arg(name).arg(field);
  for (const QString& entry : entries) {
    const QStringList parts = entry.split(QLatin1Char('|'));
    // value() gives an empty text for a missing part, so "2|" becomes an element with the value 2
    // and an empty description.
    xml += QStringLiteral("<element description=\"%1\">%2</element>").arg(parts.value(1), parts.value(0));
  }
  return xml + QStringLiteral("</elements_d></cbo>");
}

}  // namespace

// The Geneva build with the language file of the sources, a configuration file, text files
// and a client database of the test's own.
class ListFillers : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    // The tables must exist before run() and addGemeinde() are used, as both write to the client
    // database.
    auto created = core::schema::createClientDb(dir() + QStringLiteral("kunde.mdb"), 2015);
    ASSERT_TRUE(created.ok());
    core::gKundeDB().emplace(std::move(created).value());
    run("INSERT INTO Kanton (KantonID, KantonBez) VALUES (1, 'GE'), (2, 'ZH'), (3, 'BE')");
    run("INSERT INTO Bezirk (BezirkID, KantonID) VALUES (10, 1), (20, 2), (30, 3)");
    // Geneva: the client's municipality Carouge, a municipality without number, the excluded 3008.
    addGemeinde(1, 10, 1227, "Carouge (GE)", 6608);
    addGemeinde(2, 10, 1204, "Genève", 6621);
    addGemeinde(3, 10, 1212, "Lancy", 6628);
    // Number 0 is stored as NULL by addGemeinde. Together with 3008 this row shows which lists
    // leave entries out.
    addGemeinde(4, 10, 1200, "Sans numéro", 0);
    addGemeinde(3008, 10, 1200, "Ausgeschlossen", 9999);
    addGemeinde(5, 20, 8001, "Zürich", 261);
    addGemeinde(6, 20, 8400, "Winterthur", 230);
    addGemeinde(7, 30, 3000, "Bern", 351);
    // Bümpliz is stored twice, and Bern is also a row of VGemeinde, so a list that joins both
    // tables has duplicates to remove.
    run("INSERT INTO WGemeinde (WGmdID, VGmdID, WGmdName, PLZ) VALUES (1, 7, 'Bümpliz', 3018), (1, 7, 'Bümpliz', 3018), "
        "(3, 7, 'Bern', 3000)");
    // The place and the municipality differ on purpose, Lancy here and Carouge below, so a row
    // tells which of the two it came from.
    core::gFelder().Add(QStringLiteral("Ort"), QStringLiteral("Lancy"));
    core::gFelder().Add(QStringLiteral("PLZ"), QStringLiteral("1212"));
    core::gGemeindeFelder().Add(QStringLiteral("GmdName"), QStringLiteral("Carouge (GE)"));
    core::gGemeindeFelder().Add(QStringLiteral("PLZ"), QStringLiteral("1227"));
    core::gGemeindeFelder().Add(QStringLiteral("BFSNr"), QStringLiteral("6608"));
    context.formCode = QStringLiteral("GH");
    context.pageGroup = QStringLiteral("GHS");
    context.fieldWidth = 30;
  }
  void TearDown() override {
    // The database file lies in the test folder, so it is closed before the base class tears down.
    core::gKundeDB().reset();
    CoreFixture::TearDown();
  }
  // A failed ASSERT leaves this helper, not the calling test, which runs on with the failure
  // recorded.
  void run(const char* sql) { ASSERT_TRUE(core::gKundeDB()->execute(QString::fromUtf8(sql)).ok()) << sql; }
  void addGemeinde(int id, int bezirk, int plz, const char* name, int bfs) {
    ASSERT_TRUE(core::gKundeDB()
                    ->execute(QStringLiteral("INSERT INTO VGemeinde (VGmdID, BezirkID, PLZ, GmdName, BFSNr) VALUES (?, ?, ?, ?, ?)"),
                              {id, bezirk, plz, QString::fromUtf8(name), bfs == 0 ? QVariant() : QVariant(bfs)})
                    .ok());
  }
  void writeConfig(const QString& canton, const QString& lists) {
    writeFile(QStringLiteral("fiskaro2015.xml"),
              (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><fiskaro><software version=\"Juristische Personen\">"
                              "<canton canton=\"%1\">%2</canton></software></fiskaro>")
                   .arg(canton, lists))
                  .toUtf8());
    // Lists already read are kept in memory; without the reset the next fill would still use the
    // file written before.
    core::resetConfigLists();
  }
  void writeCodeLand() {
    // Each line is a number, a blank and a name. Switzerland and the empty last line are there to
    // be skipped.
    writeFile(QStringLiteral("GE/CodeLand.txt"), ansi(QStringLiteral("8100 Suisse\r\n8207 Allemagne\r\n8212 France\r\n\r\n")));
  }
  bool fill(const QString& form, int field, const QString& page = QStringLiteral("A"), const QString& kind = QStringLiteral("A")) {
    // The field number goes in twice, in the context and as an argument, and the two must agree.
    context.fieldIndex = static_cast<std::int16_t>(field);
    return forms::fillers::FillComboFromXml(form, page, kind, static_cast<std::int16_t>(field), 1, rows, QString(), context);
  }
  static core::ValueArray& va() { return core::valueStore().pages.VA; }

  core::DropDownRows rows;
  FillContext context;
};

TEST_F(ListFillers, OwnEntriesOfTheCantonsListWithABlankRowFirst) {
  writeConfig(QStringLiteral("GE"), cbo(QStringLiteral("GH_A_A"), 5, {"1|Hauptsitz", "2|", "KANTON|Kanton"}));
  context.fieldWidth = 42;
  ASSERT_TRUE(fill(QStringLiteral("GH"), 5));
  // A blank row comes first, and an entry without a description gets no tab. KANTON stays an
  // ordinary entry here, and the list takes its minimum width from the field.
  EXPECT_EQ(rows.rows, (QStringList{" ", "1\tHauptsitz", "2", "KANTON\tKanton"}));
  EXPECT_EQ(rows.minWidth0, 42);
  EXPECT_FALSE(fill(QStringLiteral("GH"), 6));
  // Kind "N" asks for GH_A_N, which the file does not contain.
  EXPECT_FALSE(fill(QStringLiteral("GH"), 5, QStringLiteral("A"), QStringLiteral("N")));
}

TEST_F(ListFillers, ListsOnlyUnderCHAreOfferedWhereTheirFormIsInUse) {
  struct Case {
    const char* list;
    const char* form;
    const char* group;
    const char* kanton;
    bool offered;
  };
  // Each refused row differs from the accepted row of its list in one column, so a failure points
  // to the group, the form or the canton. XY stands for a list without a rule of its own.
  const Case cases[] = {
      {"US", "US", "USL", "GE", true}, {"US", "US", "GHS", "GE", false}, {"D1", "D1", "D1L", "GE", true},
      {"D1", "D1", "D1L", "VD", false}, {"D1", "D1", "GHS", "GE", false}, {"D3", "D3", "D3L", "GE", true},
      {"D3", "D3", "D3L", "LU", false}, {"D3", "GH", "D3L", "GE", false}, {"D2", "D2", "GHS", "GE", true},
      {"D2", "D2", "GHS", "ZH", false}, {"ED", "ED", "EDL", "GE", true}, {"ED", "ED", "EDL", "LU", false},
      {"XY", "XY", "GHS", "GE", true},
  };
  for (const Case& c : cases) {
    const QString list = QString::fromLatin1(c.list);
    // The list is always filed under CH, while the project's canton changes from case to case.
    writeConfig(QStringLiteral("CH"), cbo(list + QStringLiteral("_A_A"), 4, {"a|x"}));
    core::gProjekt().setKanton(QString::fromLatin1(c.kanton));
    context.formCode = QString::fromLatin1(c.form);
    context.pageGroup = QString::fromLatin1(c.group);
    rows.clear();
    EXPECT_EQ(fill(list, 4), c.offered) << c.list << " " << c.form << " " << c.group << " " << c.kanton;
  }
}

TEST_F(ListFillers, MunicipalitiesOfTheCantonNamedByAnotherField) {
  writeConfig(QStringLiteral("GE"), cbo(QStringLiteral("GH_A_A"), 10, {"GemeindeListe2|"}));
  // GemeindeListe2 on field 10 takes its canton from field 10 + 2 = 12.
  va()(0, 12) = QStringLiteral("ZH");
  ASSERT_TRUE(fill(QStringLiteral("GH"), 10));
  EXPECT_EQ(rows.rows, (QStringList{" ", "Winterthur\t230", "Zürich\t261"}));

  va()(0, 12).clear();
  ASSERT_TRUE(fill(QStringLiteral("GH"), 10));
  // Without a canton the list is Geneva's, and the client's own place comes first with its
  // postcode. Lancy is not repeated with its number 6628. The entry without a number and the
  // excluded 3008 do appear in this list.
  EXPECT_EQ(rows.rows, (QStringList{" ", "Lancy\t1212", "Ausgeschlossen\t9999", "Carouge (GE)\t6608", "Genève\t6621", "Sans numéro\t"}));
}

TEST_F(ListFillers, MunicipalitiesInTheOtherBuilds) {
  core::gProjekt().setKanton(QStringLiteral("BE"));
  forms::fillers::FillGemeindeList(rows, QStringLiteral("ZH"));
  // This build shows postcodes, where Geneva showed the federal numbers 230 and 261. Called
  // directly, the filler adds no blank row.
  EXPECT_EQ(rows.rows, (QStringList{"Winterthur\t8400", "Zürich\t8001"}));
  core::gGemeindeFelder().Item(QStringLiteral("GmdName")).Wert = QStringLiteral("Bern");
  core::gGemeindeFelder().Item(QStringLiteral("PLZ")).Wert = QStringLiteral("3000");
  // The two rows of the call before are replaced, not added to.
  forms::fillers::FillGemeindeList(rows, QString());
  EXPECT_EQ(rows.rows, (QStringList{"Bern\t3000"}));

  core::gProjekt().setKanton(QStringLiteral("ZH"));
  forms::fillers::FillGemeindeList(rows, QStringLiteral("BE"));
  // In this build the list also takes places from WGemeinde. The double Bümpliz and the Bern found
  // in both tables come out once each.
  EXPECT_EQ(rows.rows, (QStringList{"Bern\t3000", "Bümpliz\t3018"}));

  core::gProjekt().setKanton(QStringLiteral("NE"));
  writeConfig(QStringLiteral("NE"), cbo(QStringLiteral("GH_A_A"), 10, {"GemeindeListe|"}));
  // The page group decides here: the same list is refused for G71 and offered for G69.
  context.pageGroup = QStringLiteral("G71");
  EXPECT_FALSE(fill(QStringLiteral("GH"), 10));
  context.pageGroup = QStringLiteral("G69");
  EXPECT_TRUE(fill(QStringLiteral("GH"), 10));
}

TEST_F(ListFillers, MunicipalitiesWithTheirFederalNumbers) {
  writeCodeLand();
  writeConfig(QStringLiteral("GE"), cbo(QStringLiteral("GH_A_A"), 20, {"GEGemeindeListe1|"}));
  // GEGemeindeListe1 on field 20 reads field 21. "AU" asks for the countries, which come from
  // CodeLand.txt without Switzerland.
  va()(0, 21) = QStringLiteral("AU");
  ASSERT_TRUE(fill(QStringLiteral("GH"), 20));
  EXPECT_EQ(rows.rows, (QStringList{" ", "8207\tAllemagne", "8212\tFrance"}));

  va()(0, 21) = QStringLiteral("GE");
  ASSERT_TRUE(fill(QStringLiteral("GH"), 20));
  // Sorted by name, with the number as the value. The municipality without a number and 3008 are
  // both left out, unlike in GemeindeListe2.
  EXPECT_EQ(rows.rows, (QStringList{" ", "6608\tCarouge (GE)", "6621\tGenève", "6628\tLancy"}));

  // For form HC the city of Geneva is split into four rows that share the number 6621.
  context.formCode = QStringLiteral("HC");
  forms::fillers::FillGemeindeBfsList(rows, QStringLiteral("GE"), false, context);
  EXPECT_EQ(rows.rows, (QStringList{" ", "6608\tCarouge (GE)", "6621\tGenève - Cité", "6621\tGenève - Eaux-Vives",
                                    "6621\tGenève - Petit-Saconnex", "6621\tGenève - Plainpalais", "6628\tLancy"}));
}

// The Geneva numbering of the cantons.
class NumberedCantons final : public core::CantonLayer {
 public:
  QString KantonCodeNummer(const QString& canton) override { return core::KantonNummerFederal(canton); }
};

TEST_F(ListFillers, CantonsAndCountriesWithTheirNumbers) {
  core::setCantonLayer(std::make_unique<NumberedCantons>());
  rows.addRow(QStringLiteral("kept"));
  // CodeLand.txt does not exist yet, and the rows must stay as they were.
  forms::fillers::FillKantonLandList(rows, false);
  EXPECT_EQ(rows.rows, QStringList{"kept"});

  writeCodeLand();
  forms::fillers::FillKantonLandList(rows, false);
  // One blank row, the 26 cantons without Geneva, and two countries. The cantons fill rows 1 to
  // 25, so the countries start at 26.
  ASSERT_EQ(rows.rows.size(), 1 + 25 + 2);
  EXPECT_EQ(rows.rows[0], QStringLiteral(" "));
  // The value is 9000 plus the canton's federal number: 19 for AG gives 9019.
  EXPECT_EQ(rows.rows[1], QStringLiteral("9019\tAG"));
  EXPECT_EQ(rows.rows[25], QStringLiteral("9001\tZH"));
  EXPECT_FALSE(rows.rows.contains(QStringLiteral("9025\tGE")));
  EXPECT_EQ(rows.rows.mid(26), (QStringList{"8207\tAllemagne", "8212\tFrance"}));
}

TEST_F(ListFillers, CurrenciesOfThePreviousYear) {
  auto currency = [](const char* code, int year) {
    ASSERT_TRUE(core::gKundeDB()->execute(QStringLiteral("INSERT INTO WAEHRUNG_Def (Whrg, Jahr) VALUES (?, ?)"), {code, year}).ok());
  };
  // The database was made for 2015, so 2014 is the year that counts; the row of 2013 must stay
  // out.
  for (const char* code : {"USD", "GBP", "EUR", "JPY"}) currency(code, 2014);
  currency("XXX", 2013);
  forms::fillers::FillWaehrungList(rows);
  // CHF is listed although the table has no row for it. EUR and USD come next, ahead of the
  // alphabet and without a tab; the others follow in order, each with an empty description.
  EXPECT_EQ(rows.rows, (QStringList{" ", "CHF", "EUR", "USD", "GBP\t", "JPY\t"}));

  run("DELETE FROM WAEHRUNG_Def WHERE Whrg = 'EUR'");
  forms::fillers::FillWaehrungList(rows);
  // EUR depends on its row in the table, unlike CHF.
  EXPECT_EQ(rows.rows, (QStringList{" ", "CHF", "USD", "GBP\t", "JPY\t"}));

  // With no rows left for 2014 the list falls back to 2013, and USD still comes before the rest.
  run("DELETE FROM WAEHRUNG_Def WHERE Jahr = 2014");
  currency("USD", 2013);
  forms::fillers::FillWaehrungList(rows);
  EXPECT_EQ(rows.rows, (QStringList{" ", "CHF", "USD", "XXX\t"}));
}

TEST_F(ListFillers, CantonsWithTheirNames) {
  core::gProjekt().Sprachwahl = 2;
  forms::fillers::FillKantonList(rows, false, false);
  // A blank row and 25 cantons: Geneva is left out with these flags. With both flags set it comes
  // first, and the entry for abroad ends the list.
  ASSERT_EQ(rows.rows.size(), 26);
  EXPECT_EQ(rows.rows[1], QStringLiteral("AG\t") + core::GetSprachText(QStringLiteral("AG")));
  EXPECT_EQ(rows.rows.back(), QStringLiteral("ZH\tZurich"));
  EXPECT_TRUE(rows.rows.filter(QStringLiteral("GE\t")).isEmpty());
  forms::fillers::FillKantonList(rows, true, true);
  EXPECT_EQ(rows.rows[1], QStringLiteral("GE\tGenève"));
  EXPECT_EQ(rows.rows.back(), QStringLiteral("AU\tÉtranger"));
}

TEST_F(ListFillers, DomicileListsFollowTheKindOfDomicile) {
  writeFile(QStringLiteral("GE/CodeLand.txt"), ansi(QStringLiteral("8100 Suisse\r\n8212 France\r\n")));
  writeConfig(QStringLiteral("GE"), cbo(QStringLiteral("GH_A_A"), 30, {"DomicilListe|"}) + cbo(QStringLiteral("GH_A_A"), 31, {"DomicilListe1|"}));
  // The old row shows that the filler clears the list even when no kind of domicile is given and
  // just the blank row is left.
  rows.addRow(QStringLiteral("old"));
  ASSERT_TRUE(fill(QStringLiteral("GH"), 30));
  EXPECT_EQ(rows.rows, QStringList{" "});
  // DomicilListe1 on field 31 reads field 32. "Ca" gives the cantons, the blank row plus 25, and
  // "Pa" gives the countries by name, without their numbers.
  va()(0, 32) = QStringLiteral("Ca");
  ASSERT_TRUE(fill(QStringLiteral("GH"), 31));
  EXPECT_EQ(rows.rows.size(), 26);
  va()(0, 32) = QStringLiteral("Pa");
  ASSERT_TRUE(fill(QStringLiteral("GH"), 31));
  EXPECT_EQ(rows.rows, (QStringList{" ", "France"}));

  // Outside GE the keyword is an ordinary entry.
  core::gProjekt().setKanton(QStringLiteral("VD"));
  writeConfig(QStringLiteral("VD"), cbo(QStringLiteral("GH_A_A"), 30, {"DomicilListe|"}));
  ASSERT_TRUE(fill(QStringLiteral("GH"), 30));
  EXPECT_EQ(rows.rows, (QStringList{" ", "DomicilListe"}));
}

TEST_F(ListFillers, KindsOfSecuritiesFromTheFormsFile) {
  core::gProjekt().Sprachwahl = 2;
  writeConfig(QStringLiteral("GE"), cbo(QStringLiteral("WV_A_A"), 3, {"TitelArt|"}));
  context.formCode = QStringLiteral("WV");
  rows.addRow(QStringLiteral("old"));
  // The fill reports success although the file is missing, and the old rows stay.
  ASSERT_TRUE(fill(QStringLiteral("WV"), 3));
  EXPECT_EQ(rows.rows, QStringList{"old"});
  writeFile(QStringLiteral("WV_TitelArt2.txt"), ansi(QStringLiteral("0001 Actions suisses\r\n0002  Obligations\r\n0003\r\n")));
  ASSERT_TRUE(fill(QStringLiteral("WV"), 3));
  // The number and one blank are cut from the front, so the second blank before Obligations
  // remains. "0003" has no text and gives no row. This list has no blank row at its head.
  EXPECT_EQ(rows.rows, (QStringList{"Actions suisses", " Obligations"}));
}

TEST_F(ListFillers, NestedListsGoOneLevelDeep) {
  const QString lists = cbo(QStringLiteral("GH_A_A"), 7, {"D2Liste|"});
  // Written by hand because writeConfig() holds one canton, and this needs lists under both GE and
  // CH. The reset below is needed for the same reason as there.
  writeFile(QStringLiteral("fiskaro2015.xml"),
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><fiskaro><software version=\"Juristische Personen\">"
                            "<canton canton=\"GE\">%1</canton><canton canton=\"CH\">%2%3</canton></software></fiskaro>")
                 .arg(lists, cbo(QStringLiteral("D2_A_A"), 2, {"AG|Aktiengesellschaft"}), cbo(QStringLiteral("D1_A_A"), 3, {"D3Liste|"})))
                .toUtf8());
  core::resetConfigLists();
  context.formCode = QStringLiteral("D2");
  // The entry D2Liste leads from Geneva's list to the D2 list under CH, whose entries become the
  // rows.
  ASSERT_TRUE(fill(QStringLiteral("GH"), 7));
  EXPECT_EQ(rows.rows, (QStringList{" ", "AG\tAktiengesellschaft"}));
  // The D1 list is offered for this page group, so the refusal comes from its single entry, which
  // names yet another list.
  context.pageGroup = QStringLiteral("D1L");
  EXPECT_FALSE(fill(QStringLiteral("D1"), 3));
}

TEST_F(ListFillers, ADatabaseErrorIsShownAndKeepsTheRows) {
  // With the tables gone the query fails. The message box shows the database's error, and the row
  // put in beforehand must survive, with no blank row added.
  run("DROP TABLE WGemeinde");
  run("DROP TABLE VGemeinde");
  dialogs().msgBoxAnswers.push_back(1);
  rows.addRow(QStringLiteral("old"));
  forms::fillers::FillGemeindeBfsList(rows, QStringLiteral("GE"), false, context);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("VGemeinde"))) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral(" 3146")));
  EXPECT_EQ(dialogs().msgBoxes[0].title, core::gProjekt().Caption);
  EXPECT_EQ(rows.rows, QStringList{"old"});
}

TEST_F(ListFillers, TextsOfTheReferenceTables) {
  EXPECT_EQ(core::AttrBezListText(1), QString());
  run("INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (1, 2014), (2, 2015)");
  run("INSERT INTO Sprache (SpracheID, SpracheBez) VALUES (1, 'd'), (2, 'f')");
  run("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, SteTypName, InterneBez) VALUES "
      "(12, 1, 1, 2, 'Sociétés', 'JP'), (11, 1, 1, 2, 'Associations', 'AS'), (13, 2, 1, 2, 'Autre année', 'X'), "
      "(14, 1, 1, 1, 'Deutsch', 'D')");
  // Of the four rows, the one for the other year and the German one are left out. The rest are
  // sorted by number, 11 before 12, although they were inserted the other way round.
  EXPECT_EQ(core::SteTypListText(), QStringLiteral("11: Associations\r\n12: Sociétés\r\n"));
  core::UpdateSteTypRow(12, 1, QStringLiteral("Gesellschaften"), QStringLiteral("JP"));
  // Row 11 is passed "VE" where it held "AS" and drops out of the list. Row 12 is passed the "JP"
  // it already had and stays, with its French name.
  core::UpdateSteTypRow(11, 1, QStringLiteral("Vereine"), QStringLiteral("VE"));
  EXPECT_EQ(core::SteTypListText(), QStringLiteral("12: Sociétés\r\n"));
}

TEST_F(ListFillers, NamedListsKeepTheDropDownsRowsAndKantonTakesTheGenericFill) {
  for (const char* kanton : {"GR", "GE"}) {
    core::gProjekt().setKanton(QLatin1String(kanton));
    for (const char* name : {"GemeindeListeBE", "LTypListeListe", "ZH_Kinder"}) {
      writeConfig(QLatin1String(kanton), cbo(QStringLiteral("GH_A_A"), 7, {QLatin1String(name) + QStringLiteral("|")}));
      rows.clear();
      // The row stands for content the drop-down already has. For these names the fill reports
      // success and leaves it alone.
      rows.addRow(QStringLiteral("Bern\t3000"));
      va()(0, 7) = QStringLiteral("ZH");
      ASSERT_TRUE(fill(QStringLiteral("GH"), 7)) << name;
      EXPECT_EQ(rows.rows, QStringList{"Bern\t3000"}) << kanton << ' ' << name;
    }
    // KANTON is no keyword for this fill: it becomes a row like its neighbour and replaces the row
    // kept above.
    writeConfig(QLatin1String(kanton), cbo(QStringLiteral("GH_A_A"), 7, {"KANTON|", "GR|Graubünden"}));
    ASSERT_TRUE(fill(QStringLiteral("GH"), 7));
    EXPECT_EQ(rows.rows, (QStringList{" ", "KANTON", "GR\tGraubünden"})) << kanton;
  }
}

TEST_F(ListFillers, AListOnlyInFrenchFillsForAGermanUser) {
  core::gProjekt().setKanton(QStringLiteral("GR"));
  writeConfig(QStringLiteral("GR"),
              QStringLiteral("<cbo name=\"GH_A_A\"><fields><field>8</field></fields><elements_f>"
                             "<element description=\"Siège\">1</element><element description=\"Succursale\">2</element>"
                             "</elements_f></cbo>"));
  ASSERT_TRUE(fill(QStringLiteral("GH"), 8));
  EXPECT_EQ(rows.rows, (QStringList{" ", "1\tSiège", "2\tSuccursale"}));
}
