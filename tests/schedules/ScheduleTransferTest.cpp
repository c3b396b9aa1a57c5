/*
 * Moves schedule contents, inputs and answers into the page arrays (VA, VN, VD and their GH
 * counterparts) and checks what arrives and which change marks remain. Tests store lines, call
 * RecalcScheduleTotals for one schedule or RecalcFormSchedules for a whole form, and then read the
 * cells. Lines that fit fill the table, while a longer list leaves a note and totals, or fills a
 * reserved row. An ordinary transfer takes back the Changed marks in memory and in the stored row;
 * guarded, forced and language-switch runs leave them set. The last test checks the links that
 * schedule cells get on a loaded page.
 */
#include "schedules/PrintListState.h"
#include "schedules/ScheduleStore.h"
#include "schedules/ScheduleTransfer.h"

#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "tests/schedules/ContentFixture.h"
#include "tests/schedules/TableLayouts.h"

namespace schedules_testing {
namespace {

using schedules::Aufstellung;

const QStringList kFourLines = {QStringLiteral("Ventes\t1000"), QStringLiteral("Loyers\t2000"), QStringLiteral("Intérêts\t3000"),
                                QStringLiteral("Divers\t4000")};

// Gives the tests a schedule with four rows of ten columns whose cells are already filled. An
// assertion on an empty cell therefore proves that the transfer cleared it, not that it was empty
// before.
class Transfer : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    trl = &define(QStringLiteral("TRLTRAVX000"), trlData(), kTrlKalk, kTrlMaxLength);
    // Every table field holds something, so that a clearing shows.
    for (int r = 0; r < 4; ++r) {
      core::VA()(0, 2 + r) = QStringLiteral("old");
      // Row r has its text in VA 2 + r and its numbers in VN from 50 + 10 * r. Index 52 of each
      // row is left out because the layout has no cell there.
      for (int c : {50, 51, 53, 54, 55, 56, 57, 58, 59}) core::VN()(0, c + 10 * r) = QStringLiteral("9");
    }
  }
  // The language flag is global and would outlast a failed test, so it is reset in TearDown and
  // not at the end of the test that sets it.
  void tearDownPrintFlag() { schedules::gPrintLanguageChanged() = false; }
  void TearDown() override {
    tearDownPrintFlag();
    ContentFixture::TearDown();
  }
  static QString flag() { return core::VD()(0, 20); }
  static QString vn(int index) { return core::VN()(0, index); }
  static QString va(int index) { return core::VA()(0, index); }

  Aufstellung* trl = nullptr;
};

TEST_F(Transfer, LinesThatFitFillTheTableAndFreeItsFields) {
  store(trl->key, content(kFourLines), true);
  schedules::RecalcScheduleTotals(trl->key, false, false);
  EXPECT_EQ(flag(), QStringLiteral("0"));
  const QStringList names = {QStringLiteral("Ventes"), QStringLiteral("Loyers"), QStringLiteral("Intérêts"), QStringLiteral("Divers")};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(va(2 + r), names[r]);
    EXPECT_EQ(vn(50 + 10 * r), QString::number(1000 * (r + 1)));
    // The stored lines have two cells, so the remaining columns are emptied and do not keep the
    // old "9".
    for (int c : {51, 53, 54, 55, 56, 57, 58, 59}) EXPECT_EQ(vn(c + 10 * r), QString()) << c + 10 * r;
  }
  // A completed transfer takes back the mark twice, in the definition and in the stored row. It
  // marks the page as changed but not the main form.
  EXPECT_FALSE(trl->Changed);
  EXPECT_FALSE(row(trl->key)->Changed.toBool());
  EXPECT_TRUE(core::valueStore().gPageChanged);
  EXPECT_FALSE(core::valueStore().gMainFormChanged);
  EXPECT_EQ(count(QStringLiteral("ZUSTAND")), 0);
}

TEST_F(Transfer, AReaderThatNeverSavesLeavesTheRowsPending) {
  store(trl->key, content(kFourLines), true);
  Aufstellung& input = state().gEingabeDefs.Add(QStringLiteral("TRLTRAVX010"));
  input.Data = QStringLiteral("1¦1¦¦A030¦");
  store(input.key, QStringLiteral("Dupont¦"), true);
  core::TaxForm& page = *core::gTaxForms().Item(QStringLiteral("TRL TRA"));
  page.Aufstellungen = trl->key;
  page.Eingaben = input.key;
  {
    // The guard works for the length of this block. The values reach the page arrays, but the
    // schedule and the input both stay marked as changed, so a later reader still finds them
    // pending.
    const schedules::KeepPendingTransfers keep;
    schedules::RecalcFormSchedules(page, false);
  }
  EXPECT_EQ(va(2), QStringLiteral("Ventes"));
  EXPECT_EQ(va(30), QStringLiteral("Dupont"));
  EXPECT_TRUE(trl->Changed);
  EXPECT_TRUE(row(trl->key)->Changed.toBool());
  EXPECT_TRUE(input.Changed);
  EXPECT_TRUE(row(input.key)->Changed.toBool());

  // Once the guard is gone, the next read takes them over as before.
  core::VA()(0, 2).clear();
  // The form remembers that its schedules were read. Without this reset the second call could take
  // the form as done and leave the cleared cell empty.
  page.AssistentGelesen = false;
  schedules::RecalcFormSchedules(page, false);
  EXPECT_EQ(va(2), QStringLiteral("Ventes"));
  EXPECT_FALSE(trl->Changed);
  EXPECT_FALSE(row(trl->key)->Changed.toBool());
  EXPECT_FALSE(input.Changed);
}

TEST_F(Transfer, AFifthLineShowsTheNoteAndTheRoundedTotals) {
  struct Case {
    const char* fifth;
    const char* total;
  };
  // The first four lines make 10000. A total of 10012.48 is shown as 10013 and 10012.47 as 10012,
  // so the step up lies between .47 and .48 and not at one half.
  for (const Case& c : {Case{"Autres\t12.48", "10013"}, Case{"Autres\t12.47", "10012"}}) {
    SCOPED_TRACE(c.fifth);
    // Both cases use the same key, so the row of the case before is removed first.
    must(db().execute(QStringLiteral("DELETE FROM AUFSTELLUNG")));
    store(trl->key, content(kFourLines + QStringList{QString::fromUtf8(c.fifth)}), true);
    schedules::RecalcScheduleTotals(trl->key, false, false);
    EXPECT_EQ(flag(), QStringLiteral("1"));
    EXPECT_EQ(va(2), core::GetSprachText(QStringLiteral("siehe Aufstellung")));
    EXPECT_EQ(va(2), QStringLiteral("voir état annexé"));
    // The note takes the first text cell and the total the first amount cell. The other cells of
    // the table are emptied, so no line of an earlier transfer stays beside the note.
    for (int r = 1; r < 4; ++r) EXPECT_EQ(va(2 + r), QString());
    EXPECT_EQ(vn(50), QString::fromLatin1(c.total));
    for (int index : {51, 53, 59, 60, 70, 80, 81}) EXPECT_EQ(vn(index), QString()) << index;
  }
}

// Three runs on the same lines: an unchanged schedule leaves the old cells, a forced run fills
// them without marking the page, and a pending language switch fills them although nothing
// changed.
TEST_F(Transfer, NothingMovesWithoutAChangeAForceOrALanguageSwitch) {
  store(trl->key, content(kFourLines), false);
  schedules::RecalcScheduleTotals(trl->key, false, false);
  EXPECT_EQ(va(2), QStringLiteral("old"));
  EXPECT_FALSE(core::valueStore().gPageChanged);
  EXPECT_EQ(row(trl->key)->GUI, QStringLiteral("G-TRLTRAVX000"));

  schedules::RecalcScheduleTotals(trl->key, false, true);
  EXPECT_EQ(va(2), QStringLiteral("Ventes"));
  EXPECT_TRUE(trl->Changed);  // a forced run leaves it for the next ordinary one
  EXPECT_FALSE(core::valueStore().gPageChanged);

  // The forced run left Changed set. It is taken back here so that the language switch is the one
  // reason left for the next transfer.
  trl->Changed = false;
  schedules::gPrintLanguageChanged() = true;
  // The cell already holds "Ventes" from the forced run and would hide a transfer that does
  // nothing.
  core::VA()(0, 2).clear();
  schedules::RecalcScheduleTotals(trl->key, true, false);
  EXPECT_EQ(va(2), QStringLiteral("Ventes"));
  EXPECT_TRUE(trl->Changed);  // stays changed while the language switch is pending
}

TEST_F(Transfer, MainReturnSchedulesMarkTheMainFormAndGenevaMarksTheHolder) {
  Aufstellung& gh = define(QStringLiteral("GHSGHAVX009"), tableData(2, {QStringLiteral("A010+1")}), {}, {}, {}, 30);
  // With GH set the cells go to the GH arrays and the main form is marked instead of the page.
  gh.GH = true;
  store(gh.key, content({QStringLiteral("x")}), true);
  schedules::RecalcScheduleTotals(gh.key, false, false);
  EXPECT_EQ(core::GHVA()(0, 10), QStringLiteral("x"));
  EXPECT_EQ(core::GHVD()(0, 30), QStringLiteral("0"));
  EXPECT_TRUE(core::valueStore().gMainFormChanged);

  Aufstellung& shows = define(QStringLiteral("TRLTRBVX000"), trlData(), kTrlKalk, kTrlMaxLength);
  // The linked schedule has no lines of its own. It shows those of trl on its own page, index 1,
  // and the change mark ends up on trl, which holds the contents.
  shows.LinkedTo = trl->key;
  store(trl->key, content(kFourLines));
  schedules::RecalcScheduleTotals(shows.key, false, false);
  EXPECT_EQ(core::VA()(1, 2), QStringLiteral("Ventes"));
  EXPECT_TRUE(trl->Changed);
}

TEST_F(Transfer, ACellOutsideThePageArraysIsSkippedAndTheRestMoves) {
  // N999 lies beyond the page array. The text cell before it is still filled, the flag is written
  // and the change mark is taken back, so one bad cell does not stop the transfer.
  Aufstellung& wide = define(QStringLiteral("TRLTRAVX007"), QStringLiteral("1¦3¦¦A120¦N999¦N121_7¦"), {}, {}, {}, 21);
  store(wide.key, content({QStringLiteral("Nom\t12\t13")}), true);
  schedules::RecalcScheduleTotals(wide.key, false, false);
  EXPECT_EQ(va(120), QStringLiteral("Nom"));
  EXPECT_EQ(core::VD()(0, 21), QStringLiteral("0"));
  EXPECT_FALSE(row(wide.key)->Changed.toBool());
}

// The Zurich layer's hooks: its own count of the sources schedule's form rows.
class ZurichCanton final : public core::CantonLayer {
 public:
  // Can be changed between runs. It applies to TRLTRAVX000; other keys get the count of the base
  // class.
  int rows = 1;
  int AufstellungDatenZahl(const QString& key, const QString& data) override {
    return key == QLatin1String("TRLTRAVX000") ? rows : CantonLayer::AufstellungDatenZahl(key, data);
  }
};

// The layer's count holds on an ordinary run as on a forced one: fewer rows than the layout
// has send a longer list to the note, more rows keep a list longer than the layout on the form.
TEST_F(Transfer, ZurichTakesTheRowCountOfEveryRunFromItsLayer) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  auto owned = std::make_unique<ZurichCanton>();
  // The reference is taken before ownership moves to setCantonLayer, because rows is changed again
  // further down. It stays valid as long as this layer is installed.
  ZurichCanton& zurich = *owned;
  core::setCantonLayer(std::move(owned));
  for (const bool force : {false, true}) {
    SCOPED_TRACE(force);
    must(db().execute(QStringLiteral("DELETE FROM AUFSTELLUNG")));
    store(trl->key, content({QStringLiteral("Ventes\t1000"), QStringLiteral("Loyers\t2000")}), true);
    schedules::RecalcScheduleTotals(trl->key, false, force);
    EXPECT_EQ(flag(), QStringLiteral("1"));
    EXPECT_EQ(va(2), QStringLiteral("voir état annexé"));
    // Two lines against one row overflow, so the first amount cell gets 1000 + 2000.
    EXPECT_EQ(vn(50), QStringLiteral("3000"));
    EXPECT_EQ(vn(60), QStringLiteral("9"));  // beyond the one row the layer names: untouched
  }
  // Five rows, one more than the layout's four: five lines fit and the layout's rows hold the
  // first four.
  zurich.rows = 5;
  const QStringList names = {QStringLiteral("Ventes"), QStringLiteral("Loyers"), QStringLiteral("Intérêts"), QStringLiteral("Divers")};
  for (const bool force : {false, true}) {
    SCOPED_TRACE(force);
    must(db().execute(QStringLiteral("DELETE FROM AUFSTELLUNG")));
    store(trl->key, content(kFourLines + QStringList{QStringLiteral("Autres\t500")}), true);
    schedules::RecalcScheduleTotals(trl->key, false, force);
    EXPECT_EQ(flag(), QStringLiteral("0"));
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(va(2 + r), names[r]);
      EXPECT_EQ(vn(50 + 10 * r), QString::number(1000 * (r + 1)));
    }
  }
}

// Adds a schedule whose type has 1 as its third item: the last of its five form rows is reserved,
// so four lines fit. The cells of the reserved row are filled beforehand to show whether they are
// cleared or written.
class TypeFlag : public Transfer {
 protected:
  void SetUp() override {
    Transfer::SetUp();
    wja = &define(QStringLiteral("WJVWJAVA002"), wjaData(), kWjaKalk, QStringLiteral("¦¦n¦n¦n¦n¦n¦n¦"), QStringLiteral("A¦9000¦1¦"), 195);
    core::TaxForm& entry = core::gTaxForms().Add(QStringLiteral("WJV WJA"));
    entry.DBField = QStringLiteral("WJV");
    entry.Aufstellungen = wja->key;
    for (int index : {14, 15}) core::VA()(0, index) = QStringLiteral("old");
    for (int index : {26, 27, 28, 30, 31}) core::VN()(0, index) = QStringLiteral("9");
  }
  // Line i has the title "Titre i", "CH", the amounts i000, 10 and 20, an empty cell, i and 1.5.
  // The differing amounts show which lines went into a sum.
  static QStringList lines(int n) {
    QStringList result;
    for (int i = 1; i <= n; ++i) {
      const QString number = QString::number(i);
      result << QStringLiteral("Titre ") + number + QStringLiteral("\tCH\t") + number + QStringLiteral("000\t10\t20\t\t") + number +
                    QStringLiteral("\t1.5");
    }
    return result;
  }
  Aufstellung* wja = nullptr;
};

TEST_F(TypeFlag, LinesThatFitClearTheTargetsAndTheFlagIsSet) {
  store(wja->key, content(lines(4)), true);
  schedules::RecalcFormSchedules(*core::gTaxForms().Item(QStringLiteral("WJV WJA")), false);
  EXPECT_EQ(va(11), QStringLiteral("Titre 4"));
  EXPECT_EQ(vn(20), QStringLiteral("4000"));
  EXPECT_EQ(va(14), QString());
  for (int index : {26, 27, 28, 30, 31}) EXPECT_EQ(vn(index), QString()) << index;
  EXPECT_EQ(va(15), QStringLiteral("old"));  // no code names it
  // The flag is "1" although all four lines fit; for this type it does not tell the two cases
  // apart.
  EXPECT_EQ(core::VD()(0, 195), QStringLiteral("1"));
  EXPECT_TRUE(core::gTaxForms().Item(QStringLiteral("WJV WJA"))->AssistentGelesen);
}

TEST_F(TypeFlag, LinesBeyondTheFormGoToTheReservedRow) {
  store(wja->key, content(lines(6)), true);
  schedules::RecalcScheduleTotals(wja->key, false, false);
  EXPECT_EQ(core::VD()(0, 195), QStringLiteral("1"));
  EXPECT_EQ(va(2), QStringLiteral("Titre 1"));
  EXPECT_EQ(va(11), QStringLiteral("Titre 4"));
  EXPECT_EQ(va(14), QStringLiteral("voir feuilles complémentaires"));
  EXPECT_EQ(va(15), QString());
  EXPECT_EQ(vn(26), QStringLiteral("11000"));
  EXPECT_EQ(vn(27), QStringLiteral("20"));
  EXPECT_EQ(vn(28), QStringLiteral("40"));
  EXPECT_EQ(vn(30), QStringLiteral("11"));
  EXPECT_EQ(vn(31), QStringLiteral("4"));  // 1.5 twice, each rounded to 2
}

TEST_F(Transfer, InputsAndQuestionsReachTheirFields) {
  Aufstellung& input = state().gEingabeDefs.Add(QStringLiteral("GHSGHAVX010"));
  input.GH = true;
  input.Data = QStringLiteral("1¦2¦¦A010¦N001¦");
  store(input.key, QStringLiteral("Dupont¦1500¦"), true);
  Aufstellung& spouse = state().gEingabeDefs.Add(QStringLiteral("TRLTRAVX011"));
  spouse.Data = QStringLiteral("1¦1¦¦A030¦");
  // With Ehefrau set to "4" this input does not reach its cell here, although it is stored as
  // changed with a value.
  spouse.Ehefrau = QStringLiteral("4");
  store(spouse.key, QStringLiteral("Martin¦"), true);

  // The key names two fields, the one for yes and the one for no. The value -1 means yes and gives
  // "1" and "0" in VD fields, or "ü" and an empty text in VA fields.
  core::Frage& d = state().gAufFragen.Add(QStringLiteral("TRLTRAVD020VD021"));
  d.Value = -1;
  d.Changed = true;
  core::Frage& a = state().gAufFragen.Add(QStringLiteral("TRLTRAVA040VA041"));
  a.Value = -1;
  a.Changed = true;
  core::Frage& untouched = state().gAufFragen.Add(QStringLiteral("TRLTRAVA042VA043"));
  // Changed is not set, so the answer is not written and the cell keeps "keep".
  untouched.Value = -1;
  core::VA()(0, 42) = QStringLiteral("keep");
  core::Frage& figure = state().gZifferFragen.Add(QStringLiteral("FQ1"));
  figure.RelatedVD = QStringLiteral("TRLTRBVD005");
  figure.Value = -1;
  figure.Changed = true;

  core::TaxForm& page = *core::gTaxForms().Item(QStringLiteral("TRL TRA"));
  page.Eingaben = input.key + spouse.key;
  // The list ends with an empty entry and a key that has no question. Both must be passed over
  // without disturbing the questions before them.
  page.AufFragen = d.key + QStringLiteral("¦") + a.key + QStringLiteral("¦") + untouched.key + QStringLiteral("¦¦missing¦");
  page.ZifferFragen = QStringLiteral("FQ1¦");
  schedules::RecalcFormSchedules(page, false);
  EXPECT_EQ(core::GHVA()(0, 10), QStringLiteral("Dupont"));
  EXPECT_EQ(core::GHVN()(0, 1), QStringLiteral("1500"));
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
  EXPECT_FALSE(input.Changed);
  EXPECT_FALSE(row(input.key)->Changed.toBool());
  EXPECT_EQ(core::VA()(0, 30), QString());
  EXPECT_EQ(core::VD()(0, 20), QStringLiteral("1"));
  EXPECT_EQ(core::VD()(0, 21), QStringLiteral("0"));
  EXPECT_EQ(core::VA()(0, 40), QStringLiteral("ü"));
  EXPECT_EQ(core::VA()(0, 41), QString());
  EXPECT_EQ(core::VA()(0, 42), QStringLiteral("keep"));
  EXPECT_EQ(core::VD()(1, 5), QStringLiteral("1"));
}

TEST_F(Transfer, ScheduleCellsGetLinksOfTheirRowsOnThePageLoaded) {
  core::gTaxForm().DBField = QStringLiteral("TRL");
  Aufstellung& flagged = define(QStringLiteral("TRLTRBVX002"), tableData(5, {QStringLiteral("A002+3"), QStringLiteral("N002+6"),
                                                                               QStringLiteral("C"), QStringLiteral("R010+1")}),
                                {}, {}, QStringLiteral("A¦¦1¦"), 40);
  flagged.RelatedForm = QStringLiteral("TRL TRB");
  schedules::AddScheduleLinkedFields(QStringLiteral("TRA"));
  core::LinkedFields& links = core::gLinkedFields();
  ASSERT_TRUE(links.Contains(QStringLiteral("A002")));
  const core::LinkedField& link = links.Item(QStringLiteral("N050"));
  EXPECT_EQ(link.RelatedForms, QStringLiteral("AUFSTELLUNG"));
  EXPECT_EQ(link.Caption, QStringLiteral("TRLTRAVX000"));
  EXPECT_EQ(link.IndexOfVD, 20);
  EXPECT_EQ(link.BitInVD(), 1);
  EXPECT_TRUE(link.Linked);
  EXPECT_EQ(link.IndexOfPage, 0);
  // Four rows of ten columns give 40 links.
  EXPECT_EQ(links.Count(), 40);

  core::resetLinkedFields();
  schedules::AddScheduleLinkedFields(QStringLiteral("TRB"));
  // The reserved row is the fifth, so its cells are A002 + 4 * 3 = A014 and N002 + 4 * 6 = N026.
  EXPECT_EQ(core::gLinkedFields().Count(), 2);  // only the reserved row, and no "C" or "R" cell
  EXPECT_EQ(core::gLinkedFields().Item(QStringLiteral("A014")).RelatedForms, QStringLiteral("AUFSTELLUNG") + flagged.RelatedForm);
  EXPECT_TRUE(core::gLinkedFields().Contains(QStringLiteral("N026")));

  core::resetLinkedFields();
  define(QStringLiteral("TRLTRAVX003"), tableData(1, {QStringLiteral("A002+1")}), QStringLiteral("H00HCAVX000"));
  define(QStringLiteral("TRLTRAVX004"), tableData(1, {QStringLiteral("A090+1")}));
  // Without this removal the schedule of the fixture would add its 40 links before the walk
  // reaches the one that ends it.
  state().gAufstellungen.Remove(trl->key);
  schedules::AddScheduleLinkedFields(QStringLiteral("TRA"));
  EXPECT_EQ(core::gLinkedFields().Count(), 0);  // the walk stops at the per-property schedule
}

}  // namespace
}  // namespace schedules_testing
