// An import finds the stored client only when it is the same person, writes only into a
// return of its own year, numbers new clients apart from the existing ones and gives new
// returns a case worker the database has.
#include "tests/import/ImportFixture.h"

namespace import_tests {
namespace {

// Imports the same position in the file again and again with changed persons, years or settings,
// and checks which stored records are reused and which are created.
class ClientIdentityTest : public ImportFixture {
 protected:
  // The block is "Beginn Mandant 1" whatever the person, so two files from here compete for the
  // same position and only the identity fields of the index line tell the clients apart. The
  // street, value 4 of STADR, marks which import wrote a return.
  static QString oneClient(const char* name, const char* firstName, const char* ahv, const char* street) {
    return QStringLiteral("Index Mandanten\n2003\t") +
           indexLine({{3, name}, {4, firstName}, {5, ahv}, {9, "ZH"}, {11, "8000"}, {12, "Zürich"}}) +
           QStringLiteral("\nEnde Index Mandanten\nBeginn Mandant 1\n") +
           table(QStringLiteral("STADR"), {{}, {}, {}, QString::fromUtf8(street)});
  }
  // Gives "name/number" for each client in the order of creation. Both columns are stored
  // scrambled and must pass through fnEnDeCr to be readable.
  QStringList names() {
    const auto rows = db_->select(QStringLiteral("SELECT \"NameSt\", \"STPflNummer\" FROM \"A_SteuerPfl\" ORDER BY \"SteuerPflID\""));
    QStringList found;
    for (const auto& row : rows->rows) found << core::fnEnDeCr(row[0]) + QLatin1Char('/') + core::fnEnDeCr(row[1]);
    return found;
  }
};

TEST_F(ClientIdentityTest, AnotherPersonAtTheSamePositionBecomesANewClientAndTheStoredOneStays) {
  import(oneClient("Muster", "Hans", "756.61.345.123", "Bahnhofstrasse 1"));
  log_.clear();
  import(oneClient("Beispiel", "Anna", "756.70.545.999", "Seeweg 4"));
  EXPECT_EQ(names(), (QStringList{QStringLiteral("Muster/1"), QStringLiteral("Beispiel/2")}))
      << "the new client is numbered after the existing ones";
  // The number is stored scrambled, so the search value is scrambled the same way; fnEnDeCr works
  // in both directions.
  EXPECT_EQ(plain(QStringLiteral("SELECT r.\"Strasse\" FROM \"A_SteuerPflV\" r JOIN \"A_SteuerPfl\" c ON c.\"SteuerPflID\" = r.\"SteuerPflID\""
                                 " WHERE c.\"STPflNummer\" = ?"),
                  {core::fnEnDeCr(QVariant(QStringLiteral("1")))}),
            QStringLiteral("Bahnhofstrasse 1"));
  EXPECT_EQ(logWith(QStringLiteral("andere Person")).size(), 1);
  EXPECT_EQ(logWith(QStringLiteral("Mandantennummer: 2")).size(), 1);

  // The file again says client 1, but the AHV number leads to client 2, whose name differs by now.
  // Position and name both give way to the number.
  log_.clear();
  import(oneClient("Beispiel-Keller", "Anna", "756.70.545.999", "Seeweg 6"));
  EXPECT_EQ(count("A_SteuerPfl"), 2) << "the same AHV number is the same person under a new name";
  EXPECT_TRUE(logWith(QStringLiteral("erstellt")).isEmpty());
}

TEST_F(ClientIdentityTest, WithoutAhvNumbersTheNameAndBirthDateDecide) {
  const auto file = [](const char* name, const char* born) {
    return QStringLiteral("Index Mandanten\n2003\t") + indexLine({{3, name}, {4, "Eva"}, {6, born}}) +
           QStringLiteral("\nEnde Index Mandanten\nBeginn Mandant 1\n");
  };
  // The cases build on each other without emptying the tables, so the client counts are running
  // totals: "frei" matches "Frei" because case is ignored, while another birth date or another
  // name each adds one client.
  const struct {
    const char* name;
    const char* born;
    qint64 clients;
  } cases[] = {{"Frei", "1970-01-02", 1}, {"frei", "1970-01-02", 1}, {"Frei", "1971-01-02", 2}, {"Anders", "1970-01-02", 3}};
  for (const auto& c : cases) {
    import(file(c.name, c.born));
    EXPECT_EQ(count("A_SteuerPfl"), c.clients) << c.name << " " << c.born;
  }
}

// Three imports of one person: the first return is turned into one of 2002, the second import must
// then add a return beside it, and the third must reuse that added return.
TEST_F(ClientIdentityTest, AReturnOfAnotherYearIsNeverWrittenInto) {
  import(oneClient("Muster", "Hans", "756.61.345.123", "Bahnhofstrasse 1"));
  // The client's return becomes one of 2002 (type 130), the import's year is 2003.
  sql("UPDATE \"A_SteuerPflV\" SET \"SteTypID\" = 130");
  import(oneClient("Muster", "Hans", "756.61.345.123", "Seeweg 4"));
  EXPECT_EQ(count("A_SteuerPfl"), 1);
  EXPECT_EQ(count("A_SteuerPflV"), 2);
  EXPECT_EQ(plain(QStringLiteral("SELECT \"Strasse\" FROM \"A_SteuerPflV\" WHERE \"SteTypID\" = 130")),
            QStringLiteral("Bahnhofstrasse 1"));
  // The highest SteuerPfVlID belongs to the return created last, here the one the second import
  // added.
  const qint64 latest = value(QStringLiteral("SELECT MAX(\"SteuerPfVlID\") FROM \"A_SteuerPflV\"")).toLongLong();
  EXPECT_EQ(plain(QStringLiteral("SELECT \"Strasse\" FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"), {latest}),
            QStringLiteral("Seeweg 4"));

  import(oneClient("Muster", "Hans", "756.61.345.123", "Seeweg 8"));
  EXPECT_EQ(count("A_SteuerPflV"), 2) << "the return of the import's year is found again";
}

// The setting wins if a case worker with that ID exists. With "9" there is none and no nameless
// entry either, so the first one, 5, is taken; with no staff at all the column stays null rather
// than point to a missing row.
TEST_F(ClientIdentityTest, NewReturnsTakeTheNamedCaseWorkerElseTheNamelessOneElseTheFirst) {
  const struct {
    const char* setting;
    std::vector<std::pair<int, const char*>> staff;
    QVariant expected;
    const char* logged;
  } cases[] = {
      {"", {{5, "Meier"}, {7, ""}}, 7, "(der Eintrag ohne Namen)"},
      {"5", {{5, "Meier"}, {7, ""}}, 5, "aus den Einstellungen"},
      {"9", {{5, "Meier"}, {6, "Huber"}}, 5, "(der erste vorhandene)"},
      {"", {}, QVariant(), "keinen Sachbearbeiter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    log_.clear();
    // Returns refer to both clients and case workers, so they have to go before either of them.
    sql("DELETE FROM \"A_SteuerPflV\"");
    sql("DELETE FROM \"A_SteuerPfl\"");
    sql("DELETE FROM \"A_Sachbearbeiter\"");
    for (const auto& [id, name] : c.staff)
      sql("INSERT INTO \"A_Sachbearbeiter\" (\"SachbID\", \"SachbName\") VALUES (?, ?)", {id, QString::fromUtf8(name)});
    // The import is run by hand here because the case worker setting must be in place before the
    // file is read. The buffer works on bytes without owning them, so bytes has to outlive it.
    QByteArray bytes = *platform::win1252::encode(oneClient("Muster", "Hans", "756.61.345.123", "Weg 1"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    clientimport::ClientImport run(*db_, wildcards_, chooser_, [this](const QString& line) { log_.push_back(line); });
    run.setCaseWorkerSetting(QString::fromUtf8(c.setting));
    clientimport::readExportFile(buffer, run);
    // The import must finish without an error before the tables are looked at; a value returned by
    // finish stops the test here.
    ASSERT_FALSE(run.finish().has_value());
    EXPECT_EQ(count("A_SteuerPflV"), 1) << "the foreign key holds";
    if (c.expected.isValid()) {
      EXPECT_EQ(returnValue(1, "SachbeID").toInt(), c.expected.toInt());
    } else {
      EXPECT_TRUE(returnValue(1, "SachbeID").isNull());
    }
    // Exactly one line explains the choice, whichever way it was made.
    EXPECT_EQ(logWith(QString::fromUtf8(c.logged)).size(), 1);
    EXPECT_EQ(run.counts().refused, 0);
  }
}

}  // namespace
}  // namespace import_tests
