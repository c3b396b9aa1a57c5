// userdb <path>: writes the user database delivered with the program to the path, replacing
// the file there. The database is made in a private folder and moved into place complete, so
// that the target never holds a half-made file and no lock file is left beside it.

#include "core/SchemaUserDb.h"
#include "platform/ReplaceFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int fail(const QString& message) {
  std::fprintf(stderr, "userdb: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) return fail(QStringLiteral("usage: userdb <path of BKTO.fisk>"));
  const QFileInfo target(args.at(1));

  QTemporaryDir work;
  if (!work.isValid()) return fail(QStringLiteral("no temporary folder"));
  const QString made = work.filePath(QString::fromLatin1(core::schema::kUserDbName));
  if (auto db = core::schema::createDeliveredUserDb(made); !db.ok()) return fail(db.error().description());

  if (const auto failed = platform::replaceFile(made, target.absoluteFilePath())) return fail(*failed);
  return 0;
}
