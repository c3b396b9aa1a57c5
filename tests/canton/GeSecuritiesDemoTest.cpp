// The demo company's securities list opened from page WJA as the user opens it: the window,
// an edited cell stored by the form button, and the list exported.
#include "tests/canton/DemoFolderFixture.h"
#include "tests/mainwindow/RecordingLauncher.h"

#include "core/Projekt.h"
#include "forms/PageSchedules.h"
#include "forms/PrintRun.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/SchedulePrinting.h"
#include "platform/Launcher.h"
#include "schedules/ScheduleState.h"
#include "schedules/frmWertschriften.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class GeSecuritiesDemo : public canton_tests::DemoFolderFixture {};

TEST_F(GeSecuritiesDemo, TheListOpensInTheSecuritiesWindowAndAnEditIsStoredAndExported) {
  openPage("WJV WJA");
  auto launcher = std::make_unique<mainwindow_tests::RecordingLauncher>();
  mainwindow_tests::RecordingLauncher& recorded = *launcher;
  auto previous = platform::setLauncher(std::move(launcher));
  const QString csv = dataFolder() + QStringLiteral("titres.csv");
  // Printing goes to the PDF printer without the page set-up window.
  auto previousPrinting = schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>());
  printing::EnumeratePrinters();
  forms::printRun().gPdfRun = true;
  core::gProjekt().FD = true;
  QString printed;
  QString afterPrint;
  dialogs().saveAnswers.push_back(csv);

  QString firstDesignation;
  bool ticked = false;
  bool exportButton = false;
  QTimer::singleShot(300, [&] {
    auto* window = dynamic_cast<schedules::frmWertschriften*>(QApplication::activeModalWidget());
    if (!window) return;
    schedules::ScheduleGridModel& data = window->grids().data;
    firstDesignation = data.TextMatrix(1, 2);
    ticked = data.cell(1, 16).checked;
    exportButton = window->toolButton(5) && window->toolButton(5)->isVisible();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty())
      window->grab().save(folder + QStringLiteral("/securities-window-WJVWJAVN065.png"));
    data.setTextMatrix(2, 2, QStringLiteral("UBS Group SA nom."));
    // Printed in place: the edit is printed and still in the window afterwards.
    window->toolButton(1)->click();
    const QString part = printing::PdfPartFile(forms::printRun().gPdfPartNumber);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), part, QStringLiteral("-")});
    text.waitForFinished();
    printed = QString::fromUtf8(text.readAllStandardOutput());
    afterPrint = window->grids().data.TextMatrix(2, 2);
    window->toolButton(5)->click();
    window->closeButton(2)->click();
  });
  bool ohneNavigation = false;
  bool seiteBehalten = false;
  bool beiblatt = false;
  forms::pageSchedules().OpenSchedule(QStringLiteral("WJVWJAVN065"), ohneNavigation, seiteBehalten, beiblatt);
  const auto ours = platform::setLauncher(std::move(previous));
  schedules::setSchedulePrinting(std::move(previousPrinting));
  printing::UnloadBerichtForm();
  forms::printRun().gPdfRun = false;
  core::gProjekt().FD = false;
  EXPECT_TRUE(printed.contains(QStringLiteral("UBS Group SA nom."))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral(", CTB "))) << "the Geneva foot line";
  EXPECT_TRUE(printed.contains(QStringLiteral("Fiskaro version ")));
  EXPECT_EQ(afterPrint, QStringLiteral("UBS Group SA nom."));

  EXPECT_EQ(firstDesignation, QStringLiteral("Nestlé SA nom."));
  EXPECT_TRUE(ticked);
  EXPECT_TRUE(exportButton);
  const schedules::Aufstellung* list = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("WJVWJAVN065"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Inhalt.contains(QStringLiteral("UBS Group SA nom.")));
  EXPECT_EQ(list->Status, QStringLiteral("1"));
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("Nombre / valeur nominale;Désignation;")));
  EXPECT_TRUE(text.contains(QStringLiteral("UBS Group SA nom.")));
  EXPECT_EQ(recorded.starts.size() + static_cast<size_t>(recorded.opened.size()), 1u) << "the file opened once";
}

}  // namespace
