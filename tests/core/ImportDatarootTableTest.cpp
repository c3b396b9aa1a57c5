/*
 * Runs the import of reference XML files into database tables and compares the result as text, one
 * string per row with "|" between columns and NULL spelled out. Most tests fill a table, write
 * files with writeReference, call UpdateReferenceData and then look at the rows, the log and the
 * time recorded for each file. The last two tests call the steps on their own: DatarootRows, which
 * turns a document into name and text pairs, and ImportReferenceRows, which writes such pairs to a
 * table.
 */
#include "core/ImportDatarootTable.h"

#include "core/Globals.h"
#include "core/UpdateReferenceData.h"
#include "tests/core/ReferenceUpdateFixture.h"

#include <gtest/gtest.h>

namespace {

using core::UpdateReferenceData;
using testing_support::must;
using testing_support::ReferenceUpdateFixture;

class ImportDatarootTableTest : public ReferenceUpdateFixture {};

TEST_F(ImportDatarootTableTest, AKnownKeyIsUpdatedColumnByColumnAndANewKeyIsAdded) {
  must(
      db().execute(QStringLiteral("INSERT INTO VGemeinde (VGmdID, BezirkID, PLZ, GmdName, Ort) "
                                  "VALUES (6621, 25, 1200, 'Genève', 'Genf')")));
  // Two rows with the key 5: the one with the lower rowid is the first.
  must(
      db().execute(QStringLiteral("INSERT INTO Kanton (rowid, KantonID, KantonBez) VALUES (10, 5, 'zehn'), "
                                  "(3, 5, 'drei')")));
  must(db().execute(QStringLiteral("INSERT INTO WAEHRUNG (Code, Bez, Kurs) VALUES ('EUR', 'Euro alt', 12000)")));
  // The file name carries a canton suffix, but the rows go to the table VGemeinde. Row 6621 exists
  // and brings only a new PLZ, so its other columns must keep their values; 6622 is new and gets
  // NULL wherever the file says nothing.
  writeReference(QStringLiteral("VGemeinde_GE"),
                 QStringLiteral("<VGemeinde><VGmdID>6621</VGmdID><PLZ>1204</PLZ></VGemeinde>"
                                "<VGemeinde><VGmdID>6622</VGmdID><GmdName>Vernier</GmdName></VGemeinde>"));
  // The key "abc" does not fit the key column. That row is logged and left out, while the row
  // before it is still imported.
  writeReference(QStringLiteral("Kanton"), QStringLiteral("<Kanton><KantonID>5</KantonID><KantonBez>Bern</KantonBez>"
                                                          "</Kanton>"
                                                          "<Kanton><KantonID>abc</KantonID><KantonBez>X</KantonBez>"
                                                          "</Kanton>"));
  writeReference(QStringLiteral("WAEHRUNG"), QStringLiteral("<WAEHRUNG><Code>EUR</Code><Bez>Euro</Bez></WAEHRUNG>"
                                                            "<WAEHRUNG><Code>USD</Code><Bez>Dollar</Bez></WAEHRUNG>"));

  UpdateReferenceData();

  EXPECT_EQ(rows(QStringLiteral("SELECT VGmdID, BezirkID, PLZ, GmdName, Ort FROM VGemeinde ORDER BY rowid")),
            (std::vector<std::string>{"6621|25|1204|Genève|Genf", "6622|NULL|NULL|Vernier|NULL"}));
  // With a duplicate key only one row is updated, the one with rowid 3, although rowid 10 was
  // inserted first. No third row appears for "abc".
  EXPECT_EQ(rows(QStringLiteral("SELECT rowid, KantonID, KantonBez FROM Kanton ORDER BY rowid")),
            (std::vector<std::string>{"3|5|Bern", "10|5|zehn"}));
  EXPECT_TRUE(logged(QStringLiteral("ImportDatarootTable: Kanton, 3421")));
  EXPECT_TRUE(logged(QStringLiteral("'abc'")));
  // The key may be text as well: EUR is matched by its code and keeps the rate 12000 that the file
  // does not mention.
  EXPECT_EQ(rows(QStringLiteral("SELECT Code, Bez, Kurs FROM WAEHRUNG ORDER BY rowid")),
            (std::vector<std::string>{"EUR|Euro|12000", "USD|Dollar|NULL"}));
  // Kanton is recorded too, so a skipped row does not keep the file from counting as imported.
  for (const char* name : {"VGemeinde_GE", "Kanton", "WAEHRUNG"})
    EXPECT_EQ(recorded(QLatin1String(name)), QStringLiteral("31.01.2015 10:22:33")) << name;
}

// Each text is converted for its column, and a value that fails is logged and left NULL without
// losing the rest of its row: USD keeps its Bez despite the rate "viel", and GBP keeps its rate
// despite the 31st of February.
TEST_F(ImportDatarootTableTest, TextsConvertByTheColumnsTypeAndWhatDoesNotConvertIsSkipped) {
  writeReference(QStringLiteral("WAEHRUNG"),
                 QStringLiteral("<WAEHRUNG><Code>EUR</Code><Kurs>1.0834</Kurs><Aktiv>true</Aktiv>"
                                "<Gueltig>2015-01-31T00:00:00</Gueltig><Unbekannt>7</Unbekannt></WAEHRUNG>"
                                "<WAEHRUNG><Code>USD</Code><Kurs>viel</Kurs><Aktiv>0</Aktiv>"
                                "<Gueltig>2015-02-01T08:30:00</Gueltig><Bez>Dollar</Bez><Unbekannt>8</Unbekannt>"
                                "</WAEHRUNG>"
                                "<WAEHRUNG><Code>GBP</Code><Aktiv>-1</Aktiv><Gueltig>31.02.2015</Gueltig>"
                                "<Kurs>1.4</Kurs></WAEHRUNG>"));

  UpdateReferenceData();

  // Kurs is stored as an integer in ten-thousandths, so 1.0834 becomes 10834 and 1.4 becomes
  // 14000. True is stored as -1, whether the file says "true" or "-1". A time of midnight is
  // dropped from Gueltig, any other time is kept.
  EXPECT_EQ(rows(QStringLiteral("SELECT Code, Bez, Kurs, Aktiv, Gueltig FROM WAEHRUNG ORDER BY rowid")),
            (std::vector<std::string>{"EUR|NULL|10834|-1|2015-01-31", "USD|Dollar|NULL|0|2015-02-01 08:30:00",
                                      "GBP|NULL|14000|-1|NULL"}));
  EXPECT_TRUE(logged(QStringLiteral("WAEHRUNG.Kurs = 'viel'")));
  EXPECT_TRUE(logged(QStringLiteral("WAEHRUNG.Gueltig = '31.02.2015'")));
  // Two rows carry the unknown element, but it may be logged only once per import, so that a large
  // file does not flood the log.
  int unknown = 0;
  for (const QString& line : logLines()) unknown += line.contains(QStringLiteral("'Unbekannt'"));
  EXPECT_EQ(unknown, 1);
  EXPECT_EQ(recorded(QStringLiteral("WAEHRUNG")), QStringLiteral("31.01.2015 10:22:33"));
}

TEST_F(ImportDatarootTableTest, AMunicipalitysTaxOfficeAddressIsTakenWhenTheFileCarriesIt) {
  writeReference(QStringLiteral("VGemeinde_GR"),
                 QStringLiteral("<VGemeinde><VGmdID>3901</VGmdID><GmdName>Chur</GmdName>"
                                "<Anschrift2>Steueramt der Stadt Chur</Anschrift2></VGemeinde>"
                                "<VGemeinde><VGmdID>3902</VGmdID><GmdName>Ems</GmdName></VGemeinde>"));

  UpdateReferenceData();

  // The second row lacks the element and must end up with NULL, not with the address of the row
  // before it.
  EXPECT_EQ(rows(QStringLiteral("SELECT VGmdID, Anschrift2 FROM VGemeinde ORDER BY VGmdID")),
            (std::vector<std::string>{"3901|Steueramt der Stadt Chur", "3902|NULL"}));
}

// Row 1 holds 2015-01-15 and ignores the earlier 2014-12-31, row 2 takes the later date, and row 3
// has NULL, so even an old date is accepted. Row 4 is new and has nothing to compare with.
TEST_F(ImportDatarootTableTest, AChangeDateReplacesOnlyAnEarlierOne) {
  must(
      db().execute(QStringLiteral("INSERT INTO Fuss_Kt (FussKtID, Bez, Modifziert) VALUES "
                                  "(1, 'a', '2015-01-15'), (2, 'b', '2015-01-15'), (3, 'c', NULL)")));
  // Fuss_Kt keeps its change date in the column "Modifziert", whatever the element's name.
  writeReference(QStringLiteral("Fuss_Kt"),
                 QStringLiteral("<Fuss_Kt><FussKtID>1</FussKtID><Modified>2014-12-31T00:00:00</Modified></Fuss_Kt>"
                                "<Fuss_Kt><FussKtID>2</FussKtID><Modified>2015-02-01T00:00:00</Modified></Fuss_Kt>"
                                "<Fuss_Kt><FussKtID>3</FussKtID><Modifiziert>2014-12-31</Modifiziert></Fuss_Kt>"
                                "<Fuss_Kt><FussKtID>4</FussKtID><Modifziert>2015-03-01T12:00:00</Modifziert>"
                                "</Fuss_Kt>"));

  UpdateReferenceData();

  // Only the day is kept for a change date: row 4 loses its 12:00, whereas Gueltig in WAEHRUNG
  // keeps its time.
  EXPECT_EQ(rows(QStringLiteral("SELECT FussKtID, Modifziert FROM Fuss_Kt ORDER BY rowid")),
            (std::vector<std::string>{"1|2015-01-15", "2|2015-02-01", "3|2014-12-31", "4|2015-03-01"}));
}

TEST_F(ImportDatarootTableTest, OnlyColumnsOfTheTableAreWritten) {
  must(db().execute(QStringLiteral("INSERT INTO Kanton (KantonID, KantonBez) VALUES (1, 'Aargau')")));
  // Element names become column names, so a name is used only if the table has that column,
  // compared without regard to case: KANTONBEZ is accepted, the two names with SQL in them are
  // dropped. Values may contain anything and are stored letter for letter, quotes included.
  const std::vector<core::ReferenceRow> rows = {
      {{QStringLiteral("KantonID"), QStringLiteral("1")},
       {QStringLiteral("x; DROP TABLE Kanton"), QStringLiteral("1")},
       {QStringLiteral("kantonbez\" = 'y', \"KantonID"), QStringLiteral("9")},
       {QStringLiteral("KANTONBEZ"), QStringLiteral("Argovie'); DROP TABLE Kanton; --")}},
  };

  must(core::ImportReferenceRows(db(), QStringLiteral("Kanton"), QStringLiteral("Kanton"), rows));

  // The local vector hides the fixture's method of the same name, hence the this->.
  EXPECT_EQ(this->rows(QStringLiteral("SELECT KantonID, KantonBez FROM Kanton")),
            (std::vector<std::string>{"1|Argovie'); DROP TABLE Kanton; --"}));
  EXPECT_TRUE(logged(QStringLiteral("'x; DROP TABLE Kanton'")));
}

TEST_F(ImportDatarootTableTest, RowsAreTheChildrenOfDatarootNamedLikeTheTable) {
  // Of the five elements here named Kanton in some spelling, two count. The lower-case one differs
  // in case and the one inside Liste is not a direct child.
  const QString path = writeFile(QStringLiteral("a.xml"),
                                 "<dataroot><Kanton><KantonID>1</KantonID><!-- x --> <KantonBez>A</KantonBez></Kanton>"
                                 "<kanton><KantonID>2</KantonID></kanton>"
                                 "<Liste><Kanton><KantonID>3</KantonID></Kanton></Liste><Kanton/></dataroot>");
  const auto doc = core::XmlDocument::load(path);
  ASSERT_TRUE(doc.has_value());
  const std::vector<core::ReferenceRow> rows = core::DatarootRows(*doc, QStringLiteral("Kanton"));
  // The size checks are assertions because the lines below index into the vectors. The comment and
  // the blank between the elements must not become fields.
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0].size(), 2u);
  EXPECT_EQ(rows[0][0].name, QStringLiteral("KantonID"));
  EXPECT_EQ(rows[0][0].text, QStringLiteral("1"));
  EXPECT_EQ(rows[0][1].name, QStringLiteral("KantonBez"));
  EXPECT_EQ(rows[0][1].text, QStringLiteral("A"));
  // An empty element still yields a row, one without fields.
  EXPECT_TRUE(rows[1].empty());

  const auto other = core::XmlDocument::load(writeFile(QStringLiteral("b.xml"), "<daten><Kanton/></daten>"));
  ASSERT_TRUE(other.has_value());
  EXPECT_TRUE(core::DatarootRows(*other, QStringLiteral("Kanton")).empty());
}

}  // namespace
