#pragma once

#include <QStringList>
#include <QTextStream>

namespace importcrypto {

// The console client: loads the component from the library beside the program file and runs
//   [--passphrase-file F] IN OUT   decrypts IN into OUT
//   [--passphrase-file F] --xml IN loads IN as XML and prints its root element's name.
// Returns the exit code: 0 done, 1 failed (the component's message and the code on `err`),
// 2 wrong arguments.
int runDecryptCommand(const QString& programFile, const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace importcrypto
