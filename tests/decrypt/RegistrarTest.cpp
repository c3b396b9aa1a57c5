#include "decrypt/Registrar.h"
#include "decrypt/component/Registration.h"
#include "tests/decrypt/ToolsFixture.h"

namespace {

using importcrypto::ComponentVersion;
using platform::Hive;

class RegistrarTest : public testing_support::ToolsFixture {
 protected:
  void SetUp() override {
    copyProgram(QStringLiteral("ImportCryptoReg"));
    copyProgram(QStringLiteral("ImportCrypto.so"));
    setFileVersion("1.1.2.6");
  }
  void setFileVersion(const QByteArray& version) {
    QFile side(programs() + QStringLiteral("ImportCrypto.so.version"));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly | QIODevice::Truncate));
    side.write(version);
  }
  std::optional<QString> registeredPath() const {
    return settings().value(Hive::LocalMachine, importcrypto::classKey() + QStringLiteral("\\InprocServer32"), QString());
  }
};

TEST_F(RegistrarTest, RegistersOnceAndThenLeavesTheRegistration) {
  Run first = run(QStringLiteral("ImportCryptoReg"));
  EXPECT_EQ(first.exitCode, 0) << first.out.toStdString();
  EXPECT_EQ(first.out, QStringLiteral("ImportCrypto.so object failed to instantiate: Class not registered\nRegistering DLL.\n"));
  EXPECT_EQ(registeredPath(), programs() + QStringLiteral("ImportCrypto.so"));
  EXPECT_EQ(settings().value(Hive::LocalMachine, importcrypto::classKey(), QString()), QStringLiteral("OrsaCryptoLib Class"));

  const Run again = run(QStringLiteral("ImportCryptoReg"));
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.out, QStringLiteral("ImportCrypto.so is already registered\n"));
}

TEST_F(RegistrarTest, ComparesVersionsPartByPartUntilOneDiffers) {
  ASSERT_EQ(run(QStringLiteral("ImportCryptoReg")).exitCode, 0);
  platform::IniSettingsStore store = settings();
  const QString inproc = importcrypto::classKey() + QStringLiteral("\\InprocServer32");
  // The registered component (1.1.2.6) against a newer file: registered again.
  store.setValue(Hive::LocalMachine, importcrypto::classKey(), QString(), QStringLiteral("marker"));
  setFileVersion("1.1.2.7");
  Run newer = run(QStringLiteral("ImportCryptoReg"));
  EXPECT_EQ(newer.exitCode, 0);
  EXPECT_EQ(newer.out, QString());
  EXPECT_EQ(settings().value(Hive::LocalMachine, importcrypto::classKey(), QString()), QStringLiteral("OrsaCryptoLib Class"));
  // A file lower in its first part but higher in later ones: the registered one is newer.
  setFileVersion("0.9.9.9");
  EXPECT_EQ(run(QStringLiteral("ImportCryptoReg")).out, QStringLiteral("ImportCrypto.so is already registered\n"));

  const struct {
    const char* text;
    ComponentVersion version;
  } cases[] = {
      {"1.1.2.6", {1, 1, 2, 6}},
      {"2", {2, 0, 0, 0}},
      {"1.x.3", {1, 0, 3, 0}},
      {"65537.1.1.1", {1, 1, 1, 1}},
      {"1.2.3.4.5", {1, 2, 3, 4}},
  };
  for (const auto& c : cases) EXPECT_EQ(importcrypto::parseComponentVersion(QString::fromLatin1(c.text)), c.version) << c.text;
  // Only the first 67 characters count.
  EXPECT_EQ(importcrypto::parseComponentVersion(QStringLiteral("1.") + QString(64, QLatin1Char('0')) + QStringLiteral("12")),
            (ComponentVersion{1, 1, 0, 0}));
}

TEST_F(RegistrarTest, OnlyALowerRegisteredVersionIsRegisteredAgain) {
  const QString inproc = importcrypto::classKey() + QStringLiteral("\\InprocServer32");
  const QString other = QStringLiteral(FISKARO_VERSIONED_COMPONENT);
  const struct {
    const char* registered;
    bool registers;
  } cases[] = {{"1.1.2.5", true}, {"2.0.0.0", false}, {"1.1.2.6", false}, {"1.2", false}, {"1.1", true}, {"garbage", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.registered);
    settings().setValue(Hive::LocalMachine, inproc, QString(), other);
    qputenv("FAKE_COMPONENT_VERSION", c.registered);
    const Run r = run(QStringLiteral("ImportCryptoReg"));
    qunsetenv("FAKE_COMPONENT_VERSION");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(registeredPath(), c.registers ? programs() + QStringLiteral("ImportCrypto.so") : other);
    EXPECT_EQ(r.out, c.registers ? QString() : QStringLiteral("ImportCrypto.so is already registered\n"));
  }
}

TEST_F(RegistrarTest, UsesTheLibraryBesideItselfFromAnyFolder) {
  QDir().mkpath(dir() + QStringLiteral("elsewhere"));
  QFile::copy(programs() + QStringLiteral("ImportCrypto.so"), dir() + QStringLiteral("elsewhere/ImportCrypto.so"));
  QFile::copy(programs() + QStringLiteral("ImportCrypto.so.version"), dir() + QStringLiteral("elsewhere/ImportCrypto.so.version"));
  EXPECT_EQ(run(QStringLiteral("ImportCryptoReg"), {}, dir() + QStringLiteral("elsewhere")).exitCode, 0);
  EXPECT_EQ(registeredPath(), programs() + QStringLiteral("ImportCrypto.so"));
}

TEST_F(RegistrarTest, MissingOrBrokenLibrariesAreNamed) {
  QFile::remove(programs() + QStringLiteral("ImportCrypto.so.version"));
  Run missing = run(QStringLiteral("ImportCryptoReg"));
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, QStringLiteral("File %1ImportCrypto.so not found, no registration\n").arg(programs()));

  setFileVersion("0.0.0.0");
  EXPECT_EQ(run(QStringLiteral("ImportCryptoReg")).exitCode, 1);

  setFileVersion("1.1.2.6");
  copyProgram(QStringLiteral(FISKARO_NO_REGISTER_LIBRARY), QStringLiteral("ImportCrypto.so"));
  Run broken = run(QStringLiteral("ImportCryptoReg"));
  EXPECT_EQ(broken.exitCode, 2);
  EXPECT_EQ(broken.out, QStringLiteral("ImportCrypto.so object failed to instantiate: Class not registered\nRegistering DLL.\n"
                                       "DllRegisterServer not found in ImportCrypto.so\n"));
  EXPECT_FALSE(registeredPath());
}

}  // namespace
