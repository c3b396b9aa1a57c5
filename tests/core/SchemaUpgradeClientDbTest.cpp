/*
 * Upgrades a client database of an older layout and compares the result with the layout that a new
 * database gets. The set-up creates and opens the old file, a test may change it or add the old
 * form-data file, and startUp() then runs the version check followed by the client half of the
 * upgrade. Tests that also concern the form-data half go on with menuBuild() or dbakt().
 * Afterwards the columns, the kept rows and the message boxes are examined, the boxes being the
 * place where failed steps show up.
 */
#include "core/SchemaClientDb.h"
#include "core/SchemaReferenceTables.h"
#include "core/SchemaReturnTables.h"
#include "tests/core/SchemaUpgradeFixture.h"

namespace {

using platform::ColumnDef;
using platform::ColumnType;
using testing_support::must;

class SchemaUpgradeClientDb : public testing_support::SchemaUpgradeFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because it sets the path of the client database and installs the
    // rebuild hook; oldClientDb() needs that path.
    SchemaUpgradeFixture::SetUp();
    oldClientDb();
  }
};

// The later return columns in the order they are appended.
const QStringList kReturnColumns =
    QStringLiteral(
        "UID KontaktAnrede KontaktName1 KontaktName2 KontaktStrasse KontaktPostfach KontaktPLZ KontaktOrt KontaktLand "
        "KontaktNotIndentical KelvOID GrossUpID FeuerwehrProzentSt FeuerwehrProzentEG GrossUp KopfSteuerSt "
        "KopfSteuerEG "
        "DefVeranlagt KelvOImport VertecImportDate VerNr VerFaxNr VerName VerVorname VerHausNr InhaberSt InhaberEG "
        "KurzBez "
        "WHEingabe DAEingabe USEingabe SVEingabe Kommentar MandatID ActivIDSt ActivIDEG GrundFrist KontoInhaberOrt "
        "Importiert Exportiert colAChanged colBChanged colDChanged colKChanged colLChanged colMChanged colUChanged "
        "colVChanged colWChanged LastKey LastModus WerteStbGE KonfKinder SohnDes LaufNr Registerfuehrer ArbeitgeberSt "
        "ArbeitsortSt ArbeitgeberEG ArbeitsortEG ArbeitgebSeitSt ArbeitgebSeitEG Uebernahme OldSteuerPfVlID "
        "OldSteuerPfVlIDLong TochterDes LGmdID DatumAnkunft Herkommendvon Maedchenname FakturaBetrag Schulden "
        "Wertschriften BriefAnrede FeuerwehrDienstSt FeuerwehrDienstEG UnterlAng UnterlErh IBANNr NeueAHVNrST "
        "NeueAHVNrEG Landwirtschaft Fristdatum BGRuppe Akonto AkontoBund NurFristen NebenDomizil Laufkunde zubZusatz "
        "Vollmacht KeinePKSt KeinePKEG UploadDatum LetzteFrist MutationFrist QuellenSteuer InTmpDB KontaktTel")
        .split(QLatin1Char(' '));

TEST_F(SchemaUpgradeClientDb, TheVersionIsRecordedAndTheReturnsGetTheirColumnsInOrder) {
  startUp();

  // The old file has no Versionsinfo table, so this start counts as a change of version.
  EXPECT_TRUE(run().gVersionChanged);
  // The recorded version is the program version 15.2.31 joined with the forms version A.
  // Concatenation with a NULL gives NULL, so one missing part would spoil the whole string.
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT Kanton || '|' || Jahr || '|' || Version FROM Versionsinfo")),
            QStringList{QStringLiteral("GE|2015|15.2.31.A")});

  // Guards the list itself against a lost or split name. The expected table then has 4 old
  // columns, 98 appended ones and GUI, 103 in all.
  ASSERT_EQ(kReturnColumns.size(), 99);
  QStringList expected{QStringLiteral("SteuerPfVlID"), QStringLiteral("SteuerPflID"), QStringLiteral("VerName"),
                       QStringLiteral("Ort")};
  // VerName is in the list but already exists in the old table. It keeps its third place there and
  // must not be expected a second time.
  for (const QString& name : kReturnColumns)
    if (name != QLatin1String("VerName")) expected << name;
  expected << QStringLiteral("GUI");
  EXPECT_EQ(columnNames(kunde(), QStringLiteral("A_SteuerPflV")).join(QLatin1Char(' ')).toStdString(),
            expected.join(QLatin1Char(' ')).toStdString());

  // Every column has the type a new database gives it.
  const auto current = core::schema::A_SteuerPflV().table;
  // The loop runs over the upgraded table because it is the smaller one: a new database has 209
  // return columns. Each upgraded column needs an equal partner there, but not the other way
  // round.
  for (const auto& upgradedColumn : must(kunde().tableDef(QStringLiteral("A_SteuerPflV"))).columns) {
    const auto same = std::find_if(current.columns.begin(), current.columns.end(),
                                   [&](const ColumnDef& c) { return c.name == upgradedColumn.name; });
    // Must stop here when nothing is found, since the end iterator may not be dereferenced below.
    ASSERT_NE(same, current.columns.end()) << upgradedColumn.name.toStdString();
    EXPECT_EQ(upgradedColumn, *same);
  }
  // Old rows read false in the new Boolean columns, in SQL as well.
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT count(*) FROM A_SteuerPflV WHERE GrossUp = 0 AND InTmpDB = 0")),
            QStringList{QStringLiteral("3")});
}

TEST_F(SchemaUpgradeClientDb, VerNameIsWidenedWithItsValuesOrderIndexAndCounter) {
  startUp();

  EXPECT_EQ(column(kunde(), QStringLiteral("A_SteuerPflV"), QStringLiteral("VerName")),
            (ColumnDef{QStringLiteral("VerName"), ColumnType::Text, 100}));
  // The order by rowid shows that the rows kept their sequence. The missing name has to stay NULL,
  // which ifnull makes visible as a hyphen; without it the whole line would be NULL.
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT SteuerPfVlID || ' ' || ifnull(VerName, '-') || ' ' || Ort "
                                           "FROM A_SteuerPflV ORDER BY rowid")),
            (QStringList{QStringLiteral("1 Fiduciaire Lac Genève"), QStringLiteral("2 - Carouge"),
                         QStringLiteral("3 Révision Léman SA Onex")}));
  EXPECT_EQ(indexNames(kunde(), QStringLiteral("A_SteuerPflV")), QStringList{QStringLiteral("A_SteuerPflV_Pfl")});
  must(kunde().execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPflID) VALUES (1)")));
  // The old file had used the numbers 1 to 4 and then deleted row 4. The next number must be 5; a
  // counter restarted from the highest remaining number would give 4 again.
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT max(SteuerPfVlID) FROM A_SteuerPflV")),
            QStringList{QStringLiteral("5")});
  EXPECT_FALSE(column(kunde(), QStringLiteral("A_SteuerPflV"), QStringLiteral("VerNameTMP")).has_value());
}

TEST_F(SchemaUpgradeClientDb, ShortNamesOfCaseWorkersAreFilledOnce) {
  // Needed because dbakt() below also runs the form-data half, which works on this file.
  oldFormDataDb();
  startUp();
  // The short name is the surname, a blank and the first name. The second worker has a NULL
  // surname, which counts as empty, so the blank stays in front: " Eva".
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT SachbKurzBez FROM A_Sachbearbeiter ORDER BY SachbID")),
            (QStringList{QStringLiteral("Muster Hans"), QStringLiteral(" Eva")}));

  // A value edited by the user must survive a further run, so the fill may not repeat once the
  // column exists.
  must(kunde().execute(QStringLiteral("UPDATE A_Sachbearbeiter SET SachbKurzBez = 'HM' WHERE SachbID = 1")));
  dbakt();
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT SachbKurzBez FROM A_Sachbearbeiter ORDER BY SachbID")),
            (QStringList{QStringLiteral("HM"), QStringLiteral(" Eva")}));
}

TEST_F(SchemaUpgradeClientDb, MandateLeadersMadeByTheFormDataHalfGetShortNamesAtTheNextRun) {
  oldFormDataDb();
  startUp();
  menuBuild();
  // The client half has already run when the form-data half makes this table, so the column is
  // still missing at this point.
  EXPECT_FALSE(column(kunde(), QStringLiteral("A_Mandatsleiter"), QStringLiteral("SachbKurzBez")).has_value());
  // Runs the client half again, which now finds the table. In its row only the separating blank is
  // left as the short name, since there are no names to join.
  dbakt();
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT SachbKurzBez FROM A_Mandatsleiter")),
            QStringList{QStringLiteral(" ")});
}

TEST_F(SchemaUpgradeClientDb, TablesOfClientDataGetGuiExceptTheElevenOfRepeatedData) {
  startUp();
  for (const QString& table : kTablesWithoutGui) {
    SCOPED_TRACE(table.toStdString());
    EXPECT_FALSE(column(kunde(), table, QStringLiteral("GUI")).has_value());
  }
  // The fixture creates all five without GUI, so a column found here was added by the upgrade.
  for (const char* table : {"A_Frist", "A_Sachbearbeiter", "A_SteuerPfl", "A_SteuerPflV", "A_Vertreter"}) {
    SCOPED_TRACE(table);
    EXPECT_EQ(column(kunde(), QString::fromUtf8(table), QStringLiteral("GUI")),
              (ColumnDef{QStringLiteral("GUI"), ColumnType::Text, 255}));
  }
  // Municipalities are reference data, so they get no GUI either, although the table is not among
  // the eleven.
  EXPECT_FALSE(column(kunde(), QStringLiteral("VGemeinde"), QStringLiteral("GUI")).has_value());
}

TEST_F(SchemaUpgradeClientDb, ImportDataDateiIsWidenedTo255) {
  startUp();
  EXPECT_EQ(column(kunde(), QStringLiteral("ImportData"), QStringLiteral("Datei")),
            (ColumnDef{QStringLiteral("Datei"), ColumnType::Text, 255}));
  // The value was stored while the column had a length of 20 and must come through the widening
  // unchanged.
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT Datei FROM ImportData")),
            QStringList{QStringLiteral("VGemeinde_GE.xml")});
}

TEST_F(SchemaUpgradeClientDb, EveryOtherTableGetsTheColumnsOfTheCurrentLayout) {
  startUp();
  // Tables a new client database has: the upgraded ones hold its columns with its types.
  std::vector<core::schema::TableSchema> current = core::schema::referenceTables();
  // The elements of a braced list are const, so each table is taken by value and the copy is then
  // moved into the vector.
  for (auto table : {core::schema::A_SteuerPfl(), core::schema::A_Vertreter(), core::schema::A_Frist(),
                     core::schema::A_Faktura()})
    current.push_back(std::move(table));
  for (auto table : core::schema::invoiceEntryTables()) current.push_back(std::move(table));
  for (const char* name :
       {"WAEHRUNGNEU", "WAEHRUNG_Def", "A_SteuerPfl", "A_Vertreter", "A_Frist", "A_Faktura", "Fakt_Vorgaben", "Fakt_Vorgaben1", "Fakt_Vorgaben2", "VGemeinde", "Kanton", "Bezirk",
        "Fuss_Kt", "Fuss_VGmd", "Fuss_KGmd", "Fuss_SGmd"}) {
    SCOPED_TRACE(name);
    const auto* layout = core::schema::findTable(current, QString::fromUtf8(name));
    ASSERT_NE(layout, nullptr);
    // Checks that each column present has a partner of the same type in the current layout. A
    // missing column would not show here; the explicit lists below and the next test compare
    // complete sets of names.
    for (const auto& upgradedColumn : must(kunde().tableDef(layout->table.name)).columns) {
      const auto& columns = layout->table.columns;
      const auto same = std::find_if(columns.begin(), columns.end(),
                                     [&](const ColumnDef& c) { return c.name == upgradedColumn.name; });
      ASSERT_NE(same, columns.end()) << upgradedColumn.name.toStdString();
      EXPECT_EQ(upgradedColumn, *same);
    }
  }
  EXPECT_EQ(columnNames(kunde(), QStringLiteral("WAEHRUNG_Def")),
            QStringLiteral("ID Whrg Kurs Vorjahreskurs Pro Jahr Land Land1 Land2 Mittelkurs").split(QLatin1Char(' ')));
  // The three old columns keep their places, and the added ones follow with GUI at the end.
  EXPECT_EQ(columnNames(kunde(), QStringLiteral("A_Vertreter")),
            QStringLiteral("VertreterID VName VTel MWSTNr FAXNr MandNr VVorname VHausNr GUI").split(QLatin1Char(' ')));

  // Tables of data the program keeps elsewhere.
  const struct {
    const char* table;
    ColumnDef column;
  } others[] = {
      {"A_Arbeit", {QStringLiteral("Parkplatz"), ColumnType::Double, 0}},
      {"A_Vermoegen", {QStringLiteral("ImKanton"), ColumnType::Boolean, 0}},
      {"A_Schulden", {QStringLiteral("ImKanton"), ColumnType::Boolean, 0}},
      {"A_Schulden", {QStringLiteral("AdresseGL1"), ColumnType::Text, 50}},
      {"A_Schulden", {QStringLiteral("Sicherheit3"), ColumnType::Text, 50}},
      {"FristBehoerde", {QStringLiteral("FristBez"), ColumnType::Text, 255}},
      {"FristBehoerde", {QStringLiteral("TelNr"), ColumnType::Text, 50}},
      // The deadline authorities get the columns the deadline browser reads.
      {"FristBehoerde", {QStringLiteral("FristBeID"), ColumnType::Long, 0}},
      {"FristBehoerde", {QStringLiteral("KantonID"), ColumnType::Long, 0}},
      {"FristBehoerde", {QStringLiteral("FPLZ"), ColumnType::Text, 255}},
      {"FristBehoerde", {QStringLiteral("FristName"), ColumnType::Text, 255}},
  };
  for (const auto& other : others) {
    SCOPED_TRACE(other.table);
    // The lookup gives an optional, which compares unequal when the column is missing, so no
    // separate check for existence is needed.
    EXPECT_EQ(column(kunde(), QString::fromUtf8(other.table), other.column.name), other.column);
  }
  // A failed step would be reported in a message box, so an empty list means that no step
  // complained.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(SchemaUpgradeClientDb, CantonAndDistrictGetTheirNamesAndEveryMultiplierTableItsColumns) {
  startUp();
  // The second start meets tables that are already upgraded; it must neither add a column twice
  // nor report an error.
  startUp();
  const auto reference = core::schema::referenceTables();
  for (const char* name : {"Kanton", "Bezirk", "Fuss_Kt", "Fuss_VGmd", "Fuss_KGmd", "Fuss_SGmd"}) {
    SCOPED_TRACE(name);
    const auto* layout = core::schema::findTable(reference, QString::fromUtf8(name));
    ASSERT_NE(layout, nullptr);
    QStringList expected;
    for (const auto& c : layout->table.columns) expected << c.name;
    QStringList upgraded = columnNames(kunde(), layout->table.name);
    // The upgrade appends columns to the old ones, so their order may differ from a new database.
    // Sorting both lists ignores that but still finds missing, surplus and repeated names.
    upgraded.sort();
    expected.sort();
    EXPECT_EQ(upgraded, expected);
  }
  // The rows the old tables held stay, with the new columns empty.
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT KantonBez || '/' || IFNULL(KantonName, '-') FROM Kanton")),
            QStringList{QStringLiteral("GE/-")});
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT FussKtID || '/' || IFNULL(Steuerfuss, '-') FROM Fuss_Kt")),
            QStringList{QStringLiteral("1/-")});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(SchemaUpgradeClientDb, FailuresOfTheShortNamesAndOfAWideningAreShownAndTheUpgradeGoesOn) {
  // A trigger refuses the fill; a view on the returns stops the rebuild of their table.
  must(
      kunde().execute(QStringLiteral("CREATE TRIGGER Nein BEFORE UPDATE ON A_Sachbearbeiter "
                                     "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
  must(kunde().execute(QStringLiteral("CREATE VIEW Vertreten AS SELECT VerName FROM A_SteuerPflV")));
  // One answer for each of the two boxes expected below.
  dialogs().msgBoxAnswers = {1, 1};

  startUp();

  // Checked with ASSERT because the following lines index both entries. The short names are
  // handled before the widening, which fixes the order of the boxes.
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("3146: gesperrt")));
  EXPECT_EQ(dialogs().msgBoxes[0].style, 16);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("MergeNameVorname"));
  EXPECT_TRUE(dialogs().msgBoxes[1].text.startsWith(QStringLiteral("3146: ")));
  EXPECT_EQ(dialogs().msgBoxes[1].style, 16);
  EXPECT_EQ(dialogs().msgBoxes[1].title, QStringLiteral("Sub Field_Size"));

  // The refused fill also leaves no column behind. This matters because the short names are filled
  // only once: an empty column left here would look finished to the next run.
  EXPECT_FALSE(column(kunde(), QStringLiteral("A_Sachbearbeiter"), QStringLiteral("SachbKurzBez")).has_value());
  // The failed rebuild leaves the column at its old length of 50.
  EXPECT_EQ(column(kunde(), QStringLiteral("A_SteuerPflV"), QStringLiteral("VerName"))->size, 50);
  // KontaktTel is the last name in the list of later return columns, and GUI is added to another
  // table, so both show that the work went on past the failures.
  EXPECT_TRUE(column(kunde(), QStringLiteral("A_SteuerPflV"), QStringLiteral("KontaktTel")).has_value());
  EXPECT_TRUE(column(kunde(), QStringLiteral("A_Frist"), QStringLiteral("GUI")).has_value());
  // Two failed steps do not keep the version from being recorded.
  EXPECT_EQ(must(recordedVersion()), QStringLiteral("15.2.31.A"));
}

}  // namespace

namespace {

TEST_F(SchemaUpgradeClientDb, TheMunicipalitiesGetTheTaxOfficeAddressAndKeepTheirRows) {
  // The fixture leaves this table empty, so a row is added before the upgrade to show that
  // existing data is kept.
  must(kunde().execute(QStringLiteral("INSERT INTO VGemeinde (VGmdID, GmdName) VALUES (3901, 'Chur')")));
  startUp();
  EXPECT_EQ(column(kunde(), QStringLiteral("VGemeinde"), QStringLiteral("Anschrift2")),
            (ColumnDef{QStringLiteral("Anschrift2"), ColumnType::Text, 255}));
  // The old row has no value for the new column, and the hyphen stands for that NULL.
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT VGmdID || ' ' || GmdName || ' ' || ifnull(Anschrift2, '-') "
                                           "FROM VGemeinde")),
            QStringList{QStringLiteral("3901 Chur -")});
}

}  // namespace
