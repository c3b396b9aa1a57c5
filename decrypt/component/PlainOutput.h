#pragma once

#include "decrypt/component/FileDecryption.h"

#include <libxml/tree.h>

namespace importcrypto {

// Writes the decrypted bytes beside the output file and renames them over it, so a failure
// leaves no partial file and an earlier file as it was.
std::optional<DecryptFailure> writePlainFile(const QString& outputFileName, const SecureBytes& plain);

// The decrypted bytes as an XML document, the encoding taken from the byte-order mark or the
// declaration; no network, no DTD loading, no entity substitution. Null when not well-formed.
xmlDoc* parsePlainXml(const SecureBytes& plain);

}  // namespace importcrypto
