// ImportCryptoDecrypt: decrypts an encrypted import file with the component beside it.
#include "decrypt/DecryptCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const int code = importcrypto::runDecryptCommand(QCoreApplication::applicationFilePath(),
                                                   QCoreApplication::arguments().mid(1), out, err);
  out.flush();
  err.flush();
  return code;
}
