// The mandate list: its fields, encodings and faults, and the import into the client
// database, all or nothing.
#include "clients/MandateImport.h"

#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/Win1252.h"
#include "tests/clients/ReturnFixture.h"

#include <QFile>

namespace {

using clients::MandateFault;
using clients::MandateLine;
using clients::ParseMandateList;
using testing_support::must;

// The cantons the parser accepts; any other is reported as unknown.
const QSet<QString> kKantone = {QStringLiteral("GE"), QStringLiteral("ZH")};
// Its fourth field is "0", the mark of a company, so a header that is not skipped is checked like
// a client line and fails on its canton.
const QByteArray kHeader = " MANDATE.MANDATE_NR ;TAX_MANDATE.TAXTOWN_STATE;0;0;CIVIL;NAME\r\n";

// A line of the list from its fields, numbered from 1.
QByteArray line(const std::map<int, QString>& fields, char separator = ';') {
  // A line has 27 fields. Positions count from 1, as in the tests' maps, hence n - 1; a key
  // outside 1 to 27 would be out of range.
  QStringList values(27);
  for (const auto& [n, value] : fields) values[n - 1] = value;
  return values.join(QLatin1Char(separator)).toUtf8() + "\r\n";
}

// The smallest line that passes as a company: number, canton, no secondary domicile, the company
// mark in field 4 and a name.
QByteArray company(const QString& number, const QString& name, const QString& kanton = QStringLiteral("GE")) {
  return line({{1, number}, {2, kanton}, {3, "0"}, {4, "0"}, {6, name}});
}

// Parses bytes that should give exactly one line without faults. It uses EXPECT because ASSERT
// cannot be used in a function that returns a value, and hands back an empty line if there is
// none, so that front() is not called on an empty list.
MandateLine only(const QByteArray& bytes) {
  const clients::MandateList list = ParseMandateList(bytes, QStringLiteral("J"), kKantone);
  EXPECT_TRUE(list.errors.empty());
  EXPECT_EQ(list.lines.size(), 1u);
  return list.lines.empty() ? MandateLine{} : list.lines.front();
}

TEST(MandateListTest, TakesTheFieldsByPositionWithTheirBlanksAndLengths) {
  // Fifty characters are the limit of a name. The blanks in front go before the cut, so all fifty
  // stay and "xyz" is lost.
  const QString fifty(50, QLatin1Char('n'));
  const MandateLine l = only(line({{1, "  4711 "},
                                   {2, " ge "},
                                   {3, " 1 "},
                                   {4, " 0 "},
                                   {5, "verheiratet"},
                                   {6, "  " + fifty + "xyz  "},
                                   {7, " Holding "},
                                   {8, " CHE-1 "},
                                   {9, " 123.45.678.901 "},
                                   {10, "756.1234.5678.901"},
                                   {11, " 01.02.2000 "},
                                   {12, " reformiert "},
                                   {14, " Muster "},
                                   {16, "123.45.678.90"},
                                   {17, "756.1234.5678.9012"},
                                   {19, "übrige"},
                                   {21, " Adr 1 "},
                                   {23, " Rue 1 "},
                                   {24, " 1204 "},
                                   {25, " Genève "},
                                   {26, " 1204"},
                                   {27, " Gen"}}));
  EXPECT_EQ(l.lineNumber, 1);
  EXPECT_EQ(l.STPflNummer, "4711 ");  // only leading blanks go
  EXPECT_EQ(l.Kanton, "GE");
  EXPECT_TRUE(l.NebenDomizil);
  EXPECT_EQ(l.ZivilstandID, 9);
  EXPECT_EQ(l.NameSt, fifty);
  EXPECT_EQ(l.VornameSt, "Holding");
  EXPECT_EQ(l.RegisterNr, "CHE-1");
  // The length decides whether an insurance number is taken: 14 characters pass for the old form
  // and 13 do not, 17 pass for the new form and 18 do not. A number of the wrong length is dropped
  // without a fault.
  EXPECT_EQ(l.AHVNrSt, "123.45.678.901");
  EXPECT_EQ(l.NeueAHVNrST, "756.1234.5678.901");
  EXPECT_EQ(l.GeburtsDSt, "01.02.2000");
  EXPECT_EQ(l.KonfSTID, 2);
  EXPECT_EQ(l.NameEG, "Muster");
  EXPECT_EQ(l.AHVNrEG, "");     // 13 characters
  EXPECT_EQ(l.NeueAHVNrEG, "");  // 18 characters
  EXPECT_EQ(l.KonfEGID, 4);
  EXPECT_EQ(l.Adr1, "Adr 1");
  EXPECT_EQ(l.Strasse, "Rue 1");
  // Postal code and place lose their leading blanks but keep a trailing one, like the client
  // number and unlike the street.
  EXPECT_EQ(l.PLZ, "1204 ");
  EXPECT_EQ(l.Ort, "Genève ");
  EXPECT_EQ(l.GmdPLZ, "1204");
  EXPECT_EQ(l.GmdName, "Gen");
}

TEST(MandateListTest, JoinsAgToTheNameOfACompanyOnly) {
  const MandateLine ag = only(line({{1, "1"}, {2, "GE"}, {4, "0"}, {6, " Muster "}, {7, " AG "}}));
  EXPECT_EQ(ag.NameSt, "Muster AG");
  EXPECT_EQ(ag.VornameSt, "");
  // 49 characters plus " AG" make 52; cut to 50, the name keeps the blank and loses "AG".
  const MandateLine longAg = only(line({{1, "1"}, {2, "GE"}, {4, "0"}, {6, QString(49, 'x')}, {7, "AG"}}));
  EXPECT_EQ(longAg.NameSt, QString(49, 'x') + " ");
  // Field 4 is "1" here, a natural person, whose second name stays in its own field even when it
  // reads "AG".
  const auto natural =
      ParseMandateList(line({{1, "1"}, {2, "GE"}, {4, "1"}, {6, "Muster"}, {7, "AG"}}), QStringLiteral("N"), kKantone);
  ASSERT_EQ(natural.lines.size(), 1u);
  EXPECT_EQ(natural.lines[0].NameSt, "Muster");
  EXPECT_EQ(natural.lines[0].VornameSt, "AG");
}

TEST(MandateListTest, MapsCivilStatusAndConfession) {
  // The text has to match exactly: "verheiratet " with a trailing blank falls back to 8, as do
  // "ledig" and an empty text.
  const struct {
    const char* text;
    int id;
  } civil[] = {{"verheiratet", 9}, {"geschieden", 10}, {"getrennt", 11}, {"verwittwet", 12},
               {"einget. Partners.", 82}, {"ledig", 8}, {"", 8}, {"verheiratet ", 8}};
  for (const auto& c : civil) EXPECT_EQ(clients::MandateZivilstand(QString::fromUtf8(c.text)), c.id) << c.text;
  // An empty confession gives 5, but a text that is not known gives 4.
  const struct {
    const char* text;
    int id;
  } confession[] = {{"römisch-katholisch", 1}, {"reformiert", 2}, {"", 5}, {"übrige", 4}, {"keine", 4}};
  for (const auto& c : confession) EXPECT_EQ(clients::MandateKonfession(QString::fromUtf8(c.text)), c.id) << c.text;
}

TEST(MandateListTest, SkipsHeaderBlankLinesAndTheOtherKindUnchecked) {
  // Skipped lines still count: header 1, empty 2, Alpha 3, blanks 4, natural person 5, Beta 6. The
  // last line uses tabs, so the separator may differ from line to line.
  QByteArray bytes = kHeader + "\r\n" + company("1", "Alpha") + "   \n" +
                     line({{1, ""}, {2, "XX"}, {4, "1"}, {6, ""}}) +  // a natural person: not checked
                     line({{1, "2"}, {2, "GE"}, {4, "0"}, {6, "Beta"}}, '\t');
  const auto list = ParseMandateList(bytes, QStringLiteral("J"), kKantone);
  ASSERT_EQ(list.lines.size(), 2u);
  EXPECT_EQ(list.lines[0].NameSt, "Alpha");
  EXPECT_EQ(list.lines[0].lineNumber, 3);
  EXPECT_EQ(list.lines[1].NameSt, "Beta");
  EXPECT_EQ(list.lines[1].lineNumber, 6);
  ASSERT_TRUE(list.errors.empty());
  // A header row after the first line is an ordinary line, here with an unknown canton.
  const auto later = ParseMandateList(company("1", "Alpha") + kHeader, QStringLiteral("J"), kKantone);
  ASSERT_EQ(later.errors.size(), 1u);
  EXPECT_EQ(later.errors[0].fault, MandateFault::UnknownKanton);
}

TEST(MandateListTest, NamesEachFaultyLine) {
  // Each line but the fourth has one fault. A fault does not end the reading, and the small "zh"
  // is accepted and stored as "ZH".
  const QByteArray bytes = company("", "Alpha") + company("2", "  ") + company("3", "Gamma", "XX") +
                           company("4", "Delta", "zh") + company("5", QString::fromUtf8("Ω Omega"));
  const auto list = ParseMandateList(bytes, QStringLiteral("J"), kKantone);
  ASSERT_EQ(list.errors.size(), 4u);
  EXPECT_EQ(list.errors[0].lineNumber, 1);
  EXPECT_EQ(list.errors[0].fault, MandateFault::NoClientNumber);
  EXPECT_EQ(list.errors[1].fault, MandateFault::NoName);
  EXPECT_EQ(list.errors[2].fault, MandateFault::UnknownKanton);
  EXPECT_EQ(list.errors[2].detail, "XX");
  EXPECT_EQ(list.errors[3].lineNumber, 5);
  EXPECT_EQ(list.errors[3].fault, MandateFault::UnmappableCharacter);
  // The detail names the character that Windows-1252 cannot hold.
  EXPECT_EQ(list.errors[3].detail, QString::fromUtf8("Ω"));
  // Good lines are returned even when others are faulty, so a caller must look at the errors
  // before storing anything.
  ASSERT_EQ(list.lines.size(), 1u);
  EXPECT_EQ(list.lines[0].Kanton, "ZH");
}

TEST(MandateListTest, ReadsUtf8WithOrWithoutMarkElseWindows1252) {
  const QString name = QString::fromUtf8("Société Générale");
  const QByteArray utf8 = company("1", name);
  EXPECT_EQ(only(utf8).NameSt, name);
  EXPECT_EQ(only("\xEF\xBB\xBF" + utf8).NameSt, name);
  // In Windows-1252 "é" is the single byte 0xE9, which is not valid UTF-8 before a "t". That is
  // how such a list is told apart without a mark.
  const QByteArray ansi = *platform::win1252::encode(QString::fromUtf8(utf8));
  EXPECT_EQ(only(ansi).NameSt, name);
  // Neither byte is valid UTF-8 on its own; in Windows-1252 they are the euro sign and Ÿ.
  EXPECT_EQ(clients::DecodeMandateList("\x80 \x9F"), QString::fromUtf8("€ Ÿ"));
}

// Runs the import against a database that already has clients and returns, and measures what was
// added as the difference from the counts at the start.
class MandateImportTest : public testing_support::ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    core::resetSprachTexts();
    // Counted after the base class has filled the database, so its own rows do not appear as new
    // ones.
    clientsBefore_ = count(kundeDb(), QStringLiteral("SELECT count(*) FROM A_SteuerPfl"));
    returnsBefore_ = count(kundeDb(), QStringLiteral("SELECT count(*) FROM A_SteuerPflV"));
  }

  qint64 newClients() { return count(kundeDb(), QStringLiteral("SELECT count(*) FROM A_SteuerPfl")) - clientsBefore_; }
  qint64 newReturns() { return count(kundeDb(), QStringLiteral("SELECT count(*) FROM A_SteuerPflV")) - returnsBefore_; }

  // The plain value of a column of the client or return row of the imported client number.
  QString stored(const char* column, const QString& number, bool returnRow = true) {
    // The client number is stored scrambled, so the search value is scrambled in the same way. The
    // flag chooses between the return's row, reached through its client, and the client's own row.
    const QString sql = returnRow
                            ? QStringLiteral("SELECT r.%1 FROM A_SteuerPflV r JOIN A_SteuerPfl c ON c.SteuerPflID ="
                                             " r.SteuerPflID WHERE c.STPflNummer = ?")
                            : QStringLiteral("SELECT %1 FROM A_SteuerPfl WHERE STPflNummer = ?");
    const QVariant value = cell(kundeDb(), sql.arg(QLatin1String(column)), {core::fnEnDeCr(number)});
    // A null is shown as "<null>" to tell it from an empty text.
    return value.isNull() ? QStringLiteral("<null>") : value.toString();
  }
  // The same function scrambles and restores. It would also turn "<null>" into something else, so
  // tests for null use stored().
  QString plain(const char* column, const QString& number, bool returnRow = true) {
    return core::fnEnDeCr(stored(column, number, returnRow));
  }

  qint64 clientsBefore_ = 0;
  qint64 returnsBefore_ = 0;
};

TEST_F(MandateImportTest, ImportsEveryCompanyLineAsANewClientWithOneReturn) {
  // Four companies and one natural person. Two companies share the number 5002, and the
  // municipality fields at the end differ to try each way of finding it.
  const QByteArray bytes =
      kHeader + line({{1, "5001"}, {2, "GE"}, {3, "0"}, {4, "0"}, {6, "Lumen"}, {7, "AG"}, {8, "CHE-1"},
                      {21, "c/o Fidu"}, {23, "Rue 1"}, {24, "1204"}, {25, "Genève"}, {26, "1204"}, {27, "Genève"}}) +
      line({{1, "5002"}, {2, "GE"}, {3, "1"}, {4, "0"}, {6, "Nova"}, {7, "Sàrl"}, {26, "1217"}, {27, "Inconnu"}}) +
      line({{1, "5002"}, {2, "GE"}, {3, "0"}, {4, "0"}, {6, "Nova bis"}, {26, "9999"}, {27, "Mey"}}) +
      line({{1, "5003"}, {2, "GE"}, {4, "0"}, {6, "Orbis"}, {26, "9999"}, {27, "Nulle part"}}) +
      line({{1, "7000"}, {2, "GE"}, {4, "1"}, {6, "Personne"}});
  const clients::MandateImportResult result = clients::ImportMandateList(bytes);
  ASSERT_FALSE(result.dbError) << result.dbError->toStdString();
  ASSERT_TRUE(result.list.errors.empty());
  // The number is no key for the import: 5002 appears twice and makes two clients, each with its
  // own return.
  EXPECT_EQ(result.clients, 4);
  EXPECT_EQ(newClients(), 4);
  EXPECT_EQ(newReturns(), 4);

  EXPECT_EQ(plain("NameSt", "5001", false), "Lumen AG");
  // "AG" moved into the name, and the empty second name is stored as null.
  EXPECT_EQ(stored("VornameSt", "5001", false), "<null>");
  EXPECT_EQ(stored("GUI", "5001", false).size(), 32);
  EXPECT_EQ(plain("RegisterNr", "5001"), "CHE-1");
  EXPECT_EQ(plain("Adr1", "5001"), "c/o Fidu");
  EXPECT_EQ(plain("Adr3", "5001"), " ");
  EXPECT_EQ(plain("Ort", "5001"), QString::fromUtf8("Genève"));
  EXPECT_EQ(stored("VGmdID", "5001"), "3101");
  EXPECT_EQ(stored("SteTypID", "5001"), "21");  // the canton's company type of 2014
  EXPECT_EQ(stored("NebenDomizil", "5001"), "0");
  // The line leaves civil status and confession empty, which gives 8 and 5.
  EXPECT_EQ(stored("ZivilstandID", "5001"), "8");
  EXPECT_EQ(stored("KonfSTID", "5001"), "5");
  EXPECT_EQ(stored("SachbeID", "5001"), "1");
  EXPECT_EQ(stored("MandatID", "5001"), "1");
  EXPECT_EQ(stored("Modified", "5001"), "2015-03-15");
  EXPECT_EQ(stored("NameSt", "7000", false), "<null>");  // the natural person is skipped

  // Postal code without the name, name without the postal code, neither.
  const auto gemeinden = must(kundeDb().select(
      QStringLiteral("SELECT r.VGmdID, r.NebenDomizil FROM A_SteuerPflV r JOIN A_SteuerPfl c ON c.SteuerPflID ="
                     " r.SteuerPflID WHERE c.STPflNummer = ? ORDER BY r.SteuerPfVlID"),
      {core::fnEnDeCr(QStringLiteral("5002"))}));
  ASSERT_EQ(gemeinden.rows.size(), 2u);  // two clients of the same number
  // For the first client the postal code 1217 leads to 709 although "Inconnu" is no match; for the
  // second, 9999 finds nothing and the beginning "Mey" leads to the same municipality.
  EXPECT_EQ(gemeinden.rows[0].at(0).toInt(), 709);
  // A true value is stored as -1, a false one as 0.
  EXPECT_EQ(gemeinden.rows[0].at(1).toInt(), -1);
  EXPECT_EQ(gemeinden.rows[1].at(0).toInt(), 709);
  // Neither part matches, so the municipality falls back to 3008.
  EXPECT_EQ(stored("VGmdID", "5003"), "3008");
}

TEST_F(MandateImportTest, TheBeginsWithLookupTakesTheNameLiterally) {
  std::int16_t type = 0;
  std::int32_t gemeinde = 0;
  // Case does not matter for the name, but % and _ stand for themselves: as wildcards "M%" could
  // match what "Mey" finds. An empty name begins every name, so it gives a found municipality,
  // 709, and not the fallback 3008.
  const struct {
    const char* plz;
    const char* name;
    std::int32_t id;
  } cases[] = {{"1204", "Gen", 3101}, {"1204", "gen", 3101}, {"0000", "Mey", 709},   {"0000", "M%", 3008},
               {"0000", "_eyrin", 3008}, {"1217", "x", 709},   {"abc", "", 709},   {"0000", "", 709}};
  for (const auto& c : cases) {
    clients::ResolveImportGemeinde(QStringLiteral("GE"), type, gemeinde, QString::fromLatin1(c.plz),
                                   QString::fromLatin1(c.name));
    EXPECT_EQ(gemeinde, c.id) << c.plz << " " << c.name;
  }
  EXPECT_EQ(type, 21);
  core::gProjekt().STETyp = 77;
  // Type and municipality fall back separately: the type to the build's 77, the municipality to
  // 3008, even though 1204 was found for GE.
  clients::ResolveImportGemeinde(QStringLiteral("FL"), type, gemeinde, QStringLiteral("1204"), QString());
  EXPECT_EQ(type, 77);  // no type of the canton: the build's own
  EXPECT_EQ(gemeinde, 3008);
}

TEST_F(MandateImportTest, AFaultyLineImportsNothingAndIsNamed) {
  QByteArray bytes = company("1", "Alpha") + company("2", "Beta", "XX");
  for (int i = 0; i < 25; ++i) bytes += company("", "Ohne");
  const auto result = clients::ImportMandateList(bytes);
  EXPECT_EQ(newClients(), 0);
  EXPECT_EQ(newReturns(), 0);
  const QString text = clients::MandateImportErrorText(result, QStringLiteral("/x/liste.csv"));
  EXPECT_TRUE(text.contains(QStringLiteral("/x/liste.csv"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Ligne 2: Canton inconnu \"XX\""))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Ligne 21: ")));
  EXPECT_FALSE(text.contains(QStringLiteral("Ligne 22: ")));
  EXPECT_TRUE(text.endsWith(QStringLiteral(": 6"))) << text.toStdString();
}

TEST_F(MandateImportTest, ADatabaseFailureLeavesTheDatabaseAsBefore) {
  // The trigger lets returns in until the table holds nine and then aborts the insert, as a full
  // disk would.
  must(kundeDb().execute(QStringLiteral(
      "CREATE TRIGGER full BEFORE INSERT ON A_SteuerPflV WHEN (SELECT count(*) FROM A_SteuerPflV) >= 9"
      " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));
  // The three lines have no faults of their own, so the failure comes from the database alone.
  const auto result =
      clients::ImportMandateList(company("1", "Alpha") + company("2", "Beta") + company("3", "Gamma"));
  ASSERT_TRUE(result.dbError);
  EXPECT_TRUE(result.dbError->contains(QStringLiteral("disk is full"))) << result.dbError->toStdString();
  // Clients are undone as well, although the trigger sits on the table of the returns.
  EXPECT_EQ(newClients(), 0);
  EXPECT_EQ(newReturns(), 0);
  const QString text = clients::MandateImportErrorText(result, QStringLiteral("/x/liste.csv"));
  EXPECT_TRUE(text.contains(QStringLiteral("disk is full")));
  EXPECT_TRUE(text.contains(QStringLiteral("/x/liste.csv")));
}

TEST_F(MandateImportTest, TheCommandAsksForTheFileAndSaysHowItWent) {
  // Needed first, since the command keeps the folder of the last import under one of these keys.
  core::BuildRegKeys();
  // Cancelled: nothing, silently.
  dialogs().openAnswers.push_back(std::nullopt);
  clients::ImportMandateCsv();
  ASSERT_EQ(dialogs().openRequests.size(), 1u);
  // No folder is remembered yet, so the dialog starts in Serienbrief.
  EXPECT_EQ(dialogs().openRequests[0].initDir, dir() + QStringLiteral("Serienbrief"));
  EXPECT_EQ(dialogs().openRequests[0].filter, QStringLiteral("CSV (*.csv)|*.csv|"));
  EXPECT_EQ(dialogs().openRequests[0].title, QStringLiteral("Importer"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  const QString good = writeFile(QStringLiteral("Listen/gut.csv"), kHeader + company("1", "Alpha"));
  dialogs().openAnswers.push_back(good);
  dialogs().msgBoxAnswers.push_back(1);
  clients::ImportMandateCsv();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Import erfolgreich abgeschlossen."));
  EXPECT_EQ(newClients(), 1);
  // What is remembered is the folder of the chosen file, without a slash at the end.
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyKind, QStringLiteral("EXCELImpPfad"), QString()),
            dir() + QStringLiteral("Listen"));

  const QString bad = writeFile(QStringLiteral("Listen/schlecht.csv"), company("2", "Beta") + company("3", ""));
  dialogs().openAnswers.push_back(bad);
  dialogs().msgBoxAnswers.push_back(1);
  clients::ImportMandateCsv();
  // The dialog now starts in the folder remembered from the import before.
  EXPECT_EQ(dialogs().openRequests.back().initDir, dir() + QStringLiteral("Listen"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[1].text.contains(bad));
  EXPECT_TRUE(dialogs().msgBoxes[1].text.contains(QStringLiteral("Ligne 2")));
  EXPECT_EQ(newClients(), 1);
}

}  // namespace
