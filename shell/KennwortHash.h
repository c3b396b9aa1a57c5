#pragma once

#include <QString>

// The stored form of every password of the program (accounts and returns): "" for none, the
// masked form of earlier releases (1 to 8 characters, read only), or the hash form
// "pbkdf2-sha256$<iterations>$<salt>$<digest>" (salt and digest in base64).
namespace shell {

// The work factor of every hash the program writes.
inline constexpr int kKennwortIterations = 600000;
// The one-byte mask of the old masked form: a format constant of the stored files.
inline constexpr unsigned char kKennwortMask = 0xA5;

// The hash form of the trimmed password, with a new random salt.
QString MakeKennwortHash(const QString& password);
// The same with another work factor (test data only).
QString MakeKennwortHashWith(const QString& password, int iterations);

// The old masked form of a password (test data only: the program never writes it).
QString MaskKennwort(const QString& password);

struct KennwortCheck {
  bool match = false;
  bool masked = false;  // the match was against the old masked form: store the hash form now
};

// Whether the typed password (trimmed) matches the stored form. An empty stored value matches
// only an empty password; a stored value that is neither masked nor a readable hash matches
// nothing.
KennwortCheck VerifyKennwort(const QString& typed, const QString& stored);

// True for a stored value in the hash form that can be read.
bool IsKennwortHash(const QString& stored);

// Overwrites a plain password in memory before it is dropped.
void WipeKennwort(QString& password);

}  // namespace shell
