/*
 * Runs the decryption client as a separate process and judges it by exit code, output streams and
 * the files it leaves. The fixture copies the program and ImportCrypto.so, and the tests supply
 * the pass phrase in a file, named on the command line or by the machine setting. In the tests a
 * failed decryption ends with code 1 and wrong usage with code 2.
 */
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
  // Writes the phrase with a line end, which the client has to drop for the decryption to succeed.
  // The mode is part of the name in octal, as in "phrase-600", so files with different modes do
  // not collide.
  QString phraseFile(mode_t mode) {
    const QString path = dir() + QStringLiteral("phrase-%1").arg(mode, 0, 8);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The content is written before chmod runs, because mode 0400 would take away the right to
    // write. Setting the mode explicitly also keeps the umask from altering it.
    file.write(QByteArray(testing_support::kFixturePhrase) + "\n");
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
    return path;
  }
  // The phrase must appear neither in normal output nor in messages, whether the run succeeds or
  // fails.
  static void expectNoPhrase(const Run& r) {
    EXPECT_FALSE(r.out.contains(QLatin1String(testing_support::kFixturePhrase)));
    EXPECT_FALSE(r.err.contains(QLatin1String(testing_support::kFixturePhrase)));
  }
};

TEST_F(DecryptClientTest, DecryptsIntoAFileOrAsADocument) {
  const QString out = dir() + QStringLiteral("plain.txt");
  // Without --xml the client takes two paths, the encrypted input and the file to write.
  const Run toFile = run(QStringLiteral("ImportCryptoDecrypt"),
                         {QStringLiteral("--passphrase-file"), phraseFile(0600), decryptFixture(QStringLiteral("plain-default.enc")), out});
  EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
  EXPECT_EQ(fileBytes(out), fileBytes(decryptFixture(QStringLiteral("plain.txt"))));
  expectNoPhrase(toFile);

  // The default pass phrase, from the file the machine setting names.
  settings().setValue(platform::Hive::LocalMachine, QString::fromLatin1(importcrypto::kComponentKey),
                      QString::fromLatin1(importcrypto::kPassphraseFileValue), phraseFile(0400));
  // No phrase file is named here, so the run works only if the client finds it through the machine
  // setting. With --xml there is no output path, and the result is printed.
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
  // Only the end of the error text is compared, which leaves room for other output before it.
  EXPECT_TRUE(shared.err.endsWith(QStringLiteral("Error encrypting generating key (0x80004005)\n"))) << shared.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(out));
  expectNoPhrase(shared);

  const Run missing = run(QStringLiteral("ImportCryptoDecrypt"), {QStringLiteral("--passphrase-file"), phraseFile(0600),
                                                                  dir() + QStringLiteral("missing.enc"), out});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "Error opening input file " + dir() + "missing.enc (0x80070002)\n");

  const Run broken = run(QStringLiteral("ImportCryptoDecrypt"), {QStringLiteral("--passphrase-file"), phraseFile(0600),
                                                                 QStringLiteral("--xml"), decryptFixture(QStringLiteral("broken.xml.enc"))});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_EQ(broken.err, "Failed to parse XML of " + decryptFixture(QStringLiteral("broken.xml.enc")) +
                            ": the file is damaged or the pass phrase is wrong (0x80004005)\n");
  // Nothing may be printed from a document that does not parse, not even its readable beginning.
  EXPECT_EQ(broken.out, QString());

  // One path without an output file or --xml is wrong usage and gives 2, which a caller can tell
  // from a failed run.
  EXPECT_EQ(run(QStringLiteral("ImportCryptoDecrypt"), {QStringLiteral("only-one")}).exitCode, 2);
}

TEST_F(DecryptClientTest, AnXmlFileWithOneByteFlippedFailsAndWritesNothing) {
  // The padding at the end stays intact: only the content can tell.
  QByteArray encrypted = fileBytes(decryptFixture(QStringLiteral("utf8.xml.enc")));
  // With more than 32 bytes, the middle one has at least 16 bytes on either side, so the change
  // below cannot touch the end of the file.
  ASSERT_GT(encrypted.size(), 32);
  // XOR with a non-zero value changes the byte whatever it was, so the file is certain to differ.
  encrypted[encrypted.size() / 2] = static_cast<char>(encrypted.at(encrypted.size() / 2) ^ 0x5A);
  const QString input = dir() + QStringLiteral("flipped.xml.enc");
  QFile file(input);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(encrypted);
  file.close();
  const QString out = dir() + QStringLiteral("flipped.xml");
  const QString damaged = "Failed to parse XML of " + input + ": the file is damaged or the pass phrase is wrong (0x80004005)\n";
  // Both modes must report the same parse failure. Writing to a file therefore checks the
  // decrypted XML as well, and does not simply store what came out.
  for (const QStringList& mode : {QStringList{input, out}, QStringList{QStringLiteral("--xml"), input}}) {
    SCOPED_TRACE(mode.join(' ').toStdString());
    const Run r = run(QStringLiteral("ImportCryptoDecrypt"), QStringList{QStringLiteral("--passphrase-file"), phraseFile(0600)} + mode);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, damaged);
    EXPECT_EQ(r.out, QString());
    EXPECT_FALSE(QFileInfo::exists(out));
  }
  // The pattern also catches work files whose names begin with "flipped"; only the input written
  // above may be left.
  EXPECT_EQ(QDir(dir()).entryList({QStringLiteral("flipped*")}, QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("flipped.xml.enc")});
}

}  // namespace
