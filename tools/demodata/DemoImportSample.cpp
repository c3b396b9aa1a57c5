/*
 * Provides an encrypted import file for the demo, the passphrase file that opens it and the
 * machine settings that point to the passphrase file and the program folder. The sample and its
 * passphrase belong together and are made as a pair, while the settings are written on every
 * successful run.
 */
#include "tools/demodata/DemoImportSample.h"

#include "decrypt/component/CryptoKey.h"
#include "decrypt/component/DefaultPassphrase.h"
#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <openssl/evp.h>

#include <memory>

namespace demodata {

namespace {

const char kSampleXml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Mandanten Quelle=\"Demo\">\n"
    "  <Mandant Nr=\"1001\" Name=\"Demo Holding SA\" Ort=\"Genève\" Rechtsform=\"SA\"/>\n"
    "  <Mandant Nr=\"1002\" Name=\"Müller &amp; Söhne AG\" Ort=\"Carouge\" Rechtsform=\"AG\"/>\n"
    "</Mandanten>\n";

// Draws 32 characters from the system generator. The alphabet omits lookalikes such as I, O, l, 0
// and 1; sizeof counts the closing null, hence the minus one, and bounded excludes its upper
// limit.
QString drawPassphrase() {
  static const char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  QString phrase;
  for (int i = 0; i < 32; ++i)
    phrase += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(static_cast<int>(sizeof kAlphabet - 1))]);
  return phrase;
}

// Lets unique_ptr free the OpenSSL context on every return path of encrypt.
struct CipherFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<QByteArray> encrypt(const QByteArray& plain, const QString& phrase) {
  // A phrase that yields no bytes yields no key either; both cases end in the shared test below
  // with nullopt.
  const std::optional<QByteArray> bytes = importcrypto::passphraseBytes(phrase);
  const std::optional<importcrypto::SecureBytes> key = bytes ? importcrypto::deriveTripleDesKey(*bytes) : std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, CipherFree> context(EVP_CIPHER_CTX_new());
  const unsigned char iv[8] = {};
  if (!key || !context || EVP_EncryptInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, key->data(), iv) != 1)
    return std::nullopt;
  // Padding adds one to eight bytes, so eight spare bytes are enough: 13 bytes become 16, and 16
  // become 24.
  QByteArray out(plain.size() + 8, '\0');
  int written = 0;
  int last = 0;
  // Update writes the full blocks and Final appends the padded last one behind them, so the true
  // length is written + last.
  if (EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                        reinterpret_cast<const unsigned char*>(plain.constData()), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1)
    return std::nullopt;
  out.resize(written + last);
  return out;
}

// QSaveFile puts the content in place only on commit, which also returns false after a failed
// write; that is why write's own result isn't tested. Until then an existing file at the path
// stays as it was.
bool writeWhole(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.setPermissions(permissions);
  file.write(content);
  return file.commit();
}

}  // namespace

std::optional<QString> makeDemoImportSample(platform::SettingsStore& store, const QString& dataFolder,
                                            const QString& programFolder, const QString& passphraseFile) {
  const QString sample = QDir(dataFolder).filePath(QString::fromLatin1(kDemoImportSample));
  // If the sample is missing or the passphrase can't be read, both are made anew, because a new
  // phrase would not open an old sample. An existing pair is kept.
  if (!QFileInfo::exists(sample) || !importcrypto::readPassphraseFile(passphraseFile)) {
    const QString phrase = drawPassphrase();
    const std::optional<QByteArray> encrypted = encrypt(QByteArray(kSampleXml), phrase);
    if (!encrypted) return QStringLiteral("cannot encrypt the demo import file");
    QDir().mkpath(QFileInfo(passphraseFile).absolutePath());
    // The passphrase is written first and for the owner only; if that fails, the sample is not
    // touched. The alphabet is plain ASCII, so toLatin1 loses nothing.
    if (!writeWhole(passphraseFile, phrase.toLatin1() + '\n', QFileDevice::ReadOwner | QFileDevice::WriteOwner))
      return QStringLiteral("cannot write ") + passphraseFile;
    if (!writeWhole(sample, *encrypted, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther))
      return QStringLiteral("cannot write ") + sample;
  }
  // The stored folder ends in a slash, added only where it is missing.
  QString program = programFolder;
  if (!program.endsWith(QLatin1Char('/'))) program += QLatin1Char('/');
  if (!store.setValue(platform::Hive::LocalMachine, QString::fromLatin1(importcrypto::kComponentKey),
                      QString::fromLatin1(importcrypto::kPassphraseFileValue), passphraseFile) ||
      !store.setValue(platform::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), QStringLiteral("Pfad_J"),
                      program))
    return QStringLiteral("cannot write the demo's machine settings");
  return std::nullopt;
}

}  // namespace demodata
