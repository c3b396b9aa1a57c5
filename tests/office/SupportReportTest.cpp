// The support report: its text byte for byte, the window's states and remembered values, and
// sending with the databases attached through the recording mail double.
#include "clients/Vertreter.h"
#include "core/DbState.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Twips.h"
#include "core/Zip.h"
#include "office/ErrorReport.h"
#include "office/ErrorReportSend.h"
#include "office/frmFehlerBericht.h"
#include "platform/Database.h"
#include "platform/RecordingPrinter.h"
#include "platform/TempDir.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/RecordingMailer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

using office::frmFehlerBericht;

// The same key path serves both hives: setMachine writes program-wide values below it in
// LocalMachine, and userValue reads what the window remembers in its ErrReport subkey in
// CurrentUser.
const QString kRoot = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");

// Each test starts with a Geneva project in language 1, whose report texts are German, and with a
// mail double in place of the real mail program. Tests change the global project directly to get
// another canton or language, and call firm() or databases() only when they need that data. A
// window reads the project when it is built, so such changes have to come before its construction.
class SupportReport : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.Sprachwahl = 1;
    core::BuildRegKeys();
    // File names are appended straight to dir(), so it has to end in a separator; the path checks
    // further down compare against it in that form.
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    auto recording = std::make_unique<testing_support::RecordingMailer>();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
    // Ownership goes to the platform layer, and mailer_ must not be used once TearDown has
    // installed nullptr.
    mailer_ = recording.get();
    platform::setMailer(std::move(recording));
  }
  void TearDown() override {
    // The connections are closed before the base fixture tears down, so none of them reaches the
    // next test. For tests that never called databases() the reset changes nothing.
    core::gKundeDB().reset();
    core::gProjDB().reset();
    platform::setMailer(nullptr);
    CoreFixture::TearDown();
  }

  void setMachine(const QString& name, const QString& value) {
    store().setValue(platform::Hive::LocalMachine, kRoot, name, value);
  }
  // An absent value comes back as nullopt, which is different from a stored empty string. The
  // closing test relies on this to show that a field has not been written yet.
  std::optional<QString> userValue(const QString& name) {
    return store().value(platform::Hive::CurrentUser, kRoot + QStringLiteral("\\ErrReport"), name);
  }
  // Fills the global firm data from which a window without remembered values takes its first
  // contents. There is no fax entry here, which is why the Fax box is expected to be empty.
  static void firm() {
    core::Felder& f = clients::gVertreterFelder();
    f.Add(QStringLiteral("VName"), QStringLiteral("Muster Treuhand AG"));
    f.Add(QStringLiteral("VAdresse"), QStringLiteral("Rue du Lac 4"));
    f.Add(QStringLiteral("VPLZ"), QStringLiteral("1204"));
    f.Add(QStringLiteral("VOrt"), QStringLiteral("Genève"));
    f.Add(QStringLiteral("VTel"), QStringLiteral("022 555 00 00"));
    f.Add(QStringLiteral("VEmail"), QStringLiteral("info@muster.example"));
  }
  // Client and form-data databases with one row each, open as the program holds them.
  void databases() {
    // The folder is made first because the form database lies in a GE subfolder. The lambda
    // returns the open connection, so it checks with EXPECT: the ASSERT macros return without a
    // value and need a void function.
    const auto make = [](const QString& path, const char* value) {
      QDir().mkpath(QFileInfo(path).absolutePath());
      auto db = platform::Database::create(path);
      EXPECT_TRUE(db.ok());
      EXPECT_TRUE(db.value().execute(QStringLiteral("CREATE TABLE Probe (Wert TEXT(20))")).ok());
      EXPECT_TRUE(db.value().execute(QStringLiteral("INSERT INTO Probe VALUES (?)"), {QString::fromUtf8(value)}).ok());
      return std::move(db.value());
    };
    // The project's paths are set to the same files that the two connections then hold open. The
    // single row differs, Kunden in one and Formulare in the other, so that a copy can be
    // recognised by its content later.
    core::gProjekt().kunde_DB = dir() + QStringLiteral("fiskaroJur.MDB");
    core::gProjekt().Proj_DB = dir() + QStringLiteral("GE/GE15J.MDB");
    core::gKundeDB() = make(core::gProjekt().kunde_DB, "Kunden");
    core::gProjDB() = make(core::gProjekt().Proj_DB, "Formulare");
  }
  // Expected sizes go through the same twips conversion, taken from the widget itself, so the
  // layout tests do not depend on the screen's resolution.
  static int pixelsY(QWidget& w, int twips) { return core::Twips(w).toPixelsY(twips); }

  // Borrowed, not owned: it points into the mailer handed to platform::setMailer.
  testing_support::RecordingMailer* mailer_ = nullptr;
};

TEST_F(SupportReport, TheReportTextFollowsItsFixedForm) {
  office::ErrorReportFields f;
  f.kundenNr = QStringLiteral("K-17");
  f.firma = QStringLiteral("Muster AG");
  // An address of two lines. The continuation is expected behind three tabs, so that it stands
  // under the first line's value.
  f.adresse = QStringLiteral("Rue du Lac 4\r\nCase postale");
  f.plz = QStringLiteral("1204");
  f.ort = QStringLiteral("Genève");
  f.vorname = QStringLiteral("Anna");
  f.name = QStringLiteral("Muster");
  f.telefonKP = QStringLiteral("022 555");
  f.emailKP = QStringLiteral("a@m.example");
  f.typ = QStringLiteral("juristisch");
  f.kanton = QStringLiteral("GE");
  f.version = QStringLiteral("21.0.1");
  f.pfad = QStringLiteral("/p/");
  f.dbPfad = QStringLiteral("/d/");
  f.drucker = QStringLiteral("Laser");
  f.betriebssystem = QStringLiteral("Windows 7 SP1");
  f.kategorie = QStringLiteral("Drucken");
  f.beschreibung = QStringLiteral("Zeile 1\r\nZeile 2");
  // Line ends are CRLF throughout. The number of tabs depends on the label's length: with stops
  // every eight characters, Firma: needs three and Kunden_Nr: two for both values to start at
  // column 24. The telephone and fax fields are still empty and leave no line at all, whereas
  // Person keeps its empty first line and puts the name on the next.
  const QString expected = QStringLiteral(
      "________________FISKARO ERROR REPORT________________\r\n\r\n\r\nKUNDENINFORMATIONEN\r\n"
      "Kunden_Nr:\t\tK-17\r\nFirma:\t\t\tMuster AG\r\nAdresse:\t\tRue du Lac 4\r\n\t\t\tCase postale\r\n"
      "PLZ:\t\t\t1204\r\nOrt:\t\t\tGenève\r\n"
      "\r\nKONTAKTPERSON\r\nPerson:\t\t\t\r\n\t\t\tAnna Muster\r\nTelefonKP:\t\t022 555\r\nE_Mail:\t\t\ta@m.example\r\n"
      "\r\nPRODUKTINFORMATIONEN\r\nTyp:\t\t\tjuristisch\r\nKt.:\t\t\tGE\r\nVersion_Nr.:\t\t21.0.1\r\n"
      "Pfad:\t\t\t/p/\r\nDB_Pfad:\t\t/d/\r\n"
      "\r\nPERIPHERIE / SONSTIGE ANGABEN\r\nDrucker(Standard):\tLaser\r\nBetriebssystem:\tWindows 7 SP1\r\n"
      "\r\nPROBLEMBESCHRIEB\r\n\r\nKategorie:\t\tDrucken\r\nFehlerbeschreibung:\r\nZeile 1\r\nZeile 2\r\n"
      "__________________________________________________\r\n");
  EXPECT_EQ(office::ErrorReportText(f), expected);
  // Telephone and fax lines appear once they are filled.
  f.telefon = QStringLiteral("1");
  f.fax = QStringLiteral("2");
  f.faxKP = QStringLiteral("3");
  // The searched pieces begin with a line end, so a label has to start its own line, and they run
  // over neighbouring lines to fix the order as well.
  const QString filled = office::ErrorReportText(f);
  EXPECT_TRUE(filled.contains(QStringLiteral("\r\nTelefon:\t\t1\r\nFax:\t\t\t2\r\n")));
  EXPECT_TRUE(filled.contains(QStringLiteral("\r\nFaxKP:\t\t\t3\r\nE_Mail:")));
}

TEST_F(SupportReport, TheReportsHeadingsAndLabelsAreInTheUsersLanguage) {
  office::ErrorReportFields f;
  f.firma = QStringLiteral("Muster AG");
  f.betriebssystem = QStringLiteral("Linux");
  // The strings are UTF-8 because of the French accents. The tabs are part of the expectation and
  // change with the translation: Firma: has three, the longer Entreprise: two, and both values
  // begin at column 24.
  const struct {
    int language;
    const char* heading;
    const char* firm;
    const char* system;
  } cases[] = {{1, "\r\nKUNDENINFORMATIONEN\r\n", "\r\nFirma:\t\t\tMuster AG\r\n", "\r\nBetriebssystem:\tLinux\r\n"},
               {2, "\r\nINFORMATIONS CLIENT\r\n", "\r\nEntreprise:\t\tMuster AG\r\n",
                "\r\nSystème d'exploitation:\tLinux\r\n"},
               {3, "\r\nINFORMAZIONI CLIENTE\r\n", "\r\nDitta:\t\t\tMuster AG\r\n", "\r\nSistema operativo:\tLinux\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Only the global language changes between rounds while the fields stay the same, so the
    // report has to look the language up at each call. The member is a 16-bit integer, hence the
    // cast.
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(c.language);
    const QString report = office::ErrorReportText(f);
    EXPECT_TRUE(report.contains(QString::fromUtf8(c.heading))) << report.toStdString();
    EXPECT_TRUE(report.contains(QString::fromUtf8(c.firm))) << report.toStdString();
    EXPECT_TRUE(report.contains(QString::fromUtf8(c.system))) << report.toStdString();
  }
}

TEST_F(SupportReport, WindowsVersionsMapToTheirNames) {
  using office::WindowsPlatform;
  struct Case {
    WindowsPlatform platform;
    int major, minor, build;
    const char* name;
  };
  // Platform and version count together: 4.0 is Windows 95 in the 9x family but Windows NT in the
  // NT family, and 6.1 under Other has no name although it is Windows 7 under NT. NT 5.2 and 10.0
  // are expected as unknown, so giving either a name means changing its row here too.
  const Case cases[] = {
      {WindowsPlatform::Windows9x, 4, 0, 950, "Windows 95"},  {WindowsPlatform::Windows9x, 4, 10, 1998, "Windows 98"},
      {WindowsPlatform::Windows9x, 4, 90, 3000, "Windows ME"}, {WindowsPlatform::Windows9x, 4, 3, 0, "Win 32s"},
      {WindowsPlatform::NT, 4, 0, 1381, "Windows NT"},         {WindowsPlatform::NT, 5, 0, 2195, "Windows 2000"},
      {WindowsPlatform::NT, 5, 1, 2600, "Windows XP"},         {WindowsPlatform::NT, 5, 2, 3790, "Unbekanntes Betriebssystem"},
      {WindowsPlatform::NT, 6, 0, 6000, "Windows Vista"},      {WindowsPlatform::NT, 6, 1, 7601, "Windows 7"},
      {WindowsPlatform::NT, 6, 2, 9200, "Windows 8"},          {WindowsPlatform::NT, 6, 3, 9600, "Windows 8.1"},
      {WindowsPlatform::NT, 10, 0, 19045, "Unbekanntes Betriebssystem"},
      {WindowsPlatform::Other, 6, 1, 0, "Unbekanntes Betriebssystem"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(office::OperatingSystemName(c.platform, c.major, c.minor, c.build), QString::fromUtf8(c.name))
        << static_cast<int>(c.platform) << " " << c.major << "." << c.minor << "." << c.build;
#ifndef Q_OS_WIN
  // Outside Windows the detection gives the unknown name. That name has no entry in the list, so
  // the window's box stays without a selection, which Qt reports as index -1.
  EXPECT_EQ(office::DetectOperatingSystem().name, QStringLiteral("Unbekanntes Betriebssystem"));
  EXPECT_EQ(frmFehlerBericht().betriebssystem().currentIndex(), -1);
#endif
  // The running system's entry carries its service pack after a blank.
  const auto entry = office::RunningSystemEntry({QStringLiteral("Windows 7"), QStringLiteral("Service Pack 1")});
  // ASSERT, because the optional is dereferenced next. The index leads to the plain name in the
  // list, while the text to show has the service pack added; an unknown system gives no entry.
  ASSERT_TRUE(entry);
  EXPECT_EQ(office::OperatingSystemList().at(entry->index), QStringLiteral("Windows 7"));
  EXPECT_EQ(entry->text, QStringLiteral("Windows 7 Service Pack 1"));
  EXPECT_FALSE(office::RunningSystemEntry({QStringLiteral("Unbekanntes Betriebssystem"), QString()}));
  // A network printer is shown by the part after its last backslash, so \\server\Etage 2\Laser
  // becomes Laser. A name without a backslash stays as it is.
  EXPECT_EQ(office::PrinterShownName(QStringLiteral("\\\\server\\Etage 2\\Laser")), QStringLiteral("Laser"));
  EXPECT_EQ(office::PrinterShownName(QStringLiteral("Laser")), QStringLiteral("Laser"));
}

// Sending needs a category; printing needs a category and no attachment. The path boxes follow the
// canton: for the program's own canton they show its folder read-only, for another one they are
// emptied and opened for typing.
TEST_F(SupportReport, CategoryAttachmentAndProductDecideWhatIsOpen) {
  frmFehlerBericht w;
  EXPECT_FALSE(w.senden().isEnabled());
  EXPECT_FALSE(w.drucken().isEnabled());
  w.kategorie().setCurrentIndex(4);
  EXPECT_TRUE(w.senden().isEnabled());
  EXPECT_TRUE(w.drucken().isEnabled());
  w.anhang().setChecked(true);
  EXPECT_TRUE(w.senden().isEnabled());
  EXPECT_FALSE(w.drucken().isEnabled());
  // Index 0 counts as no category chosen, so going back to it closes sending again.
  w.kategorie().setCurrentIndex(0);
  EXPECT_FALSE(w.senden().isEnabled());

  // The canton list: SH before SG, no FL; the program's canton is chosen.
  const QStringList cantons = office::SupportCantons();
  // SG has to follow SH directly. Were both missing, the comparison would be 0 against -1 and
  // still fail.
  EXPECT_EQ(cantons.indexOf(QStringLiteral("SH")) + 1, cantons.indexOf(QStringLiteral("SG")));
  EXPECT_FALSE(cantons.contains(QStringLiteral("FL")));
  EXPECT_EQ(w.kanton().currentText(), QStringLiteral("GE"));
  EXPECT_TRUE(w.pfad().isReadOnly());
  EXPECT_EQ(w.pfad().text(), dir());
  // setText also works on a read-only box. The marker text proves that the switch to VD really
  // empties the box.
  w.pfad().setText(QStringLiteral("typed"));
  w.kanton().setCurrentText(QStringLiteral("VD"));
  EXPECT_FALSE(w.pfad().isReadOnly());
  EXPECT_EQ(w.pfad().text(), QString());
  EXPECT_EQ(w.dbPfad().text(), QString());
  // Typing while open is kept at the next layout; only the change of state empties.
  w.pfad().setText(QStringLiteral("/mein/pfad"));
  // Toggling a frame runs the layout again without touching the canton, so the boxes stay open and
  // the typed path has to survive.
  w.toggle(frmFehlerBericht::Frame::System);
  EXPECT_EQ(w.pfad().text(), QStringLiteral("/mein/pfad"));
  // Returning to the program's canton replaces the typed path with the program's folder and locks
  // the boxes again.
  w.kanton().setCurrentText(QStringLiteral("GE"));
  EXPECT_TRUE(w.dbPfad().isReadOnly());
  EXPECT_EQ(w.pfad().text(), dir());
  EXPECT_EQ(w.dbPfad().text(), dir());
}

TEST_F(SupportReport, ADoubleClickOpensAnExistingFolderOnly) {
  auto recording = std::make_unique<testing_support::RecordingLauncher>();
  testing_support::RecordingLauncher* launcher = recording.get();
  // The previous launcher is kept and put back at the end of the test. From then on the launcher
  // pointer is no longer valid, since the double it points to has been replaced.
  auto previous = platform::setLauncher(std::move(recording));
  frmFehlerBericht w;
  w.show();
  QTest::mouseDClick(&w.pfad(), Qt::LeftButton);
  // The double keeps opened items and started programs in separate lists. Their sum is compared,
  // so a later click that went through either of them would be noticed.
  const std::size_t opened = launcher->opened.size() + launcher->starts.size();
  EXPECT_EQ(opened, 1u);
  // Only the last folder name is looked for, so the form of the path before it does not matter.
  EXPECT_TRUE(launcher->opened.join(QString()).contains(QDir(dir()).dirName()));
  // VD opens both boxes. The first then gets a folder that does not exist and the second stays
  // empty, which covers both cases in which a double click must do nothing.
  w.kanton().setCurrentText(QStringLiteral("VD"));
  w.pfad().setText(dir() + QStringLiteral("fehlt/"));
  QTest::mouseDClick(&w.pfad(), Qt::LeftButton);
  QTest::mouseDClick(&w.dbPfad(), Qt::LeftButton);
  EXPECT_EQ(launcher->opened.size() + launcher->starts.size(), opened);
  platform::setLauncher(std::move(previous));
}

TEST_F(SupportReport, CollapsingTheCustomerFrameMovesTheLowerFramesUp) {
  frmFehlerBericht w;
  // Positions and height are taken before the toggle, because the checks below compare differences
  // and not absolute places.
  const int productTop = w.frame(2).y();
  const int problemTop = w.frame(4).y();
  const int description = w.beschreibung().height();
  EXPECT_EQ(w.frame(0).height(), pixelsY(w, 2620));
  w.toggle(frmFehlerBericht::Frame::Customer);
  EXPECT_FALSE(w.expanded(frmFehlerBericht::Frame::Customer));
  // The customer section spans frames 0 and 1, and both shrink to their 300-twip header. For frame
  // 0 that is 2620 - 300 = 2320 twips, the distance by which the frames below move up and the
  // description grows.
  EXPECT_EQ(w.frame(0).height(), pixelsY(w, 300));
  EXPECT_EQ(w.frame(1).height(), pixelsY(w, 300));
  const int shift = pixelsY(w, 2320);
  // One pixel of tolerance, because each twips value is rounded on its own: at 15 twips a pixel,
  // 2320 would be 154.67 pixels.
  EXPECT_NEAR(productTop - w.frame(2).y(), shift, 1);
  EXPECT_NEAR(problemTop - w.frame(4).y(), shift, 1);
  EXPECT_NEAR(w.beschreibung().height() - description, shift, 1);
  // The window is never shown here, so isVisible would be false in any case. isVisibleTo asks
  // whether the field would appear if the window did.
  EXPECT_FALSE(w.field(QStringLiteral("Firma")).isVisibleTo(&w));
}

TEST_F(SupportReport, TheFlBuildChoosesNoCantonAndReportsNone) {
  // Set before the window is built, since the constructor chooses the canton. FL is not in the
  // support list, so nothing is selected, and the report keeps the Kt. label with an empty value.
  core::gProjekt().setKanton(QStringLiteral("FL"));
  frmFehlerBericht w;
  EXPECT_EQ(w.kanton().currentIndex(), -1);
  EXPECT_EQ(w.fields().kanton, QString());
  EXPECT_TRUE(office::ErrorReportText(w.fields()).contains(QStringLiteral("\r\nKt.:\t\t\t\r\n")));
}

TEST_F(SupportReport, ClosingRemembersTheFieldsAndAFreshProfileShowsTheFirm) {
  firm();
  core::gProjekt().KundenNr = QStringLiteral("K-9");
  {
    frmFehlerBericht w;
    EXPECT_EQ(w.field(QStringLiteral("Firma")).text(), QStringLiteral("Muster Treuhand AG"));
    // With nothing remembered, the contact person's telephone and mail address also start with
    // those of the firm.
    EXPECT_EQ(w.field(QStringLiteral("TelefonKP")).text(), QStringLiteral("022 555 00 00"));
    EXPECT_EQ(w.field(QStringLiteral("EMailKP")).text(), QStringLiteral("info@muster.example"));
    EXPECT_EQ(w.field(QStringLiteral("Fax")).text(), QString());
    // The address is put together from three firm entries: the street on the first line, then
    // postcode and town joined by a blank on the second.
    EXPECT_EQ(w.fields().adresse, QStringLiteral("Rue du Lac 4\r\n1204 Genève"));
    EXPECT_EQ(w.fields().kundenNr, QStringLiteral("K-9"));
    w.field(QStringLiteral("Firma")).setText(QStringLiteral("Eigene GmbH"));
    w.field(QStringLiteral("Name")).setText(QStringLiteral("Muster"));
    w.beschreibung().setPlainText(QStringLiteral("Es geht nicht"));
    // The description is stored at once.
    EXPECT_EQ(userValue(QStringLiteral("Beschreibung")), QStringLiteral("Es geht nicht"));
    // Still absent at this point: the other fields are written only when the window closes, unlike
    // the description.
    EXPECT_EQ(userValue(QStringLiteral("Firma")), std::nullopt);
    w.toggle(frmFehlerBericht::Frame::Product);
    // reject() is the closing path that stores the fields and the frame states. The block then
    // destroys the window, so the second one can only get its contents from what was stored.
    w.reject();
  }
  EXPECT_EQ(userValue(QStringLiteral("Firma")), QStringLiteral("Eigene GmbH"));
  // The collapsed product frame is stored under Frame3 as 0, in the form that FrameExpanded reads
  // back.
  EXPECT_EQ(userValue(QStringLiteral("Frame3")), QStringLiteral("0"));
  frmFehlerBericht again;
  EXPECT_EQ(again.field(QStringLiteral("Firma")).text(), QStringLiteral("Eigene GmbH"));
  EXPECT_EQ(again.field(QStringLiteral("Name")).text(), QStringLiteral("Muster"));
  EXPECT_EQ(again.beschreibung().toPlainText(), QStringLiteral("Es geht nicht"));
  EXPECT_FALSE(again.expanded(frmFehlerBericht::Frame::Product));
  EXPECT_TRUE(again.expanded(frmFehlerBericht::Frame::Customer));
}

TEST_F(SupportReport, FrameFlagsReadZeroAndFalseAsCollapsed) {
  // Blanks around the flag and its case are ignored. Anything other than zero or false counts as
  // expanded, including an empty or unknown text, so a damaged value never hides a frame.
  for (const char* flag : {"0", "False", "FALSE", " false "}) EXPECT_FALSE(office::FrameExpanded(QString::fromUtf8(flag))) << flag;
  for (const char* flag : {"-1", "True", "1", "", "ja"}) EXPECT_TRUE(office::FrameExpanded(QString::fromUtf8(flag))) << flag;
}

TEST_F(SupportReport, TheReportGoesToTheMailboxOfTheBuild) {
  setMachine(QStringLiteral("SupportMailboxDeutsch"), QStringLiteral("support@de.example"));
  setMachine(QStringLiteral("SupportMailboxFranzoesisch"), QStringLiteral("support@fr.example"));
  struct Case {
    const char* kanton;
    int language;
    const char* mailbox;
  };
  // GE and VD write to the French mailbox even in language 1. For VS the language decides: 2 gives
  // the French one, 1 the German one. ZH stays with the German mailbox even in language 2, and so
  // does FR in language 3.
  const Case cases[] = {{"GE", 1, "support@fr.example"}, {"VD", 1, "support@fr.example"}, {"VS", 2, "support@fr.example"},
                        {"VS", 1, "support@de.example"}, {"FR", 3, "support@de.example"}, {"ZH", 2, "support@de.example"}};
  for (const Case& c : cases) {
    core::gProjekt().setKanton(QString::fromLatin1(c.kanton));
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(c.language);
    office::ErrorReportFields f;
    f.kategorie = QStringLiteral("Drucken");
    ASSERT_TRUE(office::SendErrorReport(f, false));
    // Fetched anew in each round, because every send appends to the list and the newest message is
    // the last.
    const platform::MailMessage& sent = mailer_->sent.back().message;
    ASSERT_EQ(sent.recipients.size(), 1u);
    EXPECT_EQ(sent.recipients.front().address, QString::fromUtf8(c.mailbox)) << c.kanton << " " << c.language;
    EXPECT_EQ(sent.subject, QStringLiteral("Fiskaro Error-Report: Drucken"));
    EXPECT_EQ(sent.body, office::ErrorReportText(f));
    EXPECT_TRUE(sent.attachments.empty());
  }
  // Without a configured mailbox the user addresses the message in the mail program.
  setMachine(QStringLiteral("SupportMailboxDeutsch"), QString());
  // The project still has ZH from the last case, which uses the German mailbox, so emptying that
  // one value is enough. The send still succeeds, just without a recipient.
  ASSERT_TRUE(office::SendErrorReport({}, false));
  EXPECT_TRUE(mailer_->sent.back().message.recipients.empty());
}

TEST_F(SupportReport, TheAttachedArchiveHoldsBothDatabasesWhichStayOpen) {
  // Both databases are open while the report is sent, as in the running program, so the copies
  // have to be made beside live connections.
  databases();
  office::ErrorReportFields f;
  f.kategorie = QStringLiteral("Import");
  ASSERT_TRUE(office::SendErrorReport(f, true));
  const auto& sent = mailer_->sent.back();
  ASSERT_EQ(sent.message.attachments.size(), 1u);
  EXPECT_EQ(QFileInfo(sent.message.attachments.front().path).fileName(), QStringLiteral("ErrReport.zip"));
  EXPECT_EQ(QFileInfo(sent.message.attachments.front().path).absolutePath(), platform::tempDir());
  // The copies are gone; the archive holds them.
  EXPECT_FALSE(QFile::exists(platform::tempDir() + QStringLiteral("/fiskarojur.mdb")));
  EXPECT_FALSE(QFile::exists(platform::tempDir() + QStringLiteral("/GE15J.MDB")));
  QTemporaryDir out;
  core::UnzipFiles(sent.message.attachments.front().path, out.path(), false, true, false, false, 0, {});
  // The row's value shows that each member is a readable copy of the right database and not merely
  // a file with the right name. The client database appears in lower case in the archive, although
  // its source is fiskaroJur.MDB.
  const struct {
    const char* member;
    const char* value;
  } members[] = {{"fiskarojur.mdb", "Kunden"}, {"GE15J.MDB", "Formulare"}};
  for (const auto& m : members) {
    auto copy = platform::Database::open(out.filePath(QString::fromLatin1(m.member)), {false, true});
    ASSERT_TRUE(copy.ok()) << m.member;
    auto rows = copy.value().select(QStringLiteral("SELECT Wert FROM Probe"));
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value().rows.size(), 1u);
    EXPECT_EQ(rows.value().rows.front().front().toString(), QString::fromLatin1(m.value));
  }
  // The program's connections still work.
  EXPECT_TRUE(core::gKundeDB()->execute(QStringLiteral("INSERT INTO Probe VALUES ('weiter')")).ok());
  EXPECT_TRUE(core::gProjDB()->select(QStringLiteral("SELECT * FROM Probe")).ok());
}

TEST_F(SupportReport, AZipFailureIsShownAndNothingIsSent) {
  databases();
  // An archive that cannot be replaced: a folder stands where it goes.
  const QString blocked = platform::tempDir() + QStringLiteral("/ErrReport.zip");
  // An archive left by an earlier test would be a plain file at this path, and no folder could be
  // made there.
  QFile::remove(blocked);
  // The inner folder keeps the blocking one from being empty, so a simple removal of the directory
  // cannot clear the way for the archive.
  ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
  // Answers are queued before the call, because the message box appears inside SendErrorReport and
  // takes its answer from this list.
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_FALSE(office::SendErrorReport({}, true));
  // Cleared away before the ASSERT lines, which leave the test on failure and would otherwise let
  // the folder block the archive in later tests.
  QDir(blocked).removeRecursively();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.startsWith(QStringLiteral("Error Zip: Return Code ")));
  // The box has to carry the real failure code; zero would read as success.
  EXPECT_NE(dialogs().msgBoxes.front().text, QStringLiteral("Error Zip: Return Code 0"));
  EXPECT_EQ(dialogs().msgBoxes.front().style, 16);
  EXPECT_TRUE(mailer_->sent.empty());
}

TEST_F(SupportReport, ACopyRefusedByAWriteLockIsRetriedAfterItsRelease) {
  databases();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(core::gProjekt().kunde_DB).constData(), &other), SQLITE_OK);
  // A second connection, independent of the program's own, holds the file exclusively until it
  // rolls back. The first attempt to copy the client database therefore fails.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // The hook runs when the box appears and releases the lock, before the queued answer asks for
  // the retry. The second attempt then succeeds, so exactly one box is expected. The hook uses the
  // connection by reference and must not run after it is closed.
  dialogs().onMsgBox = [&](const testing_support::ScriptedDialogs::MsgBoxCall&) {
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  };
  dialogs().msgBoxAnswers.push_back(core::kBtnWiederholen);
  // EXPECT and not ASSERT, so that the second connection is closed even when sending fails.
  EXPECT_TRUE(office::SendErrorReport({}, true));
  sqlite3_close(other);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.startsWith(QStringLiteral("Der Zugriff auf Datenbank wurde verweigert.\n")));
  EXPECT_EQ(dialogs().msgBoxes.front().style, 85);
  ASSERT_EQ(mailer_->sent.size(), 1u);
  EXPECT_EQ(mailer_->sent.front().message.attachments.size(), 1u);
}

TEST_F(SupportReport, AfterSendingNoKeepsTheDescriptionAndYesEmptiesItAndCloses) {
  frmFehlerBericht w;
  w.show();
  w.kategorie().setCurrentIndex(2);
  w.beschreibung().setPlainText(QStringLiteral("Bitte helfen"));
  // The window is sent three times in this test: answered with No, cancelled in the mail program,
  // and answered with Yes. The answer is queued before each send that will ask.
  dialogs().msgBoxAnswers.push_back(core::kBtnNein);
  // No result is queued for the mail double, and it then reports the message as sent, which leads
  // to the question.
  w.BerichtSenden(true);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.beschreibung().toPlainText(), QStringLiteral("Bitte helfen"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.back().style, 36);
  EXPECT_TRUE(mailer_->sent.front().message.body.contains(QStringLiteral("\r\nBitte helfen\r\n")));
  // A cancel in the mail program ends without the question.
  mailer_->results.push_back(platform::MailResult::Cancelled);
  // No answer is queued for this send. The count of boxes stays at one, which shows that the
  // question was not asked again.
  w.BerichtSenden(true);
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  dialogs().msgBoxAnswers.push_back(core::kBtnJa);
  w.BerichtSenden(true);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.beschreibung().toPlainText(), QString());
  // Either outcome is accepted, a removed value or a stored empty one; both leave the next window
  // without a description.
  EXPECT_EQ(userValue(QStringLiteral("Beschreibung")).value_or(QString()), QString());
}

TEST_F(SupportReport, PrintingPutsTheLinesOnTheStandardPrinterWithTabStops) {
  auto recording = std::make_unique<platform::RecordingPrinter>(QStringLiteral("Laser"));
  // Taken before the move, as with the mailer: the platform owns the printer, and the test reads
  // the recorded pages through this pointer.
  platform::RecordingPrinter* printer = recording.get();
  platform::setCurrentPrinter(std::move(recording));
  office::ErrorReportFields f;
  f.firma = QStringLiteral("Muster AG");
  f.adresse = QStringLiteral("Rue du Lac 4\r\nCase postale");
  f.kategorie = QStringLiteral("Drucken");
  ASSERT_TRUE(office::PrintErrorReport(f));
  ASSERT_EQ(printer->documents.size(), 1u);
  const auto& page = printer->documents.front().pages.front();
  // Gives the first text drawn with exactly this content, or null. Label and value are found
  // separately because each piece between tabs is drawn on its own.
  const auto find = [&](const char* text) -> const platform::RecordedDraw* {
    for (const platform::RecordedDraw& d : page.draws)
      if (d.kind == platform::RecordedDraw::Text && d.text == QLatin1String(text)) return &d;
    return nullptr;
  };
  const platform::RecordedDraw* firma = find("Firma:");
  const platform::RecordedDraw* value = find("Muster AG");
  const platform::RecordedDraw* second = find("Case postale");
  // Checked before the rectangles are read, since find gives null for a text that was not drawn.
  ASSERT_TRUE(firma && value && second);
  // Both stand at the third tab stop; no TAB is drawn as text.
  EXPECT_GT(value->rect.left(), firma->rect.right());
  // Muster AG follows its label after three tabs and Case postale follows three leading tabs, so
  // both reach the same stop whatever the width of the label.
  EXPECT_NEAR(value->rect.left(), second->rect.left(), 0.3);
  for (const platform::RecordedDraw& d : page.draws) EXPECT_FALSE(d.text.contains(QLatin1Char('\t'))) << d.text.toStdString();
  // The print job has to be finished as well, not only its page filled.
  EXPECT_TRUE(printer->documents.front().ended);
}

}  // namespace
