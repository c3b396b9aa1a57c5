// The CRM address synchronisation, the update offered when a return opens, the area-code job,
// the marked ids and the municipality column lookup.
#include "clients/GemeindeField.h"
#include "clients/KundeInit.h"
#include "clients/MarkedReturns.h"
#include "clients/ReturnHooks.h"
#include "clients/StammFelder.h"
#include "clients/VertecSync.h"
#include "clients/Vertreter.h"
#include "core/FeldValues.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "tests/clients/ReturnFixture.h"

namespace {

using testing_support::must;

// The backup browser's rows: mark, Vertec id, return id, client number, canton, municipality,
// return-type name, record.
class RowsDouble final : public clients::MarkedRows {
 public:
  // Tests fill this directly and read it back to see what the code under test wrote into the mark
  // column.
  std::vector<QStringList> rows;
  // May be shorter than rows: a row without an entry here counts as visible.
  std::vector<bool> hidden;
  int rowCount() const override { return static_cast<int>(rows.size()); }
  int columnCount() const override { return 8; }
  // value() yields an empty string for a column the row lacks, so tests may use rows shorter than
  // eight cells. setCell indexes directly and needs the cell to exist.
  QString cell(int r, int c) const override { return rows[r].value(c); }
  void setCell(int r, int c, const QString& text) override { rows[r][c] = text; }
  bool isHidden(int r) const override { return r < static_cast<int>(hidden.size()) && hidden[r]; }
};

// A record of the CRM export: id, date, kind, names, numbers, address, phones, e-mail.
QString record(int id, const char* date, const char* kind, const char* name, const char* street = "Rue du Lac 1") {
  // Field order matters, since the import splits by position: Holding is the client's first name
  // and Anna the spouse's, followed by the two surnames, %4 and Muster. The four texts are filled
  // in by one arg call, so a percent sign in one of them is not taken for a placeholder.
  return QStringLiteral("%1;%2;%3;Holding;Anna;%4;Muster;756.1234.5678.97;123.45.678.901;01.01.1970;02.02.1972;"
                        "c/o Fidu;%5;1204;Genève;CH;022 111 11 11;01 222 22 22;info@example.ch")
      .arg(id)
      .arg(QLatin1String(date), QLatin1String(kind), QString::fromUtf8(name), QString::fromUtf8(street));
}

// The id cell is cut from the record itself, so the two agree. The municipality and type names are
// the ones the tests expect to resolve to 3101 and 21.
QStringList crmRow(const QString& mark, const QString& rec) {
  return {mark, rec.section(QLatin1Char(';'), 0, 0), "", "", "GE", QString::fromUtf8("Genève*"),
          QString::fromUtf8("Sociétés 2014"), rec};
}

// Runs the synchronisation against the fixture's database and reads the results back by Vertec id,
// because the ids of new clients and returns are not known beforehand.
class VertecSyncTest : public testing_support::ReturnFixture {
 protected:
  // The loaded texts and the highest client number outlive a single test; without the reset, a
  // number such as 1008 from one test would carry over into the next.
  void SetUp() override {
    ReturnFixture::SetUp();
    core::resetSprachTexts();
    clients::gHighestClientNo() = 0;
  }

  qint64 clientsOf(int vertecId) {
    return count(kundeDb(), QStringLiteral("SELECT count(*) FROM A_SteuerPfl WHERE VertecID = ?"), {vertecId});
  }
  // A plain column of the client of the Vertec id, or of its return.
  QString client(int vertecId, const char* column) {
    // The stored text is encoded, and the same function encodes and decodes it. The column name
    // goes into the SQL as it is, since a name cannot be bound as a parameter.
    return core::fnEnDeCr(cell(kundeDb(), QStringLiteral("SELECT %1 FROM A_SteuerPfl WHERE VertecID = ?").arg(column),
                               {vertecId}));
  }
  // Returns the raw cell, for ids and dates that are stored plainly; encoded texts go through
  // returnText. The join reaches the return through its client, which holds the Vertec id.
  QVariant returnCell(int vertecId, const char* column) {
    return cell(kundeDb(),
                QStringLiteral("SELECT r.%1 FROM A_SteuerPflV r JOIN A_SteuerPfl c ON c.SteuerPflID = r.SteuerPflID"
                               " WHERE c.VertecID = ?")
                    .arg(column),
                {vertecId});
  }
  QString returnText(int vertecId, const char* column) { return core::fnEnDeCr(returnCell(vertecId, column)); }

  // The grid lives only for this call, so tests using it judge the run by the database and the
  // dialogs.
  void sync(const std::vector<QStringList>& rows) {
    RowsDouble grid;
    grid.rows = rows;
    clients::SyncVertecMarked(grid);
  }
};

TEST_F(VertecSyncTest, AnUnknownIdMakesAClientAndASecondRunUpdatesIt) {
  // Taken before the first run, so the later comparison with returns + 1 proves that the second
  // run added no return.
  const qint64 returns = count(kundeDb(), QStringLiteral("SELECT count(*) FROM A_SteuerPflV"));
  sync({crmRow("-1", record(501, "01.03.2015", "F", "Lumen SA"))});
  ASSERT_EQ(clientsOf(501), 1);
  EXPECT_EQ(client(501, "STPflNummer"), "1008");  // after the highest number 1007
  EXPECT_EQ(client(501, "NameSt"), "Lumen SA");
  EXPECT_EQ(client(501, "VornameSt"), "Holding");
  EXPECT_EQ(client(501, "GeburtsDSt"), "01.01.1970");
  EXPECT_EQ(client(501, "AHVNrSt"), "");  // a new number has no birth date
  // The record's 01.03.2015 is stored in ISO form, with the year first.
  EXPECT_EQ(cell(kundeDb(), QStringLiteral("SELECT VertecImportDate FROM A_SteuerPfl WHERE VertecID = 501")),
            "2015-03-01");
  // A newly created client keeps no copy of the record; the update further down stores it.
  EXPECT_TRUE(cell(kundeDb(), QStringLiteral("SELECT VertecImportValue FROM A_SteuerPfl WHERE VertecID = 501")).isNull());
  // The type comes from the name in the row, and the municipality from Genève* in GE. Status 8 is
  // the one for a record that is not a couple's; a couple gets 9.
  EXPECT_EQ(returnCell(501, "SteTypID").toInt(), 21);
  EXPECT_EQ(returnCell(501, "VGmdID").toInt(), 3101);
  EXPECT_EQ(returnCell(501, "ZivilstandID").toInt(), 8);
  EXPECT_EQ(returnCell(501, "SachbeID").toInt(), 1);
  EXPECT_EQ(returnText(501, "NeueAHVNrST"), "756.1234.5678.97");
  EXPECT_EQ(returnText(501, "Strasse"), "Rue du Lac 1");
  // The record's first phone number becomes the business number and the second the private one.
  EXPECT_EQ(returnText(501, "TelGSt"), "022 111 11 11");
  EXPECT_EQ(returnText(501, "TelPrivat"), "01 222 22 22");
  EXPECT_EQ(returnText(501, "EmailSt"), "info@example.ch");
  EXPECT_EQ(returnText(501, "NameEG"), "");  // not a couple
  EXPECT_EQ(returnCell(501, "VertecImportDate"), "2015-03-01");
  // Differs from the record's date of 1 March, so Modified is not copied from the import.
  EXPECT_EQ(returnCell(501, "Modified"), "2015-03-15");
  EXPECT_EQ(clients::gHighestClientNo(), 1008);

  // The pointer from the temporary string stays valid to the end of this full expression, and
  // record copies the text before then. The 60 characters exceed what the street column takes, so
  // 50 are expected back.
  const QString newer = record(501, "05.03.2015", "F", "Lumen Holding SA", std::string(60, 's').c_str());
  sync({crmRow("-1", newer)});
  EXPECT_EQ(clientsOf(501), 1);
  EXPECT_EQ(count(kundeDb(), QStringLiteral("SELECT count(*) FROM A_SteuerPflV")), returns + 1);
  EXPECT_EQ(client(501, "NameSt"), "Lumen Holding SA");
  EXPECT_EQ(client(501, "VertecImportValue"), newer);
  // An update keeps the client number; only a new client draws the next one.
  EXPECT_EQ(client(501, "STPflNummer"), "1008");
  EXPECT_EQ(returnText(501, "Strasse"), QString(50, 's'));
  EXPECT_EQ(returnCell(501, "VertecImportDate"), "2015-03-05");
}

TEST_F(VertecSyncTest, OnlyVisibleRowsMarkedMinusOneWithUsableRecordsAreTaken) {
  RowsDouble grid;
  // One row per reason to skip, with 602 as the control: mark 1 (601), mark 0 (603), an unreadable
  // date (604), an id that is not a number (605), kind P (606) and a hidden row (607).
  grid.rows = {crmRow("1", record(601, "01.03.2015", "F", "Un")), crmRow("-1", record(602, "01.03.2015", "F", "Deux")),
               crmRow("0", record(603, "01.03.2015", "F", "Trois")),
               crmRow("-1", record(604, "pas de date", "F", "Quatre")),
               crmRow("-1", QStringLiteral("x605;01.03.2015;F;;;Cinq;;;;;;;;;;;;;")),
               crmRow("-1", record(606, "01.03.2015", "P", "Six")),
               crmRow("-1", record(607, "01.03.2015", "F", "Sept"))};
  grid.hidden = {false, false, false, false, false, false, true};
  clients::SyncVertecMarked(grid);
  for (int id : {601, 603, 604, 606, 607}) EXPECT_EQ(clientsOf(id), 0) << id;
  EXPECT_EQ(clientsOf(602), 1);
  // Unusable rows are passed over without a message.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(VertecSyncTest, ACoupleRecordFillsTheSpouseValuesOfTheReturn) {
  // Both settings come before the run: with the project on N and the return type on taxpayer type
  // 13, a record of kind P is accepted, whereas the test above sees it skipped.
  core::gProjekt().NatJur = QStringLiteral("N");
  must(kundeDb().execute(QStringLiteral("UPDATE SteTyp SET StPflTypID = 13 WHERE SteTypID = 21")));
  sync({crmRow("-1", record(701, "01.03.2015", "P", "Muster"))});
  EXPECT_EQ(returnCell(701, "ZivilstandID").toInt(), 9);
  EXPECT_EQ(returnText(701, "NameEG"), "Muster");
  EXPECT_EQ(returnText(701, "VornameEG"), "Anna");
  EXPECT_EQ(returnText(701, "GeburtsDEG"), "02.02.1972");
  EXPECT_EQ(returnText(701, "AHVNrEG"), "123.45.678.901");
  // The record has one number in each format. The old one goes to the spouse, and the new one
  // belongs to the client, so this field stays empty.
  EXPECT_EQ(returnText(701, "NeueAHVNrEG"), "");
  // A single person's record leaves the spouse values as they are.
  sync({crmRow("-1", record(701, "02.03.2015", "E", "Muster").replace(";Anna;", ";Berta;"))});
  EXPECT_EQ(returnText(701, "VornameEG"), "Anna");
  // The newer date shows that the second record was applied, so the unchanged Anna is not merely
  // the result of a skipped row.
  EXPECT_EQ(returnCell(701, "VertecImportDate"), "2015-03-02");
}

TEST_F(VertecSyncTest, AFailureRollsTheWholeRunBackAndIsShown) {
  // The trigger counts before the insert, so with eight returns present the ninth is refused,
  // whichever of the two rows brings it.
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON A_SteuerPflV WHEN"
                                        " (SELECT count(*) FROM A_SteuerPflV) >= 8"
                                        " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));
  // The answer must be queued before the run, because the message appears inside it.
  dialogs().msgBoxAnswers.push_back(1);
  sync({crmRow("-1", record(801, "01.03.2015", "F", "Un")), crmRow("-1", record(802, "01.03.2015", "F", "Deux"))});
  // Neither client remains, although the trigger only refuses returns: client and return are
  // written in one transaction for the whole run.
  EXPECT_EQ(clientsOf(801), 0);
  EXPECT_EQ(clientsOf(802), 0);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("disk is full")));
  // Still the reset value, so a run that was rolled back uses up no client number.
  EXPECT_EQ(clients::gHighestClientNo(), 0);
}

TEST_F(VertecSyncTest, AMissingReturnTypeIsSaidAndTheBuildsOwnTaken) {
  // Differs from the 21 that the usual type name yields, so the check below can tell the fallback
  // from a successful lookup.
  core::gProjekt().STETyp = 23;
  dialogs().msgBoxAnswers.push_back(1);
  QStringList row = crmRow("-1", record(901, "01.03.2015", "F", "Sans type"));
  // Both names are unknown, yet only one box appears. The type falls back to the project's 23 and
  // the municipality to 3008.
  row[6] = QStringLiteral("Inconnu");
  row[5] = QStringLiteral("Nulle part");
  sync({row});
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, "Sitzkanton fehlt");
  EXPECT_EQ(returnCell(901, "SteTypID").toInt(), 23);
  EXPECT_EQ(returnCell(901, "VGmdID").toInt(), 3008);
}

TEST_F(VertecSyncTest, FindsTheClientAndItsReturnOfTheYearBefore) {
  sync({crmRow("-1", record(501, "01.03.2015", "F", "Lumen SA"))});
  QString type, gemeinde, kanton;
  // Returns the import date in day-first form, although the column holds 2015-03-01, and fills
  // type, municipality and canton through its reference parameters.
  EXPECT_EQ(clients::FindVertecClient(type, gemeinde, kanton, 501), "01.03.2015");
  EXPECT_EQ(type, QString::fromUtf8("Sociétés 2014"));
  EXPECT_EQ(gemeinde, QString::fromUtf8("Genève*"));
  EXPECT_EQ(kanton, "GE");
  QString none1, none2, none3;
  // An unknown id gives an empty date and leaves the texts empty, so callers can test the result
  // for emptiness.
  EXPECT_EQ(clients::FindVertecClient(none1, none2, none3, 999), "");
  EXPECT_EQ(none1, "");
  EXPECT_EQ(clients::FindVGmdIDByName(QStringLiteral("Meyrin"), QStringLiteral("GE")), 709);
  // 0 means not found. The name must match in full, and the canton must match as well: the
  // beginning of a name is not enough, nor is Meyrin under ZH.
  EXPECT_EQ(clients::FindVGmdIDByName(QStringLiteral("Mey"), QStringLiteral("GE")), 0);
  EXPECT_EQ(clients::FindVGmdIDByName(QStringLiteral("Meyrin"), QStringLiteral("ZH")), 0);
}

TEST_F(VertecSyncTest, OpeningAReturnWithANewerRecordAsksEachTime) {
  const QString newer = record(501, "10.03.2015", "E", "Alpha Nouveau");
  // The record is stored encoded, the form in which the import value is kept. Its date, 10 March,
  // is later than the 1 March set on the return below, and that difference triggers the question.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPfl SET VertecImportValue = ? WHERE SteuerPflID = 1"),
                         {core::fnEnDeCr(newer)}));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET VertecImportDate = '2015-03-01' WHERE SteuerPfVlID = 12")));
  // Answer 7 is No. Declining leaves the name as it was and is not remembered, so the second
  // opening asks again and the number of boxes grows to two.
  for (int opening = 0; opening < 2; ++opening) {
    dialogs().msgBoxAnswers.push_back(7);
    ASSERT_TRUE(clients::KundeInit(kCompany, true));
    ASSERT_EQ(dialogs().msgBoxes.size(), static_cast<std::size_t>(opening + 1));
    EXPECT_EQ(dialogs().msgBoxes.back().title, "Adressdatenaktualisierung");
    EXPECT_TRUE(dialogs().msgBoxes.back().text.startsWith(
        QStringLiteral("Die Adressdaten sind in Vertec aktualisiert worden. Soll diese Aktualisierung")));
    EXPECT_EQ(core::feldText(QStringLiteral("NameSt")), "Alpha SA");
  }
  // Answer 6 is Yes. Unlike the synchronisation, which leaves the spouse values alone for a record
  // of kind E, this path fills them from the same kind of record.
  dialogs().msgBoxAnswers.push_back(6);
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  EXPECT_EQ(core::feldText(QStringLiteral("NameSt")), "Alpha Nouveau");
  EXPECT_EQ(core::feldText(QStringLiteral("NameEG")), "Muster");  // whatever the record's kind
  EXPECT_EQ(core::feldText(QStringLiteral("AHVNrEG")), "123.45.678.901");
  EXPECT_EQ(core::feldText(QStringLiteral("NeueAHVNrST")), "756.1234.5678.97");
  // Accepting also moves the return's import date up to that of the record, so the two dates are
  // now equal.
  EXPECT_EQ(core::feldText(QStringLiteral("VertecImportDate")), "10.03.2015");
  EXPECT_EQ(core::feldText(QStringLiteral("TelPrivat")), "01 222 22 22");
}

TEST_F(VertecSyncTest, NoQuestionWithoutANewerRecord) {
  // The offer is called directly here, without opening a return, so the fields have to be set up
  // first.
  must(clients::InitFelder(kundeDb()));
  // Only a strictly later date may ask. The rows are an empty record, a return without an import
  // date, equal dates, an older record and a date that cannot be read.
  const struct {
    const char* value;
    const char* date;
  } cases[] = {{"", "01.03.2015"}, {"501;10.03.2015;F", ""}, {"501;01.03.2015;F", "01.03.2015"},
               {"501;01.02.2015;F", "01.03.2015"}, {"501;kein Datum;F", "01.03.2015"}};
  for (const auto& c : cases) clients::OfferVertecUpdate(QString::fromLatin1(c.value), QString::fromLatin1(c.date));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Builds on the synchronisation fixture for its database and resets, but addresses returns by
// their own id instead of the Vertec id.
class MarkedReturnsTest : public VertecSyncTest {
 protected:
  // Gives the four phone columns the same encoded number, so a column the job leaves out shows up
  // as the one still starting with 01.
  void setPhones(std::int32_t id, const QString& phone) {
    must(kundeDb().execute(
        QStringLiteral("UPDATE A_SteuerPflV SET TelPrivat = ?, TelGSt = ?, TelGEG = ?, VerTel = ? WHERE SteuerPfVlID = ?"),
        {core::fnEnDeCr(phone), core::fnEnDeCr(phone), core::fnEnDeCr(phone), core::fnEnDeCr(phone), id}));
  }
  QString phone(std::int32_t id, const char* column) {
    return core::fnEnDeCr(
        cell(kundeDb(), QStringLiteral("SELECT %1 FROM A_SteuerPflV WHERE SteuerPfVlID = ?").arg(column), {id}));
  }
  // Only the first four cells are filled; the grid gives empty text for the rest. The client
  // number is 10 followed by the id, so 12 becomes 1012 in the progress texts.
  static QStringList row(const char* mark, const char* id) { return {mark, "", id, QStringLiteral("10") + id}; }
};

TEST_F(MarkedReturnsTest, TheAreaCode01FollowedByABlankBecomes044) {
  // Only a leading 01 with a blank directly after it is replaced. 011 and 0123 merely begin alike,
  // a bare 01 has no blank, and in the fourth-last to last rows a leading blank or an empty text
  // changes nothing.
  const struct {
    const char* number;
    const char* changed;
  } cases[] = {{"01 234 56 78", "044 234 56 78"}, {"011 234 56 78", "011 234 56 78"}, {"0123 45 67", "0123 45 67"},
               {"01", "01"}, {" 01 234", " 01 234"}, {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(clients::AreaCode044(QString::fromLatin1(c.number)), QString::fromLatin1(c.changed)) << c.number;

  setPhones(12, QStringLiteral("01 234 56 78"));
  setPhones(13, QStringLiteral("01 234 56 78"));
  setPhones(16, QStringLiteral("01 234 56 78"));
  RowsDouble grid;
  // Here the marks -1 and 1 both count, whereas the synchronisation takes only -1. Row 13 with
  // mark 0 is the control that must keep its number.
  grid.rows = {row("-1", "12"), row("0", "13"), row("1", "16")};
  int saved = 0, reloaded = 0;
  core::gProjekt().FB = true;
  // The two callbacks save and reload the open return. Each runs once per job, not once per marked
  // row.
  clients::UpdatePhoneAreaCodes(grid, {[&] { ++saved; }, [&] { ++reloaded; }});
  for (const char* column : {"TelPrivat", "TelGSt", "TelGEG", "VerTel"}) {
    EXPECT_EQ(phone(12, column), "044 234 56 78") << column;
    EXPECT_EQ(phone(13, column), "01 234 56 78") << column;
    EXPECT_EQ(phone(16, column), "044 234 56 78") << column;
  }
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(reloaded, 1);
  ASSERT_EQ(dialogs().progressStarts.size(), 1u);
  // The maximum is the number of marked rows, 2 of the 3, which matches the two progress steps.
  EXPECT_EQ(dialogs().progressStarts[0].maximum, 2);
  EXPECT_EQ(dialogs().progressSteps, (QStringList{QStringLiteral("No client 1012 a été traité."),
                                                  QStringLiteral("No client 1016 a été traité.")}));
}

TEST_F(MarkedReturnsTest, NothingMarkedIsSaidAndChangesNothing) {
  setPhones(12, QStringLiteral("01 234 56 78"));
  RowsDouble grid;
  // No row qualifies: one mark is empty, one is 0, and the only -1 is on the row hidden below.
  grid.rows = {row("", "12"), row("0", "13")};
  grid.rows.push_back(row("-1", "16"));
  grid.hidden = {false, false, true};
  dialogs().msgBoxAnswers.push_back(1);
  // Empty callbacks suffice, because the job ends with the message before any work or progress
  // display starts.
  clients::UpdatePhoneAreaCodes(grid, {});
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            core::GetSprachText(QStringLiteral("Es wurden Keine Steuererklärungen ausgewählt!")));
  EXPECT_EQ(phone(12, "TelPrivat"), "01 234 56 78");
  EXPECT_EQ(grid.rows[0][0], "0");  // the empty mark cell
  EXPECT_TRUE(dialogs().progressStarts.empty());
}

TEST_F(MarkedReturnsTest, CollectsTheMarkedIds) {
  RowsDouble grid;
  clients::CollectMarkedIds(grid);
  // An empty selection is a single #, not an empty string.
  EXPECT_EQ(clients::gMarkedIds(), "#");
  grid.rows = {row("1", "12"), row("", "13"), row("-1", "15"), row("1", "16"), row("2", "17")};
  grid.hidden = {false, false, false, true, false};
  clients::CollectMarkedIds(grid);
  // Each id stands between two # signs, so a search for #12# cannot hit 112. Row 16 is left out
  // because it is hidden, and row 17 because its mark is 2.
  EXPECT_EQ(clients::gMarkedIds(), "#12#15#");
  // Collecting also writes 0 into an empty mark cell, as the area-code job does.
  EXPECT_EQ(grid.rows[1][0], "0");
}

TEST_F(MarkedReturnsTest, AMunicipalityColumnByName) {
  must(kundeDb().execute(QStringLiteral("UPDATE VGemeinde SET GmdKurzBez = 'GE' WHERE VGmdID = 3101")));
  EXPECT_EQ(clients::GetVGemeindeField(3101, QStringLiteral("GmdKurzBez")), "GE");
  // The column name is matched regardless of case.
  EXPECT_EQ(clients::GetVGemeindeField(3101, QStringLiteral("gmdname")), QString::fromUtf8("Genève*"));
  EXPECT_EQ(clients::GetVGemeindeField(3101, QStringLiteral("PLZ")), "1204");
  // An unknown municipality, an unknown column and a null value all give an empty string, so the
  // caller cannot tell them apart.
  EXPECT_EQ(clients::GetVGemeindeField(12345, QStringLiteral("GmdName")), "");
  EXPECT_EQ(clients::GetVGemeindeField(3101, QStringLiteral("Unbekannt")), "");
  EXPECT_EQ(clients::GetVGemeindeField(709, QStringLiteral("GmdKurzBez")), "");  // null
  // Text that is not exactly a column name is treated like an unknown column, even when it begins
  // with a real one.
  EXPECT_EQ(clients::GetVGemeindeField(3101, QStringLiteral("GmdName\" FROM Kanton --")), "");
}

}  // namespace
