// CONSOLA: carries out the requests the programs leave in the administration tool's file.
#include "admin/AdminTasks.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const int code = admin::RunAdminTasks(admin::AdminIniPath(), out, err);
  out.flush();
  err.flush();
  return code;
}
