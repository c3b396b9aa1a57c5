// A package whose orders reach outside the product's folders or keys is refused whole,
// before any line runs.
#include "tests/setup/SetupFixture.h"

#include <QFileInfo>

namespace setup_tests {
namespace {

class OrderRefusalTest : public SetupFixture {};

// Each case puts a valid line before the refused one. If lines were checked only when their turn
// came, the first would already have created the folder "ok"; its absence proves that the whole
// list is checked beforehand.
TEST_F(OrderRefusalTest, ARefusedLineRefusesThePackageAndChangesNothing) {
  writePackageFile(QStringLiteral("p/a.txt"), QStringLiteral("a"));
  // Serves the "link leading out" case: the path looks like a folder below the program folder, and
  // only following the link shows that it ends elsewhere.
  QFile::link(QStringLiteral("/etc"), programFolder() + QStringLiteral("/outside"));
  const QString good = QStringLiteral("copy\t[Pfad_J]\\ok\t\\p\ta.txt");
  // The cases cover target folders, file names, source folders, registry keys and value names.
  // "db_pfad_j" in small letters shows that protected names are compared without regard to case,
  // and "Pfad_J" below the Log key shows that a subkey does not lift the protection.
  struct Case {
    const char* name;
    QString line;
    QString named;  // the refused text the message names
  } const cases[] = {
      {"dot-dot target", QStringLiteral("copy\t[Pfad_J]\\..\\..\\etc\t\\p\ta.txt"), QStringLiteral("[Pfad_J]\\..\\..\\etc")},
      {"absolute target", QStringLiteral("copy\t/etc\t\\p\ta.txt"), QStringLiteral("/etc")},
      {"drive target", QStringLiteral("unlink\tC:\\Windows\t\tx.dll"), QStringLiteral("C:\\Windows")},
      {"no token", QStringLiteral("copy\tprogram\\x\t\\p\ta.txt"), QStringLiteral("program\\x")},
      {"link leading out", QStringLiteral("copy\t[Pfad_J]\\outside\t\\p\ta.txt"), QStringLiteral("[Pfad_J]\\outside")},
      {"file name with a slash", QStringLiteral("unlink\t[Pfad_J]\t\ta/b"), QStringLiteral("a/b")},
      {"empty file name", QStringLiteral("copy\t[Pfad_J]\t\\p\t"), QString()},
      {"file name with a NUL", QStringLiteral("unlink\t[Pfad_J]\t\ta") + QChar(0) + QStringLiteral("b"), QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
      {"dot-dot source folder", QStringLiteral("copy\t[Pfad_J]\t\\..\\x\ta.txt"), QStringLiteral("\\..\\x")},
      {"key outside the maker's", QStringLiteral("setkey\tMicrosoft\\Windows\tRun\tx"), QStringLiteral("Microsoft\\Windows")},
      {"dot-dot key", QStringLiteral("logkey\tVelmont\\..\\x\tRun\tx"), QStringLiteral("Velmont\\..\\x")},
      {"the data folder the security fix opens", QStringLiteral("setkey\tVelmont\\Fiskaro\tdb_pfad_j\t/home/x"), QStringLiteral("db_pfad_j")},
      {"the group it opens them to", QStringLiteral("setkey\tVelmont\\Fiskaro\tDataGroup\tusers"), QStringLiteral("DataGroup")},
      {"the program folder", QStringLiteral("logkey\tVelmont\\Fiskaro\\Log\\x\tPfad_J\t/etc"), QStringLiteral("Pfad_J")},
  };
  for (const Case& c : cases) {
    // The recorded messages are kept across runs, so they are cleared to make entry 0 the message
    // of this case. The answer is set anew for the one message each run raises.
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    writeOrders({good, c.line});
    EXPECT_EQ(runOrders(), setup::RunOutcome::Stopped) << c.name;
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << c.name;
    const auto& message = dialogs().msgBoxes[0];
    EXPECT_EQ(message.style, setup::kStyleCritical) << c.name;
    EXPECT_EQ(message.title, package.caption()) << c.name;
    // The refused line stands second in the list, and numbering starts at 1. The space after the
    // number keeps "Zeile 20" from matching.
    EXPECT_TRUE(message.text.contains(QStringLiteral("Zeile 2 "))) << c.name << ": " << message.text.toStdString();
    // The refused text is expected in quotes, so the empty file name still has something to find:
    // a pair of quotes with nothing between them.
    EXPECT_TRUE(message.text.contains(QLatin1Char('"') + c.named + QLatin1Char('"'))) << c.name << ": " << message.text.toStdString();
    EXPECT_FALSE(QFile::exists(programFolder() + QStringLiteral("/ok"))) << c.name << ": no line ran";
    EXPECT_TRUE(view.progress.empty()) << c.name;
  }
  // Checked once after all the cases: not even the parent key may exist, so none of the setkey and
  // logkey lines wrote anything.
  EXPECT_TRUE(store().tree(platform::Hive::LocalMachine).keyExists(QStringLiteral("SOFTWARE")) == false);
}

// Both names lie in the package folder, yet neither is a regular file there: one is a link to
// secret.txt beside the package, the other a directory. Each is refused before copying, so nothing
// of that name appears in the program folder.
TEST_F(OrderRefusalTest, ASourceMustBeARegularFileInsideThePackage) {
  writeFile(QStringLiteral("secret.txt"), "geheim");
  QDir().mkpath(packageFolder() + QStringLiteral("p/dir"));
  QFile::link(dir() + QStringLiteral("secret.txt"), packageFolder() + QStringLiteral("p/link.txt"));
  for (const char* name : {"link.txt", "dir"}) {
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    writeOrders({QStringLiteral("copy\t[Pfad_J]\t\\p\t") + QLatin1String(name)});
    EXPECT_EQ(runOrders(), setup::RunOutcome::Stopped) << name;
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << name;
    EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QLatin1String(name))) << dialogs().msgBoxes[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(programFolder() + QLatin1Char('/') + QLatin1String(name))) << name;
  }
}

TEST_F(OrderRefusalTest, AMissingSourceOfALineThatWouldRunStopsBeforeAnyLine) {
  writePackageFile(QStringLiteral("p/a.txt"), QStringLiteral("a"));
  // With CH installed, a fifth column of "alle" lets a line run, while "ZH" leaves it out. That
  // makes the second line one whose source may be missing.
  installation.kanton = QStringLiteral("CH");
  writeOrders({QStringLiteral("copy\t[Pfad_J]\\ok\t\\p\ta.txt\talle"), QStringLiteral("copy\t[Pfad_J]\t\\p\tnot-for-us.txt\tZH"),
               QStringLiteral("copy\t[Pfad_J]\\x\t\\p\tfehlt.txt\talle")});
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(runOrders(), setup::RunOutcome::Stopped);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The message names the target path, not the path in the package. Only fehlt.txt is reported,
  // which shows that not-for-us.txt was passed over.
  EXPECT_EQ(dialogs().msgBoxes[0].text, programFolder() + QStringLiteral("/x/fehlt.txt <DateiFehlt>"))
      << "the line of a canton not chosen needs no source";
  // The first line has its source and would run, so a missing "ok" shows that the stop came before
  // it.
  EXPECT_FALSE(QFile::exists(programFolder() + QStringLiteral("/ok")));
}

// Language 2 is French, so the refusal says "Ligne" where the cases above expect "Zeile". The bad
// line is the only one and therefore number 1.
TEST_F(OrderRefusalTest, TheRefusalSpeaksTheUsersLanguage) {
  package.setLanguage(2);
  writeOrders({QStringLiteral("copy\t/etc\t\tpasswd")});
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(runOrders(), setup::RunOutcome::Stopped);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("Ligne 1 de orders.txt"))) << dialogs().msgBoxes[0].text.toStdString();
}

}  // namespace
}  // namespace setup_tests
