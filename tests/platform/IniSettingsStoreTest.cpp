/*
 * Checks a settings store shaped like the registry and kept in two ini files, one for the user and
 * one for the machine. Each call names a hive, which picks the file; calls that change something
 * return false when they fail. Reads follow changes to the file, so several stores and other
 * programs can share it. Tests often write through one store and read through a newly opened one,
 * which shows that a value reached the file and not just memory. Both paths lie in the test's own
 * folder, except where the default paths are tested.
 */
#include "platform/IniSettingsStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScopedEnv.h"

#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <chrono>
#include <filesystem>
#include <optional>

namespace {

using platform::Hive;
using platform::IniSettingsStore;

constexpr auto kKanton = "SOFTWARE\\Velmont\\Fiskaro\\2015\\J\\GE";

// A missing file and an empty one look alike here, so tests that mean a missing file ask
// QFile::exists instead.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class IniSettingsStoreTest : public testing_support::CoreFixture {
 protected:
  QString userFile() const { return dir() + QStringLiteral("home/Velmont/Fiskaro.ini"); }
  QString machineFile() const { return dir() + QStringLiteral("etc/Velmont/Fiskaro.ini"); }
  // Each call gives an independent store, standing in for another program that uses the same
  // files.
  IniSettingsStore open() const { return IniSettingsStore(userFile(), machineFile()); }
};

TEST_F(IniSettingsStoreTest, AwkwardTextsRoundTripThroughTheFile) {
  // The NUL sits in the middle, so code that treats the value as a C string would lose what
  // follows it.
  const QString nul = QStringLiteral("NUL ") + QChar(u'\0') + QStringLiteral(" inside");
  // The rows hold what the file format itself uses: equals signs, brackets, comment signs, line
  // breaks, blanks at the ends, and the percent sign that starts an escape. "%41" must come back
  // as those three characters and not as the letter A. An empty name and an empty value are both
  // valid, and an empty value differs from a missing one.
  const struct {
    QString key;
    QString name;
    QString value;
  } cases[] = {
      {kKanton, QStringLiteral("Pfad_J"), QStringLiteral("C:\\Programme\\Fiskaro\\")},
      {kKanton, QStringLiteral("Quoted"), QStringLiteral("\"C:\\x\"")},
      {kKanton, QStringLiteral("a=b"), QStringLiteral("x=y==z")},
      {kKanton, QStringLiteral("Währung"), QStringLiteral("CHF €")},
      {kKanton, QStringLiteral(" Lead and trail "), QStringLiteral("  padded  ")},
      {kKanton, QStringLiteral("Lines\r\nin name"), QStringLiteral("first\r\nsecond\nthird\r")},
      {kKanton, QStringLiteral("%41"), QStringLiteral("100%41 %zz %")},
      {kKanton, QStringLiteral("[Section]"), QStringLiteral("[not a section]")},
      {kKanton, QStringLiteral(";comment"), QStringLiteral("; not a comment")},
      {kKanton, QStringLiteral("#hash"), QStringLiteral("#")},
      {kKanton, QString(), QStringLiteral("unnamed value")},
      {kKanton, QStringLiteral("Tab\t"), QStringLiteral("\tcontrol \x01 ") + nul},
      {kKanton, QStringLiteral("Empty"), QString()},
      {kKanton, QStringLiteral("Blanks"), QStringLiteral("   ")},
      {kKanton, QStringLiteral("\uFEFFBom"), QStringLiteral("\uFEFF\uFEFFleading byte-order marks")},
      {QStringLiteral("\uFEFF\uFEFF"), QStringLiteral("x"), QStringLiteral("1")},
      {QStringLiteral("SOFTWARE\\[Odd] key\\ Spaced %20"), QStringLiteral("x"), QStringLiteral("1")},
      {QStringLiteral("VB and VBA Program Settings\\Fiskaro\\GE2015"), QStringLiteral("Kennung"), QStringLiteral("a;b#c")},
  };
  IniSettingsStore writer = open();
  // Each write rewrites the shared file, so the checks below also show that later values did not
  // push out earlier ones.
  for (const auto& c : cases) ASSERT_TRUE(writer.setValue(Hive::CurrentUser, c.key, c.name, c.value)) << qPrintable(c.name);

  // Opened after the last write, so it can know the values only from the file.
  const IniSettingsStore reader = open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(reader.value(Hive::CurrentUser, c.key, c.name), c.value);
    EXPECT_EQ(writer.value(Hive::CurrentUser, c.key, c.name), c.value);
    // The same key and name in the other hive must stay unset.
    EXPECT_FALSE(reader.value(Hive::LocalMachine, c.key, c.name).has_value());
  }

  // The file stays readable: one section per key path, plain UTF-8, one line per value.
  const QByteArray text = contents(userFile());
  EXPECT_TRUE(text.contains("\n[SOFTWARE\\Velmont\\Fiskaro\\2015\\J\\GE]\n")) << text.toStdString();
  // Letters outside ASCII stand in the file as plain UTF-8 bytes, not as percent escapes.
  EXPECT_TRUE(text.contains("\nW\xC3\xA4hrung=CHF \xE2\x82\xAC\n"));
  EXPECT_TRUE(text.contains("\nQuoted=\"C:\\x\"\n"));
  // Some names and values contain carriage returns, so these must have been escaped.
  EXPECT_FALSE(text.contains('\r'));
  // Neither the writes to the user hive nor the lookups in the machine hive may create the machine
  // file.
  EXPECT_FALSE(QFile::exists(machineFile()));
}

TEST_F(IniSettingsStoreTest, LookupsIgnoreCaseAndWritesKeepTheStoredSpelling) {
  ASSERT_TRUE(open().setValue(Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), QStringLiteral("Währung"),
                              QStringLiteral("CHF")));

  IniSettingsStore store = open();
  // A slash separates keys like a backslash, and ignoring case covers umlauts too: WÄHRUNG finds
  // Währung.
  EXPECT_EQ(store.value(Hive::CurrentUser, QStringLiteral("software/VELMONT\\fiskaro"), QStringLiteral("WÄHRUNG")),
            QStringLiteral("CHF"));
  // This parent key was never written itself; it exists because a key below it does.
  EXPECT_TRUE(store.keyExists(Hive::CurrentUser, QStringLiteral("Software\\velmont")));
  ASSERT_TRUE(store.setValue(Hive::CurrentUser, QStringLiteral("Software\\VELMONT\\fiskaro"), QStringLiteral("WÄHRUNG"),
                             QStringLiteral("EUR")));

  const QString text = QString::fromUtf8(contents(userFile()));
  // Only the value changes. The section and the name keep the spelling of the first write, so no
  // second entry appears beside them.
  EXPECT_TRUE(text.contains(QStringLiteral("[SOFTWARE\\Velmont\\Fiskaro]\nWährung=EUR\n"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("WÄHRUNG")));
  EXPECT_FALSE(text.contains(QStringLiteral("VELMONT")));
}

TEST_F(IniSettingsStoreTest, ReadsAndWritesPickUpWhatAnotherProgramWrote) {
  IniSettingsStore first = open();
  // Both stores are opened before the file exists, so the second one has to notice that it
  // appears.
  IniSettingsStore second = open();
  ASSERT_TRUE(first.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Zoom"), QStringLiteral("100")));
  EXPECT_EQ(second.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("100"));

  // 125 is as long as 100, so the size of the file does not give the change away.
  ASSERT_TRUE(first.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Zoom"), QStringLiteral("125")));
  EXPECT_EQ(second.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("125"));

  // Each write starts from the file as it is now, not from what the writer read before.
  ASSERT_TRUE(second.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Filter"), QStringLiteral("aktiv")));
  // The first store has not read since the second one added Filter. Writing from what it remembers
  // would drop that value.
  ASSERT_TRUE(first.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Sprache"), QStringLiteral("1")));
  const IniSettingsStore third = open();
  EXPECT_EQ(third.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("125"));
  EXPECT_EQ(third.value(Hive::CurrentUser, kKanton, QStringLiteral("Filter")), QStringLiteral("aktiv"));
  EXPECT_EQ(third.value(Hive::CurrentUser, kKanton, QStringLiteral("Sprache")), QStringLiteral("1"));

  // An edit in place, of the same length and at once, is seen as well.
  QByteArray text = contents(userFile());
  text.replace("Zoom=125", "Zoom=150");
  writeFile(QStringLiteral("home/Velmont/Fiskaro.ini"), text);
  EXPECT_EQ(first.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("150"));

  ASSERT_TRUE(QFile::remove(userFile()));
  // With the file gone its values are gone as well; the store must not answer from what it read
  // earlier.
  EXPECT_FALSE(first.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")).has_value());
  EXPECT_FALSE(first.keyExists(Hive::CurrentUser, QStringLiteral("SOFTWARE")));
}

// Writing what the file holds already changes nothing and waits for no lock; what another
// program wrote in between is still replaced.
TEST_F(IniSettingsStoreTest, WritingTheStoredValueAgainLeavesTheFileAlone) {
  IniSettingsStore first = open();
  IniSettingsStore second = open();
  ASSERT_TRUE(first.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Bin0"), QStringLiteral("15")));
  const QByteArray before = contents(userFile());
  {
    // Holds the lock file beside the settings, as another program would during a write. That
    // setValue still succeeds shows that it did not need the lock.
    QLockFile other(userFile() + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    // The name differs in case only, so it counts as the same value, and the stored spelling Bin0
    // stays too.
    EXPECT_TRUE(first.setValue(Hive::CurrentUser, kKanton, QStringLiteral("bin0"), QStringLiteral("15")));
  }
  EXPECT_EQ(contents(userFile()), before);

  ASSERT_TRUE(second.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Bin0"), QStringLiteral("7")));
  // The first store wrote 15 last and the file now says 7. Comparing with its own memory it would
  // skip this write and leave the 7.
  ASSERT_TRUE(first.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Bin0"), QStringLiteral("15")));
  EXPECT_EQ(open().value(Hive::CurrentUser, kKanton, QStringLiteral("Bin0")), QStringLiteral("15"));
}

// A file settled long before is read once; any later change, also of the same length, is
// seen at the next read.
TEST_F(IniSettingsStoreTest, ASettledFileIsReadAgainOnlyAfterItChanged) {
  IniSettingsStore store = open();
  ASSERT_TRUE(store.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Zoom"), QStringLiteral("125")));
  const std::filesystem::path path(QFile::encodeName(userFile()).toStdString());
  // Sets the file's time an hour back. A file changed only a moment ago could change again without
  // a visible difference in its time, so only an older one can be relied on without reading it
  // again.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("125"));
  // Nothing has changed since the read before, so the answer is the same without a new look at the
  // content.
  EXPECT_EQ(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("125"));
  QByteArray text = contents(userFile());
  text.replace("Zoom=125", "Zoom=150");
  // The new text has the same length, so the changed file time has to lead to the new read.
  writeFile(QStringLiteral("home/Velmont/Fiskaro.ini"), text);
  EXPECT_EQ(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("150"));
}

// Within a read batch each file is looked at by the first read only; after the batch a change
// made meanwhile is seen, and a write inside it reads back at once.
TEST_F(IniSettingsStoreTest, AReadBatchLooksAtEachFileOnce) {
  IniSettingsStore store = open();
  ASSERT_TRUE(store.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Zoom"), QStringLiteral("125")));
  // Looks at the machine file while it is missing; the end of the test checks that this does not
  // stick.
  EXPECT_FALSE(store.value(Hive::LocalMachine, kKanton, QStringLiteral("Zoom")).has_value());
  store.beginReadBatch();
  // Batches nest, so two begins need two ends before the files are looked at again.
  store.beginReadBatch();
  EXPECT_EQ(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("125"));
  QByteArray text = contents(userFile());
  text.replace("Zoom=125", "Zoom=150");
  writeFile(QStringLiteral("home/Velmont/Fiskaro.ini"), text);
  // The file already says 150, but the first read of the batch settled the answer.
  EXPECT_EQ(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("125"));
  store.endReadBatch();
  EXPECT_EQ(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("125")) << "the outer batch still runs";
  store.endReadBatch();
  // The count must not go below zero: from -1 the next beginReadBatch would only reach 0 and start
  // no batch.
  store.endReadBatch();  // one end too many changes nothing
  EXPECT_EQ(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("150"));

  store.beginReadBatch();
  ASSERT_TRUE(store.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Zoom"), QStringLiteral("175")));
  // The store's own write has to show at once, although the batch keeps outside changes hidden.
  EXPECT_EQ(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("175"));
  store.endReadBatch();
  // Read through a new store, to show that the write was not held back until the end of the batch.
  EXPECT_EQ(open().value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")), QStringLiteral("175"));

  // A scope whose file was missing sees it once it is there.
  writeFile(QStringLiteral("etc/Velmont/Fiskaro.ini"), contents(userFile()));
  // The machine file is a copy of the user file and so holds the 175 written last.
  EXPECT_EQ(store.value(Hive::LocalMachine, kKanton, QStringLiteral("Zoom")), QStringLiteral("175"));
}

TEST_F(IniSettingsStoreTest, MissingFilesReadEmptyAndGarbledLinesAreSkipped) {
  const IniSettingsStore empty = open();
  EXPECT_FALSE(empty.value(Hive::CurrentUser, kKanton, QStringLiteral("Zoom")).has_value());
  EXPECT_FALSE(empty.keyExists(Hive::LocalMachine, QStringLiteral("SOFTWARE")));
  EXPECT_FALSE(empty.hasSubkeys(Hive::CurrentUser, QStringLiteral("SOFTWARE")));
  // Reading alone must not create the file.
  EXPECT_FALSE(QFile::exists(userFile()));

  // Mixes both kinds of line ends and starts with a byte-order mark. The broken header ends the
  // section before it, so Lost belongs to no key and is skipped, while reading goes on normally at
  // [Other].
  writeFile(QStringLiteral("etc/Velmont/Fiskaro.ini"),
            QByteArray("\xEF\xBB\xBFstray=before any section\r\n"
                       "[SOFTWARE\\Velmont]\r\n"
                       "  Name = Wert \r\n"
                       "this line has no equals sign\n"
                       "\xFF\xFE\x01 binary\n"
                       "; a comment=1\n"
                       "Pfad=C:\\x\n"
                       "[broken header\n"
                       "Lost=1\n"
                       "[Other]\n"
                       "X=%zz%4\n"
                       "Y=%C3%A4%\n"));
  IniSettingsStore store = open();
  const auto machine = [&](const char* key, const char* name) {
    return store.value(Hive::LocalMachine, QString::fromUtf8(key), QString::fromUtf8(name));
  };
  // Blanks around a bare name and value are dropped, although values written by the store keep
  // theirs, as the round trip above shows.
  EXPECT_EQ(machine("SOFTWARE\\Velmont", "Name"), QStringLiteral("Wert"));
  EXPECT_EQ(machine("SOFTWARE\\Velmont", "Pfad"), QStringLiteral("C:\\x"));
  // An escape needs two hex digits after the percent sign, so "%zz" and "%4" stay as they are.
  EXPECT_EQ(machine("Other", "X"), QStringLiteral("%zz%4"));
  // The two escapes are the UTF-8 bytes of one letter and must be joined before decoding; the last
  // percent sign has no digits and stands for itself.
  EXPECT_EQ(machine("Other", "Y"), QStringLiteral("ä%"));
  EXPECT_FALSE(machine("SOFTWARE\\Velmont", "Lost").has_value());
  EXPECT_FALSE(machine("Other", "Lost").has_value());
  // A value ahead of the first section is dropped, not filed under the empty key.
  EXPECT_FALSE(machine("", "stray").has_value());
  EXPECT_FALSE(machine("SOFTWARE\\Velmont", "; a comment").has_value());

  // A write keeps every value that could be read.
  ASSERT_TRUE(store.setValue(Hive::LocalMachine, QStringLiteral("Other"), QStringLiteral("Z"), QStringLiteral("1")));
  const IniSettingsStore reread = open();
  EXPECT_EQ(reread.value(Hive::LocalMachine, QStringLiteral("SOFTWARE\\Velmont"), QStringLiteral("Pfad")),
            QStringLiteral("C:\\x"));
  // The write stores ä% in its own form, and reading that must give the same text again.
  EXPECT_EQ(reread.value(Hive::LocalMachine, QStringLiteral("Other"), QStringLiteral("Y")), QStringLiteral("ä%"));
  EXPECT_EQ(reread.value(Hive::LocalMachine, QStringLiteral("Other"), QStringLiteral("Z")), QStringLiteral("1"));
}

TEST_F(IniSettingsStoreTest, FailedWriteKeepsTheOldFile) {
  IniSettingsStore store = open();
  ASSERT_TRUE(store.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Pfad"), QStringLiteral("C:\\alt")));
  const QByteArray before = contents(userFile());
  {
    // Stands in for a full disk: the value below needs at least 64 KB, so the write fails under
    // the limit of 1024 bytes.
    const testing_support::FileSizeLimit fullDisk(1024);
    EXPECT_FALSE(store.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Big"), QString(64 * 1024, QLatin1Char('x'))));
  }
  EXPECT_EQ(contents(userFile()), before);
  // Hidden files are listed too, so neither a half-written copy nor a lock file may be left beside
  // the settings.
  EXPECT_EQ(QDir(dir() + QStringLiteral("home/Velmont")).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Fiskaro.ini")});
  // The refused value must not live on in the store's memory either, or this program would see
  // something other than the file holds.
  EXPECT_FALSE(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Big")).has_value());
  EXPECT_EQ(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Pfad")), QStringLiteral("C:\\alt"));
}

TEST_F(IniSettingsStoreTest, UnwritableScopeFailsSilently) {
  // A file where the folder should be: no user, not even root, can make the folder.
  writeFile(QStringLiteral("blocked"), "not a folder");
  // Only the machine path leads through the blocked name, so the user file stays writable.
  IniSettingsStore store(userFile(), dir() + QStringLiteral("blocked/Velmont/Fiskaro.ini"));
  EXPECT_FALSE(store.setValue(Hive::LocalMachine, kKanton, QStringLiteral("Pfad"), QStringLiteral("C:\\x")));
  EXPECT_FALSE(store.createKey(Hive::LocalMachine, kKanton));
  EXPECT_FALSE(store.deleteValue(Hive::LocalMachine, kKanton, QStringLiteral("Pfad")));
  EXPECT_FALSE(store.deleteKey(Hive::LocalMachine, kKanton));
  // A value that could not be saved must not be readable afterwards.
  EXPECT_FALSE(store.value(Hive::LocalMachine, kKanton, QStringLiteral("Pfad")).has_value());
  EXPECT_FALSE(store.keyExists(Hive::LocalMachine, kKanton));

  // A failure in one hive does not stop writes to the other.
  EXPECT_TRUE(store.setValue(Hive::CurrentUser, kKanton, QStringLiteral("Pfad"), QStringLiteral("C:\\x")));
  EXPECT_EQ(store.value(Hive::CurrentUser, kKanton, QStringLiteral("Pfad")), QStringLiteral("C:\\x"));
}

TEST_F(IniSettingsStoreTest, DeleteKeyRefusesMissingKeysAndKeysWithSubkeys) {
  const QString errReport = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\ErrReport");
  IniSettingsStore store = open();
  // Gives the key a subkey and, in the next step, a value of its own, to show which of the two
  // prevents deleting.
  ASSERT_TRUE(store.setValue(Hive::CurrentUser, errReport + QStringLiteral("\\Alt"), QStringLiteral("x"), QStringLiteral("1")));
  ASSERT_TRUE(store.setValue(Hive::CurrentUser, errReport, QStringLiteral("Name"), QStringLiteral("Muster")));

  // Refused because of the subkey Alt; the value Name must survive the attempt.
  EXPECT_FALSE(store.deleteKey(Hive::CurrentUser, errReport));
  EXPECT_FALSE(store.deleteKey(Hive::CurrentUser, errReport + QStringLiteral("\\Missing")));
  EXPECT_EQ(open().value(Hive::CurrentUser, errReport, QStringLiteral("Name")), QStringLiteral("Muster"));

  // Keys to delete are found regardless of case as well.
  EXPECT_TRUE(store.deleteKey(Hive::CurrentUser, errReport + QStringLiteral("\\ALT")));
  EXPECT_FALSE(open().keyExists(Hive::CurrentUser, errReport + QStringLiteral("\\Alt")));
  // Without subkeys the key can go although it still holds the value Name.
  EXPECT_TRUE(store.deleteKey(Hive::CurrentUser, errReport));
  const IniSettingsStore reread = open();
  EXPECT_FALSE(reread.keyExists(Hive::CurrentUser, errReport));
  // The parent stays, although nothing was ever written to it directly and its last subkey is
  // gone.
  EXPECT_TRUE(reread.keyExists(Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro")));
}

TEST_F(IniSettingsStoreTest, FilesComeFromTheXdgEnvironment) {
  const QString home = QDir::homePath() + QStringLiteral("/.config/Velmont/Fiskaro.ini");
  const QString etc = QStringLiteral("/etc/xdg/Velmont/Fiskaro.ini");
  const struct {
    // No value and an empty value must lead to the same default paths.
    std::optional<QByteArray> configHome;
    // A list separated by colons, of which the first entry that is not empty counts: ":/m2/" gives
    // /m2. A slash at the end is not doubled.
    std::optional<QByteArray> configDirs;
    QString userFile;
    QString machineFile;
  } cases[] = {
      {"/u/cfg", "/m1:/m2", QStringLiteral("/u/cfg/Velmont/Fiskaro.ini"), QStringLiteral("/m1/Velmont/Fiskaro.ini")},
      {"/u/cfg/", ":/m2/", QStringLiteral("/u/cfg/Velmont/Fiskaro.ini"), QStringLiteral("/m2/Velmont/Fiskaro.ini")},
      {std::nullopt, std::nullopt, home, etc},
      {"", "", home, etc},
  };
  for (const auto& c : cases) {
    const testing_support::ScopedEnv configHome("XDG_CONFIG_HOME", c.configHome);
    const testing_support::ScopedEnv configDirs("XDG_CONFIG_DIRS", c.configDirs);
    EXPECT_EQ(IniSettingsStore::defaultUserFile(), c.userFile);
    EXPECT_EQ(IniSettingsStore::defaultMachineFile(), c.machineFile);
  }
}

TEST_F(IniSettingsStoreTest, ProgramSettingsAreTheIniFilesByDefault) {
  // Both variables are set before the store is asked for, so the default paths point into the test
  // folder and not at the real settings.
  const testing_support::ScopedEnv configHome("XDG_CONFIG_HOME", (dir() + QStringLiteral("home")).toUtf8());
  const testing_support::ScopedEnv configDirs("XDG_CONFIG_DIRS", (dir() + QStringLiteral("etc")).toUtf8());
  // Passing nullptr takes out the fixture's store and lets settings() fall back to the ini files.
  auto fixtureStore = platform::setSettings(nullptr);
  const bool written = platform::settings().setValue(Hive::LocalMachine, kKanton, QStringLiteral("Benutzer"),
                                                     QStringLiteral("Admin"));
  // The fixture's store goes back before anything is checked, which is why the result was kept in
  // written.
  platform::setSettings(std::move(fixtureStore));
  EXPECT_TRUE(written);
  // The default machine path under the folder etc is the same file that machineFile() names.
  EXPECT_TRUE(contents(machineFile()).contains("\nBenutzer=Admin\n"));
}

}  // namespace
