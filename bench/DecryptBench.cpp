#include "decrypt/component/CryptoKey.h"
#include "decrypt/component/OrsaCryptoLib.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kPhrase = "Bench-Phrase-0123456789abcdefghij";

QByteArray encrypt(const QByteArray& plain) {
  const auto key = importcrypto::deriveTripleDesKey(*importcrypto::passphraseBytes(QString::fromLatin1(kPhrase)));
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  const unsigned char iv[8] = {};
  QByteArray out(plain.size() + 8, '\0');
  int written = 0;
  int last = 0;
  EVP_EncryptInit_ex(context, EVP_des_ede3_cbc(), nullptr, key->data(), iv);
  EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(out.data()), &written,
                    reinterpret_cast<const unsigned char*>(plain.constData()), static_cast<int>(plain.size()));
  EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()) + written, &last);
  EVP_CIPHER_CTX_free(context);
  out.resize(written + last);
  return out;
}

// An encrypted file in a folder of its own: 8 MB of text, or 2 MB of XML.
struct Fixture {
  QTemporaryDir dir;
  QString input;
  QString output;
  explicit Fixture(bool xml) {
    QByteArray plain;
    if (xml) {
      plain = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Mandanten>\n";
      for (int i = 0; plain.size() < 2 * 1024 * 1024; ++i)
        plain += QByteArrayLiteral("  <Mandant Nr=\"") + QByteArray::number(i) +
                 "\" Name=\"Muster AG\" Ort=\"Gen\xc3\xa8ve\"><Gewinn>12345.00</Gewinn></Mandant>\n";
      plain += "</Mandanten>\n";
    } else {
      plain.reserve(8 * 1024 * 1024);
      for (int i = 0; plain.size() < 8 * 1024 * 1024; ++i) plain += QByteArrayLiteral("Zeile ") + QByteArray::number(i) + ";Wert;\r\n";
    }
    input = dir.filePath(QStringLiteral("input.enc"));
    output = dir.filePath(QStringLiteral("output.txt"));
    QFile file(input);
    file.open(QIODevice::WriteOnly);
    file.write(encrypt(plain));
  }
};

// The baseline's key: MD5 of the pass phrase stretched to 24 bytes with raw EVP calls.
std::vector<unsigned char> rawKey() {
  unsigned char hash[16];
  unsigned int length = 0;
  EVP_Digest(kPhrase, std::strlen(kPhrase), hash, &length, EVP_md5(), nullptr);
  unsigned char inner[64];
  unsigned char outer[64];
  for (int i = 0; i < 64; ++i) {
    inner[i] = static_cast<unsigned char>(0x36 ^ (i < 16 ? hash[i] : 0));
    outer[i] = static_cast<unsigned char>(0x5C ^ (i < 16 ? hash[i] : 0));
  }
  std::vector<unsigned char> key(32);
  EVP_Digest(inner, 64, key.data(), &length, EVP_md5(), nullptr);
  EVP_Digest(outer, 64, key.data() + 16, &length, EVP_md5(), nullptr);
  key.resize(24);
  return key;
}

// The whole file read and decrypted with padding in one call, as the baseline's work.
std::vector<unsigned char> rawDecrypt(const QString& path) {
  const std::vector<unsigned char> key = rawKey();
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  struct stat status {};
  ::fstat(fd, &status);
  std::vector<unsigned char> buffer(static_cast<std::size_t>(status.st_size));
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  const unsigned char iv[8] = {};
  int written = 0;
  int last = 0;
  EVP_DecryptInit_ex(context, EVP_des_ede3_cbc(), nullptr, key.data(), iv);
  EVP_DecryptUpdate(context, buffer.data(), &written, buffer.data(), static_cast<int>(buffer.size()));
  EVP_DecryptFinal_ex(context, buffer.data() + written, &last);
  EVP_CIPHER_CTX_free(context);
  buffer.resize(static_cast<std::size_t>(written + last));
  return buffer;
}

// Ours: DecryptToFile of 8 MB, written beside the output and renamed over it.
void Pair_DecryptToFile_Ours(benchmark::State& state) {
  Fixture fixture(false);
  importcrypto::OrsaCryptoLib* crypto = new importcrypto::OrsaCryptoLib();
  crypto->put_Password(kPhrase);
  const QByteArray in = QFile::encodeName(fixture.input);
  const QByteArray out = QFile::encodeName(fixture.output);
  for (auto _ : state) {
    bool success = false;
    if (crypto->DecryptToFile(in.constData(), out.constData(), &success) != importcrypto::S_OK || !success)
      state.SkipWithError("decryption failed");
  }
  crypto->Release();
}
BENCHMARK(Pair_DecryptToFile_Ours)->Unit(benchmark::kMillisecond);

// The baseline: raw EVP on the same file and key derivation, the plain bytes written to a
// file beside the output, flushed to disk and renamed over it.
void Pair_DecryptToFile_Baseline(benchmark::State& state) {
  Fixture fixture(false);
  const QByteArray out = QFile::encodeName(fixture.output);
  const QByteArray part = out + ".part";
  for (auto _ : state) {
    const std::vector<unsigned char> plain = rawDecrypt(fixture.input);
    const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (::write(fd, plain.data(), plain.size()) != static_cast<ssize_t>(plain.size())) state.SkipWithError("write failed");
    ::fsync(fd);
    ::close(fd);
    std::rename(part.constData(), out.constData());
  }
}
BENCHMARK(Pair_DecryptToFile_Baseline)->Unit(benchmark::kMillisecond);

// Ours: DecryptToDomDocument of 2 MB of XML.
void Pair_DecryptToDom_Ours(benchmark::State& state) {
  Fixture fixture(true);
  importcrypto::OrsaCryptoLib* crypto = new importcrypto::OrsaCryptoLib();
  crypto->put_Password(kPhrase);
  const QByteArray in = QFile::encodeName(fixture.input);
  for (auto _ : state) {
    importcrypto::DomDocument dom;
    bool status = false;
    if (crypto->DecryptToDomDocument(in.constData(), &dom, &status) != importcrypto::S_OK || !status)
      state.SkipWithError("load failed");
    xmlFreeDoc(dom.document);
  }
  crypto->Release();
}
BENCHMARK(Pair_DecryptToDom_Ours)->Unit(benchmark::kMillisecond);

// The baseline: raw EVP decryption, the bytes parsed with xmlReadMemory.
void Pair_DecryptToDom_Baseline(benchmark::State& state) {
  Fixture fixture(true);
  for (auto _ : state) {
    const std::vector<unsigned char> plain = rawDecrypt(fixture.input);
    xmlDoc* doc = xmlReadMemory(reinterpret_cast<const char*>(plain.data()), static_cast<int>(plain.size()), nullptr,
                                nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) state.SkipWithError("load failed");
    xmlFreeDoc(doc);
  }
}
BENCHMARK(Pair_DecryptToDom_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
