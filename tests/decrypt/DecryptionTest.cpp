#include "decrypt/component/CryptoKey.h"
#include "decrypt/component/DefaultPassphrase.h"
#include "tests/decrypt/ComponentFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFileInfo>

#include <libxml/tree.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace importcrypto;
using testing_support::CryptoObject;
using testing_support::decryptFixture;
using testing_support::fileBytes;
using testing_support::lastError;

class DecryptionTest : public testing_support::CoreFixture {
 protected:
  // Decrypts into a file of the test folder; the result code, with the description.
  HRESULT toFile(const QString& input, const char* phrase, const QString& output, bool* success = nullptr) {
    CryptoObject crypto;
    EXPECT_TRUE(crypto);
    if (phrase) crypto->put_Password(phrase);
    bool ok = true;
    const HRESULT hr = crypto->DecryptToFile(QFile::encodeName(input).constData(), QFile::encodeName(output).constData(), &ok);
    if (success) *success = ok;
    error = lastError();
    return hr;
  }
  QString error;
};

struct PhraseCase {
  const char* fixture;
  const char* phrase;  // UTF-8
};

TEST_F(DecryptionTest, FilesEncryptedOutsideDecryptByteForByte) {
  const PhraseCase cases[] = {
      {"plain-default.enc", "Fixture-Phrase-0123456789abcdefg"},
      {"plain-empty.enc", ""},
      {"plain-umlaut.enc", "Grüezi Zürich, Straße 4 – ½"},
  };
  const QByteArray plain = fileBytes(decryptFixture(QStringLiteral("plain.txt")));
  ASSERT_FALSE(plain.isEmpty());
  for (const PhraseCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    bool success = false;
    const QString out = dir() + QString::fromLatin1(c.fixture) + QStringLiteral(".out");
    EXPECT_EQ(toFile(decryptFixture(QString::fromLatin1(c.fixture)), c.phrase, out, &success), S_OK);
    EXPECT_TRUE(success);
    EXPECT_EQ(fileBytes(out), plain);
  }
  // A plain text filling whole blocks carries a block of padding of its own.
  const QString out = dir() + QStringLiteral("block.out");
  EXPECT_EQ(toFile(decryptFixture(QStringLiteral("block-default.enc")), testing_support::kFixturePhrase, out), S_OK);
  EXPECT_EQ(fileBytes(out), QByteArray("exactly sixteen!"));

  // Written again, the output keeps the mode it was given.
  ASSERT_EQ(::chmod(QFile::encodeName(out).constData(), 0640), 0);
  EXPECT_EQ(toFile(decryptFixture(QStringLiteral("block-default.enc")), testing_support::kFixturePhrase, out), S_OK);
  struct stat written {};
  ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777, 0640u);
}

TEST_F(DecryptionTest, DamagedInputsFailBeforeAnyOutput) {
  const QByteArray encrypted = fileBytes(decryptFixture(QStringLiteral("plain-default.enc")));
  struct Case {
    const char* name;
    QByteArray content;
    const char* phrase;
  } cases[] = {
      {"wrong phrase", encrypted, "Wrong-Phrase"},
      {"cut length", encrypted.left(encrypted.size() - 3), testing_support::kFixturePhrase},
      {"empty file", QByteArray(), testing_support::kFixturePhrase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString input = writeFile(QStringLiteral("in.enc"), c.content);
    const QString out = dir() + QStringLiteral("out.txt");
    bool success = true;
    EXPECT_EQ(toFile(input, c.phrase, out, &success), E_FAIL);
    EXPECT_EQ(error, "Failed to decrypt data of " + input + ": the file is damaged or the pass phrase is wrong");
    EXPECT_FALSE(success);
    EXPECT_FALSE(QFileInfo::exists(out));
  }
  EXPECT_EQ(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("in.enc")});
}

TEST_F(DecryptionTest, InputsThatCannotBeReadAreNamed) {
  const QString out = dir() + QStringLiteral("out.txt");
  EXPECT_EQ(toFile(dir() + QStringLiteral("missing.enc"), testing_support::kFixturePhrase, out),
            static_cast<HRESULT>(0x80070002u));
  EXPECT_EQ(error, "Error opening input file " + dir() + "missing.enc");

  // A sparse file of 4 GiB is refused by its size, before a byte of it is read.
  const QString big = dir() + QStringLiteral("big.enc");
  {
    const int fd = ::open(QFile::encodeName(big).constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 32), 0);
    ::close(fd);
  }
  EXPECT_EQ(toFile(big, testing_support::kFixturePhrase, out), DISP_E_EXCEPTION);
  EXPECT_EQ(error, QStringLiteral("Input file is too big"));
  EXPECT_FALSE(QFileInfo::exists(out));

  // A pass phrase that Windows-1252 cannot carry is not hashed as some other text.
  EXPECT_TRUE(failed(toFile(decryptFixture(QStringLiteral("plain-default.enc")), "Fixture \xe2\x82\xac \xce\xa9", out)));
  EXPECT_EQ(error, QStringLiteral("Error encrypting hash data"));
}

TEST_F(DecryptionTest, OutputIsReplacedWholeOrLeftAsItWas) {
  const QString input = decryptFixture(QStringLiteral("plain-default.enc"));
  const QByteArray plain = fileBytes(decryptFixture(QStringLiteral("plain.txt")));
  const QString out = writeFile(QStringLiteral("out/result.txt"), "the previous result");
  EXPECT_EQ(toFile(input, testing_support::kFixturePhrase, out), S_OK);
  EXPECT_EQ(fileBytes(out), plain);

  // A disk that fills up while writing: the previous file stays, nothing else is left.
  writeFile(QStringLiteral("out/result.txt"), "the previous result");
  {
    const testing_support::FileSizeLimit limit(100);
    bool success = true;
    EXPECT_EQ(toFile(input, testing_support::kFixturePhrase, out, &success), static_cast<HRESULT>(0x8007001Bu));
    EXPECT_FALSE(success);
  }
  EXPECT_EQ(error, QStringLiteral("Error writing output file"));
  EXPECT_EQ(fileBytes(out), QByteArray("the previous result"));
  EXPECT_EQ(QDir(dir() + QStringLiteral("out")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("result.txt")});

  // An output that cannot be made: a folder in its way, or a folder that does not exist.
  QDir(dir()).mkpath(QStringLiteral("out/folder/inside"));
  EXPECT_TRUE(failed(toFile(input, testing_support::kFixturePhrase, dir() + QStringLiteral("out/folder"))));
  EXPECT_EQ(error, QStringLiteral("Error creating output file"));
  EXPECT_TRUE(QFileInfo(dir() + QStringLiteral("out/folder/inside")).isDir());
  EXPECT_EQ(toFile(input, testing_support::kFixturePhrase, dir() + QStringLiteral("nowhere/result.txt")),
            static_cast<HRESULT>(0x80070002u));
  EXPECT_EQ(error, QStringLiteral("Error creating output file"));
}

TEST_F(DecryptionTest, UnwritableOutputFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  const QString out = writeFile(QStringLiteral("locked/result.txt"), "old");
  ASSERT_EQ(::chmod(QFile::encodeName(dir() + QStringLiteral("locked")).constData(), 0500), 0);
  EXPECT_EQ(toFile(decryptFixture(QStringLiteral("plain-default.enc")), testing_support::kFixturePhrase, out),
            static_cast<HRESULT>(0x8007000Du));
  EXPECT_EQ(error, QStringLiteral("Error creating output file"));
  EXPECT_EQ(fileBytes(out), QByteArray("old"));
  ::chmod(QFile::encodeName(dir() + QStringLiteral("locked")).constData(), 0700);
}

TEST_F(DecryptionTest, DocumentsLoadInTheirOwnEncoding) {
  struct Case {
    const char* fixture;
    const char* root;
    const char* attribute;  // UTF-8
  } cases[] = {
      {"utf8.xml.enc", "Mandanten", "Müller AG"},
      {"cp1252.xml.enc", "Kunden", "Müller – Söhne"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    CryptoObject crypto;
    crypto->put_Password(testing_support::kFixturePhrase);
    DomDocument dom;
    bool status = false;
    ASSERT_EQ(crypto->DecryptToDomDocument(QFile::encodeName(decryptFixture(QString::fromLatin1(c.fixture))).constData(),
                                           &dom, &status),
              S_OK);
    EXPECT_TRUE(status);
    const xmlNode* root = xmlDocGetRootElement(dom.document);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), c.root);
    xmlChar* name = xmlGetProp(xmlFirstElementChild(const_cast<xmlNode*>(root)), BAD_CAST "Name");
    EXPECT_STREQ(reinterpret_cast<const char*>(name), c.attribute);
    xmlFree(name);
    xmlFreeDoc(dom.document);
  }
}

TEST_F(DecryptionTest, DocumentsThatCannotLoadFail) {
  CryptoObject crypto;
  crypto->put_Password(testing_support::kFixturePhrase);
  const QByteArray broken = QFile::encodeName(decryptFixture(QStringLiteral("broken.xml.enc")));
  DomDocument dom;
  bool status = true;
  EXPECT_EQ(crypto->DecryptToDomDocument(broken.constData(), &dom, &status), E_FAIL);
  EXPECT_EQ(lastError(), "Failed to parse XML of " + decryptFixture(QStringLiteral("broken.xml.enc")) +
                             ": the file is damaged or the pass phrase is wrong");
  EXPECT_FALSE(status);
  EXPECT_EQ(dom.document, nullptr);

  status = true;
  EXPECT_EQ(crypto->DecryptToDomDocument(broken.constData(), nullptr, &status), DISP_E_EXCEPTION);
  EXPECT_EQ(lastError(), QStringLiteral("DomDocument Parameter does not implements IXMLDOMDocument interface"));
  EXPECT_FALSE(status);

  // An external entity is left as a reference: nothing outside the document is read.
  ASSERT_EQ(crypto->DecryptToDomDocument(QFile::encodeName(decryptFixture(QStringLiteral("entity.xml.enc"))).constData(),
                                         &dom, &status),
            S_OK);
  const xmlNode* root = xmlDocGetRootElement(dom.document);
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->children, nullptr);
  EXPECT_EQ(root->children->type, XML_ENTITY_REF_NODE);
  xmlFreeDoc(dom.document);
}

TEST_F(DecryptionTest, DefaultPassphraseComesFromAPrivateFile) {
  const QString phraseFile = writeFile(QStringLiteral("phrase"), QByteArray(testing_support::kFixturePhrase) + "\r\nsecond line\n");
  store().setValue(platform::Hive::LocalMachine, QString::fromLatin1(kComponentKey), QString::fromLatin1(kPassphraseFileValue),
                   phraseFile);
  const QString input = decryptFixture(QStringLiteral("plain-default.enc"));
  const QString out = dir() + QStringLiteral("out.txt");

  ASSERT_EQ(::chmod(QFile::encodeName(phraseFile).constData(), 0600), 0);
  EXPECT_EQ(toFile(input, nullptr, out), S_OK);

  ASSERT_EQ(::chmod(QFile::encodeName(phraseFile).constData(), 0644), 0);
  EXPECT_FALSE(readPassphraseFile(phraseFile));
  EXPECT_EQ(toFile(input, nullptr, out), E_FAIL);
  EXPECT_EQ(error, QStringLiteral("Error encrypting generating key"));

  // Without the setting there is no default, and the empty text is a pass phrase of its own.
  store().deleteValue(platform::Hive::LocalMachine, QString::fromLatin1(kComponentKey), QString::fromLatin1(kPassphraseFileValue));
  EXPECT_EQ(toFile(input, nullptr, out), E_FAIL);
  EXPECT_EQ(error, QStringLiteral("Error encrypting generating key"));
  EXPECT_EQ(toFile(decryptFixture(QStringLiteral("plain-empty.enc")), "", out), S_OK);
}

}  // namespace
