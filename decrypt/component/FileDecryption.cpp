/*
 * Reads a whole encrypted file into memory that is wiped after use and decrypts it there with
 * Triple DES. decryptFileToBuffer derives the key first, then opens, sizes and reads the file, and
 * hands the buffer to decryptInPlace, which checks and removes the padding. A step that fails ends
 * the call with empty bytes and a failure holding code and message.
 */
#include "decrypt/component/FileDecryption.h"

#include "decrypt/component/CryptoKey.h"

#include <openssl/evp.h>

#include <QFile>

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace importcrypto {

namespace {

constexpr std::size_t kBlock = 8;

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Closes the descriptor on every way out of the function; a negative value stands for a failed
// open and is left alone. Copying is barred because two owners would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

Decrypted failure(HRESULT code, const char* message) {
  return {SecureBytes(), DecryptFailure{code, QString::fromLatin1(message)}};
}

// Reads errno, so it must be called before anything else can change it.
Decrypted systemFailure(const char* message) { return failure(fromSystemError(errno), message); }

}  // namespace

DecryptFailure damaged(const QString& inputFileName, const char* what) {
  return {E_FAIL, QString::fromLatin1(what) + QStringLiteral(" of ") + inputFileName +
                      QStringLiteral(": the file is damaged or the pass phrase is wrong")};
}

bool decryptInPlace(const SecureBytes& key, SecureBytes& bytes) {
  // Padding adds 1 to 8 bytes, so valid input is never empty and fills whole blocks: 16 bytes
  // pass, 12 do not.
  if (key.size() != kTripleDesKeyLength || bytes.empty() || bytes.size() % kBlock != 0) return false;
  const std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
  const unsigned char iv[kBlock] = {};
  if (!context || EVP_DecryptInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, key.data(), iv) != 1) return false;
  // The padding is checked below, so that the whole buffer can be decrypted in place in
  // pieces of a size OpenSSL takes.
  EVP_CIPHER_CTX_set_padding(context.get(), 0);
  // EVP_DecryptUpdate takes the length as an int, so the buffer goes through in pieces of 1 GiB;
  // 2.5 GiB take three calls. The piece size is a multiple of 8, so no block is split between
  // calls.
  constexpr std::size_t kPiece = std::size_t{1} << 30;
  for (std::size_t offset = 0; offset < bytes.size(); offset += kPiece) {
    const std::size_t length = std::min(kPiece, bytes.size() - offset);
    int written = 0;
    unsigned char* piece = bytes.data() + offset;
    if (EVP_DecryptUpdate(context.get(), piece, &written, piece, static_cast<int>(length)) != 1 ||
        static_cast<std::size_t>(written) != length)
      return false;
  }
  int last = 0;
  if (EVP_DecryptFinal_ex(context.get(), bytes.data() + bytes.size(), &last) != 1 || last != 0) return false;
  // The last byte gives the padding length, and that many final bytes must all hold it: 16 bytes
  // ending in 3, 3, 3 leave 13, while a last byte of 0 or 9 is refused. A wrong key can still pass
  // by chance, roughly once in 256 times.
  const unsigned pad = bytes.data()[bytes.size() - 1];
  if (pad == 0 || pad > kBlock) return false;
  for (std::size_t i = bytes.size() - pad; i < bytes.size(); ++i)
    if (bytes.data()[i] != pad) return false;
  bytes.shrink(bytes.size() - pad);
  return true;
}

Decrypted decryptFileToBuffer(const QString& inputFileName, const std::optional<QString>& passphrase) {
  std::optional<SecureBytes> key;
  if (passphrase) {
    const std::optional<QByteArray> bytes = passphraseBytes(*passphrase);
    if (!bytes) return failure(fromSystemError(EILSEQ), "Error encrypting hash data");
    key = deriveTripleDesKey(*bytes);
  }
  if (!key) return failure(E_FAIL, "Error encrypting generating key");

  const FileDescriptor file(::open(QFile::encodeName(inputFileName).constData(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    Decrypted opened = systemFailure("Error opening input file");
    opened.failure->message += QLatin1Char(' ') + inputFileName;
    return opened;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return systemFailure("Error calculating file size");
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (size >= (std::uint64_t{1} << 32)) return failure(DISP_E_EXCEPTION, "Input file is too big");

  SecureBytes buffer;
  try {
    buffer = SecureBytes(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return failure(DISP_E_EXCEPTION, "Error allocating memory");
  }
  std::size_t done = 0;
  // A read may return fewer bytes than asked for, so it is repeated until the measured size is
  // reached. If the file has become shorter meanwhile, the end of file stops the loop and the
  // buffer is cut to what was read.
  while (done < buffer.size()) {
    const ssize_t got = ::read(file.get(), buffer.data() + done, buffer.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return systemFailure("Error reading file contents");
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  buffer.shrink(done);

  if (!decryptInPlace(*key, buffer)) return {SecureBytes(), damaged(inputFileName, "Failed to decrypt data")};
  return {std::move(buffer), std::nullopt};
}

}  // namespace importcrypto
