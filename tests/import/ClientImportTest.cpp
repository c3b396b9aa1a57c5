/*
 * Runs client export files through the importer and checks each kind of value it knows: plain
 * texts, dates, coded values and the return type that depends on canton, language and year. A test
 * composes the file as text, imports it, and compares the client row, the return row and the log.
 * Texts are stored scrambled, so they are unscrambled for comparison, whereas codes are compared
 * as numbers. Rows and log lines survive from one import to the next within a test; loops over
 * cases therefore clear both, and the tests of repeated imports rely on the rows staying.
 */
#include "tests/import/ImportFixture.h"

namespace import_tests {
namespace {

class ClientImportTest : public ImportFixture {};

// One client block with one table holding value n of the tag.
QString oneValue(const QString& tableName, int number, const QString& value) {
  // The tag number is the position in the line: number 8 means seven empty values and then the
  // value itself.
  QStringList values;
  for (int n = 1; n < number; ++n) values << QString();
  values << value;
  return QStringLiteral("Beginn Mandant 1\n") + table(tableName, values);
}

// The client flag says which of the two rows holds the column. Several columns have two tags, such
// as Strasse from STADR 4 and 24 or NameSt from STADR 3 and STNUP 14, and both must behave alike.
TEST_F(ClientImportTest, TextTagsStoreTheTrimmedValueScrambledAndLogIt) {
  const struct {
    const char* table;
    int number;
    bool client;
    const char* column;
    const char* log;
  } tags[] = {
      {"STNFORM", 1, false, "PID", " / PID: "},
      {"STADR", 3, true, "NameSt", " / Name: "},
      {"STADR", 4, false, "Strasse", " / Strasse und Hausnummer: "},
      {"STADR", 5, false, "TelGSt", " / Telefon Geschäft: "},
      {"STADR", 6, false, "TelPrivat", " / Telefon Privat: "},
      {"STADR", 8, true, "VornameSt", " / Vorname: "},
      {"STADR", 24, false, "Strasse", " / Strasse und Hausnummer: "},
      {"STADR", 25, false, "TelGSt", " / Telefon Geschäft: "},
      {"STADR", 26, false, "TelPrivat", " / Telefon Privat: "},
      {"STNUP", 8, true, "HeimatST", " / Heimatstadt: "},
      {"STNUP", 9, false, "HeimatEG", " / Heimatstadt Partner: "},
      {"STNUP", 10, false, "NationalSt", " / Nationalität: "},
      {"STNUP", 11, false, "NationalEG", " / Nationalität Partner: "},
      {"STNUP", 14, true, "NameSt", " / Name: "},
      {"STNUP", 15, false, "NameEG", " / Name Partner: "},
      {"STNUP", 18, false, "RegisterNr", " / Register NR.: "},
      {"STNUP", 26, true, "VornameSt", " / Vorname: "},
      {"STNUP", 27, false, "VornameEG", " / Vorname Partner: "},
  };
  for (const auto& t : tags) {
    log_.clear();
    // Clearing the tables, returns first because they refer to clients, makes sure the value found
    // was written by this tag and not by an earlier one for the same column.
    sql("DELETE FROM \"A_SteuerPflV\"");
    sql("DELETE FROM \"A_SteuerPfl\"");
    import(oneValue(QLatin1String(t.table), t.number, QStringLiteral("  Wert Ä ")));
    const QString label = QString::fromLatin1(t.table) + QLatin1Char('-') + QString::number(t.number);
    const QVariant stored = t.client ? clientValue(1, t.column) : returnValue(1, t.column);
    EXPECT_NE(stored.toString(), QStringLiteral("Wert Ä")) << label.toStdString() << " is stored scrambled";
    EXPECT_EQ(core::fnEnDeCr(stored), QStringLiteral("Wert Ä")) << label.toStdString();
    // The column gets the trimmed text, but the log keeps the value as it stood in the file,
    // blanks included.
    EXPECT_EQ(logWith(QString::fromUtf8(t.log)),
              QStringList{QStringLiteral("Datenimport zu Mandant 1") + QString::fromUtf8(t.log) + QStringLiteral("  Wert Ä ")})
        << label.toStdString();
  }
}

TEST_F(ClientImportTest, IndexFieldsStoreTheirColumns) {
  import(QStringLiteral("Index Mandanten\n2003\t") +
         indexLine({{3, "Muster"}, {4, "Hans"}, {5, "756.61.345.123"}, {6, "1961-08-14"}, {9, "ZH"}, {11, "8000"},
                    {12, "Zürich"}}) +
         QStringLiteral("\nEnde Index Mandanten\n"));
  EXPECT_EQ(clientText(1, "NameSt"), QStringLiteral("Muster"));
  EXPECT_EQ(clientText(1, "VornameSt"), QStringLiteral("Hans"));
  EXPECT_EQ(clientText(1, "AHVNrSt"), QStringLiteral("756.61.345.123"));
  // The index line has the date as 1961-08-14 and it is stored as 14.08.1961. The AHV number means
  // the same day (345: third quarter, 45 - 31 = 14, second month), so the two sources agree.
  EXPECT_EQ(clientText(1, "GeburtsDSt"), QStringLiteral("14.08.1961"));
  EXPECT_EQ(clientValue(1, "GeschlechtID").toInt(), 6);
  EXPECT_EQ(returnText(1, "PLZ"), QStringLiteral("8000"));
  EXPECT_EQ(returnText(1, "Ort"), QString::fromUtf8("Zürich"));
  EXPECT_EQ(returnText(1, "Adr2"), QStringLiteral("Muster Hans"));
  // A new return starts with 3008 here, so 261 shows that the import has set the commune.
  EXPECT_EQ(returnValue(1, "VGmdID").toInt(), 261);
  EXPECT_TRUE(logWith(QStringLiteral("ZH")).isEmpty()) << "the canton is only remembered";
  EXPECT_EQ(logWith(QStringLiteral("Postleitzahl")), QStringList{QStringLiteral("Datenimport zu Mandant 1 / Postleitzahl: 8000")});
}

// Value 7 of STADR belongs to no column. Reading it still creates client and return, and the whole
// log is compared so that any further line would fail the test.
TEST_F(ClientImportTest, AnUnknownTagCreatesTheRecordsAndNothingElse) {
  import(oneValue(QStringLiteral("STADR"), 7, QStringLiteral("x")));
  EXPECT_EQ(count("A_SteuerPfl"), 1);
  EXPECT_EQ(count("A_SteuerPflV"), 1);
  EXPECT_EQ(log_, (QStringList{QStringLiteral("Mandant 1 wurde erstellt."),
                               QString::fromUtf8("Neue Steuererklärungen erhalten den Sachbearbeiter 1 (der Eintrag ohne Namen)."),
                               QString::fromUtf8("Steuererklärung zu Mandant 1 wurde erstellt.")}));
}

// Blocks without a number are counted in file order, so A becomes client 1 and B client 2. The
// start values matter to other tests: sex 7, civil status 9 and commune 3008 are what a column
// shows when nothing was imported into it.
TEST_F(ClientImportTest, NewRecordsCarryTheirStartValuesAndASecondRunReusesThem) {
  const QString file = QStringLiteral("Beginn Mandant\n") + table(QStringLiteral("STADR"), {{}, {}, QStringLiteral("A")}) +
                       QStringLiteral("Beginn Mandant\n") + table(QStringLiteral("STADR"), {{}, {}, QStringLiteral("B")});
  import(file);
  EXPECT_EQ(clientValue(2, "AlteKNr").toString(), QStringLiteral("2"));
  EXPECT_EQ(clientText(2, "STPflNummer"), QStringLiteral("2"));
  // The raw column must differ from "2", which proves the number is scrambled; AlteKNr above holds
  // the same number in plain text.
  EXPECT_NE(clientValue(2, "STPflNummer").toString(), QStringLiteral("2"));
  EXPECT_EQ(clientValue(1, "GeschlechtID").toInt(), 7);
  EXPECT_EQ(returnValue(1, "SachbeID").toInt(), 1);
  EXPECT_EQ(returnValue(1, "ZivilstandID").toInt(), 9);
  EXPECT_EQ(returnValue(1, "VGmdID").toInt(), 3008);
  // Client 2's return ID is kept to show that the second run writes into the same row instead of
  // deleting and creating it anew.
  const QVariant firstReturn = returnValue(2, "SteuerPfVlID");

  log_.clear();
  import(file);
  EXPECT_EQ(count("A_SteuerPfl"), 2);
  EXPECT_EQ(count("A_SteuerPflV"), 2);
  EXPECT_EQ(returnValue(2, "SteuerPfVlID"), firstReturn);
  EXPECT_TRUE(logWith(QStringLiteral("erstellt")).isEmpty());
}

// Values 4 and 24 of STADR both go to Strasse. The second one overwrites the first, so the order
// in the file decides.
TEST_F(ClientImportTest, TheLaterOfTwoTagsForOneColumnStays) {
  import(QStringLiteral("Beginn Mandant\n") +
         table(QStringLiteral("STADR"), {{}, {}, {}, QStringLiteral("Erste 1")}) +
         table(QStringLiteral("STADR"), QStringList(23) << QStringLiteral("Zweite 2")));
  EXPECT_EQ(returnText(1, "Strasse"), QStringLiteral("Zweite 2"));
}

// Value 29 is the client's birth date, value 30 the partner's. Only the form year-month-day is
// accepted and turned into day.month.year; a date already written with dots is refused, logged and
// left null.
TEST_F(ClientImportTest, DatesAreRewrittenOrRefused) {
  QStringList values(28);
  values << QStringLiteral("1961-04-23") << QStringLiteral("23.04.1961");
  import(QStringLiteral("Beginn Mandant\n") + table(QStringLiteral("STNUP"), values));
  EXPECT_EQ(clientText(1, "GeburtsDSt"), QStringLiteral("23.04.1961"));
  EXPECT_EQ(logWith(QStringLiteral("Geburtsdatum")),
            (QStringList{QStringLiteral("Datenimport zu Mandant 1 / Geburtsdatum: 23.04.1961"),
                         QString::fromUtf8("Datenimport zu Mandant 1 / Geburtsdatum Partner nicht gespeichert: "
                                           "23.04.1961 ist kein gültiges Datum")}));
  EXPECT_TRUE(returnValue(1, "GeburtsDEG").isNull());
}

TEST_F(ClientImportTest, ConfessionAndCivilStatusCodes) {
  // One code is tried as confession and as civil status. 5 is a confession but no civil status and
  // 7 is neither; the column then keeps its start value, null for the confession and 9 for the
  // civil status, and nothing is logged.
  const struct {
    const char* value;
    QVariant konf;
    const char* konfLog;
    QVariant zivil;
    const char* zivilLog;
  } cases[] = {
      {"0", 2, "Reformiert", 8, "Ledig"},
      {"1", 1, "Römische Katholisch", 9, "Verheiratet"},
      {"2", 3, "Christ Katholisch", 12, "Verwitwet"},
      {"3", 4, "Andere", 10, "Geschieden"},
      {"4", 4, "Andere", 11, "Getrennt"},
      {"5", 5, "Konfessionslos", 9, nullptr},
      {"7", QVariant(), nullptr, 9, nullptr},
  };
  for (const auto& c : cases) {
    log_.clear();
    sql("DELETE FROM \"A_SteuerPflV\"");
    sql("DELETE FROM \"A_SteuerPfl\"");
    QStringList values(33);
    // After 33 empty values the code lands in 34 and 35, the confessions of client and partner,
    // and in 39, the civil status. Value 38 stays empty, so no return type is looked up and the
    // line is read to its end.
    values << QString::fromUtf8(c.value) << QString::fromUtf8(c.value) << QString() << QString() << QString()
           << QString::fromUtf8(c.value);
    import(QStringLiteral("Beginn Mandant\n") + table(QStringLiteral("STNUP"), values));
    EXPECT_EQ(returnValue(1, "KonfStID").toString(), c.konf.toString()) << c.value;
    EXPECT_EQ(returnValue(1, "KonfEGID").toString(), c.konf.toString()) << c.value;
    EXPECT_EQ(returnValue(1, "ZivilstandID").toInt(), c.zivil.toInt()) << c.value;
    // This matches the client's and the partner's line, hence two. The search with the colon below
    // finds the client's line alone.
    EXPECT_EQ(logWith(QStringLiteral("Konfession")).size(), c.konfLog ? 2 : 0) << c.value;
    if (c.konfLog) {
      EXPECT_EQ(logWith(QStringLiteral("Konfession: ")),
                QStringList{QStringLiteral("Datenimport zu Mandant 1 / Konfession: ") + QString::fromUtf8(c.konfLog)});
    }
    EXPECT_EQ(logWith(QStringLiteral("Zivilstand")),
              c.zivilLog ? QStringList{QStringLiteral("Datenimport zu Mandant 1 / Zivilstand: ") + QString::fromUtf8(c.zivilLog)}
                         : QStringList{})
        << c.value;
  }
}

// Puts the language code into value 38, with canton and year in the index line before it, because
// the return type is chosen from the three together.
QString returnTypeFile(const char* canton, const char* value, const char* year = "2003") {
  QStringList values(37);
  values << QString::fromUtf8(value);
  return QStringLiteral("Index Mandanten\n") + QString::fromUtf8(year) + QLatin1Char('\t') +
         indexLine({{3, "Muster"}, {9, canton}}) + QStringLiteral("\nEnde Index Mandanten\nBeginn Mandant\n") +
         table(QStringLiteral("STNUP"), values);
}

TEST_F(ClientImportTest, ReturnTypeFromCantonLanguageAndYear) {
  // The same code means another language in each canton: 1 is Italian for TI and French for GE.
  // The year changes the type but not the log text, ZH in German being 110 for 2003 and 130 for
  // 2002. Where no type fits, the column stays null.
  const struct {
    const char* canton;
    const char* value;
    const char* year;
    QVariant type;
    const char* log;
  } cases[] = {
      {"TI", "1", "2003", 150, " / Formular: Kanton TI - Italienisch"},
      {"GE", "1", "2003", 140, " / Formular: Kanton GE - Französisch"},
      {"ZH", "0", "2003", 110, " / Formular: Kanton ZH - Deutsch"},
      {"ZH", "0", "2002", 130, " / Formular: Kanton ZH - Deutsch"},
      {"GE", "0", "2003", QVariant(), nullptr},  // no German type for GE
      {"BE", "0", "2003", QVariant(), nullptr},  // no such canton
  };
  for (const auto& c : cases) {
    log_.clear();
    sql("DELETE FROM \"A_SteuerPflV\"");
    sql("DELETE FROM \"A_SteuerPfl\"");
    import(returnTypeFile(c.canton, c.value, c.year));
    // A null type turns into an empty string, so this one comparison serves the cases with and
    // without a type.
    EXPECT_EQ(returnValue(1, "SteTypID").toString(), c.type.toString()) << c.canton << c.value;
    if (c.log) {
      EXPECT_EQ(logWith(QStringLiteral("Formular")), QStringList{QStringLiteral("Datenimport zu Mandant 1") + QString::fromUtf8(c.log)});
    } else {
      EXPECT_EQ(logWith(QStringLiteral("STNUP-38")).size(), 1) << c.canton << ": the failure is logged";
    }
  }
}

// Blocks are matched to index lines by order. Both carry the same language code 1, so the
// different types, 150 for TI and 140 for GE, can come only from the canton of each client's own
// line.
TEST_F(ClientImportTest, EachClientTakesTheCantonOfItsOwnIndexLine) {
  QStringList values(37);
  values << QStringLiteral("1");
  import(QStringLiteral("Index Mandanten\n2003\t") + indexLine({{3, "A"}, {9, "TI"}}) + QStringLiteral("\n2003\t") +
         indexLine({{3, "B"}, {9, "GE"}}) + QStringLiteral("\nEnde Index Mandanten\nBeginn Mandant\n") +
         table(QStringLiteral("STNUP"), values) + QStringLiteral("Beginn Mandant\n") + table(QStringLiteral("STNUP"), values));
  EXPECT_EQ(returnValue(1, "SteTypID").toInt(), 150);
  EXPECT_EQ(returnValue(2, "SteTypID").toInt(), 140);
}

// The canton is known only from the index block. Without it value 38 cannot be turned into a type,
// and the importer logs one line and drops what is left of that table line, while client and
// return remain.
TEST_F(ClientImportTest, WithoutIndexBlockTheReturnTypeFailsAndGivesUpTheLine) {
  QStringList values(37);
  values << QStringLiteral("0") << QStringLiteral("1");
  import(QStringLiteral("Beginn Mandant\n") + table(QStringLiteral("STNUP"), values));
  EXPECT_TRUE(returnValue(1, "SteTypID").isNull());
  EXPECT_EQ(returnValue(1, "ZivilstandID").toInt(), 9) << "the value after the failure is not read";
  EXPECT_EQ(logWith(QStringLiteral("STNUP-38")),
            QStringList{QString::fromUtf8("Datenimport zu Mandant 1 / STNUP-38: kein Kanton bekannt; der Rest der "
                                          "Zeile wird übergangen.")});
}

// The fixed seed makes every run import the same bytes, so a failure can be repeated.
TEST_F(ClientImportTest, RandomBytesImportWithoutHarm) {
  QByteArray bytes;
  quint32 seed = 12345;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The unsigned product wraps at 32 bits by design, and the top byte is taken because the low
    // bits of such a generator repeat after short periods.
    bytes += static_cast<char>(seed >> 24);
    // Pure noise would hardly ever contain a heading, so real ones are mixed in to get the reader
    // into its client, table and index states. All three conditions hold at i = 0; over the 20000
    // steps they give 207 table headings, 52 client blocks and 20 index blocks.
    if (i % 97 == 0) bytes += "\nTabelle STNUP\nx\n";
    if (i % 389 == 0) bytes += "\nBeginn Mandant\n";
    if (i % 1013 == 0) bytes += "\nIndex Mandanten\n2003\t";
  }
  QString text = platform::win1252::decode(bytes);
  import(text);
  EXPECT_GE(count("A_SteuerPfl"), 1);
  // However broken the input is, a client must not be left without its return, nor a return be
  // added twice.
  EXPECT_EQ(count("A_SteuerPfl"), count("A_SteuerPflV"));
}

}  // namespace
}  // namespace import_tests
