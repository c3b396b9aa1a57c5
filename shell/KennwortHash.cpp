/*
 * Turns passwords into their stored text and checks typed ones against it. Writing draws a random
 * salt, derives a digest and joins the parts with "$". Checking takes such a text apart with
 * parseHash and derives the digest again from the salt and iterations found there, so hashes with
 * another work factor still match.
 */
#include "shell/KennwortHash.h"

#include "platform/Win1252.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <optional>
#include <stdexcept>

namespace shell {
namespace {

constexpr char kPrefix[] = "pbkdf2-sha256";
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;
constexpr int kMaskedMaxLength = 8;
// A stored work factor above this is taken for a damaged value rather than run for minutes.
constexpr int kMaxIterations = 10000000;

QByteArray digestOf(const QString& password, const QByteArray& salt, int iterations) {
  QByteArray plain = password.trimmed().toUtf8();
  QByteArray digest(kDigestBytes, '\0');
  const int ok =
      PKCS5_PBKDF2_HMAC(plain.constData(), static_cast<int>(plain.size()),
                        reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), kDigestBytes, reinterpret_cast<unsigned char*>(digest.data()));
  // The UTF-8 copy is wiped before the result is tested, because the throw below would otherwise
  // skip the wiping.
  OPENSSL_cleanse(plain.data(), static_cast<std::size_t>(plain.size()));
  if (ok != 1) throw std::runtime_error("PKCS5_PBKDF2_HMAC failed");
  return digest;
}

struct ParsedHash {
  int iterations = 0;
  QByteArray salt;
  QByteArray digest;
};

std::optional<ParsedHash> parseHash(const QString& stored) {
  const QStringList parts = stored.split(QLatin1Char('$'));
  if (parts.size() != 4 || parts[0] != QLatin1String(kPrefix)) return std::nullopt;
  bool number = false;
  const int iterations = parts[1].toInt(&number);
  if (!number || iterations < 1 || iterations > kMaxIterations) return std::nullopt;
  const auto decode = [](const QString& text) {
    // Decoding stops at an invalid character instead of skipping it, so a damaged value is
    // rejected.
    return QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  };
  const auto salt = decode(parts[2]);
  const auto digest = decode(parts[3]);
  // The salt may be longer than 16 bytes, but the digest must have exactly 32, because
  // VerifyKennwort compares that many bytes.
  if (!salt || !digest || salt.decoded.size() < kSaltBytes || digest.decoded.size() != kDigestBytes)
    return std::nullopt;
  return ParsedHash{iterations, salt.decoded, digest.decoded};
}

}  // namespace

QString MakeKennwortHash(const QString& password) { return MakeKennwortHashWith(password, kKennwortIterations); }

QString MakeKennwortHashWith(const QString& password, int iterations) {
  QByteArray salt(kSaltBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
    throw std::runtime_error("RAND_bytes failed");
  const QByteArray digest = digestOf(password, salt, iterations);
  return QLatin1String(kPrefix) + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
         QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(digest.toBase64());
}

QString MaskKennwort(const QString& password) {
  QByteArray bytes = platform::win1252::encode(password.trimmed()).value_or(QByteArray());
  // Each byte is combined with the mask by exclusive or: "A" (0x41) becomes 0xE4, which reads back
  // as "ä".
  for (char& byte : bytes) byte = static_cast<char>(static_cast<unsigned char>(byte) ^ kKennwortMask);
  return platform::win1252::decode(bytes);
}

bool IsKennwortHash(const QString& stored) { return parseHash(stored.trimmed()).has_value(); }

KennwortCheck VerifyKennwort(const QString& typed, const QString& stored) {
  const QString value = stored.trimmed();
  const QString password = typed.trimmed();
  if (value.isEmpty()) return {password.isEmpty(), false};
  // Length decides the form: up to 8 characters is masked, while a hash text is longer by its
  // prefix alone.
  if (value.size() <= kMaskedMaxLength) {
    if (password.isEmpty() || !platform::win1252::canEncode(password)) return {};
    const bool match = MaskKennwort(password) == value;
    // masked is set only together with a match, so a wrong password never prompts the caller to
    // store a new hash.
    return {match, match};
  }
  const auto parsed = parseHash(value);
  if (!parsed) return {};
  const QByteArray digest = digestOf(password, parsed->salt, parsed->iterations);
  // CRYPTO_memcmp takes the same time wherever the first difference lies, unlike an ordinary
  // comparison.
  const bool match = CRYPTO_memcmp(digest.constData(), parsed->digest.constData(), kDigestBytes) == 0;
  return {match, false};
}

void WipeKennwort(QString& password) {
  // The characters are overwritten before clear gives up the buffer. fill detaches from shared
  // data first, so only this QString's own copy is overwritten.
  password.fill(QLatin1Char('\0'));
  password.clear();
}

}  // namespace shell
