// Any bytes as an encrypted import file, to a document and to a file of a scratch folder; and
// the same bytes encrypted with the object's key, which must come back unchanged and reach
// the XML reader. Nothing is written outside the scratch folder.
#include "decrypt/component/CryptoKey.h"
#include "decrypt/component/Exports.h"
#include "decrypt/component/OrsaCryptoLib.h"
#include "platform/MemorySettingsStore.h"
#include "tests/fuzz/FuzzInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>

namespace {

// Used both by encrypt() and as the object's password; the round trip holds only while the two
// agree.
constexpr const char* kPhrase = "Fuzz-Phrase";

// A short write aborts too. The file is closed on return, so the content is complete when the
// decryption opens it.
void writeAll(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) std::abort();
}

// Encrypts with a key derived from the shared phrase by the component's own functions, so the
// result is input that the object can decrypt.
QByteArray encrypt(const QByteArray& plain) {
  const auto key = importcrypto::deriveTripleDesKey(*importcrypto::passphraseBytes(QString::fromLatin1(kPhrase)));
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  const unsigned char iv[8] = {};
  // CBC with OpenSSL's default padding adds 1 to 8 bytes, so 8 spare bytes are enough: 5 bytes
  // become 8, 16 become 24, and empty input becomes 8.
  QByteArray out(plain.size() + 8, '\0');
  int written = 0;
  int last = 0;
  if (!key || !context || EVP_EncryptInit_ex(context, EVP_des_ede3_cbc(), nullptr, key->data(), iv) != 1 ||
      EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(out.data()), &written,
                        reinterpret_cast<const unsigned char*>(plain.constData()), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1)
    std::abort();
  EVP_CIPHER_CTX_free(context);
  // Cuts the unused reserve: for 5 bytes the update writes 0 and the final step 8, out of 13
  // reserved.
  out.resize(written + last);
  return out;
}

// Holds for any input, as it checks only that the answers agree with each other. The caller must
// remove the output first, since a file left from before would look like one written by a failed
// decryption.
void decryptBoth(importcrypto::IOrsaCryptoLib& crypto, const QString& input, const QString& output) {
  const QByteArray in = QFile::encodeName(input);
  importcrypto::DomDocument dom;
  bool status = false;
  const importcrypto::HRESULT hr = crypto.DecryptToDomDocument(in.constData(), &dom, &status);
  // Success must come with both the status and a document, and failure must lack at least one of
  // them.
  if (importcrypto::succeeded(hr) != (status && dom.document)) std::abort();
  // The document belongs to the caller, so it is freed here even when the call reported failure.
  if (dom.document) xmlFreeDoc(dom.document);
  bool success = false;
  const importcrypto::HRESULT written = crypto.DecryptToFile(in.constData(), QFile::encodeName(output).constData(), &success);
  if (importcrypto::succeeded(written) != success) std::abort();
  if (!success && QFile::exists(output)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "DecryptFileFuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static QTemporaryDir folder;
  // The comma expression yields true, so the call can initialise a static and happens once, before
  // the first crypto object is made.
  static const bool settingsInMemory = (platform::setSettings(std::make_unique<platform::MemorySettingsStore>()), true);
  (void)settingsInMemory;
  const QByteArray input = fuzz::bytes(data, size);
  const QString encrypted = folder.filePath(QStringLiteral("input.enc"));
  const QString output = folder.filePath(QStringLiteral("output.txt"));

  // Given up through Release() and not by delete; one object serves both passes.
  importcrypto::OrsaCryptoLib* crypto = new importcrypto::OrsaCryptoLib();
  crypto->put_Password(kPhrase);
  QFile::remove(output);
  writeAll(encrypted, input);
  decryptBoth(*crypto, encrypted, output);

  // Clears what the first pass may have written, so the comparison below can only see the second
  // pass's result.
  QFile::remove(output);
  writeAll(encrypted, encrypt(input));
  decryptBoth(*crypto, encrypted, output);
  QFile result(output);
  // The second pass must succeed for every input, the empty one included, and give back the same
  // bytes.
  if (!result.open(QIODevice::ReadOnly) || result.readAll() != input) std::abort();
  crypto->Release();
  // Asked only after the release: an object still counted would keep the module from being
  // unloadable.
  if (DllCanUnloadNow() != importcrypto::S_OK) std::abort();
  // The two files are input.enc and output.txt; hidden files count too, so a leftover temporary
  // file would be noticed.
  if (QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size() != 2) std::abort();
  return 0;
}
