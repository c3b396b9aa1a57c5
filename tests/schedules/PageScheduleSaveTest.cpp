/*
 * Saves a form page and checks that its fields reach the schedules, inputs and question answers,
 * both in memory and in the database. The tests define schedules, put texts into the global field
 * arrays VA, VN and VD, save the page and compare the stored rows. A save through core::Speichern
 * is all or nothing: when one write fails, earlier writes and the values in memory go back, while
 * the typed fields stay. Stored content has the form count, "¦¦", then lines of tab-separated
 * cells each ended by "¦".
 */
#include "schedules/PageScheduleSave.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleRoutines.h"
#include "schedules/ScheduleStore.h"

#include "core/Projekt.h"
#include "core/ScheduleHooks.h"
#include "core/Speichern.h"
#include "tests/schedules/ContentFixture.h"
#include "tests/schedules/TableLayouts.h"

namespace schedules_testing {
namespace {

using schedules::Aufstellung;

// Sets up the page TRL TRA with one schedule. The page's Aufstellungen decides which schedules a
// save visits, so tests replace that list to save another one.
class PageSave : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    trl = &define(QStringLiteral("TRLTRAVX000"), trlData(), kTrlKalk, kTrlMaxLength);
    page().Aufstellungen = trl->key;
    core::gTaxForm().DBField = QStringLiteral("TRL");
    core::gProjekt().FB = true;
  }
  core::TaxForm& page() { return *core::gTaxForms().Item(QStringLiteral("TRL TRA")); }
  void savePage() {
    // The save takes this flag by reference, so it needs a variable; the tests do not look at the
    // result.
    bool unchanged = false;
    schedules::SavePageSchedules(page(), 0, unchanged, false);
  }
  // Belongs to the schedule store and is not deleted here. Tests define further schedules while
  // using it, so it relies on the store keeping its entries in place.
  Aufstellung* trl = nullptr;
};

TEST_F(PageSave, TheTableGoesBackIntoTheScheduleWithoutItsTrailingEmptyRows) {
  store(trl->key, content({QStringLiteral("Ventes\t1000"), QStringLiteral("Loyers\t2000")}));
  schedules::LoadScheduleContent(*trl);
  // Only the first row of the form is filled, so the stored second line, Loyers, must disappear
  // and the count drop to 1.
  core::VA()(0, 2) = QStringLiteral("Ventes");
  core::VN()(0, 50) = QStringLiteral("1000");
  savePage();
  // A row has ten cells: two filled ones and eight empty ones, whose tabs are kept.
  EXPECT_EQ(trl->Inhalt, QStringLiteral("1¦¦Ventes\t1000\t\t\t\t\t\t\t\t¦"));
  EXPECT_EQ(row(trl->key)->content(), trl->Inhalt);
  EXPECT_EQ(core::fnEnDeCr(row(trl->key)->Zustand), QStringLiteral("E 01.02.2015"));
  EXPECT_FALSE(trl->Changed);  // its own group: the page's next load needs no transfer
  EXPECT_EQ(zustand('A', QStringLiteral("TRL")), std::nullopt);  // the page writes its own state

  core::VA()(0, 2).clear();
  core::VN()(0, 50).clear();
  savePage();
  // An emptied table keeps the text "0¦¦" in memory, while the database row stays and its value
  // becomes null.
  EXPECT_EQ(trl->Inhalt, QStringLiteral("0¦¦"));
  EXPECT_TRUE(row(trl->key)->Wert.isNull());
}

TEST_F(PageSave, AnEmptyTableOfAnEmptyScheduleWritesNothing) {
  savePage();
  EXPECT_FALSE(row(trl->key));
  // Unlike a table that was emptied, one that never had content stays an empty text and gets no
  // row at all.
  EXPECT_EQ(trl->Inhalt, QString());
}

TEST_F(PageSave, WhileTheFieldsAreLinkedTheScheduleIsTheMaster) {
  const QString five = content({QStringLiteral("a\t1"), QStringLiteral("b\t2"), QStringLiteral("c\t3"), QStringLiteral("d\t4"),
                                QStringLiteral("e\t5")});
  store(trl->key, five);
  schedules::LoadScheduleContent(*trl);
  const QString loaded = trl->Inhalt;
  // Index 20 holds the flag that links the fields to the schedule. While it is set, what the form
  // shows is only a note, so the text typed next must not replace the five stored lines.
  core::VD()(0, 20) = QStringLiteral("1");
  core::VA()(0, 2) = QStringLiteral("typed over the note");
  savePage();
  EXPECT_EQ(trl->Inhalt, loaded);
  EXPECT_EQ(row(trl->key)->content(), five);
}

TEST_F(PageSave, ATypeFlagScheduleKeepsTheLinesBeyondTheForm) {
  Aufstellung& wja = define(QStringLiteral("TRLTRAVA002"), wjaData(), kWjaKalk, {}, QStringLiteral("A¦¦1¦"), 195);
  page().Aufstellungen = wja.key;
  QStringList lines;
  // Six lines are stored but the form has room for four, so the last two exist only in the
  // schedule.
  for (int i = 1; i <= 6; ++i) lines << QStringLiteral("T%1\tC\t%1\t\t\t\t\t").arg(i);
  store(wja.key, content(lines));
  schedules::LoadScheduleContent(wja);
  // This is the flag at the index given to define above; it says that the form's own rows are in
  // use.
  core::VD()(0, 195) = QStringLiteral("1");
  for (int r = 0; r < 4; ++r) {
    // A row takes three indexes in VA and six in VN, so the second row starts at VA 5 and VN 8.
    core::VA()(0, 2 + 3 * r) = QStringLiteral("F%1").arg(r + 1);
    core::VA()(0, 3 + 3 * r) = QStringLiteral("C");
    core::VN()(0, 2 + 6 * r) = QString::number(10 * (r + 1));
  }
  savePage();
  const schedules::ScheduleContent saved = schedules::ScheduleContent::parse(wja.Inhalt);
  // Four rows from the form plus the two lines beyond it; writing just the form's rows would have
  // lost those.
  EXPECT_EQ(saved.count, 6);
  ASSERT_EQ(saved.lines.size(), 6);
  EXPECT_EQ(saved.lines.at(0), QStringLiteral("F1\tC\t10\t\t\t\t\t"));  // "G" names no field: the old cell stays
  EXPECT_EQ(saved.lines.at(3), QStringLiteral("F4\tC\t40\t\t\t\t\t"));
  EXPECT_EQ(saved.lines.at(4), lines.at(4));
  EXPECT_EQ(saved.lines.at(5), lines.at(5));
}

TEST_F(PageSave, ASchedulesOfAnotherGroupAndItsLinkedSchedulesAreMarked) {
  Aufstellung& holder = define(QStringLiteral("SJVSJAVA092"), trlData());
  Aufstellung& other = define(QStringLiteral("SJVSJBVA092"), trlData());
  // Both schedules point to the same holder, so a change made through one also concerns the other.
  other.LinkedTo = holder.key;
  trl->LinkedTo = holder.key;
  core::VA()(0, 2) = QStringLiteral("Dette");
  savePage();
  // The content goes to the schedule named in LinkedTo, not to the one listed on the page.
  EXPECT_EQ(holder.Inhalt, QStringLiteral("1¦¦Dette\t\t\t\t\t\t\t\t\t¦"));
  // The holder belongs to another group, whose page still shows the old values; the mark makes its
  // next load transfer the new ones.
  EXPECT_TRUE(holder.Changed);
  EXPECT_EQ(zustand('A', QStringLiteral("SJV")), QStringLiteral("E 01.02.2015"));
  EXPECT_TRUE(other.Changed);
  EXPECT_EQ(other.Zustand, QStringLiteral("E 01.02.2015"));
  EXPECT_TRUE(row(other.key));
}

TEST_F(PageSave, QuestionAnswersAreReadFromTheirBoxesAndMirrored) {
  // The key names two boxes, VA040 and VA041. Ticking only the first gives Value -1 and leaves
  // ValueEF at 0.
  core::Frage& q = state().gAufFragen.Add(QStringLiteral("TRLTRAVA040VA041"));
  core::Frage& mirror = state().gAufFragen.Add(QStringLiteral("SJVSJAVA040"));
  // Beilage holds the key of the question to mirror, so the answer is carried over although this
  // question is not on the page.
  mirror.Beilage = q.key;
  core::Frage& figure = state().gZifferFragen.Add(QStringLiteral("FQ1"));
  // A figure question finds its box through RelatedVD: VD005 is index 5 of VD.
  figure.RelatedVD = QStringLiteral("TRLTRAVD005");
  page().AufFragen = q.key + QStringLiteral("¦");
  page().ZifferFragen = QStringLiteral("FQ1¦");
  core::VA()(0, 40) = QStringLiteral("ü");
  core::VD()(0, 5) = QStringLiteral("1");
  savePage();
  EXPECT_EQ(q.Value, -1);
  EXPECT_EQ(q.ValueEF, 0);
  EXPECT_EQ(mirror.Value, -1);
  EXPECT_TRUE(mirror.Changed);
  EXPECT_EQ(figure.Value, -1);
  const auto rows = must(db().select(QStringLiteral("SELECT key, Value FROM FRAGEN ORDER BY key")));
  // Both questions and the figure question share one table, and the mirrored answer is written
  // along with the others.
  ASSERT_EQ(rows.rows.size(), 3u);
  for (const auto& r : rows.rows) EXPECT_EQ(r.at(1).toInt(), -1) << r.at(0).toString().toStdString();
}

TEST_F(PageSave, InputsAreSavedWhenTheirFieldsChanged) {
  Aufstellung& input = state().gEingabeDefs.Add(QStringLiteral("TRLTRAVX010"));
  input.Data = QStringLiteral("1¦2¦¦A010¦N001¦");
  page().Eingaben = input.key;
  savePage();
  // Nothing was typed yet, so the input must not leave an empty row behind.
  EXPECT_FALSE(row(input.key));
  core::VA()(0, 10) = QStringLiteral(" Dupont ");
  core::VN()(0, 1) = QStringLiteral("1500");
  savePage();
  // The cells follow the order of the layout, A010 before N001, and blanks around a text are
  // removed.
  EXPECT_EQ(row(input.key)->content(), QStringLiteral("Dupont¦1500¦"));
}

TEST_F(PageSave, AFailingWriteKeepsWhatWasTypedForTheNextSave) {
  // These tests go through core::Speichern, which works with the installed hooks; the hooks take
  // ownership of the object.
  core::setScheduleHooks(std::make_unique<schedules::ScheduleRoutines>());
  core::Frage& q = state().gAufFragen.Add(QStringLiteral("TRLTRAVA040VA041"));
  page().AufFragen = q.key + QStringLiteral("¦");
  core::VA()(0, 40) = QStringLiteral("ü");
  store(trl->key, content({QStringLiteral("Ventes\t1000")}));
  schedules::LoadScheduleContent(*trl);
  const QString before = trl->Inhalt;
  // The trigger lets only inserts into FRAGEN fail. The schedule is stored elsewhere, so finding
  // it unchanged shows that the failure of one part takes back the whole save.
  must(db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON FRAGEN BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
  core::VA()(0, 2) = QStringLiteral("Loyers");
  core::VN()(0, 50) = QStringLiteral("1000");
  core::Speichern(false, QStringLiteral("TR"), QStringLiteral("TRL"), QStringLiteral("A"), false, true, true, true);
  // The page must still count as changed, or the next save would skip it and the typed values
  // would be lost.
  EXPECT_TRUE(core::valueStore().gPageChanged);
  // Memory has to match the database again. If Inhalt already held the new text, the next save
  // could take the schedule for saved.
  EXPECT_EQ(trl->Inhalt, before);
  EXPECT_EQ(q.Value, 0);
  EXPECT_EQ(row(trl->key)->content(), content({QStringLiteral("Ventes\t1000")}));
  EXPECT_EQ(core::VA()(0, 2), QStringLiteral("Loyers"));

  must(db().execute(QStringLiteral("DROP TRIGGER refuse")));
  // The same call without the trigger succeeds with nothing typed again, because the fields kept
  // their texts.
  core::Speichern(false, QStringLiteral("TR"), QStringLiteral("TRL"), QStringLiteral("A"), false, true, true, true);
  EXPECT_FALSE(core::valueStore().gPageChanged);
  EXPECT_TRUE(row(trl->key)->content().startsWith(QStringLiteral("1¦¦Loyers\t1000")));
}

TEST_F(PageSave, NothingIsWrittenWhilePrintingUnlessForced) {
  // With this flag set, a typed row that the first test would have stored leaves no trace in the
  // database.
  core::gProjekt().FD = true;
  core::VA()(0, 2) = QStringLiteral("Ventes");
  savePage();
  EXPECT_FALSE(row(trl->key));
}

}  // namespace
}  // namespace schedules_testing
