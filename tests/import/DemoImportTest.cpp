/*
 * Imports the generated demo export through cmdImport_Click, the entry point of the whole run, and
 * compares the stored clients and returns with fixed values. The fixture's own database is closed
 * first, then dbPath_ and db_ are pointed at the demo copy, because the fixture's query helpers
 * read through db_. The order matters: the folder must exist before the database is opened, and
 * the answers for the chooser and the closing message must be queued before the run.
 */
#include "import/ImportRun.h"
#include "tests/import/ImportFixture.h"
#include "tests/platform/DatabaseFixture.h"
#include "tools/demodata/DemoNaturalDb.h"

namespace import_tests {
namespace {

// The demo export file into a fresh copy of the demo's natural-person database.
class DemoImportTest : public ImportFixture {};

TEST_F(DemoImportTest, TheDemoFileImportsItsFourClients) {
  db_.reset();
  const QString folder = dir() + QStringLiteral("natural");
  // The result is an optional error: no value means the folder was made, and the second call must
  // return one.
  ASSERT_FALSE(demodata::makeDemoNaturalFolder(folder).has_value());
  ASSERT_TRUE(demodata::makeDemoNaturalFolder(folder).has_value()) << "an existing folder is refused";
  dbPath_ = folder + QStringLiteral("/FISKARO.mdb");
  db_.emplace(testing_support::must(platform::Database::open(dbPath_)));
  chooser_.answers.push_back({QStringLiteral("Lugano"), QStringLiteral("6900"), false});
  dialogs().msgBoxAnswers = {1};
  const clientimport::RunPaths paths{folder + QStringLiteral("/Orsa_export.txt"), dbPath_,
                                     dir() + QStringLiteral("wildcards.txt"), dir() + QStringLiteral("wildcards.txt")};
  // mid(21) cuts the time stamp and its separator: "01.03.2016 09:05:07: " has 10 + 1 + 8 + 2 = 21
  // characters. The expected texts below therefore start at the message.
  ASSERT_TRUE(clientimport::cmdImport_Click(paths, clientimport::Language::German, chooser_,
                                            [this](const QString& line) { log_.push_back(line.mid(21)); }));

  EXPECT_EQ(count("A_SteuerPfl"), 4);
  ASSERT_EQ(chooser_.questions.size(), 1u) << "only the unknown postcode asks";
  // The question puts the first name first, while Adr2 below stores the same client as "Rossi
  // Marco".
  EXPECT_EQ(chooser_.questions[0].displayName, QStringLiteral("Marco Rossi"));
  const struct {
    int client;
    int commune;
    int type;
    int sex;
    const char* birth;
    const char* adr1;
    const char* adr2;
  } expected[] = {
      {1, 261, 305, 6, "12.07.1958", "Herr", "Brunner Urs"},
      {2, 6644, 304, 7, "18.06.1972", "Madame", "Favre Claire"},
      {3, 5192, 306, 6, "05.04.1966", "Signor", "Rossi Marco"},
      {4, 6609, 304, 6, "10.10.1955", "Monsieur et Madame", "Dubois Pierre"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.client);
    EXPECT_EQ(returnValue(e.client, "VGmdID").toInt(), e.commune);
    EXPECT_EQ(returnValue(e.client, "SteTypID").toInt(), e.type);
    EXPECT_EQ(clientValue(e.client, "GeschlechtID").toInt(), e.sex);
    EXPECT_EQ(clientText(e.client, "GeburtsDSt"), QString::fromUtf8(e.birth));
    EXPECT_EQ(returnText(e.client, "Adr1"), QString::fromUtf8(e.adr1));
    EXPECT_EQ(returnText(e.client, "Adr2"), QString::fromUtf8(e.adr2));
  }
  // Client 4 is a couple: the second person's name goes to Adr3 and the birth date to GeburtsDEG,
  // next to the first person's values checked above.
  EXPECT_EQ(returnText(4, "Adr3"), QStringLiteral("Dubois-Morel Anne"));
  EXPECT_EQ(returnText(4, "GeburtsDEG"), QStringLiteral("23.01.1957"));
  EXPECT_EQ(returnValue(4, "KonfEGID").toInt(), 1);
  EXPECT_EQ(returnValue(4, "ZivilstandID").toInt(), 9);
  EXPECT_EQ(log_.front(), QStringLiteral("Mandant 1 wurde erstellt."));
  EXPECT_EQ(logWith(QStringLiteral("Steuergemeinde")),
            (QStringList{QString::fromUtf8("Datenimport zu Mandant 1 / Steuergemeinde: Zürich"),
                         QStringLiteral("Datenimport zu Mandant 2 / Steuergemeinde: Versoix"),
                         QStringLiteral("Datenimport zu Mandant 3 / Steuergemeinde: Lugano"),
                         QStringLiteral("Datenimport zu Mandant 4 / Steuergemeinde: Les Acacias")}));
  // The reader logs this word whenever it gives up a field or the rest of a line, so an empty list
  // means that it dropped nothing that way.
  EXPECT_TRUE(logWith(QStringLiteral("übergangen")).isEmpty()) << logWith(QStringLiteral("übergangen")).join('\n').toStdString();
}

}  // namespace
}  // namespace import_tests
