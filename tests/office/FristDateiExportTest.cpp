// The canton request files of Geneva and Zug: their bytes, the returns left out, the mail
// hand-over or the opening of the file, and the requests recorded after a final run.
#include "clients/Vertreter.h"
#include "core/Environment.h"
#include "core/Felder.h"
#include "core/ReadFromRegistry.h"
#include "office/FristDateiExport.h"
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"
#include "platform/Launcher.h"
#include "tests/office/FristenFixture.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/RecordingMailer.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

namespace office_tests {
namespace {

using office::frmBlaetternFristen;
namespace spalte = office::spalte;

// Runs the file exports against a recording mailer and a recording launcher, so a test can read
// the handed-over bytes and see what was opened without either really happening. SetUp installs
// both in place of the platform's own and gives three returns of the fixture the numbers and names
// the expectations are built on. A test then builds its browser window, calls prepare() and runs
// an export.
class FristDateiExport : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    auto mailer = std::make_unique<testing_support::RecordingMailer>();
    // The raw pointer is taken before the move, because the recorder belongs to the platform from
    // the next line on. It stays usable until TearDown puts the previous mailer back.
    mail = mailer.get();
    previousMailer_ = platform::setMailer(std::move(mailer));
    auto launcher = std::make_unique<testing_support::RecordingLauncher>();
    starts = launcher.get();
    previousLauncher_ = platform::setLauncher(std::move(launcher));
    // 12: a long name without reason; 13: a reason; 14: no declaration code.
    taxpayer(12, "12.345-6", "12-34", "", "Atelier Lumen SA Optique et horlogerie", "Holding");
    taxpayer(13, "777", "55", "Bilan", "Cercle", "des Amis");
    taxpayer(14, "888", "", "", "Export SA", "Nord");
    menu(QStringLiteral("BESTIMMTERKUNDE"));
  }
  // Undoes SetUp in reverse order and lets the base fixture go last. Once the previous objects are
  // back, mail and starts no longer point to anything usable.
  void TearDown() override {
    platform::setLauncher(std::move(previousLauncher_));
    platform::setMailer(std::move(previousMailer_));
    FristenFixture::TearDown();
  }
  // Number, run number and reason belong to the return; the names belong to the person behind it,
  // found through the return's SteuerPflID. Returns sharing a person therefore share the name set
  // here. The texts go through fnEnDeCr because a plain text in these columns would not be read
  // back as given.
  void taxpayer(int returnId, const char* registerNr, const char* laufNr, const char* grund, const char* name,
                const char* vorname) {
    must(kundeDb().execute(
        QStringLiteral("UPDATE A_SteuerPflV SET RegisterNr = ?, LaufNr = ?, GrundFrist = ? WHERE SteuerPfVlID = ?"),
        {core::fnEnDeCr(registerNr), core::fnEnDeCr(laufNr), core::fnEnDeCr(grund), returnId}));
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPfl SET NameSt = ?, VornameSt = ? WHERE SteuerPflID = "
                                          "(SELECT SteuerPflID FROM A_SteuerPflV WHERE SteuerPfVlID = ?)"),
                           {core::fnEnDeCr(name), core::fnEnDeCr(vorname), returnId}));
  }
  // Marks the rows of the returns and sets the firm and the requested date as the user does.
  static void prepare(frmBlaetternFristen& window, std::initializer_list<int> returnIds, const QString& firm) {
    // Rows whose return is not listed are set to "0", so marks left from an earlier call
    // disappear. A return with several rows gets all of them marked.
    for (int r = 0; r < window.grid().rowCount(); ++r) {
      const int id = window.grid().cell(r, spalte::ReturnId).toInt();
      window.grid().setCell(r, spalte::Mark,
                            std::find(returnIds.begin(), returnIds.end(), id) != returnIds.end() ? "-1" : "0");
    }
    // The field list is global and outlives the window, so it is filled just when VName is absent,
    // while the firm is set on every call, also to an empty one. Otherwise a firm from an earlier
    // test could end up in the file.
    if (!clients::gVertreterFelder().Contains(QStringLiteral("VName"))) clients::InitVertreterFelder();
    clients::gVertreterFelder().Item(QStringLiteral("VName")).Wert = firm;
    window.txtExtendUntil().setText(QStringLiteral("30.09.2015"));
    window.txtExpeditionDate().setText(QStringLiteral("15.03.2015"));
  }
  // The name carries the expedition date that prepare() enters; changing one means changing the
  // other.
  QString genevaPath() const { return core::GetTmpDir() + QStringLiteral("/Délais15.03.2015.csv"); }
  int requestCount() { return static_cast<int>(count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_Frist"))); }

  testing_support::RecordingMailer* mail = nullptr;
  testing_support::RecordingLauncher* starts = nullptr;

 private:
  std::unique_ptr<platform::Mailer> previousMailer_;
  std::unique_ptr<platform::Launcher> previousLauncher_;
};

TEST(FristDateiNamen, NumbersAndAttachmentNamesAreCleaned) {
  // Dots go and the hyphen ends the number: "12.345-6" gives 12345, without the 6. The next number
  // has no hyphen and keeps all nine digits.
  EXPECT_EQ(office::GenfSteuerNummer(" 12.345-6 "), "12345");
  EXPECT_EQ(office::GenfSteuerNummer("660.000.101"), "660000101");
  // For Zug the hyphen is dropped but the digit after it stays: 1234567-6 becomes 12345676, eight
  // digits, and a leading zero fills it up to nine. Twelve digits are cut to the first ten, and a
  // number with a blank inside comes back unchanged, neither cleaned nor padded.
  EXPECT_EQ(office::ZugNummer("1234567-6"), "012345676");
  EXPECT_EQ(office::ZugNummer("123-456-789-012"), "1234567890");
  EXPECT_EQ(office::ZugNummer("12 34"), "12 34");
  // Colon and slash each become an underscore and the blank between them stays. A firm of blanks
  // alone gives the default name.
  EXPECT_EQ(office::AnhangName("Fidu: A/B", ".csv", "Delais.csv"), "Fidu_ A_B.csv");
  EXPECT_EQ(office::AnhangName("  ", ".csv", "Delais.csv"), "Delais.csv");
}

TEST_F(FristDateiExport, GenevaMailsOneFileWithATRecordPerAuthorityAndRecordsTheExportedReturns) {
  // A second authority of the same canton, so that the file needs two T records.
  must(kundeDb().execute(QStringLiteral("INSERT INTO FristBehoerde (FristBeID, KantonID, FristName) VALUES (3, 8, 'Carouge')")));
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("FristenMailGE"),
                      QStringLiteral("delais@example.ch"));
  frmBlaetternFristen window;
  prepare(window, {12, 13, 14, 16}, QStringLiteral("Fiduciaire Test"));
  // Return 13 moves to the new authority in the grid alone, which shows that the export groups by
  // the row's authority.
  for (int r = 0; r < window.grid().rowCount(); ++r)
    if (window.grid().cell(r, spalte::ReturnId) == "13") window.grid().setCell(r, spalte::BehoerdeId, "3");
  window.chkSpeichern().setChecked(false);
  const int before = requestCount();
  // One answer for the one message box expected, the list of returns left out.
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(office::EmailFristenGE(false, window, false), 0);
  ASSERT_EQ(mail->sent.size(), 1u);
  const auto& sent = mail->sent[0];
  EXPECT_EQ(sent.message.subject, "Fiduciaire Test");
  ASSERT_EQ(sent.message.recipients.size(), 1u);
  EXPECT_EQ(sent.message.recipients[0].address, "delais@example.ch");
  ASSERT_EQ(sent.message.attachments.size(), 1u);
  EXPECT_EQ(sent.message.attachments[0].shownName, "Fiduciaire Test.csv");
  // The third T field counts the returns of the whole file: it is 2 in both records, though one C
  // record follows each. In the C records the name is cut after 33 characters, 12-34 becomes 1234,
  // and an empty reason is written as "-". Dates lose their dots.
  EXPECT_EQ(sent.attachmentBytes[0],
            "T;Fiduciaire Test;2;15032015\r\n"
            "C;12345;Atelier Lumen SA Optique et horlo;30092015;1234;-\r\n"
            "T;Fiduciaire Test;2;15032015\r\n"
            "C;777;Cercle des Amis;30092015;55;Bilan\r\n");
  // Our copy goes after the hand-over; the returns in the file got their request.
  EXPECT_FALSE(QFile::exists(genevaPath()));
  EXPECT_EQ(requestCount(), before + 2);
  EXPECT_EQ(requests(12).last(), "15.03.2015/30.09.2015/");
  EXPECT_EQ(fristdatum(13), "30.09.2015");
  // Return 14 is named; the Zurich return is not.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // Return 14 has a number, 888, but no run number, and lacking one of the two is enough. The
  // message puts two blanks between the names where the file has one.
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            "Les contribuables suivants ne sont pas dans la liste, car il manque soit le numéro du contribuable soit "
            "le code déclaration: \r\nExport SA  Nord\r\n");
  EXPECT_EQ(dialogs().msgBoxes[0].title, "");
}

TEST_F(FristDateiExport, TheBrowsersButtonsSendTheGenevaFileOrShowItsPreview) {
  frmBlaetternFristen window;
  // With this box ticked the buttons lead to the canton file; the letter tests untick it to get
  // printed requests.
  ASSERT_TRUE(window.chkEmail().isChecked());
  prepare(window, {12}, QStringLiteral("Fiduciaire Test"));
  // Button 3 is the preview and leaves its file in the temporary folder; button 1 on the same
  // window then mails a newly made one.
  window.cmdOKEnd_Click(3);
  EXPECT_TRUE(mail->sent.empty());
  EXPECT_TRUE(QFile::exists(genevaPath()));
  window.cmdOKEnd_Click(1);
  ASSERT_EQ(mail->sent.size(), 1u);
  EXPECT_TRUE(mail->sent[0].attachmentBytes[0].startsWith("T;Fiduciaire Test;1;15032015\r\nC;12345;"));
}

TEST_F(FristDateiExport, AReturnWhoseAuthorityIsMissingIsNamedAndLeftOut) {
  frmBlaetternFristen window;
  prepare(window, {12, 13}, QStringLiteral("Fidu"));
  // No authority 77 exists, so the lookup for this row fails while return 12 still goes out. One
  // bad row must not stop the others, hence one mail and one new request.
  for (int r = 0; r < window.grid().rowCount(); ++r)
    if (window.grid().cell(r, spalte::ReturnId) == "13") window.grid().setCell(r, spalte::BehoerdeId, "77");
  window.chkSpeichern().setChecked(false);
  const int before = requestCount();
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(office::EmailFristenGE(false, window, false), 0);
  ASSERT_EQ(mail->sent.size(), 1u);
  EXPECT_FALSE(mail->sent[0].attachmentBytes[0].contains("C;777;"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, text("msgFristBehoerdeFehlt") + "\r\nCercle  des Amis\r\n");
  EXPECT_EQ(requestCount(), before + 1);
}

TEST_F(FristDateiExport, APreviewOpensTheFileAndNeitherMailsNorRecords) {
  frmBlaetternFristen window;
  // An empty firm leaves its field in the T record empty but keeps the separator, so the record
  // begins "T;;1;".
  prepare(window, {12}, QString());
  const int before = requestCount();
  EXPECT_EQ(office::EmailFristenGE(true, window, false), 0);
  EXPECT_TRUE(mail->sent.empty());
  EXPECT_EQ(requestCount(), before);
  ASSERT_TRUE(QFile::exists(genevaPath()));
  QFile file(genevaPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "T;;1;15032015\r\nC;12345;Atelier Lumen SA Optique et horlo;30092015;1234;-\r\n");
  // It is enough that the file was shown in one of the two ways the launcher records.
  EXPECT_FALSE(starts->starts.empty() && starts->opened.isEmpty());
}

TEST_F(FristDateiExport, ACancelledMailKeepsTheFileAndRecordsNothing) {
  frmBlaetternFristen window;
  prepare(window, {12, 13}, QString());
  // The recorder notes the attempt even when it reports a cancel, so sent still has one entry
  // below. The result -1 is what tells the caller that nothing went out.
  mail->results = {platform::MailResult::Cancelled};
  const int before = requestCount();
  EXPECT_EQ(office::EmailFristenGE(false, window, false), -1);
  ASSERT_EQ(mail->sent.size(), 1u);
  // With no firm the default name is used, and with no address stored the recipient list stays
  // empty for the user to fill in.
  EXPECT_EQ(mail->sent[0].message.attachments[0].shownName, "Delais.csv");
  EXPECT_TRUE(mail->sent[0].message.recipients.empty());
  EXPECT_TRUE(QFile::exists(genevaPath()));
  EXPECT_EQ(requestCount(), before);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(FristDateiExport, WhenNoGenevaReturnIsValidNothingIsWrittenOrSaid) {
  // The path is the same in all Geneva tests, and a preview or a cancelled mail leaves its file
  // behind. Without this the check for a missing file could fail on an old one.
  QFile::remove(genevaPath());
  frmBlaetternFristen window;
  prepare(window, {14, 16}, QString());
  // Return 14 is incomplete and 16 belongs to another canton. With no valid return left, 14 is not
  // even named, unlike in a run that does produce a file.
  EXPECT_EQ(office::EmailFristenGE(false, window, false), 0);
  EXPECT_TRUE(mail->sent.empty());
  EXPECT_FALSE(QFile::exists(genevaPath()));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(FristDateiExport, ZugWritesItsRecordsAndNamesNumbersThatFailTheCheck) {
  // Renaming the canton turns the fixture's returns into Zug returns without new rows.
  must(kundeDb().execute(QStringLiteral("UPDATE Kanton SET KantonBez = 'ZG' WHERE KantonID = 8")));
  taxpayer(12, "1234567-6", "", "", "Alpha", "AG");
  // The blank keeps this number from being cleaned, so it fails the check and the return is named
  // instead of written.
  taxpayer(13, "12345 676", "", "", "Beta", "GmbH");
  frmBlaetternFristen window;
  prepare(window, {12, 13}, QStringLiteral("Treuhand"));
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(office::EmailFristenZG(false, window, false), 0);
  ASSERT_EQ(mail->sent.size(), 1u);
  EXPECT_EQ(mail->sent[0].message.attachments[0].shownName, "Treuhand.txt");
  // The Zug file has no T record. The requested date is written year first, 30.09.2015 as
  // 20150930, and the empty run number does not exclude the return here.
  EXPECT_EQ(mail->sent[0].attachmentBytes[0], "2;012345676;00000000;2014;20150930;00\r\n");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith("\r\nBeta  GmbH\r\n"));
  EXPECT_EQ(requests(13).size(), 0);
}

// The Valais and Basel files share the Geneva code; the canton of the fixture's returns is
// renamed for them.
class FristDateiExportVSBS : public FristDateiExport {
 protected:
  void kanton(const char* code) {
    must(kundeDb().execute(QStringLiteral("UPDATE Kanton SET KantonBez = ? WHERE KantonID = 8"), {QString::fromUtf8(code)}));
  }
  // A file that cannot be opened gives an empty array, so a missing file shows up as a failed
  // comparison.
  static QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(FristDateiExportVSBS, ValaisClosesAFileAtItsFiveHundredthReturn) {
  kanton("VS");
  core::gProjekt().Sprachwahl = 1;
  // All thousand returns hang on person 1, so they share the name that SetUp gave return 12's
  // person.
  for (int id = 1000; id < 2000; ++id)
    must(kundeDb().execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPfVlID, SteuerPflID, SteTypID, VGmdID, "
                                          "RegisterNr, PLZ, Ort) VALUES (?, 1, 21, 3101, ?, ?, ?)"),
                           {id, core::fnEnDeCr(QString::number(id)), core::fnEnDeCr("1950"), core::fnEnDeCr("Sion")}));
  frmBlaetternFristen window;
  std::vector<QStringList> rows;
  for (int id = 1000; id < 2000; ++id) {
    QStringList row;
    for (int c = 0; c < window.grid().columns(); ++c) row << QString();
    row[spalte::Mark] = "-1";
    row[spalte::ReturnId] = QString::number(id);
    row[spalte::BehoerdeId] = "1";
    rows.push_back(row);
  }
  window.grid().setRows(window.grid().columns(), rows);
  // Called for the dates and the firm. Its empty list sets all marks to "0", so the marking loop
  // has to come after it.
  prepare(window, {}, QString());
  for (int r = 0; r < window.grid().rowCount(); ++r) window.grid().setCell(r, spalte::Mark, "-1");
  const int before = requestCount();
  EXPECT_EQ(office::ExportFristenVS(false, window, true), 0);
  // The bytes are Latin-1, one byte per accented letter, not UTF-8. A hex escape runs on as long
  // as hex digits follow; here the next characters are ";", "n" and "l", which end it.
  const QByteArray header = "N\xB0;Nom-pr\xE9nom;Localit\xE9;D\xE9lai;P;Nom-pr\xE9nom;Utilisateur;Date de saisie;Facturation;C\r\n";
  // The header counts towards the 500 lines of a full file, leaving 499 returns: 499 + 499 + 2 =
  // 1000.
  const int expected[] = {499, 499, 2};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    const QByteArray bytes = read(core::GetTmpDir() + "/Fristen_" + QString::number(i + 1) + ".csv");
    ASSERT_TRUE(bytes.startsWith(header));
    EXPECT_EQ(bytes.count(header), 1);
    EXPECT_EQ(bytes.count("\r\n"), expected[i] + 1);
  }
  // The line break in front pins the match to the start of a row, and the one behind shows that
  // nothing follows the date. The name is not cut as it is for Geneva.
  EXPECT_TRUE(read(core::GetTmpDir() + "/Fristen_1.csv").contains("\r\n1000;Atelier Lumen SA Optique et horlogerie Holding;1950 Sion;30.09.2015\r\n"));
  // Each file is shown once: as the PDF LibreOffice made of it, or as it stands without one.
  EXPECT_EQ(starts->opened.size(), 3);
  EXPECT_EQ(requestCount(), before + 1000);
}

TEST_F(FristDateiExportVSBS, BaselWritesThePersonNumbersAndNamesTheInvalidOnes) {
  kanton("BS");
  // Dots and hyphens are dropped and all digits kept, so 12.345-67 becomes 1234567. "A-1" contains
  // a letter, which makes it invalid, and its return is named instead of written.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET PID = ? WHERE SteuerPfVlID = 12"), {core::fnEnDeCr("12.345-67")}));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET PID = ? WHERE SteuerPfVlID = 13"), {core::fnEnDeCr("A-1")}));
  frmBlaetternFristen window;
  prepare(window, {12, 13}, QString());
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(office::ExportFristenBS(true, window, true), 0);
  EXPECT_EQ(read(core::GetTmpDir() + "/fristen.csv"), "1234567;Atelier Lumen SA Optique et horlogerie Holding;\r\n");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith("PersID erfasst wurde: \r\nCercle  des Amis\r\n"));
  // Without the workbook template only the text file is there.
  EXPECT_FALSE(QFile::exists(core::GetTmpDir() + "/BarCodesPersID.xls"));
}

}  // namespace
}  // namespace office_tests
