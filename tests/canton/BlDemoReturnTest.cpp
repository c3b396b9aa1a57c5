// The Basel-Landschaft demo company on the demo folder: it opens on its main return with its
// master data, the multi-page links open their choosers with one line per sheet, a locked
// field of a later EB 05 sheet takes nothing, the EB 02 schedule window computes its grey
// difference columns, a printed schedule carries both numbers and the address in its heading,
// and leaving a salary certificate or a later EB 08 sheet saves its parent. The shared checks
// of the table of builds open every page and try the damaged files.
#include "tests/canton/DemoBuildFixture.h"

#include "core/FeldValues.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/LetterAddress.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/PrintRun.h"
#include "forms/frmLinkedFields.h"
#include "platform/Clock.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/SchedulePrinting.h"
#include "schedules/frmAufstellung.h"
#include "tools/demodata/DemoBaselLandReturn.h"

#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::uint32_t kGrey = 0xE0E0E0;

class BlDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  BlDemoReturn() : DemoBuildFixture("BL") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }

  // Opens the schedule of the key from its page and hands its window to `act` once it shows;
  // whether it showed.
  static bool withSchedule(const char* key, const std::function<void(schedules::frmAufstellung&)>& act) {
    bool shown = false;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &act, &shown] {
      auto* window = dynamic_cast<schedules::frmAufstellung*>(QApplication::activeModalWidget());
      if (!window || !window->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      shown = true;
      QApplication::processEvents();
      act(*window);
      window->close();
    });
    poll->start(5);
    bool ohneNavigation = false;
    bool seiteBehalten = false;
    bool beiblatt = false;
    forms::pageSchedules().OpenSchedule(QLatin1String(key), ohneNavigation, seiteBehalten, beiblatt);
    return shown;
  }
  static QString state(const QString& group) {
    return core::ReadRecForm(QStringLiteral("A"), group, QStringLiteral("ZUSTAND")).value();
  }
};

TEST_F(BlDemoReturn, TheCompanyOpensOnItsMainReturnWithItsMasterData) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "BL");
  EXPECT_TRUE(p.Kapital);
  EXPECT_FALSE(p.PDF417);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  openPage("GHS GHA");
  EXPECT_EQ(field("A042").Text, "CH-280.3.033.033-3");
  EXPECT_EQ(field("A044").Text, "933");
  EXPECT_EQ(core::gLinkedFields().Count(), 13);
  // A fresh main return starts with every link of page B switched on.
  for (int i = 0; i <= 36; ++i) EXPECT_EQ(core::valueStore().mainForm.VD(1, i), "1") << i;
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The EB 01 sheets are joined by "¦", the later EB 05 sheets by "|": both choosers list one
// line per sheet.
TEST_F(BlDemoReturn, MultiPageLinksOfferEverySheet) {
  ASSERT_NO_FATAL_FAILURE(start());
  const struct {
    const char* page;
    const char* field;
    QStringList sheets;
  } cases[] = {
      {"GHS GHB", "N025", {"E10 E1A", "E11 E1A", "E12 E1A", "E13 E1A"}},
      {"GHS GHB", "N047", {"SA0 SAA", "SRA SRA"}},
      {"WJ0 WJA", "N057", {"WJ1 WJA", "WJ2 WJA", "WJ3 WJA"}},
      {"WJ0 WJB", "N058", {"WJ1 WJB", "WJ2 WJB", "WJ3 WJB"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.field);
    openPage(c.page);
    const core::LinkedField& link = core::gLinkedFields().Item(QLatin1String(c.field));
    forms::frmLinkedFields chooser;
    chooser.Form_Load(link.RelatedForms);
    EXPECT_EQ(chooser.keys(), c.sheets);
    EXPECT_EQ(chooser.List1().count(), c.sheets.size());
  }
}

// A locked field of a later EB 05 sheet keeps its state in hidden value 100, beyond the
// page's three: typing into it is undone, and neither the field nor that value is stored.
TEST_F(BlDemoReturn, TypingIntoALockedFieldOfALaterSecuritiesSheetStoresNothing) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& page = openPage("WJ1 WJA");
  typeOver(page, "N057", QStringLiteral("4711"));
  EXPECT_EQ(core::valueStore().pages.VN(0, 57), "");
  EXPECT_EQ(core::valueStore().pages.VD(0, 100), "");
  // Saved as leaving the page saves it: the page's stored values hold neither.
  core::Speichern(false, QStringLiteral("WJ"), QStringLiteral("WJ1"), QStringLiteral("AB--"), false, true, false, false);
  const QString stored = core::ReadRecForm(QStringLiteral("A"), QStringLiteral("WJ1"), QStringLiteral("FORMULARE")).value();
  EXPECT_FALSE(stored.isEmpty());
  EXPECT_FALSE(stored.contains(QStringLiteral("4711")));
  window_->Unload();
  window_.reset();
  core::valueStore().pages.clear();
  core::cantonLayer().KantonLesen(QStringLiteral("WJ1 WJ"), QStringLiteral("AB--"));
  EXPECT_EQ(core::valueStore().pages.VN(0, 57), "");
  EXPECT_EQ(core::valueStore().pages.VD(0, 100), "");
  EXPECT_EQ(core::valueStore().pages.VD(0, 1), "1");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The demo's two provisions: 10, 3 and 2 give a release of 7 of which 5 is taxable, each in
// a grey computed column; a picture for the developer when FISKARO_SCREENSHOTS names a folder.
TEST_F(BlDemoReturn, TheProvisionsScheduleComputesItsGreyColumns) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("E20 E2A");
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  const bool shown = withSchedule("E20E2AVA015", [&folder](schedules::frmAufstellung& window) {
    const schedules::ScheduleGridModel& grid = window.grids().data;
    EXPECT_EQ(grid.TextMatrix(1, 1), "Garantierückstellung");
    EXPECT_EQ(grid.TextMatrix(1, 4), "7");
    EXPECT_EQ(grid.TextMatrix(1, 6), "5");
    EXPECT_EQ(grid.TextMatrix(2, 4), "5000");
    EXPECT_EQ(grid.TextMatrix(2, 6), "4000");
    for (int row : {1, 2})
      for (int col : {4, 6}) {
        EXPECT_EQ(grid.cell(row, col).backColor, std::optional<std::uint32_t>(kGrey)) << row << " " << col;
        EXPECT_EQ(grid.CellData(row, col), "E") << row << " " << col;
      }
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.grab().save(folder + QStringLiteral("/BL-schedule-E2A.png"));
  });
  EXPECT_TRUE(shown);
}

// The EB 02 schedule printed to PDF: "Reg.-Nr. " with the register number, eight blanks,
// "Personen-Id. " with the person number, and the address on the next line.
TEST_F(BlDemoReturn, ThePrintedScheduleCarriesBothNumbersAndTheAddress) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("E20 E2A");
  auto previousPrinting = schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>());
  printing::EnumeratePrinters();
  forms::printRun().gPdfRun = true;
  core::gProjekt().FD = true;
  QString printed;
  const bool shown = withSchedule("E20E2AVA015", [&printed](schedules::frmAufstellung& window) {
    window.toolButton(1)->click();
    EXPECT_TRUE(printing::MergePdfParts());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printing::PdfJoinedFile(), QStringLiteral("-")});
    text.waitForFinished(-1);
    printed = QString::fromUtf8(text.readAllStandardOutput());
  });
  schedules::setSchedulePrinting(std::move(previousPrinting));
  printing::UnloadBerichtForm();
  forms::printRun().gPdfRun = false;
  core::gProjekt().FD = false;
  ASSERT_TRUE(shown);
  // The layout mode renders the eight blanks as a gap of about their width.
  const QRegularExpression heading(QStringLiteral("Reg\\.-Nr\\. CH-280\\.3\\.033\\.033-3 {5,12}Personen-Id\\. 933\n") +
                                   QRegularExpression::escape(core::AdrOneLine().left(50)));
  EXPECT_TRUE(heading.match(printed).hasMatch()) << printed.left(800).toStdString();
}

// Leaving a salary certificate for another form saves EB 12, which the user never opened;
// leaving the third EB 08 sheet saves it and then the first one.
TEST_F(BlDemoReturn, LeavingASheetSavesItsParent) {
  ASSERT_NO_FATAL_FAILURE(start());
  platform::clock::fix(QDateTime(QDate(2015, 6, 30), QTime(10, 0)));
  const struct {
    const char* sheet;
    const char* field;
    const char* parent;
  } cases[] = {{"L00 LAA", "N000", "BLA"}, {"BE2 BEA", "N002", "BE0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    EXPECT_FALSE(state(QLatin1String(c.parent)).contains(QStringLiteral("30.06.2015")));
    shell::RunFormMenus(QLatin1String(c.sheet));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr);
    typeOver(*shell::pageWindow(), c.field, QStringLiteral("1200"));
    shell::RunFormMenus(QStringLiteral("GHS GHA"));
    QApplication::processEvents();
    EXPECT_EQ(state(QString::fromLatin1(c.sheet).left(3)), "E 30.06.2015");
    EXPECT_EQ(state(QLatin1String(c.parent)), "E 30.06.2015");
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
