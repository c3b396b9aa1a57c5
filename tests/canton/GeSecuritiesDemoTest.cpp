// The demo company's securities list opened from page WJA as the user opens it: the window,
// an edited cell stored by the form button, and the list exported.
#include "tests/canton/DemoFolderFixture.h"
#include "tests/canton/DemoPageHelpers.h"
#include "tests/canton/ScheduleWindowPrint.h"
#include "tests/support/RecordingLauncher.h"

#include "platform/Launcher.h"
#include "schedules/ScheduleState.h"
#include "schedules/frmLiegenschaften.h"
#include "schedules/frmWertschriften.h"
#include "clients/Kunde.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class GeSecuritiesDemo : public canton_tests::DemoFolderFixture {};

TEST_F(GeSecuritiesDemo, TheListOpensInTheSecuritiesWindowAndAnEditIsStoredAndExported) {
  openPage("WJV WJA");
  auto launcher = std::make_unique<testing_support::RecordingLauncher>();
  testing_support::RecordingLauncher& recorded = *launcher;
  auto previous = platform::setLauncher(std::move(launcher));
  const QString csv = dataFolder() + QStringLiteral("titres.csv");
  QString printed;
  QString afterPrint;
  dialogs().saveAnswers.push_back(csv);

  QString firstDesignation;
  bool opened = false;
  bool ticked = false;
  bool exportButton = false;
  {
    const canton_tests::SchedulePdfPrint pdf;
    opened = canton_tests::withSchedule("WJVWJAVN065", [&](schedules::frmAufstellung& shown) {
      auto* window = dynamic_cast<schedules::frmWertschriften*>(&shown);
      ASSERT_NE(window, nullptr) << "the securities window";
      schedules::ScheduleGridModel& data = window->grids().data;
      firstDesignation = data.TextMatrix(1, 2);
      ticked = data.cell(1, 16).checked;
      exportButton = window->toolButton(5) && window->toolButton(5)->isVisible();
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty())
        window->grab().save(folder + QStringLiteral("/securities-window-WJVWJAVN065.png"));
      data.setTextMatrix(2, 2, QStringLiteral("UBS Group SA nom."));
      // Printed in place: the edit is printed and still in the window afterwards.
      window->toolButton(1)->click();
      printed = canton_tests::SchedulePdfPrint::printedText();
      afterPrint = window->grids().data.TextMatrix(2, 2);
      window->toolButton(5)->click();
      window->closeButton(2)->click();
    });
  }
  const auto ours = platform::setLauncher(std::move(previous));
  ASSERT_TRUE(opened);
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
  // Shown once: the PDF LibreOffice made of it, or the file itself without LibreOffice.
  EXPECT_EQ(recorded.opened.size(), 1) << "the file opened once";
}

}  // namespace

// The demo company's real-estate list from page HHA: the window with its two properties,
// printed in place, closed by the form button with the list stored.
TEST_F(GeSecuritiesDemo, ThePropertiesOpenInTheRealEstateWindowAndPrintInPlace) {
  openPage("H00 HHA");
  QStringList numbers;
  QString first;
  QString second;
  QString printed;
  bool opened = false;
  bool ticked = false;
  {
    const canton_tests::SchedulePdfPrint pdf;
    opened = canton_tests::withSchedule("H00HHAVX000", [&](schedules::frmAufstellung& shown) {
      auto* window = dynamic_cast<schedules::frmLiegenschaften*>(&shown);
      ASSERT_NE(window, nullptr) << "the real-estate window";
      schedules::ScheduleGridModel& data = window->grids().data;
      for (int r = 1; r < data.Rows(); ++r) numbers << data.TextMatrix(r, 0);
      first = data.TextMatrix(1, 3);
      second = data.TextMatrix(2, 3);
      ticked = data.cell(1, 7).checked;
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty())
        window->grab().save(folder + QStringLiteral("/realestate-window-H00HHAVX000.png"));
      window->toolButton(1)->click();
      printed = canton_tests::SchedulePdfPrint::printedText();
      window->closeButton(2)->click();
    });
  }
  ASSERT_TRUE(opened);
  ASSERT_FALSE(numbers.isEmpty()) << "the real-estate window opened";
  EXPECT_EQ(numbers.mid(0, 3), (QStringList{QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")}));
  EXPECT_EQ(first, QStringLiteral("Rue du Rhône 12"));
  EXPECT_EQ(second, QStringLiteral("Rue Ancienne 5"));
  // The page's calculation puts the first property's kind code in the cell the list's box is
  // linked to, and the demo's save of the page stores it back in the list: the box is clear.
  EXPECT_FALSE(ticked);
  for (const char* text : {"Genève", "Carouge", "850'000", "20'500", ", CTB "})
    EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << printed.toStdString();
  EXPECT_FALSE(printed.contains(QStringLiteral("\n3.  "))) << "empty properties print no line";
  EXPECT_EQ(clients::returnContext().gDialogAktion, QStringLiteral("F"));
}
