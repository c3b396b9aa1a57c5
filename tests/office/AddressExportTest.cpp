// The address file for serial letters: its cleaners and lookups, the columns and values of
// every group, the returns it holds and how a failed write leaves the previous file.
#include "clients/MarkedReturns.h"
#include "office/AddressExport.h"
#include "office/ExportText.h"
#include "platform/Win1252.h"
#include "tests/office/FristenFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace office_tests {
namespace {

using V = demodata::SeedValues;

// The fixture's returns with salutations, a password, flags, a Bern authority and deadlines:
// 12 "Herr", inactive, an amount and a comment over two lines; 13 "Frau" with a password;
// 14 "Herr und Frau"; 15 a firm's name and no case-worker row; 16 no municipality and its own
// salutation; 40 a Geneva company in Bern's municipality 351, whose authority is district 32.
class AddressExport : public FristenFixture {
 protected:
  // Adds to the base fixture one case for each rule of the export. The order of the steps matters:
  // the authorities and the municipality come before return 40, which refers to them.
  void SetUp() override {
    FristenFixture::SetUp();
    // The deadline is stored with the year 2014, but the export of the 2014 returns shows
    // 31.03.2015: day and month are kept and the year becomes the one after the tax year.
    must(kundeDb().execute(QStringLiteral("UPDATE FristBehoerde SET Frist = '31.03.2014' WHERE FristBeID = 1")));
    // Three forms of deadline: day and month without a year, nothing at all, and a word that is no
    // date. "30.06." is exported as 30.06.2015 and "keine" stays as it is.
    must(kundeDb().execute(QStringLiteral(
        "INSERT INTO FristBehoerde (FristBeID, KantonID, FristName, Frist) VALUES "
        "(31, 2, 'Bern-Mittelland', '30.06.'), (32, 2, 'Oberland', ''), (33, 2, 'Emmental', 'keine')")));
    must(kundeDb().execute(QStringLiteral(
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName, PLZ, BFSNr, FristJurID) VALUES (351, 0, 'Bern', 3000, 351, 32)")));
    must(kundeDb().execute(QStringLiteral("UPDATE A_Sachbearbeiter SET SachbVorname = 'Marc', SachbTel = '022 1', "
                                          "SachbEmail = 'mv@example.ch' WHERE SachbID = 2")));
    auto extra = must(demodata::seedStatements(
        {{"A_SteuerPflV", {V{{"SteuerPfVlID", "40"}, {"SteuerPflID", "4"}, {"SteTypID", "21"}, {"VGmdID", "351"},
                             {"SachbeID", "2"}, {"MandatID", "2"}}}}}));
    // SQLite's foreign key check is off for this one insert, so the row goes in whatever it refers
    // to. It is switched on again at once, so the statements that follow are checked.
    must(kundeDb().execute(QStringLiteral("PRAGMA foreign_keys = OFF")));
    must(kundeDb().execute(extra.front().sql, extra.front().params));
    must(kundeDb().execute(QStringLiteral("PRAGMA foreign_keys = ON")));
    setText(12, "Adr1", "Herr");
    // One text with all that the cleaner treats: the separator, a line break, an apostrophe, a tab
    // and double quotes. It comes out as "ab  cde".
    setText(12, "Kommentar", "a;b\r\nc'd\t\"e\"");
    // Amounts are stored in ten-thousandths: 12345000 / 10000 is exported as 1234.5. The flag -1
    // means yes and becomes an "X".
    must(kundeDb().execute(
        QStringLiteral("UPDATE A_SteuerPflV SET Inaktiv = -1, S3aWertSt = 12345000 WHERE SteuerPfVlID = 12")));
    setText(13, "Adr1", "Frau");
    // Any return with a password has its amounts withheld, so the amount set below must not appear
    // in the file.
    setText(13, "Password", " geheim ");
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET S3aWertSt = 50000000 WHERE SteuerPfVlID = 13")));
    setText(14, "Adr1", "Herr und Frau");
    setText(15, "Adr1", "Muster AG");
    setText(16, "BriefAnrede", "Liebe Leute");
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET VGmdID = NULL WHERE SteuerPfVlID = 16")));
    // The marks are shared by the whole program, so those left by an earlier test are dropped.
    clients::gMarkedIds().clear();
  }

  // Text columns are stored in the form fnEnDeCr gives them, so a plain text has to pass through
  // it first. The column name is put into the statement because SQL cannot bind names; the value
  // and the id are bound.
  void setText(int id, const char* column, const char* plain) {
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET \"%1\" = ? WHERE SteuerPfVlID = ?").arg(QLatin1String(column)),
                           {core::fnEnDeCr(QString::fromUtf8(plain)), id}));
  }

  // The file's lines split into their values (the empty value after the last ";" dropped).
  static std::vector<QStringList> lines(const QByteArray& bytes) {
    std::vector<QStringList> result;
    const QString text = platform::win1252::decode(bytes);
    // The last line must be closed by a line break too, not only separated from the one before it.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
      // Splitting at each ";" is enough because the cleaner removes that character from the
      // values, so it only ever separates columns.
      QStringList values = line.split(QLatin1Char(';'));
      // Each line ends with a separator: "a;b;" splits into "a", "b" and an empty value. The last
      // one is checked and dropped, otherwise the lines would count one column too many.
      EXPECT_EQ(values.constLast(), QString()) << line.toStdString();
      values.removeLast();
      result.push_back(values);
    }
    return result;
  }

  // Runs the export and splits its result. A failed export and one with nothing to write both
  // return an empty list, so callers check the size before they read a line.
  std::vector<QStringList> exported(bool withHeadings = true, const QString& marked = {}) {
    auto bytes = office::AddressExportBytes(kundeDb(), withHeadings, marked);
    EXPECT_TRUE(bytes.ok());
    if (!bytes.ok() || !bytes.value()) return {};
    return lines(*bytes.value());
  }

  // The line of a return by its position after the heading, as heading -> value.
  static QHash<QString, QString> byHeading(const std::vector<QStringList>& file, std::size_t line) {
    QHash<QString, QString> values;
    const QStringList& head = file.front();
    for (qsizetype i = 0; i < head.size(); ++i)
      if (!values.contains(head[i])) values.insert(head[i], file.at(line).value(i));
    return values;
  }
};

TEST_F(AddressExport, CleanersAndLookups) {
  const struct {
    const char* in;
    const char* value;
    const char* header;
  } cleaned[] = {{"PLZ / Ort", "PLZ / Ort", "PLZ_/_Ort"},
                 {"Tel. Nr.", "Tel. Nr.", "Tel_Nr"},
                 {"a;b'c\"d\te", "abcde", "abcde"},
                 {"eins\r\nzwei", "eins  zwei", "eins\r\nzwei"},
                 {"E-Mail: x", "E-Mail: x", "E_Mail_x"}};
  for (const auto& c : cleaned) {
    // Two copies are needed because the value cleaner changes its argument as well as returning
    // the result.
    QString value = QString::fromUtf8(c.in);
    QString header = QString::fromUtf8(c.in);
    // In values the separator, quotes, apostrophes and tabs vanish, and each character of a line
    // break becomes a blank, so "\r\n" leaves two. Headings keep line breaks but turn blanks and
    // hyphens into "_" and lose dots and colons: "Tel. Nr." becomes "Tel_Nr".
    EXPECT_EQ(office::CleanExportValue(value), QString::fromUtf8(c.value)) << c.in;
    EXPECT_EQ(value, QString::fromUtf8(c.value)) << "argument changed as well";
    EXPECT_EQ(office::CleanExportHeader(header), QString::fromUtf8(c.header)) << c.in;
  }

  // The field selects the table and the part selects the column: id 2 is Marc Verrier as SachbeID
  // and Claire Ravanel as MandatID. An unknown id or part gives an empty text, not an error.
  const struct {
    std::int64_t id;
    const char* field;
    const char* part;
    const char* text;
  } lookups[] = {{3101, "VGmdID", "", "Genève*"},    {9999, "VGmdID", "", ""},
                 {2, "SachbeID", "Name", "Marc Verrier"}, {2, "SachbeID", "Vorname", "Marc"},
                 {2, "SachbeID", "Email", "mv@example.ch"}, {2, "SachbeID", "Tel", "022 1"},
                 {2, "SachbeID", "Kurz", ""},        {99, "SachbeID", "Name", ""},
                 {2, "MandatID", "Name", "Claire Ravanel"}, {21, "SteTypID", "", "Sociétés 2014"},
                 {14, "ZivilstandID", "", "Personnes morales"}, {77, "KonfStID", "", ""}};
  for (const auto& l : lookups)
    EXPECT_EQ(office::LookupExportText(kundeDb(), l.id, QLatin1String(l.field), QLatin1String(l.part)),
              QString::fromUtf8(l.text))
        << l.field << " " << l.id << " " << l.part;
}

TEST_F(AddressExport, HeadingsFollowTheTablesWithoutTheLeftOutColumns) {
  // A column that has no caption of its own. It must still be exported, under its name in
  // brackets.
  must(kundeDb().execute(QStringLiteral("ALTER TABLE A_SteuerPflV ADD COLUMN \"Extra\" TEXT(20)")));
  const auto file = exported();
  ASSERT_FALSE(file.empty());
  const QStringList& head = file.front();
  for (const char* gone : {"[GUI]", "[Password]", "[zubZusatz]", "[VertecID]", "[colAChanged]", "[SteuerPfVlID]",
                           "[Gesperrt]", "[FristBeID]", "[Folge]", "[BGRuppe]"})
    EXPECT_FALSE(head.contains(QLatin1String(gone))) << gone;
  // Client first, then canton, return, authority and deadline, each in table order.
  const qsizetype name = head.indexOf(QStringLiteral("Nom"));
  const qsizetype canton = head.indexOf(QStringLiteral("Canton"));
  const qsizetype adr1 = head.indexOf(QStringLiteral("Adresse_1"));
  const qsizetype authority = head.indexOf(QStringLiteral("Autorité"));
  const qsizetype request = head.indexOf(QStringLiteral("Demande_de_délai_déposée"));
  // The columns of the client group come first, so the name is at index 2 and the canton opens the
  // next group at 6. Other tests read the client's name by this index.
  EXPECT_EQ(name, 2);
  EXPECT_EQ(canton, 6);
  EXPECT_TRUE(canton < adr1 && adr1 < authority && authority < request) << head.join(u'|').toStdString();
  EXPECT_EQ(head.constLast(), QStringLiteral("GFN"));
  const qsizetype caseWorker = head.indexOf(QStringLiteral("Collaborateur"));
  // indexOf gives -1 for a missing heading, and mid would then start in the wrong place.
  ASSERT_GT(caseWorker, 0);
  // The single case-worker id of a return is spread over four columns looked up from the
  // case-worker table.
  EXPECT_EQ(head.mid(caseWorker, 4), (QStringList{"Collaborateur", "Prénom_Sachbearbeiter", "Tél_Sachbearbeiter",
                                                   "Email_Sachbearbeiter"}));
  EXPECT_TRUE(head.contains(QStringLiteral("Nom_Mandatsleiter")));
  EXPECT_TRUE(head.contains(QStringLiteral("Email_Mandatsleiter")));
  EXPECT_TRUE(head.contains(QStringLiteral("Nom_1_Kontakt")));
  EXPECT_TRUE(head.contains(QStringLiteral("Inactif")));
  EXPECT_TRUE(head.contains(QStringLiteral("[Extra]")));
  // Each line has as many values as the heading, also where lookups find nothing; otherwise the
  // values would slip under the wrong headings.
  for (const QStringList& line : file) EXPECT_EQ(line.size(), head.size());
}

TEST_F(AddressExport, ValuesOfEachReturn) {
  const auto file = exported();
  // The 2014 returns in client order, the 2013 return 17 left out.
  ASSERT_EQ(file.size(), 8u);
  // Clients with the same name give equal entries, so "Sans Gestionnaire" appears twice: once for
  // return 15 and once for return 40.
  QStringList order;
  for (std::size_t i = 1; i < file.size(); ++i) order << byHeading(file, i).value(QStringLiteral("Nom"));
  EXPECT_EQ(order, (QStringList{"Alpha SA", "Cercle", "Export SA", "Sans Gestionnaire", "Sans Gestionnaire", "Zürich AG",
                                "Dupont"}));
  const auto alpha = byHeading(file, 1);
  // "Herr" in the first address line selects the masculine form of the greeting, and the client's
  // name is added to it.
  EXPECT_EQ(alpha.value("Formule_dappel"), "Sehr geehrter Herr Alpha SA");
  EXPECT_EQ(alpha.value("Canton"), "GE");
  // The ";" goes, "\r\n" becomes two blanks, and the apostrophe, the tab and the quotes go as
  // well.
  EXPECT_EQ(alpha.value("Commentaire"), "ab  cde");
  EXPECT_EQ(alpha.value("Inactif"), "X");
  EXPECT_EQ(alpha.value("Valeur_pilier_3a"), "1234.5");
  EXPECT_EQ(alpha.value("Commune"), "Genève*");
  EXPECT_EQ(alpha.value("Déclaration"), "Sociétés 2014");
  EXPECT_EQ(alpha.value("Collaborateur"), "Marc Verrier");
  EXPECT_EQ(alpha.value("Email_Sachbearbeiter"), "mv@example.ch");
  EXPECT_EQ(alpha.value("Nom_Mandatsleiter"), "");
  EXPECT_EQ(alpha.value("Autorité"), "Genève");
  EXPECT_EQ(alpha.value("Délai"), "31.03.2015");
  EXPECT_EQ(alpha.value("Demande_de_délai_déposée"), "15.01.2015");
  EXPECT_EQ(alpha.value("Date_du_délai"), "30.09.2015");

  const auto cercle = byHeading(file, 2);
  EXPECT_EQ(cercle.value("Formule_dappel"), "Sehr geehrte Frau Cercle");
  // Return 13 has a password, so the four amount columns carry this text; its stored 50000000
  // would otherwise read 5000.
  for (const char* amount : {"Valeur_pilier_3a", "Valeur_pilier_3a_conjoint", "Dettes", "Titres"})
    EXPECT_EQ(cercle.value(QLatin1String(amount)), "Streng vertraulich") << amount;
  EXPECT_EQ(cercle.value("Inactif"), "");
  EXPECT_EQ(cercle.value("Demande_de_délai_déposée"), "");

  EXPECT_EQ(byHeading(file, 3).value("Formule_dappel"), "Sehr geehrte Herr und Frau Export SA");
  const auto noCaseWorker = byHeading(file, 4);
  // "Muster AG" is not a form of address, so the greeting falls back to the neutral one without a
  // name.
  EXPECT_EQ(noCaseWorker.value("Formule_dappel"), "Sehr geehrte Damen und Herren");
  const qsizetype caseWorker = file.front().indexOf(QStringLiteral("Collaborateur"));
  // A missing case worker leaves the four columns empty but in place.
  EXPECT_EQ(file.at(4).mid(caseWorker, 4), (QStringList{"", "", "", ""}));

  // Bern's district 32 gives way to the setting's authority, 31 by default.
  EXPECT_EQ(byHeading(file, 5).value("Autorité"), "Bern-Mittelland");
  // The stored "30.06." has no year; the one after the tax year is added.
  EXPECT_EQ(byHeading(file, 5).value("Délai"), "30.06.2015");
  const auto zurich = byHeading(file, 6);
  // Return 16 brings its own greeting, which is used word for word in place of a built one.
  EXPECT_EQ(zurich.value("Formule_dappel"), "Liebe Leute");
  EXPECT_EQ(zurich.value("Autorité"), "");
  EXPECT_EQ(zurich.value("Commune"), "");
  // A type of kind 13 takes the natural persons' authority, which the municipality lacks.
  EXPECT_EQ(byHeading(file, 7).value("Autorité"), "");

  // The setting is read anew for each export, so a changed value takes effect without a restart.
  // Authority 33 brings its deadline along, a word that passes through unchanged.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind + QStringLiteral("\\BE"),
                      QStringLiteral("KreisVerwaltungID"), QStringLiteral("33"));
  EXPECT_EQ(byHeading(exported(), 5).value("Autorité"), "Emmental");
  EXPECT_EQ(byHeading(exported(), 5).value("Délai"), "keine");
  // A setting that is not a number is treated like none and leads back to authority 31.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind + QStringLiteral("\\BE"),
                      QStringLiteral("KreisVerwaltungID"), QStringLiteral("x"));
  EXPECT_EQ(byHeading(exported(), 5).value("Autorité"), "Bern-Mittelland");
}

TEST_F(AddressExport, WhichReturnsTheFileHolds) {
  // Marked returns only, the heading in any case.
  auto file = exported(true, QStringLiteral("#12#40#"));
  ASSERT_EQ(file.size(), 3u);
  // Index 2 is the client's name. The marked returns come in client order, as in the full export.
  EXPECT_EQ(file[1].value(2), "Alpha SA");
  EXPECT_EQ(file[2].value(2), "Sans Gestionnaire");
  // A list of marks without an id selects no return but still gives the heading.
  EXPECT_EQ(exported(true, QStringLiteral("#")).size(), 1u);

  // Without field names the file starts with the first return.
  file = exported(false);
  ASSERT_EQ(file.size(), 7u);
  EXPECT_EQ(file[0].value(2), "Alpha SA");

  // A user sees his groups only; without user mode only returns without a group.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 1 WHERE SteuerPfVlID = 12")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 2 WHERE SteuerPfVlID = 13")));
  // The heading and seven returns less the two that now belong to a group: 8 - 2 = 6.
  EXPECT_EQ(exported().size(), 6u);
  core::Projekt& p = core::gProjekt();
  p.User = true;
  p.Admin = false;
  // The user's groups are one string with the character 0xFF before and after the number.
  p.BGruppen = QChar(0xFF) + QStringLiteral("1") + QChar(0xFF);
  file = exported();
  // The heading and return 12 from group 1. Returns without a group are not shown to this user
  // either.
  ASSERT_EQ(file.size(), 2u);
  EXPECT_EQ(file[1].value(2), "Alpha SA");
  p.Admin = true;
  // An administrator sees all seven returns again, whatever groups are listed.
  EXPECT_EQ(exported().size(), 8u);

  // No return of the year: nothing to write.
  p.setYear(2030);
  auto none = office::AddressExportBytes(kundeDb(), true, {});
  // Nothing to write is a success without a value, which callers can tell from a failed export.
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none.value().has_value());
}

TEST_F(AddressExport, KopierenWritesTheFileWholeOrLeavesThePreviousOne) {
  const QString path = office::AdressenCsvPfad();
  EXPECT_TRUE(path.endsWith(QStringLiteral("Serienbrief/Adressen.csv")));
  // This first export is the previous file that both unsuccessful runs below have to leave alone.
  ASSERT_TRUE(office::Kopieren(true));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  file.close();
  EXPECT_TRUE(written.contains("Gen\xE8ve*;"));  // Windows-1252
  // One line break for the heading and one for each of the seven returns.
  EXPECT_EQ(written.count("\r\n"), 8);

  dialogs().msgBoxAnswers = {1};
  {
    // Writing stops after 100 bytes, far less than the file needs. The block ends the limit before
    // the file is read again.
    const testing_support::FileSizeLimit limit(100);
    EXPECT_FALSE(office::Kopieren(true));
  }
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The reason for the failure comes first, then error number 75 and the sentence in French, the
  // language of this fixture.
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral(" Err. N°  75\nLe transfert des données n'a pas été accompli.")))
      << dialogs().msgBoxes[0].text.toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Byte for byte the earlier file: a write that breaks off must not leave a shortened one in its
  // place.
  EXPECT_EQ(file.readAll(), written);
  file.close();
  // Hidden files are counted too, so a temporary file left by the failed write would show up here.
  EXPECT_EQ(QDir(dir() + QStringLiteral("Serienbrief")).entryList(QDir::Files | QDir::Hidden).size(), 1);

  // No return: said so, no file, and the previous one stays.
  core::gProjekt().setYear(2030);
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(office::Kopieren(true));
  // The recorder keeps the box of the failed write, so the new message is the second one.
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[1].text, text("msgAdressenKeineErklaerung"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), written);
}

// A value a spreadsheet would take as a formula is written as a text; a signed number stays.
TEST_F(AddressExport, AFormulaLikeValueIsGuardedAndANumberIsNot) {
  setText(12, "Kommentar", "=HYPERLINK(\"http://x\")");
  // This begins with a sign that could open a formula, but the whole text is a number and has to
  // stay usable as one.
  setText(13, "Kommentar", "-12.50");
  setText(14, "Kommentar", "@SUM(1)");
  auto bytes = office::AddressExportBytes(kundeDb(), true, {});
  ASSERT_TRUE(bytes.ok() && bytes.value());
  const QString text = platform::win1252::decode(*bytes.value());
  // The cleaner takes the quotes out first; the guard encloses what is left.
  EXPECT_TRUE(text.contains(QStringLiteral(";\"'=HYPERLINK(http://x)\";"))) << text.toStdString();
  // Values that begin with "=" or "@" get an apostrophe in front and double quotes around them.
  // The cleaner would remove both characters, so the guard has to come after it.
  EXPECT_TRUE(text.contains(QStringLiteral(";-12.50;")));
  EXPECT_TRUE(text.contains(QStringLiteral(";\"'@SUM(1)\";")));
}

TEST_F(AddressExport, ErrorTextsByLanguage) {
  // Error 71 names the drive, which is the first letter of this path.
  core::gProjekt().DbPfad = QStringLiteral("E:/Daten/");
  EXPECT_EQ(office::AddressExportErrorText(1, 71, {}),
            QStringLiteral("In Laufwerk E ist kein Datenträger eingelegt.\nLegen Sie einen Datenträger ein, und versuchen "
                           "Sie es erneut."));
  EXPECT_TRUE(office::AddressExportErrorText(2, 71, {})->startsWith(
      QStringLiteral("Il n'y a pas de disque dans le dispositif E")));
  EXPECT_TRUE(office::AddressExportErrorText(3, 71, {})->startsWith(QStringLiteral("Nell'unità E non è stato inserito")));
  // Error 75 starts with the text passed in, followed by the number and a closing sentence in the
  // chosen language.
  EXPECT_EQ(office::AddressExportErrorText(1, 75, QStringLiteral("Kein Platz")),
            QStringLiteral("Kein Platz Err. Nr.  75\nÜbernahme nicht durchgeführt."));
  EXPECT_EQ(office::AddressExportErrorText(3, 75, QStringLiteral("x")),
            QStringLiteral("x Err. No  75\nIl trasferimento dei dati non è stato compiuto."));
  // Languages run from 1 to 3, for German, French and Italian. Numbers on either side give no text
  // at all instead of falling back to one of them.
  EXPECT_FALSE(office::AddressExportErrorText(4, 75, QStringLiteral("x")).has_value());
  EXPECT_FALSE(office::AddressExportErrorText(0, 71, {}).has_value());
}

// The spreadsheet reads the file with the options the program opens it with, and finds the
// same cells.
TEST_F(AddressExport, TheSpreadsheetReadsTheSameCells) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  // Without an installed LibreOffice the test is skipped, not failed.
  if (soffice.isEmpty()) GTEST_SKIP() << "no LibreOffice";
  ASSERT_TRUE(office::Kopieren(true));
  QFile file(office::AdressenCsvPfad());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The expected cells come from the written file itself, so writer and spreadsheet are compared
  // on the same bytes.
  const auto expected = lines(file.readAll());
  QTemporaryDir work;
  QProcess run;
  // A profile of its own in the temporary folder keeps the run apart from the user's settings and
  // from a LibreOffice that is already open. The result is asked for with tabs and in UTF-8, as it
  // is split and decoded below.
  run.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + work.filePath(QStringLiteral("profile")),
                      QStringLiteral("--headless"),
                      QStringLiteral("--infilter=Text - txt - csv (StarCalc):59,34,ANSI,1,,1031,false,false,false,false,false,,false"),
                      QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):9,0,76,1"),
                      QStringLiteral("--outdir"), work.path(), office::AdressenCsvPfad()});
  // Waits without a time limit, since a first start with a new profile can be slow.
  ASSERT_TRUE(run.waitForFinished(-1));
  // The converted file has the same name as the source, so it is written to the temporary folder
  // and cannot replace the original.
  QFile back(work.filePath(QStringLiteral("Adressen.csv")));
  ASSERT_TRUE(back.open(QIODevice::ReadOnly)) << run.readAllStandardError().toStdString();
  const QStringList rows = QString::fromUtf8(back.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The same number of rows shows that no line break inside a value has split a line.
  ASSERT_EQ(rows.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t r = 0; r < expected.size(); ++r) {
    // Rows may come back with fewer cells than the file has values, so missing ones are added as
    // empty, and cells beyond the expected number are left out of the comparison.
    QStringList cells = rows[static_cast<qsizetype>(r)].split(QLatin1Char('\t'));
    while (cells.size() < expected[r].size()) cells << QString();
    EXPECT_EQ(cells.mid(0, expected[r].size()), expected[r]) << "row " << r;
  }
}

}  // namespace
}  // namespace office_tests
