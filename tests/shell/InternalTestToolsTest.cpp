// The internal test tools that no command reaches: the dump comparison, the change messages,
// the table-page test number and the field-count module generator.
#include "core/Globals.h"
#include "core/Projekt.h"
#include "platform/Launcher.h"
#include "schedules/ScheduleGridModel.h"
#include "shell/InternalTestTools.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/RecordingLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Points the program folder at the test's own folder, where the tools write their output, and
// replaces the launcher with one that records what would be opened. No outside program starts
// during a test.
class InternalTestToolsTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::gProjekt().Pfad = dir();
    auto launcher = std::make_unique<testing_support::RecordingLauncher>();
    // The plain pointer is taken before the launcher is moved away. The platform owns the object
    // from then on, and the test only looks at its records.
    launcher_ = launcher.get();
    previous_ = platform::setLauncher(std::move(launcher));
  }
  void TearDown() override {
    // Putting the old launcher back ends the life of the recording one, so launcher_ must not be
    // used after this line.
    platform::setLauncher(std::move(previous_));
    // One test switches internal mode on, and the next one must not inherit it.
    core::runState().gInternalMode = false;
    CoreFixture::TearDown();
  }
  // Returns "<missing>" for a file that cannot be opened, so a failure shows whether the output
  // was absent or merely empty.
  QString read(const QString& relative) {
    QFile file(dir() + relative);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("<missing>");
  }
  testing_support::RecordingLauncher* launcher_ = nullptr;
  std::unique_ptr<platform::Launcher> previous_;
};

// The first block holds the same two lines in both dumps, only swapped, and gives no difference.
// The line N;2;0;5 under EBL is missing from the second dump and is reported even though an equal
// line stands under GHS, because each block is compared by itself.
TEST_F(InternalTestToolsTest, TheComparisonWritesWhatEachDumpLacksPerFormBlock) {
  writeFile(QStringLiteral("eins.txt"),
            "<FB>GHS;ABCD;<FD>\r\n<WB>N;1;0;100;<WE>\r\n<WB>N;2;0;5;<WE>\r\n<FE>\r\n<FB>EBL;AB;<FD>\r\n"
            "<WB>N;2;0;5;<WE>\r\n<FE>\r\n<SB>Stammdaten;<SD>\r\n<WB>Ort;Genf;<WE>\r\n<SE>\r\n");
  writeFile(QStringLiteral("zwei.txt"),
            "<FB>GHS;ABCD;<FD>\r\n<WB>N;2;0;5;<WE>\r\n<WB>N;1;0;100;<WE>\r\n<FE>\r\n<FB>EBL;AB;<FD>\r\n<FE>\r\n"
            "<SB>Stammdaten;<SD>\r\n<WB>Ort;Genf;<WE>\r\n<WB>Neu;1;<WE>\r\n<SE>\r\n");
  ASSERT_TRUE(shell::DumpDateienVergleichen(dir() + QStringLiteral("eins.txt"), dir() + QStringLiteral("zwei.txt")));
  const QString names = QLatin1Char('"') + dir() + QStringLiteral("eins.txt\"\r\n\"") + dir() + QStringLiteral("zwei.txt\"\r\n");
  // The order within a block does not count; a line moved to another block does.
  EXPECT_EQ(read(QStringLiteral("Output/in Datei1 nicht in Datei2.txt")),
            names + QStringLiteral("************  05  <FB>EBL;AB;<FD>\r\n06  <WB>N;2;0;5;<WE>\r\n"));
  // The other direction finds the extra line Neu, the ninth of its file. It stands in the
  // master-data block, which gets no heading line, whereas a form block is introduced by its own
  // first line and number.
  EXPECT_EQ(read(QStringLiteral("Output/in Datei2 nicht in Datei1.txt")), names + QStringLiteral("09  <WB>Neu;1;<WE>\r\n"));
  // Both result files are opened, one for each direction.
  EXPECT_EQ(launcher_->opened.size(), 2);

  // Comparing a file with itself replaces the earlier results. The expected head names eins.txt
  // twice and is followed by the sentence for no differences.
  ASSERT_TRUE(shell::DumpDateienVergleichen(dir() + QStringLiteral("eins.txt"), dir() + QStringLiteral("eins.txt")));
  EXPECT_EQ(read(QStringLiteral("Output/in Datei1 nicht in Datei2.txt")), names.section(QLatin1Char('\n'), 0, 0) +
                                                                           QStringLiteral("\n\"") + dir() +
                                                                           QStringLiteral("eins.txt\"\r\nKeine Unterschiede gefunden\r\n"));
  // A missing file skips the step without a message.
  EXPECT_FALSE(shell::DumpDateienVergleichen(dir() + QStringLiteral("fehlt.txt"), dir() + QStringLiteral("eins.txt")));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(InternalTestToolsTest, ChangeMessagesAndTheTableTestNumber) {
  EXPECT_EQ(shell::AenderungsMeldung(0), "Der Steuerbetrag hat sich geändert.");
  EXPECT_EQ(shell::AenderungsMeldung(6), QString::fromUtf8("Das satzbestimmende Vermögen hat sich geändert."));
  // Numbers just outside the known messages, 7 above and -1 below, give an empty text and no
  // error.
  EXPECT_EQ(shell::AenderungsMeldung(7), "");
  EXPECT_EQ(shell::AenderungsMeldung(-1), "");

  schedules::ScheduleGridModel grid;
  // The grid has four rows, so row 2 can be written, while row 9 further down is ignored.
  grid.reset(4, 3);
  shell::TabellenTestzahl(grid, 2, 1, 7);
  EXPECT_EQ(grid.TextMatrix(2, 1), "702");
  shell::TabellenTestzahl(grid, 9, 1, 7);  // outside the grid: nothing
}

// Goes through the conditions one by one: internal mode must be on, the folder of pages must
// exist, and Vorversion_UJ.TXT must not be there. Only the call that meets all three writes the
// module.
TEST_F(InternalTestToolsTest, TheFieldCountGeneratorWritesOnlyItsFrame) {
  const QString module = dir() + QStringLiteral("Entwicklung/modFeldAnzahl.bas");
  QDir().mkpath(dir() + QStringLiteral("Seiten"));
  writeFile(QStringLiteral("Seiten/GH15A.txt"), "80 A000\n81 N000\n");
  EXPECT_FALSE(shell::FeldAnzahlModulErzeugen(dir() + QStringLiteral("Seiten"), module));  // not in internal mode
  core::runState().gInternalMode = true;
  core::runState().gProgDrive = dir();
  EXPECT_FALSE(shell::FeldAnzahlModulErzeugen(dir() + QStringLiteral("fehlt"), module));
  ASSERT_TRUE(shell::FeldAnzahlModulErzeugen(dir() + QStringLiteral("Seiten"), module));
  const QString frame = read(QStringLiteral("Entwicklung/modFeldAnzahl.bas"));
  EXPECT_TRUE(frame.contains(QStringLiteral("Public Sub GetFields(")));
  EXPECT_TRUE(frame.contains(QStringLiteral("Public Sub GetFields_UJ(")));
  EXPECT_FALSE(frame.contains(QStringLiteral("GH15A")));  // the per-page lines stay switched off
  // An empty file is enough; its presence alone makes the generator refuse.
  writeFile(QStringLiteral("Vorversion_UJ.TXT"), "");
  EXPECT_FALSE(shell::FeldAnzahlModulErzeugen(dir() + QStringLiteral("Seiten"), module));
}

}  // namespace
