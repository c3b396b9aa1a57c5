// FiskaroSecurityFix: opens the data folders to the data group.
#include "admin/SecurityFix.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const int code = admin::runSecurityFix(out, err);
  out.flush();
  err.flush();
  return code;
}
