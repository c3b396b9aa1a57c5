/*
 * Turns a pass phrase into key bytes in two steps: the text is encoded to Windows-1252, then
 * hashed and stretched with MD5. Both steps must stay byte for byte the same, or data encrypted
 * with the same pass phrase no longer decrypts.
 */
#include "decrypt/component/CryptoKey.h"

#include "platform/Win1252.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace importcrypto {

namespace {

struct MdContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// MD5 of the bytes into `out` (16 bytes); false when OpenSSL fails.
bool md5(const unsigned char* bytes, std::size_t size, unsigned char* out) {
  const std::unique_ptr<EVP_MD_CTX, MdContextFree> context(EVP_MD_CTX_new());
  unsigned int length = 0;
  // The chain stops at the first failing call; a null context also gives false.
  return context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1 &&
         EVP_DigestUpdate(context.get(), bytes, size) == 1 &&
         EVP_DigestFinal_ex(context.get(), out, &length) == 1 && length == 16;
}

}  // namespace

std::optional<QByteArray> passphraseBytes(const QString& passphrase) {
  return platform::win1252::encode(passphrase);
}

std::optional<SecureBytes> deriveTripleDesKey(const QByteArray& passphraseBytes) {
  constexpr std::size_t kHashLength = 16;
  constexpr std::size_t kBlock = 64;
  SecureBytes hash(kHashLength);
  if (!md5(reinterpret_cast<const unsigned char*>(passphraseBytes.constData()),
           static_cast<std::size_t>(passphraseBytes.size()), hash.data()))
    return std::nullopt;
  SecureBytes inner(kBlock);
  SecureBytes outer(kBlock);
  for (std::size_t i = 0; i < kBlock; ++i) {
    // The hash covers the first 16 bytes only. A hash byte 0xA0 gives 0x96 and 0xFC; bytes 16 to
    // 63 stay 0x36 and 0x5C.
    const unsigned char h = i < kHashLength ? hash.data()[i] : 0;
    inner.data()[i] = static_cast<unsigned char>(0x36 ^ h);
    outer.data()[i] = static_cast<unsigned char>(0x5C ^ h);
  }
  SecureBytes joined(2 * kHashLength);
  if (!md5(inner.data(), kBlock, joined.data()) || !md5(outer.data(), kBlock, joined.data() + kHashLength))
    return std::nullopt;
  // Of the 32 bytes, the whole first hash and 8 bytes of the second remain.
  joined.shrink(kTripleDesKeyLength);
  return joined;
}

}  // namespace importcrypto
