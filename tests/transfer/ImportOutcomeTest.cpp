#include "tests/transfer/ImportFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::must;

QString t(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// What an import run reports and keeps when a return cannot be written whole.
class ImportOutcomeTest : public testing_support::ImportFixture {
 protected:
  QString closing(int imported, const QStringList& notImported = {}) const {
    QString text = t("msgImportAnzahl").arg(imported);
    if (!notImported.isEmpty()) text += "\r" + t("msgImportNichtImportiert") + "\r" + notImported.join('\r');
    return text;
  }
  int formRows(const QVariant& key) {
    auto forms = must(platform::Database::open(formDataPath()));
    return first(forms, "SELECT count(*) FROM FORMULARE WHERE substr(Kunde_Nr, 2) = ?", {key.toString()}).toInt() +
           first(forms, "SELECT count(*) FROM ZUSTAND WHERE substr(Kunde_Nr, 2) = ?", {key.toString()}).toInt() +
           first(forms, "SELECT count(*) FROM FRAGEN WHERE Kunde_Nr = ?", {key}).toInt();
  }
};

TEST_F(ImportOutcomeTest, AReturnWhoseRowIsRefusedAndIgnoredIsNeitherCountedNorReportedImported) {
  const QVariant gui103 = exportedGui(103);
  emptyTarget();
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON A_SteuerPflV WHEN NEW.GUI = '%1' "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                             .arg(gui103.toString())));
  dialogs().msgBoxAnswers = {core::kBtnIgnorieren};
  auto window = import(exportFile());
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains("refused"));
  EXPECT_EQ(dialogs().msgBoxes[1].text, closing(1, {"Zabo SA"}));
  // The count is what the register records: one of two, so the file is not "all imported".
  EXPECT_EQ(window->mintImpDaten(), 1);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 1);
  // Nothing of the refused return stays: neither its client nor its form rows.
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPfl"), 1);
  const QStringList progress = dialogs().progressSteps;
  EXPECT_TRUE(progress.contains("Zabo SA " + t("wurde nicht importiert"))) << progress.join('\n').toStdString();
  EXPECT_TRUE(progress.contains("Holding Abt AG " + t("wurde importiert")));
}

TEST_F(ImportOutcomeTest, AClientCommitThatFailsLeavesNoFormRowsForTheNextReturnOfThatKey) {
  const QVariant gui103 = exportedGui(103);
  emptyTarget();
  // A deferred reference that cannot be resolved makes the commit of the client database fail
  // for the second return added (101, imported after 103).
  must(kundeDb().execute(QStringLiteral("CREATE TABLE GuardKey (Id INTEGER PRIMARY KEY)")));
  must(kundeDb().execute(
      QStringLiteral("CREATE TABLE Guard (Ref INTEGER REFERENCES GuardKey(Id) DEFERRABLE INITIALLY DEFERRED)")));
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER guard AFTER INSERT ON A_SteuerPflV "
                                        "WHEN (SELECT count(*) FROM A_SteuerPflV) = 2 "
                                        "BEGIN INSERT INTO Guard VALUES (999); END")));
  dialogs().msgBoxAnswers = {core::kBtnIgnorieren};
  auto window = import(exportFile());
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith("Error Nr. "));
  EXPECT_EQ(dialogs().msgBoxes[1].text, closing(1, {"Holding Abt AG"}));
  EXPECT_EQ(window->mintImpDaten(), 1);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 1);

  // The next new return takes the key the failed one was given, and finds no pages there.
  const QVariant imported = returnValue("SteuerPfVlID", gui103);
  must(kundeDb().execute(QStringLiteral("DROP TRIGGER guard")));
  must(kundeDb().execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPflID, SteTypID) "
                                        "SELECT SteuerPflID, 21 FROM A_SteuerPfl")));
  const QVariant next = first(kundeDb(), "SELECT max(SteuerPfVlID) FROM A_SteuerPflV");
  EXPECT_EQ(next.toInt(), imported.toInt() + 1);
  EXPECT_EQ(formRows(next), 0);
  EXPECT_EQ(formRows(imported), 4);
}

TEST_F(ImportOutcomeTest, ANewClientWithATakenNumberIsImportedAsTheUserChooses) {
  struct Case {
    const char* name;
    int answer;
    int clients;  // added
    int returns;  // added
    QStringList numbers;  // of the clients the imported returns belong to
  };
  const std::vector<Case> cases = {
      {"under the existing client", core::kBtnJa, 0, 2, {"1001", "1002"}},
      {"under a new number", core::kBtnNein, 2, 2, {"1010", "1011"}},
      {"not at all", core::kBtnAbbrechen, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The target's clients and returns come from another installation: no GUI matches, and
    // clients 1001 (Holding Abt AG) and 1002 (Zabo SA) are there already.
    must(kundeDb().execute(QStringLiteral("DELETE FROM A_Frist WHERE SteuerPflVID IN "
                                          "(SELECT SteuerPfVlID FROM A_SteuerPflV WHERE Importiert IS NOT NULL)")));
    must(kundeDb().execute(QStringLiteral("DELETE FROM A_SteuerPflV WHERE Importiert IS NOT NULL")));
    must(kundeDb().execute(QStringLiteral("DELETE FROM A_SteuerPfl WHERE SteuerPflID > 9")));
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPfl SET GUI = 'other-' || SteuerPflID")));
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET GUI = 'other-' || SteuerPfVlID")));
    const int clients = count("SELECT count(*) FROM A_SteuerPfl");
    const int returns = count("SELECT count(*) FROM A_SteuerPflV");
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {c.answer, c.answer};
    auto window = import(exportFile());
    ASSERT_EQ(dialogs().msgBoxes.size(), 3u);
    // Listed by postal code: 103 of Zabo SA first; the free numbers follow 1009.
    EXPECT_EQ(dialogs().msgBoxes[0].text, t("msgImportKundeVorhanden").arg("1002", "Zabo SA", "1010"));
    EXPECT_EQ(dialogs().msgBoxes[0].style, 35);
    EXPECT_EQ(dialogs().msgBoxes[1].text,
              t("msgImportKundeVorhanden").arg("1001", "Holding Abt AG", c.answer == core::kBtnNein ? "1011" : "1010"));
    EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPfl"), clients + c.clients);
    EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), returns + c.returns);
    QStringList numbers;
    for (const QVariantList& row :
         must(kundeDb().select("SELECT p.STPflNummer FROM A_SteuerPflV v JOIN A_SteuerPfl p ON p.SteuerPflID = "
                               "v.SteuerPflID WHERE v.Importiert IS NOT NULL ORDER BY v.SteuerPfVlID"))
             .rows)
      numbers << core::fnEnDeCr(row.at(0));
    numbers.sort();
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(window->mintImpDaten(), c.returns);
    EXPECT_EQ(dialogs().msgBoxes[2].text,
              c.returns ? closing(2) : closing(0, {"Zabo SA", "Holding Abt AG"}));
  }
}

}  // namespace
