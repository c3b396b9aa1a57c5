// Saving the deadline grid: requests added, updated and deleted, the return columns written
// once per run of rows, refused social-security numbers named, and a failed save undone.
#include "core/Fristen.h"
#include "office/FristenGrid.h"
#include "office/FristenGridLaden.h"
#include "office/FristenSpalten.h"
#include "office/FristenSpeichern.h"
#include "tests/office/FristenFixture.h"

namespace office_tests {
namespace {

namespace modus = office::modus;
namespace spalte = office::spalte;

// Edits cells of a loaded grid, saves it through FristenSpeichern and compares the database with
// the grid afterwards. Both sides count, since a save also writes back into the grid, for instance
// the id of a new request or a due date taken from an approval. The grid belongs to the test
// object and is filled once in SetUp, so a test that changes requests by SQL has to load it again.
// The last test leaves that grid aside and recomputes due dates on rows of its own.
class FristenSpeichernTest : public FristenFixture {
 protected:
  // The base SetUp has to run first, because it creates the authorities without which the mode
  // would list no returns.
  void SetUp() override {
    FristenFixture::SetUp();
    grid_.setRows(office::kFristenSpalten, office::FristenGridLaden(14, modus::BEWILL).rows);
  }
  // Finds the nth row of a return, counting from 0. The countdown runs only on rows of that
  // return, because && skips nth-- when the id differs. The result is -1 if there are fewer such
  // rows, so it must not reach setCell unchecked.
  int rowOf(int returnId, int nth = 0) const {
    for (int r = 0; r < grid_.rowCount(); ++r)
      if (grid_.cell(r, spalte::ReturnId).toInt() == returnId && nth-- == 0) return r;
    return -1;
  }
  // The last argument false selects the full save; true is the automatic form, which is tested
  // separately.
  bool save() { return office::FristenSpeichern(grid_, modus::BEWILL, false).saved; }
  // The column name goes into the SQL text because a placeholder can stand for values only. The
  // value comes back as stored, without the fnEnDeCr step that plainText applies.
  QVariant returnValue(const char* column, int returnId) {
    return cell(kundeDb(), QStringLiteral("SELECT %1 FROM A_SteuerPflV WHERE SteuerPfVlID = ?").arg(QLatin1String(column)),
                {returnId});
  }

  office::FristenGrid grid_;
};

// Follows one request through its life: no dates add nothing, the first date inserts it, a further
// date updates it, and clearing all three dates deletes it.
TEST_F(FristenSpeichernTest, ARequestIsAddedOnlyWithADateAndKeptByItsId) {
  const int row = rowOf(13);
  ASSERT_TRUE(save());
  EXPECT_TRUE(requests(13).isEmpty());
  EXPECT_EQ(grid_.cell(row, spalte::FristId), "");

  grid_.setCell(row, spalte::Eingereicht, QStringLiteral("01.04.2015"));
  ASSERT_TRUE(save());
  EXPECT_EQ(requests(13), QStringList{"01.04.2015//"});
  // The save puts the new id into the grid. Without it the next save would insert a second request
  // instead of updating this one.
  const QString id = grid_.cell(row, spalte::FristId);
  EXPECT_FALSE(id.isEmpty());
  EXPECT_TRUE(plainText(QStringLiteral("SELECT MutationFrist FROM A_SteuerPflV WHERE SteuerPfVlID = 13"))
                  .startsWith("anna 15.03.2015 "));

  grid_.setCell(row, spalte::AntragBis, QStringLiteral("30.11.2015"));
  ASSERT_TRUE(save());
  EXPECT_EQ(requests(13), QStringList{"01.04.2015/30.11.2015/"});
  EXPECT_EQ(grid_.cell(row, spalte::FristId), id);

  // An approval becomes the due date.
  grid_.setCell(row, spalte::Bewilligt, QStringLiteral("31.12.2015"));
  ASSERT_TRUE(save());
  EXPECT_EQ(fristdatum(13), "31.12.2015");
  EXPECT_EQ(grid_.cell(row, spalte::Fristdatum), "31.12.2015");

  for (int c : {spalte::Eingereicht, spalte::AntragBis, spalte::Bewilligt}) grid_.setCell(row, c, QString());
  ASSERT_TRUE(save());
  EXPECT_TRUE(requests(13).isEmpty());
}

// The shown text is compared in the user's language. The German word is therefore stored as 0
// here, like an empty cell, and the translated one as -1.
TEST_F(FristenSpeichernTest, YesNoCellsStoreTrueOnlyForTheUsersYesText) {
  const struct {
    QString shown;
    int stored;
  } cases[] = {{text("Ja"), -1}, {QStringLiteral("Ja"), 0}, {text("Nein"), 0}, {QString(), 0}};
  // Guards the second case: if both words were equal, the table would contradict itself.
  ASSERT_NE(text("Ja"), "Ja");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    grid_.setCell(rowOf(13), spalte::Inaktiv, c.shown);
    ASSERT_TRUE(save());
    EXPECT_EQ(returnValue("Inaktiv", 13).toInt(), c.stored);
  }
}

TEST_F(FristenSpeichernTest, AReturnInAdjacentRowsIsWrittenOnceFromItsFirstRow) {
  addRequest(12, QStringLiteral("01.03.2015"), QStringLiteral("31.10.2015"), QString());
  // The grid from SetUp does not know the request just added; after loading again, return 12 fills
  // three rows.
  grid_.setRows(office::kFristenSpalten, office::FristenGridLaden(14, modus::BEWILL).rows);
  // Writing once depends on the rows being neighbours, so this is checked before the edits.
  ASSERT_EQ(rowOf(12, 2), rowOf(12, 0) + 2);
  grid_.setCell(rowOf(12, 0), 9, QStringLiteral("K-1"));
  grid_.setCell(rowOf(12, 1), 9, QStringLiteral("K-2"));
  grid_.setCell(rowOf(12, 2), 9, QStringLiteral("K-3"));
  grid_.setCell(rowOf(12, 0), 10, QStringLiteral("02.02.2015"));
  grid_.setCell(rowOf(12, 0), 21, QStringLiteral("A"));
  ASSERT_TRUE(save());
  EXPECT_EQ(plainText(QStringLiteral("SELECT KontrollNr FROM A_SteuerPflV WHERE SteuerPfVlID = 12")), "K-1");
  // The form date is stored in plain ISO form, so it is read directly, unlike the two texts around
  // it.
  EXPECT_EQ(returnValue("FormErhalten", 12).toString(), "2015-02-02");
  EXPECT_EQ(plainText(QStringLiteral("SELECT Selektion FROM A_SteuerPflV WHERE SteuerPfVlID = 12")), "A");
}

// The last digit is an EAN-13 check digit. The weighted sum of the first twelve is
// 7+15+6+27+9+27+9 = 100, so 0 fits and 1 does not. One refused number does not stop the save:
// return 14 in the same run is stored.
TEST_F(FristenSpeichernTest, ARefusedSocialSecurityNumberIsNamedAndNotStored) {
  grid_.setCell(rowOf(13), spalte::AhvSt, QStringLiteral("756.9999.0000.01"));
  grid_.setCell(rowOf(14), spalte::AhvSt, QStringLiteral("756.9999.0000.00"));
  dialogs().msgBoxAnswers = {1};
  const office::FristenSpeichernErgebnis result = office::FristenSpeichern(grid_, modus::BEWILL, false);
  ASSERT_TRUE(result.saved);
  EXPECT_EQ(result.refusedAhv, QStringList{"1002 Cercle Association"});
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains("1002 Cercle Association"));
  EXPECT_TRUE(returnValue("NeueAHVNrST", 13).isNull() || returnValue("NeueAHVNrST", 13).toString().isEmpty());
  EXPECT_EQ(plainText(QStringLiteral("SELECT NeueAHVNrST FROM A_SteuerPflV WHERE SteuerPfVlID = 14")),
            "756.9999.0000.00");
}

// Three cells are edited, but just the due date may arrive in the database; the request date and
// the control number stay behind.
TEST_F(FristenSpeichernTest, TheAutomaticFormWritesOnlyTheDueDates) {
  grid_.setCell(rowOf(13), spalte::Eingereicht, QStringLiteral("01.04.2015"));
  grid_.setCell(rowOf(13), 9, QStringLiteral("K-9"));
  grid_.setCell(rowOf(13), spalte::Fristdatum, QStringLiteral("30.10.2015"));
  ASSERT_TRUE(office::FristenSpeichern(grid_, modus::BEWILL, true).saved);
  EXPECT_EQ(fristdatum(13), "30.10.2015");
  EXPECT_TRUE(requests(13).isEmpty());
  EXPECT_EQ(plainText(QStringLiteral("SELECT KontrollNr FROM A_SteuerPflV WHERE SteuerPfVlID = 13")), "");
}

// Return 15 is the last row, so its error comes after the rows before it have been handled. The
// request and the due date of 14 must then be undone, and the grid must not keep an id or due date
// from the failed run.
TEST_F(FristenSpeichernTest, AFailedSaveLeavesDatabaseAndGridAsTheyWere) {
  const int row = rowOf(14);
  grid_.setCell(row, spalte::Eingereicht, QStringLiteral("01.04.2015"));
  grid_.setCell(row, spalte::Bewilligt, QStringLiteral("31.12.2015"));
  const std::vector<QStringList> before = grid_.rows();
  // In SQLite, RAISE(ABORT) undoes the failing statement but leaves an open transaction open, so
  // the save itself has to roll back what it wrote earlier.
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER Nein BEFORE UPDATE ON A_SteuerPflV "
                                        "WHEN NEW.SteuerPfVlID = 15 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(save());
  EXPECT_EQ(grid_.rows(), before);
  EXPECT_TRUE(requests(14).isEmpty());
  EXPECT_EQ(fristdatum(14), "");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(text("FristenSpeichern")));
}

TEST_F(FristenSpeichernTest, TheRecomputationPassesTheReturnTypeOnlyInFribourg) {
  std::vector<std::int16_t> asked;
  // The lookup is global and refers to a local vector, so it has to be replaced before the test
  // returns.
  core::setJurPersTypLookup([&](std::int16_t steTypId) {
    asked.push_back(steTypId);
    return std::int16_t{1};
  });
  office::FristenGrid grid;
  QStringList fribourg(office::kFristenSpalten);
  fribourg[spalte::ReturnId] = QStringLiteral("13");
  fribourg[spalte::Kanton] = QStringLiteral("FR");
  fribourg[spalte::Mark] = QStringLiteral("-1");
  QStringList geneva = fribourg;
  geneva[spalte::ReturnId] = QStringLiteral("14");
  geneva[spalte::Kanton] = QStringLiteral("GE");
  QStringList unmarked = geneva;
  unmarked[spalte::ReturnId] = QStringLiteral("15");
  unmarked[spalte::Mark] = QStringLiteral("0");
  grid.setRows(office::kFristenSpalten, {fribourg, geneva, unmarked});
  ASSERT_TRUE(office::FristdatumNeuBerechnen(grid));
  core::setJurPersTypLookup({});
  // A single entry shows that the Geneva row was computed without asking for the type, and the
  // unmarked row did not ask either.
  EXPECT_EQ(asked, std::vector<std::int16_t>{23});
  EXPECT_EQ(fristdatum(14), "30.09.2015");
  EXPECT_EQ(grid.cell(1, spalte::Fristdatum), "30.09.2015");
  EXPECT_EQ(fristdatum(15), "");
}

}  // namespace
}  // namespace office_tests
