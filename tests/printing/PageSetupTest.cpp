/*
 * Loads the page set-up dialog against a real report and checks what it reads from the registry
 * store, applies to the report and writes back. A printout kind's set-up is one text of seven
 * fields, each ended by a broken bar: paper, bin, orientation, then left, right, top and bottom
 * margin. The usual path is put(), load(), then applied() for the report and stored() for the
 * store. The settings live in the report and outlast the dialog, so a test that needs a fresh
 * document unloads the report and loads it again. Modal windows are answered from timers or from
 * queued answers, since exec() blocks the test.
 */
#include "printing/frmSeiteEinrichten.h"

#include "core/MsgBoxVLM.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/PrintSheetList.h"
#include "printing/Printers.h"
#include "printing/StartAdminTool.h"
#include "tests/printing/PrintingFixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

// The canton's keys of this year and the year before differ only in the year. The third key is
// their parent without a canton, where the set-up of BBA is kept.
const char* const kCanton = "SOFTWARE\\Velmont\\Fiskaro\\2015\\J\\GE";
const char* const kCantonBefore = "SOFTWARE\\Velmont\\Fiskaro\\2014\\J\\GE";
const char* const kKind = "SOFTWARE\\Velmont\\Fiskaro\\2015\\J";

class PageSetupTest : public PrintingFixture {
 protected:
  // A failed ASSERT in here skips the test body, so the tests use report without checking it.
  // TearDown still runs.
  void SetUp() override {
    PrintingFixture::SetUp();
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    printing::EnumeratePrinters();
    QString error;
    report = printing::LoadBerichtForm(&error);
    ASSERT_NE(report, nullptr) << error.toStdString();
  }
  // GrossUp and FD are set by single tests on the shared project. Clearing them here works even
  // when such a test stops at a failed ASSERT.
  void TearDown() override {
    printing::UnloadBerichtForm();
    core::gProjekt().GrossUp = false;
    core::gProjekt().FD = false;
    PrintingFixture::TearDown();
  }
  // The registry paths contain the canton, so they are dropped and built again after the change.
  // Without that, regKeys() would still give the old canton's path.
  void canton(const char* code) {
    core::gProjekt().setKanton(QLatin1String(code));
    core::resetRegKeys();
    core::BuildRegKeys();
  }
  // An absent value gives nullopt, a value stored as empty text gives an empty string. The tests
  // rely on that difference.
  std::optional<QString> stored(const QString& key, const char* name) {
    return store().value(platform::Hive::CurrentUser, key, QLatin1String(name));
  }
  // The value goes through UTF-8 because the broken bar is not ASCII. Read as Latin-1 it would
  // become two characters and the fields would not split.
  void put(const char* key, const char* name, const char* value) {
    core::WriteRegValue(platform::Hive::CurrentUser, QLatin1String(key), QLatin1String(name), QString::fromUtf8(value));
  }
  // The dialog loaded for the kind of printout, as a print run loads it.
  std::unique_ptr<printing::frmSeiteEinrichten> load(const char* typ, std::int32_t grid = 0) {
    // Typ and gridWidth come before Form_Load, which works from them. The dialog is built on the
    // loaded report, so it has to be gone before the report is unloaded. Callers that ignore the
    // result destroy it at once and keep only the applied settings.
    auto dialog = std::make_unique<printing::frmSeiteEinrichten>(*report);
    dialog->Typ = QLatin1String(typ);
    dialog->gridWidth = grid;
    dialog->Form_Load();
    return dialog;
  }
  printing::ReportPageSetup& setup() { return report->VSPrinter1().setup; }
  // Gives the settings in the field order of the stored text, so an expected list can be read
  // against it. Margins are in twips, 20 to the point: 1440 is 72 points or one inch.
  std::vector<std::int32_t> applied() {
    const printing::ReportPageSetup& s = setup();
    return {s.paperSize, report->VSPrinter1().PaperBin, static_cast<std::int32_t>(s.orientation), s.marginLeft, s.marginRight, s.marginTop,
            s.marginBottom};
  }
  // What an untouched document has.
  static std::vector<std::int32_t> untouched() { return {9, 0, 0, 1440, 1440, 1440, 1440}; }

  printing::BerichtForm* report = nullptr;
};

TEST_F(PageSetupTest, TheStoredSetUpOfAKindOfPrintoutIsReadWithItsDefaultAndApplied) {
  // Bern's securities schedule on a machine without stored values: its default, stored at once.
  canton("BE");
  load("frmWertschriften");
  EXPECT_EQ(applied(), (std::vector<std::int32_t>{9, 7, 0, 1304, 567, 1304, 567}));
  EXPECT_EQ(stored(core::regKeys().gRegKeyKanton, "frmWertschriften"), QStringLiteral("9¦7¦0¦1304¦567¦1304¦567¦"));
  // A new report brings back the untouched settings. Otherwise the margins 1304 and 567 from above
  // would still be there and the comparison below would fail.
  printing::UnloadBerichtForm();

  // Bern's gross-up computation prints its sheets with the report window's own settings.
  core::gProjekt().GrossUp = true;
  // Every field but the last six margins' plain 1 differs visibly from an untouched document, so a
  // set-up applied by mistake would show in applied().
  put("SOFTWARE\\Velmont\\Fiskaro\\2015\\J\\BE", "IAB", "8¦7¦1¦1¦1¦1¦1¦");
  report = printing::LoadBerichtForm();
  load("IAB");
  EXPECT_EQ(applied(), untouched());
}

TEST_F(PageSetupTest, AKindStoredOnlyForThePreviousYearIsTakenOverAndStoredForThisYear) {
  put(kCantonBefore, "frmAufstellung", "9¦7¦1¦1134¦1440¦1701¦1134¦");
  load("frmAufstellung");
  EXPECT_EQ(applied(), (std::vector<std::int32_t>{9, 7, 1, 1134, 1440, 1701, 1134}));
  EXPECT_EQ(stored(QLatin1String(kCanton), "frmAufstellung"), QStringLiteral("9¦7¦1¦1134¦1440¦1701¦1134¦"));

  // Nothing anywhere: the empty text is stored, so the previous year is not asked again.
  load("frmLiegenschaften");
  // Compares with an empty string, not nullopt: the value has to exist, though it holds nothing.
  EXPECT_EQ(stored(QLatin1String(kCanton), "frmLiegenschaften"), QString());
}

TEST_F(PageSetupTest, SupplementarySheetsKeepTheirSetUpAboveTheCantonAndUjaWritesNothing) {
  // Nothing is stored yet, so this is the built-in default. The second load finds the text under
  // the key without a canton and follows it.
  load("BBA");
  EXPECT_EQ(applied(), (std::vector<std::int32_t>{9, 7, 1, 1134, 1440, 1701, 1134}));
  put(kKind, "BBA", "8¦7¦0¦1000¦1000¦1000¦1000¦");
  load("BBA");
  EXPECT_EQ(applied(), (std::vector<std::int32_t>{8, 7, 0, 1000, 1000, 1000, 1000}));
  printing::UnloadBerichtForm();

  report = printing::LoadBerichtForm();
  load("UJA");
  EXPECT_EQ(applied(), untouched());
  EXPECT_EQ(stored(QLatin1String(kCanton), "UJA"), std::nullopt);
}

TEST_F(PageSetupTest, BadFieldsLeaveTheirSettingsAsTheyWere) {
  // In the second case 4711 is no accepted paper and the letters are no numbers, so paper 9 and
  // the margins of 1440 stay while bin and orientation are taken. The third shows that blanks
  // around a number are ignored and a negative margin is kept.
  const std::pair<const char*, std::vector<std::int32_t>> cases[] = {
      {"11¦x¦2¦1000¦", {11, 0, 0, 1000, 1440, 1440, 1440}},  // A5, bin no number, orientation unknown, four fields
      {"4711¦7¦1¦a¦b¦c¦d¦", {9, 7, 1, 1440, 1440, 1440, 1440}},
      {"9¦7¦0¦ 720 ¦-500¦360¦360¦", {9, 7, 0, 720, -500, 360, 360}},
  };
  for (const auto& [text, expected] : cases) {
    // Each case needs a fresh report, since a refused field keeps what the document has. Without
    // it the 11 of the first case would remain where the second expects 9.
    printing::UnloadBerichtForm();
    report = printing::LoadBerichtForm();
    put(kCanton, "frmWertschriften", text);
    load("frmWertschriften");
    EXPECT_EQ(applied(), expected) << text;
  }
}

TEST_F(PageSetupTest, AScheduleGridWiderThanThePageGetsASmallerRightMargin) {
  // A4 is 11906 twips wide. With 1134 on the left and 1440 on the right 9332 remain, enough for
  // 8000. For 10000 the right margin becomes 11906 - 1134 - 10000 = 772, and for 11500 it goes
  // below zero, to -728.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{8000, 1440}, {10000, 772}, {11500, -728}};
  for (const auto& [grid, right] : cases) {
    put(kCanton, "frmAufstellung", "9¦7¦0¦1134¦1440¦1000¦1000¦");
    load("frmAufstellung", grid);
    EXPECT_EQ(setup().marginRight, right) << grid;
  }
}

TEST_F(PageSetupTest, TheButtonsAnswerAndTheCloseBoxCancels) {
  const std::pair<int, std::int16_t> cases[] = {{printing::frmSeiteEinrichten::Drucken, 1},
                                                {printing::frmSeiteEinrichten::Vorschau, 2},
                                                {printing::frmSeiteEinrichten::Abbrechen, 3}};
  for (const auto& [index, response] : cases) {
    auto dialog = load("frmAufstellung");
    EXPECT_EQ(dialog->Response, 0);
    // A plain copy, because a lambda cannot capture a structured binding before C++20.
    const int button = index;
    // The click is queued first and delivered by the event loop that exec() starts.
    QTimer::singleShot(0, dialog.get(), [&dialog, button] { dialog->Command1(button).click(); });
    dialog->exec();
    EXPECT_EQ(dialog->Response, response);
  }
  auto dialog = load("frmAufstellung");
  EXPECT_EQ(dialog->Command1(printing::frmSeiteEinrichten::Seiteeinrichten).text(), core::GetSprachText(QStringLiteral("btnSeiteeinrichten")));
  EXPECT_EQ(dialog->windowTitle(), core::GetSprachText(QStringLiteral("frmSeiteEinrichten")));
  // Closing leaves Response at its initial 0, while Abbrechen sets 3, so a caller can meet either
  // value.
  QTimer::singleShot(0, dialog.get(), [&dialog] { dialog->close(); });
  dialog->exec();
  EXPECT_EQ(dialog->Response, 0);
}

// The page set-up stores the seven fields read back from the document: changed when it was
// accepted, unchanged when it was cancelled.
TEST_F(PageSetupTest, ThePageSetUpStoresWhatTheDocumentHasAfterIt) {
  auto dialog = load("BBA");
  dialogs().pageSetupAnswers.push_back([](QPrinter& printer) {
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // The printer gets its margins in points: 1134 twips are 56.7.
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point).left(), 1134 / 20.0);
    return false;
  });
  dialog->Command1(printing::frmSeiteEinrichten::Seiteeinrichten).click();
  EXPECT_EQ(stored(QLatin1String(kKind), "BBA"), QStringLiteral("9¦7¦1¦1134¦1440¦1701¦1134¦"));

  dialogs().pageSetupAnswers.push_back([](QPrinter& printer) {
    // QMarginsF takes left, top, right, bottom, but the stored text has left, right, top, bottom.
    // Times 20, the points 36, 18, 54, 72 become 720, 1080, 360, 1440 in stored order. The bin is
    // not part of the layout and stays 7.
    QPageLayout layout(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF(36, 18, 54, 72), QPageLayout::Point);
    printer.setPageLayout(layout);
    return true;
  });
  dialog->Command1(printing::frmSeiteEinrichten::Seiteeinrichten).click();
  EXPECT_EQ(stored(QLatin1String(kKind), "BBA"), QStringLiteral("8¦7¦0¦720¦1080¦360¦1440¦"));
  EXPECT_EQ(dialogs().pageSetups, 2);
  EXPECT_FALSE(dialog->isVisible()) << "the dialog stays as it was";
}

// The supplementary-sheet list: a preview asks again, a print prints, a cancel stops; in a
// print run the set-up is only applied.
TEST_F(PageSetupTest, TheSheetListPreviewsUntilItIsPrintedOrCancelled) {
  printing::SheetListPrinting sheets;
  shell::SheetList list;
  list.header = {QStringLiteral("Hilfsblätter"), QString(), QStringLiteral("Beilagen 2015")};
  list.footer = QStringLiteral("||Seite %d");
  list.columnWidths = {35, 25, 15, 15};
  list.rows = {{QStringLiteral("Revisionsbericht"), QStringLiteral("KPMG | Genf"), QStringLiteral("12500.00"), QString()}};
  printing::SetCopies(2);

  std::vector<int> answers = {printing::frmSeiteEinrichten::Vorschau, printing::frmSeiteEinrichten::Drucken};
  int previews = 0;
  QTimer poll;
  // PrintSheetList blocks in its modal windows. The timer keeps firing in their event loops and
  // answers whichever window is on top.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* setup = qobject_cast<printing::frmSeiteEinrichten*>(modal)) {
      if (answers.empty()) return;
      const int answer = answers.front();
      // Removed before the click, so a tick during an event loop started by the click cannot give
      // the same answer twice.
      answers.erase(answers.begin());
      setup->Command1(answer).click();
    } else if (auto* preview = qobject_cast<printing::BerichtForm*>(modal)) {
      ++previews;
      EXPECT_EQ(preview->VSPrinter1().pageTexts(0).first(), QStringLiteral("Hilfsblätter"));
      EXPECT_TRUE(preview->VSPrinter1().pageTexts(0).contains(QStringLiteral("KPMG | Genf"))) << "a typed bar stays in its cell";
      // Closing the preview leads back to the set-up dialog, which then takes the second answer,
      // Drucken.
      preview->reject();
    }
  });
  poll.start(5);
  EXPECT_EQ(sheets.PrintSheetList(list, QStringLiteral("BBA")), std::nullopt);
  EXPECT_EQ(previews, 1);
  ASSERT_EQ(recorder().documents.size(), 1u);
  const platform::RecordedDocument& printed = recorder().documents[0];
  EXPECT_EQ(printed.job.copies, 2);
  // The print job counts orientation differently from the stored text: landscape is 2 here and 1
  // there.
  EXPECT_EQ(printed.job.orientation, 2) << "the stored landscape set-up of the sheets";
  EXPECT_EQ(printing::berichtForm(), nullptr) << "unloaded after printing";

  answers = {printing::frmSeiteEinrichten::Abbrechen};
  EXPECT_EQ(sheets.PrintSheetList(list, QStringLiteral("BBA")), std::nullopt);
  EXPECT_EQ(recorder().documents.size(), 1u);

  core::gProjekt().FD = true;
  answers.clear();
  EXPECT_EQ(sheets.PrintSheetList(list, QStringLiteral("BBA")), std::nullopt);
  EXPECT_EQ(recorder().documents.size(), 2u) << "a print run prints without asking";

  // FD is still set, so no dialog waits for an answer. The A3 list meets a printer with A4 only,
  // and the returned value reports the paper as the reason.
  recorder().papers = {platform::PaperA4};
  list.a3 = true;
  const auto refused = sheets.PrintSheetList(list, QStringLiteral("BBA"));
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(refused->paper);
}

// The PDF output is the program's own: nothing to install, no question at start-up, no
// request file, no program started; on request a notice says so.
TEST_F(PageSetupTest, ThePdfPrinterNeedsNoSetUp) {
  ASSERT_NE(std::find(printing::printerState().gPrinterNames.begin(), printing::printerState().gPrinterNames.end(), platform::kPdfPrinterName),
            printing::printerState().gPrinterNames.end());
  printing::StartAdminTool(false);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  dialogs().msgBoxAnswers = {1};
  printing::StartAdminTool(true);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("msgPdfEingebaut")));
  EXPECT_EQ(dialogs().msgBoxes[0].style, 64);
  QDirIterator own(dir(), {QStringLiteral("consola.ini")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  EXPECT_FALSE(own.hasNext());
  // These two folders are searched at their top level only, unlike the test's own folder above.
  for (const QString& folder : {QDir::tempPath(), QDir::homePath()}) EXPECT_FALSE(QDir(folder).exists(QStringLiteral("consola.ini"))) << folder.toStdString();
}

// Pictures of the dialog with its four skinned buttons on the skin's background and of the
// notice of the PDF output, for looking at: FISKARO_SCREENSHOTS names the folder.
TEST_F(PageSetupTest, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  QDir().mkpath(folder);
  core::Projekt& p = core::gProjekt();
  p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  p.setSkin(QStringLiteral("2"));
  auto dialog = load("frmAufstellung");
  dialog->show();
  // show() only queues the layout and paint work. It is handled here before the picture is taken.
  QApplication::processEvents();
  dialog->grab().save(folder + QStringLiteral("/page-setup-dialog.png"));
  dialog->hide();
  auto notice = core::LoadMsgBoxVLM(core::GetSprachText(QStringLiteral("msgPdfEingebaut")), 64, QString());
  notice->show();
  QApplication::processEvents();
  notice->grab().save(folder + QStringLiteral("/installpdf-notice.png"));
  notice->hide();
}

}  // namespace
}  // namespace printing_tests
