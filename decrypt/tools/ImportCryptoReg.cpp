// ImportCryptoReg: registers the decryption component beside it when it is missing or older.
#include "decrypt/Registrar.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  const int code = importcrypto::runRegistrar(QCoreApplication::applicationFilePath(), out);
  out.flush();
  return code;
}
