/*
 * Runs the yearly carry-over and checks what it leaves behind: a new return with its pages, a
 * stamp on last year's return and a dated marker row. The fixture adds last year's form database,
 * two forms and a list of browser rows to TransferFixture. A test prepares rows, databases or
 * flags, then lets carry() load the window and press continue, or calls Uebernahme() itself.
 * Results are read back from the client database, from the form database and from the recorded
 * messages and progress steps. Flags, value store and canton layer live outside the fixture, so
 * they are reset or put back around their use.
 */
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/TakeoverServices.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/frmDatenUebernahme.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

using testing_support::must;
using testing_support::TransferFixture;
using transfer::carryOverFlags;
using transfer::frmDatenUebernahme;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The browser's rows as the run reads them: three rows of captions, then the returns.
class Rows final : public clients::MarkedRows {
 public:
  // The mark is "-1" in column 0 and an empty cell means not marked. Columns 1 to 3 hold the
  // client key, the key of last year's return and the client number that the messages quote, such
  // as 1001.
  void add(qint64 client, qint64 oldReturn, const QString& number, bool marked = true, bool hidden = false) {
    QStringList row(20);
    row[0] = marked ? QStringLiteral("-1") : QString();
    row[1] = QString::number(client);
    row[2] = QString::number(oldReturn);
    row[3] = number;
    row[10] = QStringLiteral("GE");
    rows_.push_back(row);
    hidden_.push_back(hidden);
  }
  // The caption rows count as well: a list with one return has four rows, and that return is row
  // 3.
  int rowCount() const override { return 3 + static_cast<int>(rows_.size()); }
  int columnCount() const override { return 20; }
  QString cell(int row, int column) const override { return row < 3 ? QString() : rows_.at(row - 3).at(column); }
  // A write to a caption row is dropped, since row - 3 would be negative there.
  void setCell(int row, int column, const QString& text) override {
    if (row >= 3) rows_.at(row - 3)[column] = text;
  }
  bool isHidden(int row) const override { return row >= 3 && hidden_.at(row - 3); }

 private:
  // Entry i here and entry i of hidden_ describe the same browser row, i + 3, so add() has to
  // extend both.
  std::vector<QStringList> rows_;
  std::vector<bool> hidden_;
};

// Last year's return 102 of client 1 (GE 2013) with a notes sheet N00, its internal notes
// and a sheet N01 that was never filled in; GE/GE14J.MDB holds its pages.
class CarryOverRunTest : public TransferFixture {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.DbPfad = dir();
    p.Proj_DB = formDataPath();
    p.NatJur = QStringLiteral("J");
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/fiskaro2015.xml"), dir() + QStringLiteral("fiskaro2015.xml"));
    // These flags outlive a test. Without the reset, blnTest or mblnZweiJ set by one test would
    // steer the runs of the next one in the same process.
    carryOverFlags() = {};
    // Messages are confirmed; the questions take the answers a test scripts.
    dialogs().onMsgBox = [this](const auto& call) {
      // The confirmation goes to the front of the queue, so an answer scripted for a question
      // (style 7) is still there when the question comes. With kBtnJa queued, a plain message uses
      // up the 1 and leaves kBtnJa waiting.
      if (call.style != 7) dialogs().msgBoxAnswers.push_front(1);
    };
    for (const char* group : {"N00", "N01"}) {
      core::TaxForm& form = core::gTaxForms().Add(QLatin1String(group) + QStringLiteral(" NAA"));
      form.DBField = QLatin1String(group);
      form.Name = QStringLiteral("NA");
      form.page = QStringLiteral("A");
      form.Pages = QStringLiteral("A---");
      // The five limits, 11 for VA and -1 for the rest, are the ones addOldSheet() hands to
      // MakeMemo(). Change them together, or the stored sheet no longer fits the form that reads
      // it.
      form.AnzVA = 11;
      form.AnzVN = -1;
      form.AnzVR = -1;
      form.AnzVD = -1;
      form.AnzFPF = -1;
      form.CaptionDU = QStringLiteral("Notizblatt");
      // N00 takes part in the carry-over. N01 has 0 here and no row in last year's database
      // either, so a new return must end up without it.
      form.DatenUebernahme = QLatin1String(group) == QLatin1String("N00") ? 1 : 0;
    }
    old_ = must(core::schema::createFormDataDb(oldPath()));
    addOldSheet(102, QStringLiteral("Zins"));
    // fnEnDeCr() scrambles the text on the way in, and newPage() applies the same function again
    // to get the plain text back.
    must(old_->execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES ('A102', 'NOA', 'G', ?)"),
                       {core::fnEnDeCr(QStringLiteral("Notiz alt"))}));
    rows_.add(1, 102, QStringLiteral("1001"));
  }
  // The connections are let go before the base fixture takes down what they were opened on.
  void TearDown() override {
    core::resetFormRecordsets();
    core::gProjDB().reset();
    old_.reset();
    TransferFixture::TearDown();
  }

  QString oldPath() const { return dir() + QStringLiteral("GE/GE14J.MDB"); }

  // A recorded N00 of the return whose text cells 4..11 read "<text> 4" … "<text> 11".
  void addOldSheet(qint64 id, const QString& cellText) {
    // The shared value store is used as scratch space for building the memo. It is emptied before,
    // so that no cell of an earlier sheet gets into the text, and again at the end, so that the
    // run cannot meet these cells in memory.
    core::resetValueStore();
    for (int i = 4; i <= 11; ++i) core::valueStore().pages.VA(0, i) = cellText + QStringLiteral(" %1").arg(i);
    const QString stored = core::MakeMemo(core::valueStore().gFieldSep, false, 0, {11, -1, -1, -1, -1});
    // FORMULARE and ZUSTAND key a return by a letter and its number, so return 102 becomes "A102".
    const QString kunde = QStringLiteral("A%1").arg(id);
    must(old_->execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, 'N00', 'G', ?)"),
                       {kunde, core::fnEnDeCr(stored)}));
    must(old_->execute(QStringLiteral("INSERT INTO ZUSTAND (Kunde_Nr, DBField, GUI, Wert) VALUES (?, 'N00', 'G', ?)"),
                       {kunde, core::fnEnDeCr(QStringLiteral("E"))}));
    core::resetValueStore();
  }

  // Another client with a return of 2013, as 102.
  void addOldReturn(qint64 client, qint64 id) {
    // The client number is derived as 1000 plus the key: client 20 gets 1020. The browser row
    // added below must carry the same number, because messages and progress steps are matched by
    // it.
    must(kundeDb().execute(QStringLiteral("INSERT INTO A_SteuerPfl (SteuerPflID, STPflNummer, NameSt) VALUES (?, ?, 'X')"),
                           {client, core::fnEnDeCr(QString::number(1000 + client))}));
    must(kundeDb().execute(
        QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPfVlID, SteuerPflID, SteTypID, VGmdID, SachbeID, MandatID) "
                       "VALUES (?, ?, 11, 3101, 1, 1)"),
        {id, client}));
    // The sheet text contains the return's key, "Alt 120 4" for cell 4 of return 120, so the
    // sheets of two returns differ.
    addOldSheet(id, QStringLiteral("Alt %1").arg(id));
    rows_.add(client, id, QString::number(1000 + client));
  }

  // Runs the window's continue button.
  void carry(const std::function<void(frmDatenUebernahme&)>& options = {}) {
    // Each run gets a window of its own. The options are applied after Load() and before the
    // click, so the run sees them on a window that is already filled.
    frmDatenUebernahme window(rows_);
    window.Load();
    if (options) options(window);
    window.Command1_Click(3);
  }

  // A new return points back to last year's through OldSteuerPfVlIDLong. The result is null when
  // nothing was carried, which the tests check before they use the key.
  QVariant newId(qint64 oldId) {
    return first(kundeDb(), QStringLiteral("SELECT SteuerPfVlID FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = ?"), {oldId});
  }
  // Counting the rows, where newId() would just return one of them, shows a second run that added
  // a duplicate.
  int returnsCarriedFrom(qint64 oldId) {
    return first(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = ?"), {oldId})
        .toInt();
  }
  // A page value of the new return, unscrambled ("" when the row is missing).
  QString newPage(const QVariant& id, const char* group, const char* table = "FORMULARE") {
    auto db = must(platform::Database::open(formDataPath()));
    const auto rows = must(db.select(QStringLiteral("SELECT Wert FROM %1 WHERE Kunde_Nr = ? AND DBField = ?").arg(QLatin1String(table)),
                                     {QStringLiteral("A") + id.toString(), QLatin1String(group)}));
    return rows.rows.empty() ? QStringLiteral("<none>") : core::fnEnDeCr(rows.rows.front().at(0));
  }
  QStringList markerDates() {
    auto db = must(platform::Database::open(formDataPath()));
    QStringList dates;
    // Ordering by rowid keeps the markers in the order they were added, which the test with two
    // runs on different days relies on.
    for (const auto& row : must(db.select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid"))).rows)
      dates << row.at(0).toString();
    return dates;
  }
  // A stamp that is NULL comes back as an empty string, so "not stamped" is compared with
  // QString().
  QString stamp(qint64 id) {
    return first(kundeDb(), QStringLiteral("SELECT Uebernahme FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {id}).toString();
  }

  // Last year's form database stays open during a test so that the test can damage or extend it. A
  // test that removes the file has to reset this first.
  std::optional<platform::Database> old_;
  Rows rows_;
};

// The plain case, end to end, looks at each place the run writes to. One and the same moment
// appears in two forms: as 20.03.2015 in the marker row and as 2015-03-20 14:05:09 in the stamp on
// the old return.
TEST_F(CarryOverRunTest, ANewReturnGetsItsRecordPagesNotesMarkerAndTheOldRowItsStamp) {
  carry();

  const QVariant id = newId(102);
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(first(kundeDb(), QStringLiteral("SELECT SteTypID FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {id}).toInt(), 21);
  const QString sheet = newPage(id, "N00");
  // The store is emptied before parsing, so the cells checked below can come from nowhere but the
  // new return's stored page.
  core::resetValueStore();
  core::Parse(sheet, core::valueStore().gFieldSep, 1, {}, core::valueStore().pages);
  EXPECT_EQ(core::valueStore().pages.VA(0, 4), QStringLiteral("Zins 4"));
  // Last year's cell 10 held "Zins 10" and is expected empty, while its neighbour 11 survives. The
  // normal run therefore does more than copy the stored text; test mode, checked further down,
  // does copy it.
  EXPECT_EQ(core::valueStore().pages.VA(0, 10), QString());
  EXPECT_EQ(core::valueStore().pages.VA(0, 11), QStringLiteral("Zins 11"));
  EXPECT_EQ(newPage(id, "N01"), QStringLiteral("<none>"));
  EXPECT_EQ(newPage(id, "NOA"), QStringLiteral("Notiz alt"));
  EXPECT_EQ(newPage(id, "UNT"), QString());
  EXPECT_EQ(markerDates(), QStringList{QStringLiteral("20.03.2015")});
  EXPECT_EQ(stamp(102), QStringLiteral("2015-03-20 14:05:09"));
  EXPECT_EQ(dialogs().progressSteps,
            QStringList{text("KundenNr") + QStringLiteral(" 1001 ") + text("wurde übernommen.")});
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_EQ(dialogs().msgBoxes.back().text, text("Aktualisierung erfolgreich abgeschlossen."));
  EXPECT_TRUE(carryOverFlags().blnSuccessful);
}

// The new return is given a change date and another case worker between the runs, because the
// question has to quote both. Answering yes must reuse the return found through its link, so the
// count stays at 1.
TEST_F(CarryOverRunTest, ASecondRunAsksAndUpdatesTheReturnItMadeInsteadOfAddingOne) {
  carry();
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Modified = '2015-03-19 10:00:00', SachbeID = 2 "
                                        "WHERE OldSteuerPfVlIDLong = 102")));
  dialogs().msgBoxes.clear();
  // The answer is queued after the first run, which has no existing return to ask about.
  dialogs().msgBoxAnswers = {core::kBtnJa};
  carry();
  EXPECT_EQ(returnsCarriedFrom(102), 1);
  ASSERT_GE(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text,
            text("KundenNr") + QStringLiteral(": 1001\n\n") + text("Kundendaten bereits vorhanden, überschreiben?") +
                QStringLiteral("\r\n") + text("Zuletzt bearbeitet am") + QStringLiteral(":  19.03.2015 10:00:00\r\n") +
                text("Sachbearbeiter") + QStringLiteral(":  MV."));
  EXPECT_EQ(dialogs().msgBoxes.front().style, 7);
}

// Return 101 is linked to 102 through OldSteuerPfVlID alone, and the long link stays unset. The
// run must still recognise it and ask. After a no, nothing new exists under the long link and
// return 102 keeps the stamp it had before.
TEST_F(CarryOverRunTest, AReturnOfAnOlderVersionIsFoundByItsShortLink) {
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET OldSteuerPfVlID = 102 WHERE SteuerPfVlID = 101")));
  dialogs().msgBoxAnswers = {core::kBtnNein};
  carry();
  EXPECT_EQ(returnsCarriedFrom(102), 0);
  EXPECT_EQ(stamp(102), QStringLiteral("2015-01-05"));
  EXPECT_EQ(dialogs().progressSteps,
            QStringList{text("KundenNr") + QStringLiteral(" 1001 ") + text("wurde nicht übernommen.")});
}

// Three runs over a growing list. The first makes returns for 102, 120 and 121; the second meets
// these three and the new 150; the third meets four existing ones and the new 160. An answer "to
// all" must hold for the rest of its run without blocking returns that do not exist yet.
TEST_F(CarryOverRunTest, YesToAllAsksOnceAndNoToAllSkipsLaterExistingReturnsButMakesNewOnes) {
  addOldReturn(20, 120);
  addOldReturn(21, 121);
  carry();  // every return carried once
  ASSERT_EQ(returnsCarriedFrom(120), 1);
  addOldReturn(22, 150);

  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {core::kBtnJaAlle};
  carry([](frmDatenUebernahme& w) { w.chkStammdaten().setChecked(true); });
  // Questions are counted by style 7, since the plain messages of the run are recorded in the same
  // list.
  EXPECT_EQ(std::count_if(dialogs().msgBoxes.begin(), dialogs().msgBoxes.end(),
                          [](const auto& box) { return box.style == 7; }),
            1);
  EXPECT_EQ(returnsCarriedFrom(150), 1);

  addOldReturn(23, 160);
  dialogs().msgBoxes.clear();
  dialogs().progressSteps.clear();
  dialogs().msgBoxAnswers = {core::kBtnNeinAlle};
  carry();
  EXPECT_EQ(std::count_if(dialogs().msgBoxes.begin(), dialogs().msgBoxes.end(),
                          [](const auto& box) { return box.style == 7; }),
            1);
  EXPECT_EQ(returnsCarriedFrom(160), 1);
  const QString skipped = text("wurde nicht übernommen.");
  // The four skipped are 102, 120, 121 and 150. Return 160 has no successor yet, so the no to all
  // does not apply to it.
  EXPECT_EQ(dialogs().progressSteps.filter(skipped).size(), 4);
}

TEST_F(CarryOverRunTest, ALockedReturnAHiddenRowAndATypeWithoutSuccessorAreNotCarried) {
  carry();
  // The lock sits on the new return, so the row is found through its link to 102. The old stamp is
  // cleared next, which lets an empty stamp after the run prove that the locked return was left
  // alone.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET RollstuhlEG = -1 WHERE OldSteuerPfVlIDLong = 102")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Uebernahme = NULL WHERE SteuerPfVlID = 102")));
  addOldReturn(30, 130);
  // addOldReturn() has already listed 130 as a visible row. The list is rebuilt so that 130 is
  // marked but hidden, and a hidden row must be passed over in spite of its mark.
  rows_ = Rows();
  rows_.add(1, 102, QStringLiteral("1001"));
  rows_.add(30, 130, QStringLiteral("1030"), true, true);
  dialogs().msgBoxes.clear();
  carry();
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_EQ(dialogs().msgBoxes.front().text,
            text("KundenNr") + QStringLiteral(": 1001\n\n") +
                text("Diese Steuererklärung wurde exportiert und gesperrt und kann deshalb nicht gespeichert werden."));
  EXPECT_EQ(stamp(102), QString());
  EXPECT_EQ(returnsCarriedFrom(130), 0);

  // Type 12 is added for this case and return 130 is moved to it. Its row is now visible and
  // marked, so the missing successor type is what stops it, and the message has to name client
  // 1030.
  must(kundeDb().execute(QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, InterneBez) "
                                        "VALUES (12, 2, 8, 1, 14, '2013-GE---J-S')")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET SteTypID = 12 WHERE SteuerPfVlID = 130")));
  rows_ = Rows();
  rows_.add(30, 130, QStringLiteral("1030"));
  dialogs().msgBoxes.clear();
  carry();
  EXPECT_EQ(returnsCarriedFrom(130), 0);
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(dialogs().msgBoxes.front().text.startsWith(text("KundenNr") + QStringLiteral(": 1030")));
}

// The row exists but its mark is empty. The run must end with exactly one message and leave the
// success flag off, so that a caller does not take an empty selection for a finished run.
TEST_F(CarryOverRunTest, NothingMarkedSaysSoAndFails) {
  rows_ = Rows();
  rows_.add(1, 102, QStringLiteral("1001"), false);
  carry();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, text("Es wurden Keine Steuererklärungen ausgewählt!"));
  EXPECT_FALSE(carryOverFlags().blnSuccessful);
  EXPECT_EQ(returnsCarriedFrom(102), 0);
}

TEST_F(CarryOverRunTest, WithoutLastYearsDatabaseOnlyMasterDataIsCarried) {
  for (const bool zweiJ : {false, true}) {
    SCOPED_TRACE(zweiJ);
    // The connection is closed before the file is removed. In the second pass both steps find
    // nothing left to do.
    old_.reset();
    QFile::remove(oldPath());
    // The return made in the first pass is deleted, so the second pass again creates one and is
    // not held up by the overwrite question.
    must(kundeDb().execute(QStringLiteral("DELETE FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = 102")));
    carryOverFlags().mblnZweiJ = zweiJ;
    dialogs().msgBoxes.clear();
    carry();
    ASSERT_FALSE(dialogs().msgBoxes.empty());
    // The flag decides which year the message names: 2013 when mblnZweiJ is set, otherwise 2014.
    EXPECT_EQ(dialogs().msgBoxes.front().text, text("Datenbank  von") + (zweiJ ? QStringLiteral(" 2013 ") : QStringLiteral(" 2014 ")) +
                                                   text("nicht gefunden!") + QStringLiteral("\r\n") + text("nurStammdaten"));
    const QVariant id = newId(102);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(newPage(id, "NOA"), QStringLiteral("<none>"));
    // The old return is stamped although no pages came along: a missing database limits the run to
    // master data but does not count as a failed form.
    EXPECT_EQ(stamp(102), QStringLiteral("2015-03-20 14:05:09"));
  }
}

TEST_F(CarryOverRunTest, TheFirstMarkerRowKeepsItsDateAndALaterRunAddsOne) {
  carry();
  platform::clock::fix(QDateTime(QDate(2015, 4, 2), QTime(9, 0)));
  // With the first result gone, the later run makes the return anew without asking. The clock now
  // stands at 2 April, so a second marker must appear beside the one of 20 March.
  must(kundeDb().execute(QStringLiteral("DELETE FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = 102")));
  carry();
  EXPECT_EQ(markerDates(), (QStringList{QStringLiteral("20.03.2015"), QStringLiteral("02.04.2015")}));
}

TEST_F(CarryOverRunTest, ADatabaseFailureTakesBackItsReturnAloneInBothDatabases) {
  addOldReturn(20, 120);
  // The trigger lets the new return and its pages be written and fails at the stamp on return 120.
  // That is late enough to show that work already done in both databases is taken back.
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER Nein BEFORE UPDATE OF Uebernahme ON A_SteuerPflV "
                                        "WHEN OLD.SteuerPfVlID = 120 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
  carry();
  EXPECT_EQ(returnsCarriedFrom(102), 1);
  EXPECT_EQ(returnsCarriedFrom(120), 0);
  EXPECT_EQ(stamp(120), QString());
  auto db = must(platform::Database::open(formDataPath()));
  // N00 pages are counted over the whole form database: the one left belongs to the return carried
  // from 102, and that of 120 must be gone.
  const auto pages = must(db.select(QStringLiteral("SELECT COUNT(*) FROM FORMULARE WHERE DBField = 'N00'")));
  EXPECT_EQ(pages.rows.front().at(0).toInt(), 1);
  const auto failure = std::find_if(dialogs().msgBoxes.begin(), dialogs().msgBoxes.end(), [](const auto& box) {
    return box.text.startsWith(QStringLiteral("Bei der Datenübernahme ist ein Fehler aufgetreten\n") + text("KundenNr") +
                               QStringLiteral(" 1020\n"));
  });
  EXPECT_NE(failure, dialogs().msgBoxes.end());
  EXPECT_EQ(dialogs().progressSteps.last(), text("KundenNr") + QStringLiteral(" 1020 ") + text("wurde nicht übernommen."));
  // One of the two failed: the run does not say it succeeded.
  EXPECT_EQ(std::count_if(dialogs().msgBoxes.begin(), dialogs().msgBoxes.end(),
                          [](const auto& box) { return box.text == text("Aktualisierung erfolgreich abgeschlossen."); }),
            0);
  EXPECT_FALSE(carryOverFlags().blnSuccessful);
}

// The insert into Guard is accepted at first, as the reference is deferred, and it fails at commit
// because GuardKey has no row 999. By then the pages for the new key have been written, so they
// have to be undone in the other database as well.
TEST_F(CarryOverRunTest, AClientCommitThatFailsLeavesNoPagesForTheNextReturnOfItsKey) {
  // A deferred reference that cannot be resolved makes the client database's commit fail.
  must(kundeDb().execute(QStringLiteral("CREATE TABLE GuardKey (Id INTEGER PRIMARY KEY)")));
  must(kundeDb().execute(
      QStringLiteral("CREATE TABLE Guard (Ref INTEGER REFERENCES GuardKey(Id) DEFERRABLE INITIALLY DEFERRED)")));
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER guard AFTER INSERT ON A_SteuerPflV "
                                        "WHEN NEW.OldSteuerPfVlIDLong = 102 BEGIN INSERT INTO Guard VALUES (999); END")));
  // The highest key before the run. The failed return must release its key, so the next insert is
  // expected to get exactly this value plus one.
  const QVariant highest = first(kundeDb(), QStringLiteral("SELECT max(SteuerPfVlID) FROM A_SteuerPflV"));
  carry();
  EXPECT_EQ(returnsCarriedFrom(102), 0);
  EXPECT_EQ(dialogs().progressSteps.last(), text("KundenNr") + QStringLiteral(" 1001 ") + text("wurde nicht übernommen."));
  EXPECT_FALSE(carryOverFlags().blnSuccessful);
  // The next new return takes the key the failed one was given, and finds no pages there.
  core::gProjDB().reset();
  // This row has no link to 102, so the trigger's condition does not hold and the insert goes
  // through.
  must(kundeDb().execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPflID, SteTypID) VALUES (1, 21)")));
  const QVariant next = first(kundeDb(), QStringLiteral("SELECT max(SteuerPfVlID) FROM A_SteuerPflV"));
  EXPECT_EQ(next.toInt(), highest.toInt() + 1);
  EXPECT_EQ(newPage(next, "N00"), QStringLiteral("<none>"));
  EXPECT_EQ(newPage(next, "NOA"), QStringLiteral("<none>"));
}

// Dates that are no dates carry as empty without a word; a page that cannot be read is read
// as empty and named, and the return is then not stamped as carried.
TEST_F(CarryOverRunTest, ValuesThatDoNotParseGiveEmptyCellsAndADamagedPageIsNamed) {
  // The stored text is replaced by one that is no memo, which damages the page itself. The dates
  // changed next are the harmless counterpart: "nie" is no date at all, and 31 February does not
  // exist.
  must(old_->execute(QStringLiteral("UPDATE FORMULARE SET Wert = 'kaputt' WHERE DBField = 'N00'")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET SteuerpflVonSt = 'nie', EndeGJahr = '31.02.2013' "
                                        "WHERE SteuerPfVlID = 102")));
  const QString before = stamp(102);
  carry();
  const QVariant id = newId(102);
  ASSERT_FALSE(id.isNull());
  EXPECT_TRUE(first(kundeDb(), QStringLiteral("SELECT SteuerpflVonSt FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {id}).isNull());
  EXPECT_TRUE(first(kundeDb(), QStringLiteral("SELECT Fristdatum FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {id})
                  .toString()
                  .isEmpty());
  core::resetValueStore();
  core::Parse(newPage(id, "N00"), core::valueStore().gFieldSep, 1, {}, core::valueStore().pages);
  EXPECT_EQ(core::valueStore().pages.VA(0, 4), QString());
  const QString damaged = text("Die Seite %1 des Vorjahres ist beschädigt").arg(QStringLiteral("N00 A"));
  // One message comes for the page when it is read and one closes the run. The two bad dates add
  // none, so a third message would mean that they were reported.
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, damaged + QStringLiteral(" 3049\nN00"));
  EXPECT_EQ(dialogs().msgBoxes.back().text, text("Die Aktualisierung ist nicht vollständig gelungen.") +
                                                QStringLiteral("\n\n") + text("KundenNr") + QStringLiteral(" 1001: N00 (") +
                                                damaged + QLatin1Char(')'));
  EXPECT_EQ(stamp(102), before) << "last year's return is not marked as carried";
}

// Master-data dates typed another way than the program writes them move on by a year too.
TEST_F(CarryOverRunTest, DatesTypedAnotherWayMoveOnByAYear) {
  // One column for each way of typing: without leading zeros, with a two-digit year, with both,
  // and as six digits without dots. So 311214 is read as 31.12.2014 and must come out as
  // 31.12.2015.
  const std::pair<const char*, const char*> typed[] = {
      {"SteuerpflVonSt", "1.1.2014"}, {"SteuerpflBisSt", "31.12.14"}, {"BeginnGJahr", "1.1.14"}, {"EndeGJahr", "311214"}};
  // A column name cannot be bound as a parameter, so it is put into the statement text; the value
  // is bound and scrambled as the program stores it.
  for (const auto& [name, value] : typed)
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET %1 = ? WHERE SteuerPfVlID = 102").arg(QLatin1String(name)),
                           {core::fnEnDeCr(QLatin1String(value))}));
  carry();
  const QVariant id = newId(102);
  ASSERT_FALSE(id.isNull());
  const auto column = [&](const char* name) {
    return core::fnEnDeCr(
        first(kundeDb(), QStringLiteral("SELECT %1 FROM A_SteuerPflV WHERE SteuerPfVlID = ?").arg(QLatin1String(name)), {id})
            .toString());
  };
  EXPECT_EQ(column("SteuerpflVonSt"), QStringLiteral("01.01.2015"));
  EXPECT_EQ(column("SteuerpflBisSt"), QStringLiteral("31.12.2015"));
  EXPECT_EQ(column("BeginnGJahr"), QStringLiteral("01.01.2015"));
  EXPECT_EQ(column("EndeGJahr"), QStringLiteral("31.12.2015"));
}

TEST_F(CarryOverRunTest, TestModeCopiesTheStoredRowsInPlaceOfTheNewReturnsOwn) {
  carry();
  const QVariant id = newId(102);
  {
    // The row EIGEN belongs to the new return before the test run and must be replaced by it. The
    // block closes this connection before the run starts.
    auto current = must(platform::Database::open(formDataPath()));
    must(current.execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, Wert) VALUES (?, 'EIGEN', 'x')"), {id}));
  }
  // Two keys are stored for last year's return, of which WSTAVA001 is copied and HCA000 is left
  // out. AUFSTELLUNG and FRAGEN use the bare number 102, without the letter that FORMULARE puts in
  // front.
  for (const char* key : {"HCA000", "WSTAVA001"})
    must(old_->execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, Wert, Status) VALUES (102, ?, 'roh', 'S')"),
                       {QLatin1String(key)}));
  must(old_->execute(QStringLiteral("INSERT INTO FRAGEN (Kunde_Nr, key, Value) VALUES (102, 'F1', -1)")));
  // A row under the letter B, which must not come along although the number behind the letter is
  // 102 too.
  must(old_->execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, Wert) VALUES ('B102', 'VCA', 'v')")));
  carryOverFlags().blnTest = true;
  dialogs().msgBoxAnswers = {core::kBtnJa};
  carry();
  auto current = must(platform::Database::open(formDataPath()));
  const auto keys = must(current.select(QStringLiteral("SELECT Key, Wert, Status FROM AUFSTELLUNG WHERE KUNDE_NR = ?"), {id}));
  ASSERT_EQ(keys.rows.size(), 1u);
  EXPECT_EQ(keys.rows.front().at(0).toString(), QStringLiteral("WSTAVA001"));
  EXPECT_EQ(keys.rows.front().at(1).toString(), QStringLiteral("roh"));
  EXPECT_EQ(keys.rows.front().at(2).toString(), QStringLiteral("S"));
  EXPECT_EQ(must(current.select(QStringLiteral("SELECT key FROM FRAGEN WHERE Kunde_Nr = ?"), {id})).rows.size(), 1u);
  EXPECT_EQ(newPage(id, "NOA"), QStringLiteral("Notiz alt"));
  EXPECT_TRUE(must(current.select(QStringLiteral("SELECT 1 FROM FORMULARE WHERE DBField = 'VCA'"))).rows.empty());
  const auto stored = must(current.select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = 'N00'"),
                                          {QStringLiteral("A") + id.toString()}));
  ASSERT_EQ(stored.rows.size(), 1u);
  // Both sides are compared as stored, still scrambled: test mode must not parse and rebuild the
  // sheet, which would empty cell 10 as the normal run does.
  EXPECT_EQ(stored.rows.front().at(0), first(*old_, QStringLiteral("SELECT Wert FROM FORMULARE WHERE DBField = 'N00'")));
}

// Calls the run without the continue button and with forms switched off, so the notes page stays
// behind while both returns are created and the old one is stamped.
TEST_F(CarryOverRunTest, TheDirectRunCarriesMasterDataAndMarksFromTheSecondReturnOn) {
  addOldReturn(20, 120);
  frmDatenUebernahme window(rows_);
  window.Load();
  bool noForm = true;
  window.Uebernahme(noForm);
  EXPECT_EQ(returnsCarriedFrom(102), 1);
  EXPECT_EQ(returnsCarriedFrom(120), 1);
  EXPECT_EQ(newPage(newId(102), "NOA"), QStringLiteral("<none>"));
  EXPECT_EQ(stamp(102), QStringLiteral("2015-03-20 14:05:09"));
  EXPECT_TRUE(carryOverFlags().blnSuccessful);
  // On a first use the flag is off for the first return: the marker comes with the second.
  EXPECT_EQ(markerDates(), QStringList{QStringLiteral("20.03.2015")});
  // No message appears here even on success, whereas the run through the button ends with one.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace

namespace {

// A canton layer that notes what the window's services tell it during the takeover.
class KindRecorder final : public core::CantonLayer {
 public:
  // Both pointers lead to variables of the test, which must live until the takeover call has
  // returned.
  std::int16_t* kind;
  bool* successful;
  KindRecorder(std::int16_t* k, bool* s) : kind(k), successful(s) {}
  // The services are read inside the call, because their values during the takeover are what a
  // canton layer gets to work with.
  bool KantonDatenuebernahme(std::int32_t, std::int32_t, bool) override {
    *kind = core::takeoverServices().gJurTyp();
    *successful = core::takeoverServices().blnSuccessful();
    return true;
  }
};

TEST_F(CarryOverRunTest, TheCantonLayerLearnsTheKindOfTheNewReturnAndTheRunsSuccess) {
  // Starts at -1, so a layer that is never called cannot pass for one that was told a kind.
  std::int16_t kind = -1;
  bool successful = false;
  // setCantonLayer() hands back the layer it replaces. It is kept and put back after the run,
  // because the layer is shared by the whole process and this one points to local variables.
  std::unique_ptr<core::CantonLayer> previous = core::setCantonLayer(std::make_unique<KindRecorder>(&kind, &successful));
  carry();
  core::setCantonLayer(std::move(previous));
  // Type 21 is that of the new return, not of last year's. The check below rules out that both
  // sides agree on a mere zero.
  EXPECT_EQ(kind, core::GetJurPersTyp(21));
  EXPECT_GT(kind, 0);
  EXPECT_TRUE(successful);
}

// A canton layer whose takeover fails in one of the ways a layer can: it says so in its
// result only, or it notes a form that failed and still answers true.
class FailingLayer final : public core::CantonLayer {
 public:
  explicit FailingLayer(bool notes) : notes_(notes) {}
  bool KantonDatenuebernahme(std::int32_t, std::int32_t, bool) override {
    if (!notes_) return false;
    // The failure goes to the services and the call still answers true, so a run that looked at
    // the result alone would miss it.
    core::takeoverServices().reportFailure(core::Error(3022, QStringLiteral("Disk full")), QStringLiteral("GH"));
    return true;
  }

 private:
  bool notes_;
};

// A return with a form that was not carried keeps what was carried, but neither it nor last
// year's return is stamped, and the closing message names the return and the form in place of
// the success message; a second return of the run is carried and stamped as usual.
TEST_F(CarryOverRunTest, AFormThatFailsLeavesItsReturnUnstampedAndTheClosingMessageNamesIt) {
  struct Case {
    const char* what;
    // Put into effect inside the loop, once a known layer is in place, and not when the table is
    // built.
    std::function<void()> fault;
    QString named;  // what the closing message names after the client number
  };
  const Case cases[] = {
      {"a federal form whose page is not saved",
       [this] {
         auto current = must(platform::Database::open(formDataPath()));
         must(current.execute(QStringLiteral("CREATE TRIGGER voll BEFORE INSERT ON FORMULARE WHEN NEW.DBField = 'N00' "
                                             "BEGIN SELECT RAISE(ABORT, 'voll'); END")));
       },
       QStringLiteral("NA (")},
      {"a canton layer that only answers false",
       [] { core::setCantonLayer(std::make_unique<FailingLayer>(false)); }, text("Formulare")},
      {"a canton layer that notes a failed form", [] { core::setCantonLayer(std::make_unique<FailingLayer>(true)); },
       QStringLiteral("GH (Disk full)")},
  };
  const QString before = stamp(102);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A plain layer goes in first and the usual one is kept in previous. Whatever layer the fault
    // then installs, putting previous back removes it; the trigger case runs with the plain layer.
    std::unique_ptr<core::CantonLayer> previous = core::setCantonLayer(std::make_unique<core::CantonLayer>());
    c.fault();
    dialogs().msgBoxes.clear();
    dialogs().progressSteps.clear();
    carry();
    core::setCantonLayer(std::move(previous));

    EXPECT_EQ(returnsCarriedFrom(102), 1) << "what was carried stays";
    EXPECT_EQ(stamp(102), before);
    // Joining and trimming accepts both outcomes without a date: no marker row, or a row whose
    // date is empty.
    EXPECT_EQ(markerDates().join(QString()).trimmed(), QString()) << "no carry-over date";
    EXPECT_EQ(dialogs().progressSteps.last(),
              text("KundenNr") + QStringLiteral(" 1001 ") + text("wurde unvollständig übernommen."));
    ASSERT_FALSE(dialogs().msgBoxes.empty());
    EXPECT_TRUE(dialogs().msgBoxes.back().text.startsWith(text("Die Aktualisierung ist nicht vollständig gelungen.") +
                                                          QStringLiteral("\n\n") + text("KundenNr") +
                                                          QStringLiteral(" 1001: ") + c.named))
        << dialogs().msgBoxes.back().text.toStdString();
    EXPECT_EQ(std::count_if(dialogs().msgBoxes.begin(), dialogs().msgBoxes.end(),
                            [](const auto& box) { return box.text == text("Aktualisierung erfolgreich abgeschlossen."); }),
              0);
    EXPECT_FALSE(carryOverFlags().blnSuccessful);

    // The next run carries the return again, now whole.
    {
      auto current = must(platform::Database::open(formDataPath()));
      must(current.execute(QStringLiteral("DROP TRIGGER IF EXISTS voll")));
    }
    // The incomplete return is still there, so this run asks whether to overwrite it, and the yes
    // makes it complete that return rather than add a second.
    dialogs().msgBoxAnswers = {core::kBtnJa};
    carry();
    EXPECT_EQ(returnsCarriedFrom(102), 1);
    EXPECT_EQ(stamp(102), QStringLiteral("2015-03-20 14:05:09"));
    EXPECT_EQ(markerDates(), QStringList{QStringLiteral("20.03.2015")});
    EXPECT_TRUE(carryOverFlags().blnSuccessful);
    // Back to the start for the next case.
    must(kundeDb().execute(QStringLiteral("DELETE FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = 102")));
    // The stamp set by the complete run is taken back, as the next case compares it with before
    // again.
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Uebernahme = ? WHERE SteuerPfVlID = 102"), {before}));
    // Emptying the marker table and this year's pages keeps the next case from finding results of
    // this one. Last year's database is untouched and serves as the source again.
    auto current = must(platform::Database::open(formDataPath()));
    must(current.execute(QStringLiteral("DELETE FROM UEBERNAHME")));
    must(current.execute(QStringLiteral("DELETE FROM FORMULARE")));
  }
}

}  // namespace
