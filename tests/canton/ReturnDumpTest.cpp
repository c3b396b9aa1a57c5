// The tagged dump of the demo company's return: two dumps of the same return compare without
// a difference, and a changed master-data value shows as exactly its line.
#include "core/Felder.h"
#include "core/Projekt.h"
#include "platform/Launcher.h"
#include "schedules/ReturnDump.h"
#include "shell/InternalTestTools.h"
#include "shell/RunOtherMenus.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/support/RecordingLauncher.h"

#include <gtest/gtest.h>

namespace {

class ReturnDumpTest : public canton_tests::DemoBuildFixture {
 protected:
  ReturnDumpTest() : DemoBuildFixture("GE") {}
  static QStringList lines(const QString& dump) {
    QStringList result = dump.split(QStringLiteral("\r\n"));
    result.removeLast();
    return result;
  }
};

TEST_F(ReturnDumpTest, ADumpComparesWithItselfAndShowsOneChangedValue) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  shell::RunFormMenus(QLatin1String(build().startPage));
  QApplication::processEvents();
  shell::CloseMainForm(false);

  // The first dump loads the schedules' contents, whose totals then reach the pages' hidden
  // values; from then on the dump of an unchanged return stays the same.
  (void)schedules::ReturnDump();
  const QString before = schedules::ReturnDump();
  ASSERT_TRUE(before.endsWith(QStringLiteral("<SE>\r\n")));
  ASSERT_TRUE(before.startsWith(QStringLiteral("<FB>"))) << before.left(200).toStdString();
  EXPECT_TRUE(before.contains(QStringLiteral("<WB>N;")));
  EXPECT_FALSE(before.contains(QStringLiteral("<WB>GUI;")));
  EXPECT_EQ(schedules::ReturnDump(), before);
  EXPECT_TRUE(shell::DumpUnterschiede(lines(before), lines(before)).isEmpty());

  core::Feld& street = core::gFelder().Item(QStringLiteral("Strasse"));
  const QString oldStreet = *street.Wert.as<QString>();
  street.Wert = QStringLiteral("Rue Neuve 9");
  const QString after = schedules::ReturnDump();
  const QStringList removed = shell::DumpUnterschiede(lines(before), lines(after));
  const QStringList added = shell::DumpUnterschiede(lines(after), lines(before));
  ASSERT_EQ(removed.size(), 1);
  EXPECT_TRUE(removed.front().endsWith(QStringLiteral("<WB>Strasse;") + oldStreet + QStringLiteral(";<WE>")));
  ASSERT_EQ(added.size(), 1);
  EXPECT_TRUE(added.front().endsWith(QStringLiteral("<WB>Strasse;Rue Neuve 9;<WE>")));

  // The same through the files the comparison writes.
  auto launcher = std::make_unique<testing_support::RecordingLauncher>();
  auto previous = platform::setLauncher(std::move(launcher));
  const QString file1 = dir() + QStringLiteral("dump1.txt");
  const QString file2 = dir() + QStringLiteral("dump2.txt");
  for (const auto& [path, text] : {std::pair{file1, before}, std::pair{file2, after}}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
  }
  EXPECT_TRUE(shell::DumpDateienVergleichen(file1, file2));
  platform::setLauncher(std::move(previous));
}

}  // namespace
