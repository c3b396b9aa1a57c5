/*
 * Saves returns through StammdatenSpeichern() in its different modes and checks the rows left in
 * the databases. A test opens a return with KundeInit(), changes the global fields, saves and
 * reads the columns back with SQL. An empty mode saves the open return, "Zeit" only its working
 * time, and "New", "Copy" and "Only" create a further return and open it. core::gFelderSnapshot()
 * holds the values that changes are measured against. Clients and returns are in one database and
 * the form pages in another, so a failure in the second can leave the first intact.
 */
#include "clients/KundeInit.h"
#include "clients/StammFelder.h"
#include "clients/StammdatenSpeichern.h"
#include "core/FeldValues.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "platform/Transaction.h"
#include "tests/clients/ReturnFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using clients::returnContext;
using clients::StammdatenSpeichern;
using testing_support::must;

class StammdatenSpeichernTest : public testing_support::ReturnFixture {
 protected:
  // gWorkStart is where the working time begins, and the tests set the clock later to fix the time
  // spent. ASSERT_TRUE leaves only this helper, so the test goes on after a failed opening.
  void open(std::int32_t id, QTime start = QTime(9, 0)) {
    returnContext().gWorkStart = QDateTime(QDate(2015, 3, 15), start);
    ASSERT_TRUE(clients::KundeInit(id, true));
  }
  // Changes the current field but not the snapshot, which is what makes the return count as
  // changed.
  void set(const char* column, const core::Variant& value) {
    core::gFelder().Item(QString::fromLatin1(column)).Wert = value;
  }
  QVariant returnValue(const char* column, std::int32_t id) {
    return cell(kundeDb(), QStringLiteral("SELECT \"%1\" FROM A_SteuerPflV WHERE SteuerPfVlID = ?").arg(QLatin1String(column)), {id});
  }
  // The function shares its name with the namespace. Before a :: the compiler looks only for
  // namespaces and types, so clients::KundeInit still works inside the class.
  qint64 clients() { return count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_SteuerPfl")); }
  qint64 returns() { return count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_SteuerPflV")); }
  // The cast is not checked at run time; it holds only while the fixture's browser is a
  // RecordingBrowser.
  clients::RecordingBrowser& recorded() { return static_cast<clients::RecordingBrowser&>(clients::browser()); }
  // Every return row as stored, to show that nothing changed.
  QString allRows() {
    QString text;
    for (const char* table : {"A_SteuerPfl", "A_SteuerPflV", "A_Frist"})
      for (const auto& row : must(kundeDb().select(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)))).rows)
        for (const auto& value : row) text += value.toString() + QLatin1Char('|');
    return text;
  }
};

TEST_F(StammdatenSpeichernTest, AnUnchangedReturnWritesNothingAChangedOneBothRows) {
  open(kCompany);
  // The clock moves on an hour before the first save, yet that save must not write a thing: time
  // spent alone is no change. Once a field differs, the 3600 seconds are added to the stored 100.
  platform::clock::fix(QDateTime(QDate(2015, 3, 15), QTime(10, 0)));
  const QString before = allRows();
  StammdatenSpeichern(QString());
  EXPECT_EQ(allRows(), before);

  set("NameSt", QStringLiteral("Alpha Holding SA"));
  set("Strasse", QStringLiteral("Quai 2"));
  StammdatenSpeichern(QString());
  EXPECT_EQ(core::fnEnDeCr(cell(kundeDb(), QStringLiteral("SELECT NameSt FROM A_SteuerPfl WHERE SteuerPflID = 1"))),
            "Alpha Holding SA");
  EXPECT_EQ(core::fnEnDeCr(returnValue("Strasse", kCompany)), "Quai 2");
  EXPECT_EQ(returnValue("Zeit", kCompany).toLongLong(), 100 + 3600);
  EXPECT_EQ(returnValue("Modified", kCompany).toString(), "2015-03-15 10:00:00");
  EXPECT_EQ(returnValue("Ort", kCompany), core::fnEnDeCr(QString::fromUtf8("Genève")));
  // Saving has to renew the snapshot as well, or the same change would be written again next time.
  EXPECT_FALSE(clients::StammdatenChanged());
}

TEST_F(StammdatenSpeichernTest, ZeitWritesOnlyTheTimeAndAcrossMidnightNeverNegative) {
  // From 23:59:50 to 00:00:20 is 30 seconds, and 100 + 30 = 130. Subtracting the times of day
  // without their dates would give 20 - 86390 = -86370.
  open(kCompany, QTime(23, 59, 50));
  platform::clock::fix(QDateTime(QDate(2015, 3, 16), QTime(0, 0, 20)));
  set("Strasse", QStringLiteral("nicht gespeichert"));
  StammdatenSpeichern(QStringLiteral("Zeit"));
  EXPECT_EQ(returnValue("Zeit", kCompany).toLongLong(), 130);
  EXPECT_EQ(returnValue("Modified", kCompany).toString(), "2015-03-16 00:00:20");
  EXPECT_EQ(core::fnEnDeCr(returnValue("Strasse", kCompany)), QString::fromUtf8("Rue du Rhône 1"));
}

TEST_F(StammdatenSpeichernTest, StorageRulesOfTheReturnRow) {
  open(kCompany);
  set("Kommentar", QStringLiteral("eins\r\nzwei"));
  set("Adr1", QStringLiteral("Madame\r\nMonsieur"));
  set("FormErhalten", QStringLiteral("kein Datum"));
  set("BGRuppe", core::Currency::fromInt(3));
  StammdatenSpeichern(QString());
  EXPECT_EQ(core::fnEnDeCr(returnValue("Kommentar", kCompany)), "eins\r\nzwei");
  EXPECT_EQ(core::fnEnDeCr(returnValue("Adr1", kCompany)), "MadameMonsieur");
  // Text that is no date clears the column without an error, and the group is held back until User
  // is set.
  EXPECT_TRUE(returnValue("FormErhalten", kCompany).isNull());
  EXPECT_TRUE(returnValue("BGRuppe", kCompany).isNull());

  core::gProjekt().User = true;
  set("BGRuppe", core::Currency::fromInt(7));
  StammdatenSpeichern(QString());
  EXPECT_EQ(returnValue("BGRuppe", kCompany).toInt(), 7);
}

TEST_F(StammdatenSpeichernTest, NewMakesAClientAndAReturnAndOpensIt) {
  // A new return starts from empty fields, so InitFelder() has to build them before values are
  // set. Canton and year come from gKunde().
  must(clients::InitFelder(kundeDb()));
  clients::gKunde() = clients::Kunde{QString(), QStringLiteral("GE"), QString::fromUtf8("Sociétés 2014"),
                                     QStringLiteral("2014"), 14, 0};
  set("SteTypID", core::Currency::fromInt(21));
  set("NameSt", QStringLiteral("Neu SA"));
  returnContext().gNewReturnLocked = true;
  const qint64 clientsBefore = clients();
  const qint64 returnsBefore = returns();
  StammdatenSpeichern(QStringLiteral("New"));
  EXPECT_EQ(clients(), clientsBefore + 1);
  EXPECT_EQ(returns(), returnsBefore + 1);
  const std::int32_t id = returnContext().gOpenReturnId.toInt();
  ASSERT_GT(id, 18);
  const QVariant client = returnValue("SteuerPflID", id);
  // Client and return refer to each other: the return names its client, and STEID names the
  // return. The latter can only be filled once the return has its id.
  EXPECT_EQ(cell(kundeDb(), QStringLiteral("SELECT STEID FROM A_SteuerPfl WHERE SteuerPflID = ?"), {client}).toInt(), id);
  EXPECT_EQ(returnValue("SachbeID", id).toInt(), 1);
  EXPECT_EQ(returnValue("MandatID", id).toInt(), 1);
  EXPECT_EQ(returnValue("Gesperrt", id).toInt(), -1);
  // The identifiers are matched as they stand in the column, because GUI is stored without
  // scrambling.
  const QRegularExpression guid(QStringLiteral("^[0-9A-F]{32}$"));
  EXPECT_TRUE(guid.match(returnValue("GUI", id).toString()).hasMatch());
  EXPECT_TRUE(guid.match(cell(kundeDb(), QStringLiteral("SELECT GUI FROM A_SteuerPfl WHERE SteuerPflID = ?"), {client})
                             .toString()).hasMatch());
  EXPECT_EQ(recorded().AnzahlSt, 1);
  ASSERT_EQ(recorded().rows.size(), 1u);
  EXPECT_EQ(recorded().rows[0].size(), 21);
  EXPECT_EQ(recorded().rows[0][2], QString::number(id));
  EXPECT_EQ(recorded().rows[0][7], "Neu SA");
  EXPECT_EQ(core::feldText(QStringLiteral("NameSt")), "Neu SA");
  EXPECT_EQ(returnContext().gStammdatenModus, "");
  // The reopened return is the reference of the change detection, value by value.
  for (const core::Feld& feld : core::gFelder())
    EXPECT_EQ(core::gFelderSnapshot().Item(feld.key).Wert, feld.Wert) << feld.key.toStdString();
  // The loop would miss a field that exists only in the snapshot; equal counts rule that out.
  EXPECT_EQ(core::gFelderSnapshot().Count(), core::gFelder().Count());
}

TEST_F(StammdatenSpeichernTest, CopyWithinTheCantonTakesTheFormsAlong) {
  open(kCompany);
  returnContext().gSourceKanton = QStringLiteral("GE");
  const qint64 clientsBefore = clients();
  StammdatenSpeichern(QStringLiteral("Copy"));
  EXPECT_EQ(clients(), clientsBefore + 1);
  const std::int32_t id = returnContext().gOpenReturnId.toInt();
  ASSERT_GT(id, 18);
  const QVariant client = returnValue("SteuerPflID", id);
  EXPECT_NE(client.toInt(), 1);
  // A copied client carries the STEID of its source, 12, whereas New enters the id of the new
  // return.
  EXPECT_EQ(cell(kundeDb(), QStringLiteral("SELECT STEID FROM A_SteuerPfl WHERE SteuerPflID = ?"), {client}).toInt(), 12);
  EXPECT_EQ(count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_Frist WHERE SteuerPflVID = ?"), {id}), 2);

  auto forms = openFormData();
  for (const char* table : {"FORMULARE", "UEBERGABE", "ZUSTAND"}) {
    // In these three tables the key is a page letter followed by the return number, such as A12.
    // Only the letter is selected, and sorting by letter and field puts both results in the same
    // order, so the rows can be compared directly.
    const auto source = must(forms.select(
        QStringLiteral("SELECT substr(Kunde_Nr, 1, 1), DBField, GUI, Wert FROM %1 WHERE Kunde_Nr IN ('A12','B12','C12','D12') "
                       "ORDER BY 1, 2").arg(QLatin1String(table))));
    // The id is bound as text because substr() yields text, and SQLite does not treat the text 19
    // and the number 19 as equal here.
    const auto copy = must(forms.select(
        QStringLiteral("SELECT substr(Kunde_Nr, 1, 1), DBField, GUI, Wert FROM %1 WHERE substr(Kunde_Nr, 2) = ? ORDER BY 1, 2")
            .arg(QLatin1String(table)),
        {QString::number(id)}));
    EXPECT_EQ(copy.rows, source.rows) << table;
  }
  // These tables are keyed by the plain return number, without a page letter.
  for (const char* table : {"AUFSTELLUNG", "FRAGEN", "ASSISTENT"})
    EXPECT_EQ(count(forms, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Kunde_Nr = ?").arg(QLatin1String(table)), {id}), 1)
        << table;
  EXPECT_EQ(recorded().AnzahlSt, 1);
}

TEST_F(StammdatenSpeichernTest, CopyIntoAnotherCantonTakesOnlyTheExtensionRequests) {
  open(kCompany);
  returnContext().gSourceKanton = QStringLiteral("GE");
  // gSourceKanton still says GE, so source and target canton now differ. The forms stay behind,
  // while both extension requests are copied.
  clients::gKunde().Kanton = QStringLiteral("ZH");
  set("SteTypID", core::Currency::fromInt(40));
  StammdatenSpeichern(QStringLiteral("Copy"));
  const std::int32_t id = returnContext().gOpenReturnId.toInt();
  EXPECT_EQ(count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_Frist WHERE SteuerPflVID = ?"), {id}), 2);
  auto forms = openFormData();
  EXPECT_EQ(count(forms, QStringLiteral("SELECT COUNT(*) FROM FORMULARE WHERE substr(Kunde_Nr, 2) = ?"), {QString::number(id)}), 0);
}

TEST_F(StammdatenSpeichernTest, OnlyKeepsTheClientAndEmptiesTheDeadline) {
  open(kCompany);
  returnContext().gSourceKanton = QStringLiteral("GE");
  const qint64 clientsBefore = clients();
  StammdatenSpeichern(QStringLiteral("Only"));
  EXPECT_EQ(clients(), clientsBefore);
  const std::int32_t id = returnContext().gOpenReturnId.toInt();
  // The new return belongs to the existing client 1. Its deadline is emptied and not taken over
  // from the source, although the forms are.
  EXPECT_EQ(returnValue("SteuerPflID", id).toInt(), 1);
  EXPECT_TRUE(returnValue("Fristdatum", id).isNull());
  auto forms = openFormData();
  EXPECT_EQ(count(forms, QStringLiteral("SELECT COUNT(*) FROM FORMULARE WHERE substr(Kunde_Nr, 2) = ?"), {QString::number(id)}), 6);
}

TEST_F(StammdatenSpeichernTest, AFailedFormCopyIsRolledBackReportedOnceAndLeavesEmptyForms) {
  for (const char* mode : {"Copy", "Only"}) {
    open(kCompany);
    returnContext().gSourceKanton = QStringLiteral("GE");
    {
      // The trigger makes each insert into ASSISTENT fail. It survives the first pass of the loop,
      // hence the DROP before it is created again. The block ends this connection before the save
      // starts.
      auto forms = openFormData();
      must(forms.execute(QStringLiteral("DROP TRIGGER IF EXISTS kopie")));
      // The last copy step fails, after the page rows were copied.
      must(forms.execute(QStringLiteral(
          "CREATE TRIGGER kopie BEFORE INSERT ON ASSISTENT BEGIN SELECT RAISE(ABORT, 'Kopie verweigert'); END")));
    }
    const qint64 returnsBefore = returns();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    StammdatenSpeichern(QString::fromLatin1(mode));
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << mode;
    // The text begins with the database's own message and ends with the name of the routine that
    // reports it.
    EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Kopie verweigert")))
        << dialogs().msgBoxes[0].text.toStdString();
    EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral(" StammdatenSpeichern")));

    // The new return exists and is open, with empty forms; the source keeps its own.
    EXPECT_EQ(returns(), returnsBefore + 1) << mode;
    const std::int32_t id = returnContext().gOpenReturnId.toInt();
    ASSERT_GT(id, 18) << mode;
    auto forms = openFormData();
    for (const char* table : {"FORMULARE", "UEBERGABE", "ZUSTAND"})
      EXPECT_EQ(count(forms, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE substr(Kunde_Nr, 2) = ?").arg(QLatin1String(table)),
                      {QString::number(id)}),
                0)
          << mode << table;
    // Rows copied before the failing step must be gone too, so the form copy has to run as one
    // unit.
    for (const char* table : {"AUFSTELLUNG", "FRAGEN"})
      EXPECT_EQ(count(forms, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Kunde_Nr = ?").arg(QLatin1String(table)), {id}), 0)
          << mode << table;
    EXPECT_EQ(count(forms, QStringLiteral("SELECT COUNT(*) FROM FORMULARE WHERE Kunde_Nr = 'A12'")), 2);
    EXPECT_EQ(must(core::ReadRecForm("A", "GHS", "FORMULARE")), "");
  }
}

TEST_F(StammdatenSpeichernTest, AValueItsColumnCannotTakeLeavesTheColumnAndIsShownInInternalModeOnly) {
  for (const bool internal : {false, true}) {
    open(kCompany);
    core::runState().gInternalMode = internal;
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    set("MandatID", QStringLiteral("kein Leiter"));
    set("Strasse", internal ? QStringLiteral("Quai 3") : QStringLiteral("Quai 2"));
    StammdatenSpeichern(QString());
    // The unusable value is skipped and the column keeps its 1, while the other columns of the
    // same save are written. The second pass uses another street, so its check cannot succeed on
    // what the first one stored.
    EXPECT_EQ(returnValue("MandatID", kCompany).toInt(), 1) << internal;
    EXPECT_EQ(core::fnEnDeCr(returnValue("Strasse", kCompany)), internal ? "Quai 3" : "Quai 2");
    ASSERT_EQ(dialogs().msgBoxes.size(), internal ? 1u : 0u);
    if (internal) {
      EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("3421 "))) << dialogs().msgBoxes[0].text.toStdString();
      EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral(" StammdatenSpeichern")));
    }
  }
}

TEST_F(StammdatenSpeichernTest, ALockedReturnIsNeverSaved) {
  dialogs().msgBoxAnswers = {1};
  open(kLocked);
  const QString before = allRows();
  set("NameSt", QStringLiteral("anders"));
  // The lock covers every way of saving, including the ones that would create a new return and the
  // separate saving of the extension requests.
  for (const char* mode : {"", "Zeit", "New", "Copy", "Only", "Weiter"}) StammdatenSpeichern(QString::fromLatin1(mode));
  clients::GruppenSpeichern(QStringLiteral("A_Frist"), QStringLiteral("FristID"), clients::gFristFelder());
  EXPECT_EQ(allRows(), before);
}

TEST_F(StammdatenSpeichernTest, ALockHeldElsewhereAsksRetryOrCancel) {
  open(kCompany);
  // The lock is met after a short wait rather than the connection's usual three seconds.
  must(kundeDb().execute(QStringLiteral("PRAGMA busy_timeout = 50")));
  int pauses = 0;
  clients::returnHooks().pause = [&] { ++pauses; };
  // A second connection to the same file holds a transaction and so blocks the save. Both objects
  // are optional so that the lock can be dropped in mid-test; at the end the transaction is
  // destroyed before its connection.
  std::optional<platform::Database> other(must(platform::Database::open(dir() + QStringLiteral("fiskaroJur.MDB"))));
  std::optional<platform::Transaction> lock(must(platform::Transaction::begin(*other)));

  set("Strasse", QStringLiteral("Abgebrochen"));
  // Answer 2 cancels. The edited value stays in the fields and still counts as a change, so the
  // user can save again later.
  dialogs().msgBoxAnswers = {2};
  StammdatenSpeichern(QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].style, 5);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral(" StammdatenSpeichern")));
  EXPECT_EQ(core::feldText(QStringLiteral("Strasse")), "Abgebrochen");
  EXPECT_TRUE(clients::StammdatenChanged());

  dialogs().msgBoxAnswers = {4};
  // Answer 4 retries. The lock is released while the box is shown, so the second attempt succeeds
  // after one pause; the cancelled save above did not pause at all.
  dialogs().onMsgBox = [&](const auto&) { lock.reset(); };
  set("Strasse", QStringLiteral("Gespeichert"));
  StammdatenSpeichern(QString());
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(core::fnEnDeCr(returnValue("Strasse", kCompany)), "Gespeichert");
}

TEST_F(StammdatenSpeichernTest, AFailedNewLeavesNoClientAndNoReturn) {
  must(clients::InitFelder(kundeDb()));
  clients::gKunde() = clients::Kunde{QString(), QStringLiteral("GE"), QString(), QStringLiteral("2014"), 14, 0};
  set("SteTypID", core::Currency::fromInt(21));
  set("SachbeID", core::Currency::fromInt(77));  // no such case worker: the return row is refused
  const qint64 clientsBefore = clients();
  const qint64 returnsBefore = returns();
  dialogs().msgBoxAnswers = {1};
  StammdatenSpeichern(QStringLiteral("New"));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  // The client is created before its return is refused, so both inserts have to be undone
  // together. The fields must not keep the id of the discarded client either, or a later save
  // would refer to a row that does not exist.
  EXPECT_EQ(clients(), clientsBefore);
  EXPECT_EQ(returns(), returnsBefore);
  EXPECT_EQ(core::feldText(QStringLiteral("SteuerPflID")), "");
  EXPECT_EQ(recorded().AnzahlSt, 0);
}

TEST_F(StammdatenSpeichernTest, PageStatesHandOverAndChangeDetection) {
  // Without an open return there is no key to store the state under, and the call has to cope with
  // that.
  clients::MarkFormState(QStringLiteral("GHS"), QStringLiteral("G"));  // no return open
  open(kCompany);
  clients::MarkFormState(QStringLiteral("GHS"), QStringLiteral("G"));
  auto forms = openFormData();
  EXPECT_EQ(core::fnEnDeCr(cell(forms, QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = 'A12' AND DBField = 'GHS'"))),
            "G 15.03.2015");
  EXPECT_EQ(clients::UebergabeLesen("A", "GHS"), core::fnEnDeCr(QStringLiteral("uebergabe A12")));
  EXPECT_EQ(clients::UebergabeLesen("A", "KEINE"), "");

  set("S3aWertSt", QStringLiteral("1"));
  core::gFelderSnapshot().Item(QStringLiteral("S3aWertSt")).Wert = QStringLiteral("1.0");
  set("NameSt", QStringLiteral("Alpha SA "));
  set("Zeit", core::Currency::fromInt(5));
  // Three differences do not count as a change: 1 against 1.0, a trailing space, and the working
  // time in Zeit. Without these exceptions, merely opening and closing a return could cause a
  // save.
  EXPECT_FALSE(clients::StammdatenChanged());
  set("NameSt", QStringLiteral("Beta"));
  EXPECT_TRUE(clients::StammdatenChanged());
}

TEST_F(StammdatenSpeichernTest, GruppenSpeichernUpdatesTheExtensionRequests) {
  open(kCompany);
  // I2 is the record with FristID 2. Saving has to update that row in place, so the table still
  // holds two rows afterwards.
  clients::gFristFelder().Item(QStringLiteral("AntragBis")).Gruppen().Item(QStringLiteral("I2")).Wert =
      QStringLiteral("31.10.2015");
  clients::GruppenSpeichern(QStringLiteral("A_Frist"), QStringLiteral("FristID"), clients::gFristFelder());
  EXPECT_EQ(core::fnEnDeCr(cell(kundeDb(), QStringLiteral("SELECT AntragBis FROM A_Frist WHERE FristID = 2"))),
            "31.10.2015");
  EXPECT_EQ(count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_Frist")), 2);
}

}  // namespace
