#pragma once

#include "decrypt/component/ResultCodes.h"
#include "decrypt/component/SecureBytes.h"

#include <QString>

#include <optional>

namespace importcrypto {

// Why a decryption failed: the result code and the description the caller is given.
struct DecryptFailure {
  HRESULT code = E_FAIL;
  QString message;
};

// The failure of a file whose content is not what it must be: damaged, or decrypted with
// the wrong pass phrase (the format carries no check of its own).
DecryptFailure damaged(const QString& inputFileName, const char* what);

struct Decrypted {
  SecureBytes plain;
  std::optional<DecryptFailure> failure;
};

// Decrypts bytes encrypted with Triple DES in CBC mode, an IV of eight zero bytes and PKCS#5
// padding, as one final block, in place; false when the length or the padding is wrong.
bool decryptInPlace(const SecureBytes& key, SecureBytes& bytes);

// Decrypts the whole file into memory with the key of the pass phrase (none: no key can be
// made). Files of 4 GiB or more are refused before they are read.
Decrypted decryptFileToBuffer(const QString& inputFileName, const std::optional<QString>& passphrase);

}  // namespace importcrypto
