// The extension-request letters and lists per authority: the pages of the report document,
// the district groups, the requests recorded only after a final run printed, and the errors.
#include "clients/Vertreter.h"
#include "core/Felder.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "office/FristGesuche.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "tests/office/ListTemplateFiles.h"
#include "office/frmBlaetternFristen.h"
#include "platform/Printer.h"
#include "platform/RecordingPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QLineEdit>

namespace office_tests {
namespace {

using office::frmBlaetternFristen;
using Ausgabe = office::frmBlaetternFristen::Ausgabe;
namespace spalte = office::spalte;

// Lets the letters and lists run into a recording printer, with small templates whose filled texts
// can be recognised on the page. Previews are read back from the report window's document, final
// runs from the printer's recorded documents. SetUp also adds two authorities and names two
// districts, which the group tests derived from this class build on.
class FristGesuche : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    auto recording = std::make_unique<platform::RecordingPrinter>(QStringLiteral("Laser"));
    // Kept before ownership passes to the platform; tests read the printed documents through it
    // and can make the next print fail.
    printer = recording.get();
    platform::setCurrentPrinter(std::move(recording));
    writeFile(QStringLiteral("VorlageJur/GE/VorlageFristen1.grd"), deadlineListTemplate());
    // The covering letter lies directly under VorlageJur, the single letter in the canton's folder
    // GE. Both are found there, so the tests cover both places.
    writeFile(QStringLiteral("VorlageJur/FristenBriefListe1.rtf"),
              "{\\rtf1\\ansi Madame, Monsieur [FristName] [VerName]\\par Liste [Steuerjahr]}");
    // Nothing fills [Inconnu]; it is there to show what becomes of an unknown placeholder.
    writeFile(QStringLiteral("VorlageJur/GE/FristenBriefEinzel1.rtf"),
              "{\\rtf1\\ansi Lettre [NAMEST] [FPLZ] [antragbis] [Inconnu]}");
    must(kundeDb().execute(QStringLiteral(
        "INSERT INTO FristBehoerde (FristBeID, KantonID, FristName, FristBez, FPLZ) VALUES "
        "(1628, 8, 'Fribourg', 'Service A', '1701'), (1641, 8, 'Bulle', 'Service B', '1630')")));
    must(kundeDb().execute(QStringLiteral("UPDATE Bezirk SET BezirkName = 'Sarine' WHERE BezirkID = 80")));
    must(kundeDb().execute(QStringLiteral("UPDATE Bezirk SET BezirkName = 'Gruyère' WHERE BezirkID = 81")));
    clients::InitVertreterFelder();
    clients::gVertreterFelder().Item(QStringLiteral("VName")).Wert = QStringLiteral("Fiduciaire Demoval SA");
    menu(QStringLiteral("BESTIMMTERKUNDE"));
  }
  // The report window stays loaded after its preview closes, because the tests still read its
  // document. It is unloaded here before the base fixture is taken down.
  void TearDown() override {
    printing::UnloadBerichtForm();
    FristenFixture::TearDown();
  }
  // Marks the first row of each return given; the request fields as the user fills them.
  static void prepare(frmBlaetternFristen& window, std::initializer_list<int> returnIds, Ausgabe ausgabe) {
    // The grid can hold several rows for one return. Remembering the ids already marked keeps it
    // to the first row, so a return is not requested twice by the test's own doing.
    QStringList marked;
    for (int r = 0; r < window.grid().rowCount(); ++r) {
      const QString id = window.grid().cell(r, spalte::ReturnId);
      const bool mark = std::find(returnIds.begin(), returnIds.end(), id.toInt()) != returnIds.end() && !marked.contains(id);
      if (mark) marked << id;
      window.grid().setCell(r, spalte::Mark, mark ? "-1" : "0");
    }
    // While this box is ticked the buttons make the canton's file instead of letters and lists.
    window.chkEmail().setChecked(false);
    window.setAusgabe(ausgabe);
    window.txtTaxPeriod().setText(QStringLiteral("2014"));
    window.txtExpeditionDate().setText(QStringLiteral("15.03.2015"));
    window.txtExtendUntil().setText(QStringLiteral("30.09.2015"));
    window.txtNrOfCopies().setText(QStringLiteral("1"));
  }
  // The report's page texts, its preview closed as it shows.
  static std::vector<QStringList> pages(const std::function<void()>& run) {
    // The watcher must exist before run(), since it closes the preview from inside; without it
    // run() would wait for a user.
    shell_tests::WhenShown<printing::BerichtForm> look([](printing::BerichtForm& w) { w.reject(); });
    run();
    std::vector<QStringList> texts;
    // Read after the preview has closed, from the window that is still loaded. If no report came
    // about, the result is empty, and the size checks in the tests catch that.
    if (printing::BerichtForm* report = printing::berichtForm())
      for (int p = 0; p < report->VSPrinter1().PageCount(); ++p) texts.push_back(report->VSPrinter1().pageTexts(p));
    return texts;
  }
  int requestCount() { return static_cast<int>(count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_Frist"))); }
  static QString titel() { return core::GetSprachText(QStringLiteral("Fristenverlängerungsgesuch"), 2); }
  // The two blanks belong to the footer's text; the checks look for this exact string.
  static QString seite(int n) { return text("Seite") + QStringLiteral("  ") + QString::number(n); }

  platform::RecordingPrinter* printer = nullptr;
};

TEST_F(FristGesuche, AListGivesACoveringLetterAndATableAndAPreviewRecordsNothing) {
  frmBlaetternFristen window;
  // Both returns belong to the same authority, so one letter and one table are expected: two
  // pages.
  prepare(window, {13, 14}, Ausgabe::ListeProBehoerde);
  const int before = requestCount();
  const auto p = pages([&] { window.cmdOKEnd_Click(3); });
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(p[0].join(' ').contains("Madame, Monsieur Genève")) << p[0].join('|').toStdString();
  EXPECT_TRUE(p[0].join(' ').contains("Liste 2014"));
  EXPECT_FALSE(p[0].contains(titel())) << "the letter carries no list title";
  const QString list = p[1].join('|');
  EXPECT_EQ(p[1].front(), titel());
  EXPECT_TRUE(list.contains("KundenNr|Name|Beantragt bis|Einzureichen bis")) << list.toStdString();
  EXPECT_TRUE(list.contains("Cercle")) << list.toStdString();
  EXPECT_TRUE(list.contains("1211 Genève"));
  EXPECT_TRUE(list.contains(seite(1)));
  // This compares whole texts of the page, not parts of them, so a mark left at the end of the
  // last heading would fail it.
  EXPECT_TRUE(p[1].contains("Einzureichen bis")) << "the layout's closing mark is no text";
  const printing::ReportDocument& doc = printing::berichtForm()->VSPrinter1();
  EXPECT_EQ(doc.pages()[1].texts.front().font.size, 14) << "the title in the report window's 14 pt bold";
  EXPECT_TRUE(doc.pages()[1].texts.front().font.bold);
  EXPECT_EQ(doc.pages()[1].texts.back().font.size, 8) << "the footer in 8 pt";
  EXPECT_EQ(doc.pages()[1].setup.marginLeft, 1000);
  // 1 + 3 x 6 = 19. Each of the three rows has five upright lines around its four columns and one
  // below, and the table has one more line on top.
  EXPECT_EQ(doc.pages()[1].lines.size(), 1u + 3u * 6u) << "border 7: every cell line of the header and two rows of four columns";
  EXPECT_EQ(requestCount(), before);
  // The choice of template is held in state shared with the rest of the program. A run has to put
  // it back, or a later command would start from this run's template and canton.
  EXPECT_EQ(shell::commandState().gTemplateKind, -1);
  EXPECT_TRUE(shell::commandState().gVorlageKanton.isEmpty());

  // Without "Zeilentrennlinie" only the lines above and below the table.
  setSetting("TrennlinieFrist", QStringLiteral("0"));
  // The same window runs again, which shows that the setting is read for each run and not kept
  // from the first.
  const auto q = pages([&] { window.cmdOKEnd_Click(3); });
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(printing::berichtForm()->VSPrinter1().pages()[1].lines.size(), 2u);
}

TEST_F(FristGesuche, AFinalRunPrintsThenRecordsOneRequestPerListedReturn) {
  frmBlaetternFristen window;
  prepare(window, {13, 14}, Ausgabe::ListeProBehoerde);
  // A hidden marked row is neither printed nor recorded.
  for (int r = 0; r < window.grid().rowCount(); ++r)
    if (window.grid().cell(r, spalte::ReturnId) == "14") window.grid().setHidden(r, true);
  window.chkSpeichern().setChecked(false);
  // Earlier requests of the return stay in the table, so the expectation below is the old list
  // plus one entry at its end.
  const QStringList before13 = requests(13);
  window.cmdOKEnd_Click(1);
  ASSERT_EQ(printer->documents.size(), 1u);
  EXPECT_TRUE(printer->documents.front().ended);
  // Still a letter and a list page, now for return 13 alone.
  EXPECT_EQ(printer->documents.front().pages.size(), 2u);
  EXPECT_EQ(requests(13), before13 + QStringList{"15.03.2015/30.09.2015/"});
  EXPECT_TRUE(requests(14).isEmpty() || !requests(14).contains("15.03.2015/30.09.2015/"));
  EXPECT_EQ(fristdatum(13), "30.09.2015");

  // The grid row now stands for the request written, so the save of the next click adds no
  // other; a print that fails is named and records nothing.
  printer->failBegin = true;
  const int count = requestCount();
  dialogs().msgBoxAnswers = {1, 1, 1};
  window.cmdOKEnd_Click(1);
  EXPECT_EQ(requestCount(), count);
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  // The message starts with the printer's name as given in SetUp.
  EXPECT_TRUE(dialogs().msgBoxes.back().text.startsWith("Laser")) << dialogs().msgBoxes.back().text.toStdString();
}

TEST_F(FristGesuche, LetterModeGivesOnePagePerReturnWithoutHeaderOrFooter) {
  frmBlaetternFristen window;
  // Three returns of one authority still make three pages here, whereas the list mode would put
  // them into one table.
  prepare(window, {13, 14, 15}, Ausgabe::BriefProKunde);
  const auto p = pages([&] { window.cmdOKEnd_Click(3); });
  ASSERT_EQ(p.size(), 3u);
  for (const QStringList& page : p) {
    // The template's text is the first thing on the page, so no header stands before it. At the
    // end, [FPLZ] has become 1211 and [antragbis] 30.09.2015, with nothing left of [Inconnu].
    EXPECT_TRUE(page.join(' ').startsWith("Lettre ")) << page.join('|').toStdString();
    // A placeholder that nothing fills prints nothing.
    EXPECT_TRUE(page.join(' ').endsWith("1211 30.09.2015")) << page.join('|').toStdString();
  }
  EXPECT_TRUE(printing::berichtForm()->VSPrinter1().Footer.isEmpty());
  EXPECT_EQ(shell::commandState().gTemplateKind, -1);
}

// A letter template's own page header and footer, filled, run on the letter's pages: each
// return's letter and a list's covering letter, whose list pages keep the list's title.
TEST_F(FristGesuche, TheLetterTemplatesHeaderAndFooterAreItsPages) {
  // Overwrites the template from SetUp before the run that reads it.
  writeFile(QStringLiteral("VorlageJur/GE/FristenBriefEinzel1.rtf"),
            "{\\rtf1\\ansi{\\header Kopf [NAMEST]}{\\footer Fuss [antragbis]}Lettre [NAMEST]}");
  writeFile(QStringLiteral("VorlageJur/FristenBriefListe1.rtf"),
            "{\\rtf1\\ansi{\\header Kopf [FristName]}{\\footer Fuss}Madame, Monsieur [FristName]}");
  frmBlaetternFristen window;
  prepare(window, {13, 14}, Ausgabe::BriefProKunde);
  const auto letters = pages([&] { window.cmdOKEnd_Click(3); });
  ASSERT_EQ(letters.size(), 2u);
  for (const QStringList& page : letters) {
    // Header, body and footer are at least three texts, in that order: the checks below read the
    // header at the front, the letter second and the footer at the back.
    ASSERT_GE(page.size(), 3) << page.join('|').toStdString();
    EXPECT_TRUE(page.front().startsWith("Kopf ")) << page.join('|').toStdString();
    EXPECT_NE(page.front(), QStringLiteral("Kopf [NAMEST]"));
    EXPECT_EQ(page.back(), QStringLiteral("Fuss 30.09.2015")) << page.join('|').toStdString();
    EXPECT_TRUE(page[1].startsWith("Lettre ")) << page.join('|').toStdString();
  }
  EXPECT_NE(letters[0].front(), letters[1].front()) << "each letter's header is filled for its own return";

  // The same window now makes the list. Its covering letter takes header and footer from its own
  // template, with [FristName] filled as Genève, and the list page that follows goes back to title
  // and page number.
  prepare(window, {13, 14}, Ausgabe::ListeProBehoerde);
  const auto list = pages([&] { window.cmdOKEnd_Click(3); });
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].front(), QStringLiteral("Kopf Genève")) << list[0].join('|').toStdString();
  EXPECT_EQ(list[0].back(), QStringLiteral("Fuss"));
  EXPECT_EQ(list[1].front(), titel()) << list[1].join('|').toStdString();
  EXPECT_FALSE(list[1].contains(QStringLiteral("Fuss")));
}

TEST_F(FristGesuche, ErrorsAreNamedAndNothingIsPrinted) {
  frmBlaetternFristen window;
  prepare(window, {13}, Ausgabe::BriefProKunde);
  // No marked row: the message, nothing else.
  for (int r = 0; r < window.grid().rowCount(); ++r) window.grid().setCell(r, spalte::Mark, "0");
  // Each step of this test queues one answer for its one message, and the later checks look at the
  // last box shown.
  dialogs().msgBoxAnswers = {1};
  window.cmdOKEnd_Click(1);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, text("Sie müssen zuerst eine Steuererklärung auswählen."));
  EXPECT_TRUE(printer->documents.empty());

  // A copies field that is no whole number.
  prepare(window, {13}, Ausgabe::BriefProKunde);
  window.txtNrOfCopies().setText(QStringLiteral("deux"));
  dialogs().msgBoxAnswers = {1};
  window.cmdOKEnd_Click(1);
  EXPECT_TRUE(dialogs().msgBoxes.back().text.startsWith(text("Anzahl Kopien")));
  EXPECT_TRUE(printer->documents.empty());

  // A missing template names its file.
  window.txtNrOfCopies().setText(QStringLiteral("0"));
  // Written once more just to get its path back, which SetUp did not keep, and then removed.
  const QString letter = writeFile(QStringLiteral("VorlageJur/GE/FristenBriefEinzel1.rtf"), "{\\rtf1\\ansi Lettre}");
  ASSERT_TRUE(QFile::remove(letter));
  const int count = requestCount();
  dialogs().msgBoxAnswers = {1};
  window.cmdOKEnd_Click(1);
  EXPECT_TRUE(dialogs().msgBoxes.back().text.endsWith("FristenBriefEinzel1.rtf")) << dialogs().msgBoxes.back().text.toStdString();
  EXPECT_TRUE(printer->documents.empty());
  EXPECT_EQ(requestCount(), count);
  // The template is back, so the run gets past it and the missing authority is the error that
  // shows.
  writeFile(QStringLiteral("VorlageJur/GE/FristenBriefEinzel1.rtf"), "{\\rtf1\\ansi Lettre [NAMEST]}");

  // A missing authority: its returns are named, nothing of them printed or recorded.
  must(kundeDb().execute(QStringLiteral("DELETE FROM FristBehoerde WHERE FristBeID = 1")));
  dialogs().msgBoxAnswers = {1};
  window.cmdOKEnd_Click(1);
  EXPECT_TRUE(dialogs().msgBoxes.back().text.startsWith(text("msgFristBehoerdeFehlt")));
  EXPECT_TRUE(dialogs().msgBoxes.back().text.contains("Cercle")) << dialogs().msgBoxes.back().text.toStdString();
  EXPECT_TRUE(printer->documents.empty());
  EXPECT_EQ(requestCount(), count);
}

// Grids of authorities 1628 and 1641 over returns 12 (district 80), 13 (municipality 709,
// district 200) and 14 (district 81).
class FristGruppen : public FristGesuche {
 protected:
  office::FristenGrid grid;
  // Fills the grid directly, without a window: one marked row per pair, in the order given, so a
  // row's index is its place in the list. Columns the groups do not need stay empty.
  void rows(std::initializer_list<std::pair<int, int>> returnAndAuthority) {
    std::vector<QStringList> data;
    for (const auto& [returnId, authority] : returnAndAuthority) {
      QStringList row;
      for (int c = 0; c < office::kFristenSpalten; ++c) row << QString();
      row[spalte::Mark] = "-1";
      row[spalte::ReturnId] = QString::number(returnId);
      row[spalte::BehoerdeId] = QString::number(authority);
      data.push_back(row);
    }
    grid.setRows(office::kFristenSpalten, data);
  }
  // The same period and dates that prepare() types into the window, handed to the print function
  // directly.
  office::FristGesuchFelder felder() const {
    office::FristGesuchFelder f;
    f.brief = {"2014", "15.03.2015", "30.09.2015"};
    f.antrag = {"15.03.2015", "30.09.2015", false};
    return f;
  }
};

TEST_F(FristGruppen, DistrictsOfTheTwoAuthoritiesFormTheirOwnGroups) {
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET VGmdID = 709 WHERE SteuerPfVlID = 14")));
  // District 81 needs a municipality of its own, so that return 14 leads to it.
  must(kundeDb().execute(QStringLiteral("INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (3102, 81, 'Bulle')")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET VGmdID = 3102 WHERE SteuerPfVlID = 14")));
  // Return 12 stands twice, under 1628 and under 1, to see which group gets it.
  rows({{12, 1628}, {13, 1641}, {14, 1628}, {15, 1}, {12, 1}});
  using G = office::FristGruppe;
  const std::vector<int> all = {0, 1, 2, 3, 4};
  // With districts, plain groups come first although rows 3 and 4 are the last ones: {1, 0} takes
  // both. Rows 0, 1 and 2 then give 1628 with 80, 1641 with 200 and 1628 with 81. A second part of
  // 0 means no district.
  EXPECT_EQ(office::FristGruppen(grid, all, true), (std::vector<G>{{1, 0}, {1628, 80}, {1641, 200}, {1628, 81}}));
  // Without districts the groups follow the first row of each authority, and rows 0 and 2 fall
  // together under 1628.
  EXPECT_EQ(office::FristGruppen(grid, all, false), (std::vector<G>{{1628, 0}, {1641, 0}, {1, 0}}));
  EXPECT_EQ(office::BezirkLabel(80), text("Bezirk") + " Sarine");
  // District 200 has a fixed text of its own and is not named from the table as 80 is.
  EXPECT_EQ(office::BezirkLabel(200), text("Freiburg-Stadt"));

  // Return 12 is listed by its plain group first and not again by district 80.
  const auto p = pages([&] { office::FristGesucheDrucken(true, grid, felder(), true, 1, true); });
  QStringList all_texts;
  for (const QStringList& page : p) all_texts << page;
  const QString joined = all_texts.join('|');
  // Group {1, 0} lists returns 15 and 12, which leaves 1628 with 80 empty and without a heading.
  // The two district groups that remain share one covering letter, so there are two letters and
  // not three.
  EXPECT_EQ(all_texts.filter("Madame, Monsieur").size(), 2) << "authority 1 and the first district group";
  EXPECT_FALSE(joined.contains(text("Bezirk") + " Sarine")) << "district 80 has no return left";
  EXPECT_TRUE(joined.contains(text("Freiburg-Stadt")));
  EXPECT_TRUE(joined.contains(text("Bezirk") + " Gruyère"));
  const printing::ReportDocument& doc = printing::berichtForm()->VSPrinter1();
  // The district headings are looked for on the last page, where the district list ends.
  for (const printing::ReportText& t : doc.pages().back().texts)
    if (t.text == text("Freiburg-Stadt") || t.text == text("Bezirk") + " Gruyère") {
      EXPECT_TRUE(t.font.bold);
    }
}

TEST_F(FristGruppen, TheFooterCountsThePagesOfEachAuthorityFromOne) {
  // Large rows, so that one authority's list runs over pages.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("FontSizeFrist"),
                      QStringLiteral("72"));
  must(kundeDb().execute(QStringLiteral(
      "INSERT INTO FristBehoerde (FristBeID, KantonID, FristName, FPLZ) VALUES (2000, 8, 'Carouge', '1227')")));
  rows({{12, 1}, {13, 2000}});
  const auto p = pages([&] { office::FristGesucheDrucken(true, grid, felder(), true, 1, true); });
  // Per authority: the covering letter, then the list pages numbered from 1.
  std::vector<int> numbers;
  // Collects the footer numbers in page order. Covering letters carry no page number and add
  // nothing, so two lists of two pages give 1, 2, 1, 2.
  for (const QStringList& page : p)
    for (int n = 1; n < 9; ++n)
      if (page.join('|').contains(seite(n))) numbers.push_back(n);
  ASSERT_GE(numbers.size(), 4u);
  EXPECT_EQ(numbers[0], 1);
  EXPECT_EQ(numbers[1], 2);
  // The search starts behind the first entry, which is itself a 1, and so finds the place where
  // the count begins again.
  const auto second = std::find(numbers.begin() + 1, numbers.end(), 1);
  ASSERT_NE(second, numbers.end()) << "the second authority starts at 1 again";
  EXPECT_EQ(*(second + 1), 2);
  // The last page still has the title on top and names the second authority, so the title is
  // repeated on following pages and the address changes with the authority.
  EXPECT_EQ(p.back().front(), titel());
  EXPECT_TRUE(p.back().join('|').contains("1227 Carouge"));
}

}  // namespace
}  // namespace office_tests

namespace office_tests {
namespace {

// Pictures of the report window: a covering letter with its list, and the due list of two
// authorities. FISKARO_SCREENSHOTS names the folder.
TEST_F(FristGesuche, Screenshots) {
  // Without the variable the test is skipped, so an ordinary run leaves no pictures behind.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  frmBlaetternFristen window;
  prepare(window, {13, 14, 15}, Ausgabe::ListeProBehoerde);
  // Must be in place before the click, which does not return until the callback closes the window.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& form) {
    form.preview().setViewMode(QPrintPreviewWidget::AllPagesView);
    form.preview().updatePreview();
    // The events are processed once so that the preview lays out its pages before they are fitted,
    // and again below so that the fitted view is painted before it is grabbed.
    QApplication::processEvents();
    form.preview().fitInView();
    QApplication::processEvents();
    QDir().mkpath(folder);
    form.grab().save(folder + QStringLiteral("/deadline-letter-and-list.png"));
    form.reject();
  });
  window.cmdOKEnd_Click(3);
  // If the window never appeared, the callback would not have run and no picture would exist; this
  // makes that a failure.
  EXPECT_TRUE(look.shown());
}

}  // namespace
}  // namespace office_tests
