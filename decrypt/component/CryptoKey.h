#pragma once

#include "decrypt/component/SecureBytes.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace importcrypto {

inline constexpr std::size_t kTripleDesKeyLength = 24;

// The pass phrase as the bytes that are hashed: Windows-1252, no terminating NUL; nothing
// when a character cannot be carried by the code page.
std::optional<QByteArray> passphraseBytes(const QString& passphrase);

// The three-key Triple DES key of a pass phrase: its MD5 hash stretched to 24 bytes the way
// the Windows key derivation does it for a key longer than the hash and without salt: the
// hash XORed into 64 bytes of 0x36 and into 64 bytes of 0x5C, each hashed with MD5 again,
// the two results joined and cut to the key length. Nothing when OpenSSL fails.
std::optional<SecureBytes> deriveTripleDesKey(const QByteArray& passphraseBytes);

}  // namespace importcrypto
