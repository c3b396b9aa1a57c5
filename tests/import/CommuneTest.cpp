/*
 * Runs small index blocks through the import and checks which commune each return gets, when the
 * chooser is asked and what is remembered. importPlaces builds the text and import() reads it with
 * a new ClientImport on every call, while db_, wildcards_, chooser_ and log_ carry over between
 * calls within a test. Answers must be queued before importPlaces, since the questions come up
 * during the import. Clients count from 1 in each block, so returnValue(1, ...) means the first
 * pair passed.
 */
#include "tests/import/ImportFixture.h"

namespace import_tests {
namespace {

class CommuneTest : public ImportFixture {
 protected:
  // One index line per client, each with its postcode and place.
  void importPlaces(const std::vector<std::pair<const char*, const char*>>& clients) {
    QString file = QStringLiteral("Index Mandanten\n");
    for (const auto& [postcode, place] : clients)
      file += indexLine({{3, "Muster"}, {4, "Hans"}, {11, postcode}, {12, place}}) + QLatin1Char('\n');
    import(file + QStringLiteral("Ende Index Mandanten\n"));
  }
};

TEST_F(CommuneTest, FoundWithoutAsking) {
  const struct {
    const char* postcode;
    const char* place;
    int commune;
  } cases[] = {
      {"1200", "Irgendwo", 6621},  // one place of the postcode
      {"1227", "Les Acacias", 6609},  // several: the place decides
      {"", "Versoix", 6644},  // no postcode, a unique place
      {"1204", "Chêne-d'Or", 6630},  // an apostrophe is a plain character
  };
  for (const auto& c : cases) {
    // Every import numbers its clients from 1 again, so a row left by the case before could answer
    // for client 1.
    sql("DELETE FROM \"A_SteuerPflV\"");
    sql("DELETE FROM \"A_SteuerPfl\"");
    log_.clear();
    importPlaces({{c.postcode, c.place}});
    EXPECT_EQ(returnValue(1, "VGmdID").toInt(), c.commune) << c.place;
    // The log repeats the place from the file: 1200 Irgendwo gets the commune of Genf, 6621, yet
    // is logged as Irgendwo.
    EXPECT_EQ(logWith(QStringLiteral("Steuergemeinde")),
              QStringList{QStringLiteral("Datenimport zu Mandant 1 / Steuergemeinde: ") + QString::fromUtf8(c.place)});
  }
  EXPECT_TRUE(chooser_.questions.empty());
}

TEST_F(CommuneTest, AnUnknownPostcodeAsksEvenForAUniquePlace) {
  // 9999 matches no row. Unlike an empty postcode, it is not passed over in favour of the unique
  // place Versoix.
  chooser_.answers.push_back({QStringLiteral("Versoix"), QStringLiteral("1290"), false});
  importPlaces({{"9999", "Versoix"}});
  ASSERT_EQ(chooser_.questions.size(), 1u);
  EXPECT_EQ(chooser_.questions[0].displayName, QStringLiteral("Hans Muster"));
  EXPECT_EQ(chooser_.questions[0].postcode, QStringLiteral("9999"));
  EXPECT_EQ(returnValue(1, "VGmdID").toInt(), 6644);
}

TEST_F(CommuneTest, AnAmbiguousPlaceAsksAndARememberedChoiceServesLaterClientsAndRuns) {
  // Neither place of 1227 is called exactly "Carouge GE", so client 1 asks. The true makes the
  // choice remembered; with a single answer queued, a second question would get the empty entry.
  chooser_.answers.push_back({QStringLiteral("Carouge"), QStringLiteral("1227"), true});
  importPlaces({{"1227", "Carouge GE"}, {"1227", "Carouge GE"}});
  EXPECT_EQ(chooser_.questions.size(), 1u);
  EXPECT_EQ(returnValue(1, "VGmdID").toInt(), 6608);
  EXPECT_EQ(returnValue(2, "VGmdID").toInt(), 6608);
  EXPECT_EQ(wildcards_.line(), QString::fromUtf8("|Carouge GE¦1227¦Carouge¦1227"));
  EXPECT_EQ(logWith(QStringLiteral("Steuergemeinde: Carouge")).size(), 2);

  // The next run starts from the choices read back.
  wildcards_ = clientimport::Wildcards::parse(wildcards_.line());
  importPlaces({{"1227", "Carouge GE"}});
  EXPECT_EQ(chooser_.questions.size(), 1u);
}

TEST_F(CommuneTest, MissingValuesAreAskedAgainEachTime) {
  // Colombier has two rows (1000 and 2013). The first choice is remembered with ? for the missing
  // postcode, but that entry does not answer for client 2; the second is not remembered, so one
  // entry remains.
  chooser_.answers = {{QStringLiteral("Genf"), QStringLiteral("1200"), true},
                      {QStringLiteral("Genf"), QStringLiteral("1200"), false}};
  importPlaces({{"", "Colombier"}, {"", "Colombier"}});
  EXPECT_EQ(chooser_.questions.size(), 2u);
  EXPECT_EQ(wildcards_.line(), QString::fromUtf8("|Colombier¦?¦Genf¦1200"));
}

TEST_F(CommuneTest, TheEmptyEntryKeepsTheCommuneAndDoesNotReachTheNextClient) {
  chooser_.answers = {{}, {QStringLiteral("Lugano"), QStringLiteral("6900"), false}};
  importPlaces({{"1227", "Nirgends"}, {"", ""}});
  EXPECT_EQ(returnValue(1, "VGmdID").toInt(), 3008);
  EXPECT_EQ(returnValue(2, "VGmdID").toInt(), 5192);
  ASSERT_EQ(chooser_.questions.size(), 2u);
  // The place must be empty here, not Nirgends left over from client 1.
  EXPECT_EQ(chooser_.questions[1].place, QString());
  EXPECT_EQ(chooser_.questions[1].displayName, QStringLiteral("Hans Muster"));
  EXPECT_EQ(logWith(QStringLiteral("Steuergemeinde")),
            (QStringList{QStringLiteral("Datenimport zu Mandant 1 / Steuergemeinde: "),
                         QStringLiteral("Datenimport zu Mandant 2 / Steuergemeinde: Lugano")}));
}

TEST_F(CommuneTest, ARememberedPairThatFindsNoRowLeavesTheCommune) {
  // Alt 1111 leads to a pair without a row. The second entry would give Genf, 6621, but is not
  // tried, and no question follows.
  wildcards_ = clientimport::Wildcards::parse(QString::fromUtf8("|Alt¦1111¦Verschwunden¦1111|Alt¦1111¦Genf¦1200"));
  importPlaces({{"1111", "Alt"}});
  EXPECT_TRUE(chooser_.questions.empty()) << "the first entry wins";
  EXPECT_EQ(returnValue(1, "VGmdID").toInt(), 3008);
}

TEST_F(CommuneTest, NoTransactionIsOpenWhileTheUserIsAsked) {
  // Starts as true so that the test also fails if the callback never runs.
  bool inTransaction = true;
  chooser_.whileAsked = [&] { inTransaction = db_->inTransaction(); };
  importPlaces({{"1227", "Nirgends"}});
  EXPECT_FALSE(inTransaction);
  EXPECT_EQ(clientText(1, "NameSt"), QStringLiteral("Muster")) << "the index line is stored before the question";
}

TEST_F(CommuneTest, AnIndexLineWithoutValuesAssignsNothingAndSaysSo) {
  importPlaces({{"", ""}});
  EXPECT_EQ(count("A_SteuerPfl"), 1);
  import(QStringLiteral("Index Mandanten\n\nEnde Index Mandanten\n"));
  // The count covers both imports: the client with only a name does not log this, the wholly empty
  // line does.
  EXPECT_EQ(logWith(QStringLiteral("keine Steuergemeinde")).size(), 1);
}

TEST(WildcardsTest, BrokenEntriesAreIgnoredAndSeparatorsAreNotRemembered) {
  // An entry needs exactly four parts. Those with one, three, five or none are dropped, which
  // leaves A and C; line() itself starts with a separator, so an empty entry is normal input.
  auto w = clientimport::Wildcards::parse(QString::fromUtf8("garbage|a¦b¦c|A¦1¦B¦2||x¦y¦z¦w¦v|C¦3¦D¦4"));
  ASSERT_EQ(w.entries().size(), 2u);
  EXPECT_EQ(w.find(QStringLiteral("C"), QStringLiteral("3"))->place, QStringLiteral("D"));
  EXPECT_FALSE(w.find(QStringLiteral("c"), QStringLiteral("3")).has_value()) << "exact, case-sensitive";
  EXPECT_FALSE(w.add(QStringLiteral("A|B"), QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("1")));
  EXPECT_FALSE(w.add(QString::fromUtf8("A¦B"), QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("1")));
  EXPECT_EQ(w.entries().size(), 2u);
}

}  // namespace
}  // namespace import_tests
