/*
 * Checks the demo settings in two ways. One test calls writeDemoSettings directly and reads the
 * result back from the fixture's settings store. The others start the demo-data script as a child
 * process on a scratch build folder, then judge it by its exit status, its output and the files it
 * leaves behind. The script's environment is redirected into the scratch folder, so a user
 * settings file planted there shows whether a run touched anything beyond the demo's own scope.
 */
#include "core/ReadFromRegistry.h"
#include "decrypt/component/DefaultPassphrase.h"
#include "decrypt/component/FileDecryption.h"
#include "platform/IniSettingsStore.h"
#include "tests/support/CoreFixture.h"
#include "tools/demodata/DemoSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Hive;

// The doubled backslashes are C++ escapes, so the key has single ones. Subkeys such as \2015\J\BE
// are appended with their own leading separator, so this must not end in one.
const QString kProductKey = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");

class DemoSettings : public testing_support::CoreFixture {};

// The two paths differ on purpose: "demo-data" comes without a trailing slash and must gain one,
// while "program/" already has one and must not get a second.
TEST_F(DemoSettings, BothFoldersGoIntoTheUserScopeWithOneTrailingSeparator) {
  ASSERT_TRUE(
      demodata::writeDemoSettings(store(), dir() + QStringLiteral("demo-data"), dir() + QStringLiteral("program/")));
  EXPECT_EQ(store().value(Hive::CurrentUser, kProductKey, QStringLiteral("DB_Pfad_J")),
            dir() + QStringLiteral("demo-data/"));
  EXPECT_EQ(store().value(Hive::CurrentUser, kProductKey, QStringLiteral("Pfad_J")),
            dir() + QStringLiteral("program/"));
  // The demo's only representative firm is the one in use.
  EXPECT_EQ(store().value(Hive::CurrentUser, kProductKey, QStringLiteral("FirmaID")), QStringLiteral("1"));
  // The Bern build starts in German instead of asking.
  EXPECT_EQ(store().value(Hive::CurrentUser, kProductKey + QStringLiteral("\\2015\\J\\BE"), QStringLiteral("Sprache")),
            QStringLiteral("1"));
  // The Valais build starts in French.
  EXPECT_EQ(store().value(Hive::CurrentUser, kProductKey + QStringLiteral("\\2015\\J\\VS"), QStringLiteral("Sprache")),
            QStringLiteral("2"));
  // Existence is asked of the whole product key, so a single value of any name written to the
  // machine scope would fail the test.
  EXPECT_FALSE(store().keyExists(Hive::LocalMachine, kProductKey));
}

// The demo script on a build folder of its own, with the user's own settings in a home folder
// of its own.
// The letter and list templates the demo folder starts with.
const QStringList kTemplates = [] {
  // The names must come out in the order files() sorts them, because the expected listings splice
  // this list in as one block between Vertec_Adressen.txt and ZG. That is why the bases are
  // alphabetical and the empty suffix comes first: '.' sorts before '1'. Six .rtf bases and three
  // .grd bases with three suffixes each give 18 + 9 = 27 names.
  QStringList names;
  for (const char* base : {"BriefFakturaFuss", "BriefFakturaKopf", "Empfang", "FehlendeUnterlagen", "FristenBriefEinzel", "FristenBriefListe"})
    for (const char* suffix : {"", "1", "2"})
      names << QStringLiteral("VorlageJur/") + QLatin1String(base) + QLatin1String(suffix) + QStringLiteral(".rtf");
  for (const char* base : {"GE/VorlageFristen", "VorlageFaellig", "VorlageKunden"})
    for (const char* suffix : {"", "1", "2"})
      names << QStringLiteral("VorlageJur/") + QLatin1String(base) + QLatin1String(suffix) + QStringLiteral(".grd");
  return names;
}();

// Gives each test a fresh build folder that holds nothing but a link to the demo tool, and a home
// folder with one settings file.
class DemoScript : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    build_ = dir() + QStringLiteral("build");
    // QFile::link creates no parent folders, so the path has to exist before the link is made.
    ASSERT_TRUE(QDir().mkpath(build_ + QStringLiteral("/tools/demodata")));
    ASSERT_TRUE(QFile::link(QStringLiteral(FISKARO_DEMODATA_TOOL),
                            build_ + QStringLiteral("/tools/demodata/fiskaro-demodata")));
    // The file lies where XDG_CONFIG_HOME points in run(), and it sets DB_Pfad_J, a value the demo
    // settings also contain. A script that wrote to the user's scope instead of the demo's would
    // therefore change this text.
    userFile_ = writeFile(QStringLiteral("home/.config/Velmont/Fiskaro.ini"),
                          "[SOFTWARE\\Velmont\\Fiskaro]\nDB_Pfad_J=/srv/my-own-data/\n");
  }

  // Flags go before the build folder; the script refuses the opposite order with status 2.
  int runScript(const QStringList& flags = {}) { return run(flags + QStringList{build_}); }

  // Returns the script's exit code, or -1 when it could not be started or crashed. Real exit codes
  // are not negative, so the two cannot be confused. Without an output pointer the script's
  // messages go to the test's own output.
  int run(const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir() + QStringLiteral("home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir() + QStringLiteral("home/.config"));
    // Unlike the two variables above, this one is dropped rather than redirected, so system-wide
    // configuration folders named in the caller's environment do not reach the script.
    env.remove(QStringLiteral("XDG_CONFIG_DIRS"));
    script.setProcessEnvironment(env);
    script.setWorkingDirectory(dir());
    // Forwarded channels cannot be read back afterwards, so they are used only when the caller
    // does not ask for the output.
    script.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
    script.start(QStringLiteral(FISKARO_SOURCE_DIR "/scripts/demo-data"), arguments);
    // The -1 switches off the time limit; a false result here means the script did not start.
    if (!script.waitForFinished(-1)) return -1;
    // Standard output comes first, whatever order the script wrote in. A usage text is thus found
    // at the start whether it went to one stream or the other, provided nothing else was printed
    // before it.
    if (output) *output = script.readAllStandardOutput() + script.readAllStandardError();
    // The exit code has a meaning only after a normal exit.
    return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
  }

  // Every file below the folder.
  static QStringList files(const QString& folder) {
    QStringList found;
    // Without QDir::Hidden the iterator would not enter .config, and the home folder would look
    // empty. Folders without files do not appear in the result.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) found << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order. The sort goes by character code, capitals before small
    // letters, so BS/ precedes Barcode/ and fiskaroJur.MDB comes last.
    found.sort();
    return found;
  }
  // A file that cannot be opened gives the same empty array as an empty one.
  static QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString userSettings() const { return QString::fromUtf8(bytes(userFile_)); }

  // Has no trailing separator, so paths below it are appended with a leading slash.
  QString build_;
  QString userFile_;
};

// Runs the script twice: the first run must create everything, the second must succeed and leave
// the database and the user's settings as they were.
TEST_F(DemoScript, MakesTheFolderOnceAndWritesOnlyTheDemoSettings) {
  const QString before = userSettings();
  ASSERT_EQ(runScript(), 0);

  EXPECT_EQ(userSettings(), before);
  // Listing the whole home folder also catches new files, which comparing the settings text alone
  // would miss.
  EXPECT_EQ(files(dir() + QStringLiteral("home")), QStringList{QStringLiteral(".config/Velmont/Fiskaro.ini")});
  // The comparison is exact, so a file added to the demo folder needs an entry here and in the
  // users test, at its sorted place.
  EXPECT_EQ(files(build_ + QStringLiteral("/demo-data")),
            (QStringList{QStringLiteral("AI/AI14J.MDB"), QStringLiteral("AI/AI15J.MDB"), QStringLiteral("AR/AR14J.MDB"), QStringLiteral("AR/AR15J.MDB"), QStringLiteral("BE/BE14J.MDB"), QStringLiteral("BE/BE15J.MDB"), QStringLiteral("BL/BL14J.MDB"), QStringLiteral("BL/BL15J.MDB"), QStringLiteral("BS/BS14J.MDB"), QStringLiteral("BS/BS15J.MDB"), QStringLiteral("Barcode/660.000.101 Lumen fiskaro.xml"), QStringLiteral("Demo-Export.Z15"), QStringLiteral("Demo-Import.xml.enc"), QStringLiteral("FL/FL15J.MDB"), QStringLiteral("FR/FR14J.MDB"), QStringLiteral("FR/FR15J.MDB"), QStringLiteral("FakturaNr.txt"), QStringLiteral("GE/GE14J.MDB"), QStringLiteral("GE/GE15J.MDB"), QStringLiteral("GL/GL14J.MDB"), QStringLiteral("GL/GL15J.MDB"), QStringLiteral("GR/GR14J.MDB"), QStringLiteral("GR/GR15J.MDB"), QStringLiteral("JU/JU14J.MDB"), QStringLiteral("JU/JU15J.MDB"), QStringLiteral("LU/LU14J.MDB"), QStringLiteral("LU/LU15J.MDB"), QStringLiteral("NE/NE14J.MDB"), QStringLiteral("NE/NE15J.MDB"), QStringLiteral("NW/NW14J.MDB"), QStringLiteral("NW/NW15J.MDB"), QStringLiteral("OW/OW14J.MDB"), QStringLiteral("OW/OW15J.MDB"), QStringLiteral("SH/SH14J.MDB"), QStringLiteral("SH/SH15J.MDB"), QStringLiteral("SO/SO14J.MDB"), QStringLiteral("SO/SO15J.MDB"), QStringLiteral("SZ/SZ14J.MDB"), QStringLiteral("SZ/SZ15J.MDB"),
                         QStringLiteral("Sauvegarde2014/GE/GE14J.MDB"), QStringLiteral("Sauvegarde2014/fiskaroJur.MDB"),
                         QStringLiteral("Serienbrief/Mandatsliste.csv"), QStringLiteral("Serienbrief/Mandatsliste_fehlerhaft.csv"), QStringLiteral("TG/TG14J.MDB"), QStringLiteral("TG/TG15J.MDB"), QStringLiteral("TI/TI14J.MDB"), QStringLiteral("TI/TI15J.MDB"), QStringLiteral("UR/UR14J.MDB"), QStringLiteral("UR/UR15J.MDB"), QStringLiteral("VS/VS14J.MDB"), QStringLiteral("VS/VS15J.MDB")}
             << QStringLiteral("Vertec_Adressen.txt") << kTemplates << QStringLiteral("ZG/ZG14J.MDB") << QStringLiteral("ZG/ZG15J.MDB") << QStringLiteral("ZH/ZH14J.MDB") << QStringLiteral("ZH/ZH15J.MDB") << QStringLiteral("fiskaroJur.MDB")));

  // The program started in the demo's scope reads both folders.
  platform::setSettings(std::make_unique<platform::IniSettingsStore>(
      build_ + QStringLiteral("/demo-config/Velmont/Fiskaro.ini"),
      build_ + QStringLiteral("/demo-config-machine/Velmont/Fiskaro.ini")));
  // The demo's store is installed first, so the lookups below read the files the script wrote and
  // not the fixture's settings.
  core::BuildRegKeys();
  const QString root = core::regKeys().gRegKeyRoot;
  // canonicalFilePath gives an empty string for a path that does not exist; SetUp has already
  // created this one.
  const QString build = QFileInfo(build_).canonicalFilePath();  // as the script resolves it
  EXPECT_EQ(core::ReadRegValue(root, QStringLiteral("DB_Pfad_J"), {}), build + QStringLiteral("/demo-data/"));
  EXPECT_EQ(core::ReadRegValue(root, QStringLiteral("Pfad_J"), {}), build + QStringLiteral("/program/"));
  // The machine scope holds the program folder and the decryption sample's pass-phrase file,
  // which only its owner can read and which decrypts the sample.
  EXPECT_EQ(platform::settings().value(platform::Hive::LocalMachine, root, QStringLiteral("Pfad_J")),
            build + QStringLiteral("/program/"));
  // A missing entry becomes an empty string and fails the comparison below instead of being
  // dereferenced.
  const QString phraseFile = platform::settings()
                                 .value(platform::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Velmont\\ImportCrypto"),
                                        QStringLiteral("PassphraseFile"))
                                 .value_or(QString());
  EXPECT_EQ(phraseFile, build + QStringLiteral("/demo-config-machine/Velmont/ImportCrypto.passphrase"));
  // Clearing the owner's read and write bits must leave nothing. Mode 0600 passes, while 0644
  // would leave the group and other read bits. Qt reports the current user's access separately,
  // hence the User flags in the mask.
  EXPECT_EQ(QFileInfo(phraseFile).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
            QFile::Permissions{});
  const importcrypto::Decrypted sample = importcrypto::decryptFileToBuffer(
      build_ + QStringLiteral("/demo-data/Demo-Import.xml.enc"), importcrypto::readPassphraseFile(phraseFile));
  // Stops here on failure, since the plain bytes are only worth checking after a successful
  // decryption.
  ASSERT_FALSE(sample.failure);
  EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(sample.plain.data()), static_cast<qsizetype>(sample.plain.size()))
                  .startsWith("<?xml"));

  const QString database = build_ + QStringLiteral("/demo-data/fiskaroJur.MDB");
  const QByteArray made = bytes(database);
  ASSERT_EQ(runScript(), 0);
  // Comparing inside EXPECT_TRUE keeps a failure from printing the whole database.
  EXPECT_TRUE(bytes(database) == made);
  EXPECT_EQ(userSettings(), before);
}

TEST_F(DemoScript, UsersPutsTheDeliveredUserDatabaseIntoTheFolderOnce) {
  // Must be in place before the script runs. Its text is no real database; the test only needs
  // recognisable bytes to follow.
  const QString delivered = writeFile(QStringLiteral("build/program/BKTO.fisk"), "delivered");
  ASSERT_EQ(runScript({QStringLiteral("--users")}), 0);
  const QString users = build_ + QStringLiteral("/demo-data/BKTO.fisk");
  EXPECT_EQ(bytes(users), QByteArray("delivered"));
  // The same listing as without the option, plus BKTO.fisk, which sorts between BE/ and BL/.
  EXPECT_EQ(files(build_ + QStringLiteral("/demo-data")),
            (QStringList{QStringLiteral("AI/AI14J.MDB"), QStringLiteral("AI/AI15J.MDB"), QStringLiteral("AR/AR14J.MDB"), QStringLiteral("AR/AR15J.MDB"), QStringLiteral("BE/BE14J.MDB"), QStringLiteral("BE/BE15J.MDB"), QStringLiteral("BKTO.fisk"), QStringLiteral("BL/BL14J.MDB"), QStringLiteral("BL/BL15J.MDB"), QStringLiteral("BS/BS14J.MDB"), QStringLiteral("BS/BS15J.MDB"), QStringLiteral("Barcode/660.000.101 Lumen fiskaro.xml"), QStringLiteral("Demo-Export.Z15"), QStringLiteral("Demo-Import.xml.enc"), QStringLiteral("FL/FL15J.MDB"), QStringLiteral("FR/FR14J.MDB"), QStringLiteral("FR/FR15J.MDB"), QStringLiteral("FakturaNr.txt"), QStringLiteral("GE/GE14J.MDB"),
                         QStringLiteral("GE/GE15J.MDB"), QStringLiteral("GL/GL14J.MDB"), QStringLiteral("GL/GL15J.MDB"),
                         QStringLiteral("GR/GR14J.MDB"), QStringLiteral("GR/GR15J.MDB"), QStringLiteral("JU/JU14J.MDB"), QStringLiteral("JU/JU15J.MDB"), QStringLiteral("LU/LU14J.MDB"), QStringLiteral("LU/LU15J.MDB"), QStringLiteral("NE/NE14J.MDB"), QStringLiteral("NE/NE15J.MDB"), QStringLiteral("NW/NW14J.MDB"), QStringLiteral("NW/NW15J.MDB"), QStringLiteral("OW/OW14J.MDB"), QStringLiteral("OW/OW15J.MDB"), QStringLiteral("SH/SH14J.MDB"), QStringLiteral("SH/SH15J.MDB"), QStringLiteral("SO/SO14J.MDB"), QStringLiteral("SO/SO15J.MDB"), QStringLiteral("SZ/SZ14J.MDB"), QStringLiteral("SZ/SZ15J.MDB"), QStringLiteral("Sauvegarde2014/GE/GE14J.MDB"),
                         QStringLiteral("Sauvegarde2014/fiskaroJur.MDB"), QStringLiteral("Serienbrief/Mandatsliste.csv"),
                         QStringLiteral("Serienbrief/Mandatsliste_fehlerhaft.csv"), QStringLiteral("TG/TG14J.MDB"), QStringLiteral("TG/TG15J.MDB"), QStringLiteral("TI/TI14J.MDB"), QStringLiteral("TI/TI15J.MDB"), QStringLiteral("UR/UR14J.MDB"), QStringLiteral("UR/UR15J.MDB"), QStringLiteral("VS/VS14J.MDB"), QStringLiteral("VS/VS15J.MDB")}
             << QStringLiteral("Vertec_Adressen.txt") << kTemplates << QStringLiteral("ZG/ZG14J.MDB") << QStringLiteral("ZG/ZG15J.MDB") << QStringLiteral("ZH/ZH14J.MDB") << QStringLiteral("ZH/ZH15J.MDB") << QStringLiteral("fiskaroJur.MDB")));

  // Accounts changed in the demo are kept.
  QFile::remove(users);
  writeFile(QStringLiteral("build/demo-data/BKTO.fisk"), "changed");
  // The folder's copy now differs from the delivered file, so a second copying would show as
  // "delivered".
  ASSERT_EQ(runScript({QStringLiteral("--users")}), 0);
  EXPECT_EQ(bytes(users), QByteArray("changed"));
  EXPECT_EQ(bytes(delivered), QByteArray("delivered"));
}

TEST_F(DemoScript, HelpShowsTheUsageAndAnUnknownOptionIsRefusedBothMakingNothing) {
  struct Case {
    QStringList arguments;
    int status;
  };
  // "--user" is one letter short of the real option and must not be taken as an abbreviation. In
  // the last case the option is valid but stands after the build folder. Both count as wrong
  // usage, status 2, whereas asking for help is a success.
  const Case cases[] = {{{QStringLiteral("--help")}, 0},
                        {{QStringLiteral("-h")}, 0},
                        {{QStringLiteral("--user"), build_}, 2},
                        {{build_, QStringLiteral("--users")}, 2}};
  for (const Case& c : cases) {
    // Adds the arguments to any failure message, since all cases share the same checks.
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    QByteArray output;
    EXPECT_EQ(run(c.arguments, &output), c.status);
    EXPECT_TRUE(output.startsWith("usage: scripts/demo-data [--users] [BUILD]")) << output.toStdString();
    EXPECT_FALSE(QFile::exists(build_ + QStringLiteral("/demo-data")));
    EXPECT_FALSE(QFile::exists(build_ + QStringLiteral("/demo-config")));
    // An option is never taken as a build folder below the repository.
    EXPECT_FALSE(QFile::exists(QStringLiteral(FISKARO_SOURCE_DIR "/") + c.arguments.front()));
  }
}

}  // namespace
