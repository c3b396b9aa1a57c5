#include "decrypt/component/DefaultPassphrase.h"
#include "tests/decrypt/ComponentFixture.h"
#include "tests/decrypt/ToolsFixture.h"

#include <sys/stat.h>

namespace {

using testing_support::decryptFixture;
using testing_support::fileBytes;

class DecryptClientTest : public testing_support::ToolsFixture {
 protected:
  void SetUp() override {
    copyProgram(QStringLiteral("ImportCryptoDecrypt"));
    copyProgram(QStringLiteral("ImportCrypto.so"));
  }
  QString phraseFile(mode_t mode) {
    const QString path = dir() + QStringLiteral("phrase-%1").arg(mode, 0, 8);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(testing_support::kFixturePhrase) + "\n");
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
    return path;
  }
  static void expectNoPhrase(const Run& r) {
    EXPECT_FALSE(r.out.contains(QLatin1String(testing_support::kFixturePhrase)));
    EXPECT_FALSE(r.err.contains(QLatin1String(testing_support::kFixturePhrase)));
  }
};

TEST_F(DecryptClientTest, DecryptsIntoAFileOrAsADocument) {
  const QString out = dir() + QStringLiteral("plain.txt");
  const Run toFile = run(QStringLiteral("ImportCryptoDecrypt"),
                         {QStringLiteral("--passphrase-file"), phraseFile(0600), decryptFixture(QStringLiteral("plain-default.enc")), out});
  EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
  EXPECT_EQ(fileBytes(out), fileBytes(decryptFixture(QStringLiteral("plain.txt"))));
  expectNoPhrase(toFile);

  // The default pass phrase, from the file the machine setting names.
  settings().setValue(platform::Hive::LocalMachine, QString::fromLatin1(importcrypto::kComponentKey),
                      QString::fromLatin1(importcrypto::kPassphraseFileValue), phraseFile(0400));
  const Run xml = run(QStringLiteral("ImportCryptoDecrypt"), {QStringLiteral("--xml"), decryptFixture(QStringLiteral("utf8.xml.enc"))});
  EXPECT_EQ(xml.exitCode, 0) << xml.err.toStdString();
  EXPECT_EQ(xml.out, QStringLiteral("Mandanten\n"));
  expectNoPhrase(xml);
}

TEST_F(DecryptClientTest, FailuresGiveTheMessageAndTheCode) {
  const QString out = dir() + QStringLiteral("plain.txt");
  // A pass-phrase file others can read is not used; without a default the key step fails.
  const Run shared = run(QStringLiteral("ImportCryptoDecrypt"),
                         {QStringLiteral("--passphrase-file"), phraseFile(0644), decryptFixture(QStringLiteral("plain-default.enc")), out});
  EXPECT_EQ(shared.exitCode, 1);
  EXPECT_TRUE(shared.err.endsWith(QStringLiteral("Error encrypting generating key (0x80004005)\n"))) << shared.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(out));
  expectNoPhrase(shared);

  const Run missing = run(QStringLiteral("ImportCryptoDecrypt"), {QStringLiteral("--passphrase-file"), phraseFile(0600),
                                                                  dir() + QStringLiteral("missing.enc"), out});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, QStringLiteral("Error opening input file (0x80070002)\n"));

  const Run broken = run(QStringLiteral("ImportCryptoDecrypt"), {QStringLiteral("--passphrase-file"), phraseFile(0600),
                                                                 QStringLiteral("--xml"), decryptFixture(QStringLiteral("broken.xml.enc"))});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_EQ(broken.err, QStringLiteral("Failed to parse XML (0x80004005)\n"));
  EXPECT_EQ(broken.out, QString());

  EXPECT_EQ(run(QStringLiteral("ImportCryptoDecrypt"), {QStringLiteral("only-one")}).exitCode, 2);
}

}  // namespace
