// The regional-settings check at start-up and the restart of Windows, over the Windows double.
#include "shell/ShutdownWindows.h"
#include "shell/SpracheRegion.h"

#include "core/Ini.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "platform/MemorySettingsStore.h"
#include "tests/shell/ScriptedWindows.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/ScopedEnv.h"

#include <QFile>

#include <memory>
#include <optional>

namespace {

using platform::Hive;
using testing_support::ScriptedWindows;
using testing_support::versionOfKind;

// Has no leading or trailing backslash. RecordingStore joins key and name with one, so a recorded
// read looks like "Control Panel\International\iDate", and filtering the reads by this text finds
// each one below the key.
const QString kInternational = QStringLiteral("Control Panel\\International");

// The required values as the regional settings must hold them, in the order they are written.
const std::pair<const char*, const char*> kRequired[] = {
    {"iCurrDigits", "2"},
    {"iCurrency", "2"},
    {"iDate", "1"},
    {"iDigits", "2"},
    {"iLZero", "1"},
    {"iMeasure", "0"},
    {"iNegCurr", "2"},
    {"iTime", "1"},
    {"iTLZero", "1"},
    {"s1159", ""},
    {"s2359", ""},
    {"sDate", "."},
    {"sDecimal", "."},
    {"sList", ";"},
    {"sLongDate", "dddd, d. MMMM yyyy"},
    {"sShortDate", "dd.MM.yyyy"},
    {"sThousand", "'"},
    {"sTime", ":"},
    {"sTimeFormat", "HH:mm:ss"},
    {"iTimePrefix", "0"},
    {"sMonDecimalSep", "."},
    {"sMonThousandSep", "'"},
    {"iNegNumber", "1"},
    {"sNativeDigits", "0123456789"},
    {"NumShape", "1"},
    {"iCalendarType", "1"},
    {"iFirstDayOfWeek", "0"},
    {"iFirstWeekOfYear", "2"},
    {"sGrouping", "3;0"},
    {"sMonGrouping", "3;0"},
    {"sPositiveSign", ""},
    {"sNegativeSign", "-"},
};
// The first 18 rows of kRequired, iCurrDigits to sTime, are the ones kept in WIN.INI; the 14 from
// sTimeFormat on go to the registry only. A row added or moved across that boundary changes what
// the Windows 9x tests expect.
constexpr std::size_t kWinIniEntries = 18;

// The settings in memory, with every read and write recorded.
class RecordingStore final : public platform::SettingsStore {
 public:
  // One call of setValue(). The vector keeps the calls in order, which the NT test compares row by
  // row with kRequired.
  struct Write {
    Hive hive;
    QString key, name, value;
  };
  // Public so that a test can seed or empty the settings behind the recorder: what goes straight
  // into memory appears in neither list.
  platform::MemorySettingsStore memory;
  // Mutable because value() is const in the interface and still has to note the read.
  mutable QStringList reads;
  std::vector<Write> writes;

  std::optional<QString> value(Hive hive, const QString& key, const QString& name) const override {
    // Noted before the lookup, so a read of a value that does not exist is listed too.
    reads << key + QLatin1Char('\\') + name;
    return memory.value(hive, key, name);
  }
  // Only value() and setValue() are noted. The key queries, createKey() and the two deletions pass
  // straight through to memory.
  bool keyExists(Hive hive, const QString& key) const override { return memory.keyExists(hive, key); }
  bool hasSubkeys(Hive hive, const QString& key) const override { return memory.hasSubkeys(hive, key); }
  bool setValue(Hive hive, const QString& key, const QString& name, const QString& value) override {
    // Noted before it is carried out, so the list shows the attempt whatever memory answers.
    writes.push_back({hive, key, name, value});
    return memory.setValue(hive, key, name, value);
  }
  bool createKey(Hive hive, const QString& key) override { return memory.createKey(hive, key); }
  bool deleteValue(Hive hive, const QString& key, const QString& name) override {
    return memory.deleteValue(hive, key, name);
  }
  bool deleteKey(Hive hive, const QString& key) override { return memory.deleteKey(hive, key); }
};

// Runs the shell functions against a recording settings store, a scripted Windows and a WINDOWS
// folder below the test folder. A test picks the kind of Windows, prepares WIN.INI or the switch,
// calls the function and then looks at the recorded calls and the bytes of the file.
class RegionalSettingsTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    // switchOff() takes the root key from core::regKeys(), so the keys are built before a test
    // body runs.
    core::BuildRegKeys();
    auto store = std::make_unique<RecordingStore>();
    // The plain pointer is taken before the move, which leaves the unique_ptr empty. Ownership
    // passes on; the fixture only observes, and the pointer is valid as long as the double stays
    // installed.
    store_ = store.get();
    // setSettings() hands back the store that was installed until now; it is kept so that
    // TearDown() can put it back.
    fixtureStore_ = platform::setSettings(std::move(store));
    auto windows = std::make_unique<ScriptedWindows>();
    windows_ = windows.get();
    platform::setWindowsSystem(std::move(windows));
    // Has to name the same folder as winIniPath(), since the tests compare the file there with
    // what the code under test wrote.
    windir_.emplace("Windir", (dir() + QStringLiteral("WINDOWS")).toLocal8Bit());
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp(), with the base class last. Once the two doubles are
    // replaced, store_ and windows_ must not be used any more.
    windir_.reset();
    platform::setWindowsSystem(nullptr);
    platform::setSettings(std::move(fixtureStore_));
    CoreFixture::TearDown();
  }

  // Changes the version only; counters and scripted outcomes stay as they are.
  void kind(int k) { windows_->version = versionOfKind(k); }
  QString winIniPath() const { return dir() + QStringLiteral("WINDOWS/WIN.INI"); }

  // WIN.INI with every entry as required, but for `wrong` (by position) which holds "x" or,
  // with `missing`, is left out.
  QByteArray writeWinIni(std::optional<std::size_t> wrong = std::nullopt, bool missing = false) {
    // The sections around [intl] are there to show that a correction leaves the rest of the file
    // alone, and [fonts] marks the end of [intl] for an added entry.
    QByteArray content = "[windows]\r\nload=\r\n[intl]\r\n";
    for (std::size_t i = 0; i < kWinIniEntries; ++i) {
      // An empty optional never equals a number, so without `wrong` no entry is skipped or
      // spoiled.
      if (i == wrong && missing) continue;
      // With wrong = 2 the third entry becomes "iDate=x" instead of "iDate=1"; the other 17 keep
      // their required values.
      content += QByteArray(kRequired[i].first) + '=' +
                 (i == wrong ? QByteArray("x") : QByteArray(kRequired[i].second)) + "\r\n";
    }
    content += "[fonts]\r\nArial=arial.ttf\r\n";
    writeFile(QStringLiteral("WINDOWS/WIN.INI"), content);
    return content;
  }
  QByteArray readWinIni() const {
    QFile file(winIniPath());
    // A file that cannot be opened gives the same empty result as an empty one, so a test that
    // must tell them apart asks QFile::exists().
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void switchOff(Hive hive, const QString& value) {
    // Goes to memory directly, so that the switch does not count among the recorded writes.
    store_->memory.setValue(hive, core::regKeys().gRegKeyRoot, QStringLiteral("SpracheRegion"), value);
  }

  RecordingStore* store_ = nullptr;
  ScriptedWindows* windows_ = nullptr;

 private:
  std::unique_ptr<platform::SettingsStore> fixtureStore_;
  std::optional<testing_support::ScopedEnv> windir_;
};

// The value "1" in either hive is enough to switch the check off, on each of the three kinds of
// Windows.
TEST_F(RegionalSettingsTest, SwitchedOffNothingIsReadOrWritten) {
  for (const Hive hive : {Hive::CurrentUser, Hive::LocalMachine})
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(k);
      // Without this the switch set for the previous hive would still be there, and the second
      // hive would not be tested on its own.
      store_->memory = {};
      switchOff(hive, QStringLiteral("1"));
      kind(k);
      // The first entry is wrong on purpose: if the check ran on Windows 9x, it would have
      // something to correct and the file would change.
      const QByteArray winIni = writeWinIni(0);
      store_->reads.clear();
      store_->writes.clear();
      windows_->versionReads = 0;

      EXPECT_FALSE(shell::SpracheRegion());
      // The switch is looked up before the version, so a switched-off check does not even ask for
      // the kind of Windows.
      EXPECT_EQ(windows_->versionReads, 0);
      // Only reads below the International key count here, because the switch itself has to be
      // read.
      EXPECT_EQ(store_->reads.filter(kInternational).size(), 0);
      EXPECT_TRUE(store_->writes.empty());
      EXPECT_EQ(readWinIni(), winIni);
    }
}

TEST_F(RegionalSettingsTest, NtWritesAllValuesInOrderAtEveryStart) {
  for (int k : {2, 3}) {
    SCOPED_TRACE(k);
    kind(k);
    switchOff(Hive::CurrentUser, QString());
    // The second start finds all values already correct and still writes the full list: on NT
    // nothing is compared first.
    for (int start = 0; start < 2; ++start) {
      store_->writes.clear();
      EXPECT_FALSE(shell::SpracheRegion()) << "no restart on NT";
      // Stops the test on a wrong count, as the loop below indexes the writes by the rows of
      // kRequired.
      ASSERT_EQ(store_->writes.size(), std::size(kRequired));
      for (std::size_t i = 0; i < std::size(kRequired); ++i) {
        const RecordingStore::Write& w = store_->writes[i];
        EXPECT_EQ(w.hive, Hive::CurrentUser);
        EXPECT_EQ(w.key, kInternational);
        EXPECT_EQ(w.name, QString::fromLatin1(kRequired[i].first));
        EXPECT_EQ(w.value, QString::fromLatin1(kRequired[i].second));
      }
    }
  }
  // On NT the values go to the registry alone; no WIN.INI comes into being.
  EXPECT_FALSE(QFile::exists(winIniPath()));
}

TEST_F(RegionalSettingsTest, Windows9xWithEveryEntryCorrectWritesNothing) {
  kind(1);
  const QByteArray winIni = writeWinIni();
  EXPECT_FALSE(shell::SpracheRegion());
  EXPECT_EQ(readWinIni(), winIni);
  EXPECT_TRUE(store_->writes.empty());
}

TEST_F(RegionalSettingsTest, Windows9xCorrectsTheWrongEntryAndAsksForARestart) {
  kind(1);
  for (std::size_t wrong = 0; wrong < kWinIniEntries; ++wrong)
    for (const bool missing : {false, true}) {
      const QString name = QString::fromLatin1(kRequired[wrong].first);
      const QString required = QString::fromLatin1(kRequired[wrong].second);
      if (missing && required.isEmpty()) continue;  // a missing empty entry is correct
      SCOPED_TRACE(name.toStdString() + (missing ? " missing" : " wrong"));
      // Starts as the file that the check will find and is then turned by hand into the file it
      // has to leave behind.
      QByteArray expected = writeWinIni(wrong, missing);
      const QByteArray before = QByteArray(kRequired[wrong].first) + "=x\r\n";
      const QByteArray after = QByteArray(kRequired[wrong].first) + '=' + kRequired[wrong].second + "\r\n";
      if (missing) {
        // An added entry gets the spelling used by the code under test, which for the first one is
        // "ICurrDigits" with a capital I. An entry that is merely wrong keeps the spelling in the
        // file, so the difference shows only when it was missing.
        const QByteArray written = (wrong == 0 ? QByteArray("ICurrDigits") : QByteArray(kRequired[wrong].first)) + '=' +
                                   kRequired[wrong].second + "\r\n";
        // A missing entry is appended at the end of its section, so it lands just before [fonts]
        // and not at its place in kRequired.
        expected.insert(expected.indexOf("[fonts]"), written);
      } else {
        // A wrong entry is corrected where it stands: "iDate=x" becomes "iDate=1" on the same
        // line.
        expected.replace(before, after);
      }

      EXPECT_TRUE(shell::SpracheRegion());
      EXPECT_EQ(readWinIni(), expected);
      // The default "-" is none of the 18 required values, so an entry that was not found cannot
      // pass for a correct one.
      EXPECT_EQ(core::IniRead(name, QStringLiteral("intl"), QStringLiteral("-"), winIniPath()), required);
      // A restart is asked for only after a correction; the second run finds nothing to do, so the
      // start-up does not ask again and again.
      EXPECT_FALSE(shell::SpracheRegion()) << "corrected";
    }
  EXPECT_TRUE(store_->writes.empty());
}

TEST_F(RegionalSettingsTest, Windows9xWritesOnlyTheEntriesOfWinIni) {
  kind(1);
  // No WIN.INI exists at this point, so the check creates it, and [intl] is its first line.
  EXPECT_TRUE(shell::SpracheRegion());
  const QString written = QString::fromLatin1(readWinIni());
  EXPECT_TRUE(written.startsWith(QStringLiteral("[intl]\r\nICurrDigits=2\r\niCurrency=2\r\n")))
      << written.toStdString();
  EXPECT_TRUE(written.contains(QStringLiteral("sShortDate=dd.MM.yyyy\r\nsThousand='\r\nsTime=:\r\n")));
  // sTimeFormat is the nineteenth row, the first one beyond the WIN.INI entries.
  EXPECT_FALSE(written.contains(QStringLiteral("sTimeFormat")));
  EXPECT_FALSE(written.contains(QStringLiteral("s1159"))) << "an empty entry reads as required";
}

TEST_F(RegionalSettingsTest, KindOfWindowsFromTheVersion) {
  using P = platform::WindowsVersion::Platform;
  // For NT the major version decides: 3 and 4 give kind 2, 5 and above give kind 3. Another
  // platform has no kind at all, even with a version number that would fit.
  const struct {
    platform::WindowsVersion version;
    std::optional<std::int16_t> kind;
  } cases[] = {{{P::Windows9x, 4}, 1}, {{P::NT, 3}, 2},  {{P::NT, 4}, 2},
               {{P::NT, 5}, 3},        {{P::NT, 10}, 3}, {{P::Other, 5}, std::nullopt}};
  for (const auto& c : cases) {
    windows_->version = c.version;
    EXPECT_EQ(shell::GetWindowsKind(), c.kind) << static_cast<int>(c.version.platform) << " " << c.version.majorVersion;
  }
}

TEST_F(RegionalSettingsTest, ShutdownRequestsByKind) {
  const QString explorer = QStringLiteral("Explorer konnte nicht beendet werden.\r\nWählen Sie Shutdown oder Reboot");
  const QString privilege = QStringLiteral("Privileg \"SeShutdownPrivilege\"\r\nkonnte nicht gesetzt werden!");
  // The request is built from `how` (0, 1 or 2), plus 4 for force and 8 for power-off; on kind 3,
  // force adds 0x10 as well. Kind 3 with how 2 and force gives 2 | 4 | 0x10, while kind 2 with how
  // 1 and force gives just 1 | 4.
  const struct {
    int kind, how;
    bool force, powerOff, privilege, explorer, accepted;
    std::optional<std::uint32_t> request;  // nothing: no request reaches Windows
    bool result;
    QString message;
  } cases[] = {
      {3, 4, false, false, true, true, true, std::nullopt, false, {}},
      {1, 3, true, true, true, true, true, std::nullopt, false, {}},
      {3, -1, false, false, true, true, true, std::nullopt, false, {}},
      {0, 2, false, false, true, true, true, std::nullopt, false, {}},
      {1, 2, false, false, false, false, true, 2u, true, {}},
      {1, 1, true, true, false, false, false, 1u | 4u | 8u, false, {}},
      {1, 0, false, false, true, true, true, 0u, true, {}},
      {1, 0, false, false, true, false, true, std::nullopt, false, explorer},
      {2, 1, true, false, true, true, true, 1u | 4u, true, {}},
      {2, 2, false, false, false, true, true, std::nullopt, false, privilege},
      {3, 2, false, false, true, true, true, 2u, true, {}},
      {3, 2, true, false, true, true, true, 2u | 4u | 0x10u, true, {}},
      {3, 0, false, true, true, false, true, 8u, true, {}},
      {3, 1, true, true, false, true, true, std::nullopt, false, privilege},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", how " << c.how << ", force " << c.force << ", power-off "
                                    << c.powerOff);
    *windows_ = ScriptedWindows();
    // The assignment above resets the installed double in place, so windows_ stays valid and the
    // counters of the previous case are gone.
    windows_->version = versionOfKind(c.kind);
    windows_->privilege = c.privilege;
    windows_->explorerKilled = c.explorer;
    windows_->exitAccepted = c.accepted;
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};

    EXPECT_EQ(shell::ShutdownWindows(c.how, c.force, c.powerOff), c.result);
    if (c.request) {
      // Exactly one request, also where Windows refuses it: the refusal is passed on as the result
      // and not tried again.
      EXPECT_EQ(windows_->exitRequests, std::vector<std::uint32_t>{*c.request});
    } else {
      EXPECT_TRUE(windows_->exitRequests.empty());
    }
    // The privilege is asked for on the NT kinds only, and only once `how` is known to be valid;
    // how 3 or -1 ends the call before that.
    EXPECT_EQ(windows_->privilegeCalls, c.kind >= 2 && c.how >= 0 && c.how <= 2 ? 1 : 0);
    // Explorer is ended only for how 0 on kind 1. That is why kind 3 with how 0 succeeds although
    // its case scripts a failing kill.
    EXPECT_EQ(windows_->killCalls, c.kind == 1 && c.how == 0 ? 1 : 0);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(dialogs().msgBoxes.empty());
    } else {
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      EXPECT_EQ(dialogs().msgBoxes[0].text, c.message);
      EXPECT_EQ(dialogs().msgBoxes[0].style, 48);
    }
  }
}

TEST_F(RegionalSettingsTest, OnThisPlatformNothingIsTouched) {
  // This removes the scripted double, so windows_ must not be touched in the rest of the test.
  platform::setWindowsSystem(nullptr);
  // One entry is wrong, so an unwanted correction would show in the file.
  writeWinIni(0);
  const QByteArray winIni = readWinIni();
  EXPECT_EQ(shell::GetWindowsKind(), std::nullopt);
  EXPECT_FALSE(shell::SpracheRegion());
  for (int how = 0; how <= 2; ++how) EXPECT_FALSE(shell::ShutdownWindows(how, true, true));
  EXPECT_TRUE(store_->writes.empty());
  EXPECT_EQ(readWinIni(), winIni);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
