// formdtx <path>: writes the empty form-data template to the path, replacing the file there.
// The database is made in a private folder and moved into place complete, so that the target
// never holds a half-made file and no lock file is left beside it.

#include "core/SchemaFormData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

int fail(const QString& message) {
  std::fprintf(stderr, "formdtx: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) return fail(QStringLiteral("usage: formdtx <path of FORMULAR.DTX>"));
  const QFileInfo target(args.at(1));

  QTemporaryDir work;
  if (!work.isValid()) return fail(QStringLiteral("no temporary folder"));
  const QString made = work.filePath(QString::fromLatin1(core::schema::kFormDataTemplate));
  if (auto db = core::schema::createFormDataDb(made); !db.ok()) return fail(db.error().description());

  if (!QDir().mkpath(target.absolutePath())) return fail(QStringLiteral("cannot make ") + target.absolutePath());
  const QString staged = target.absoluteFilePath() + QStringLiteral(".new");
  QFile::remove(staged);
  if (!QFile::copy(made, staged)) return fail(QStringLiteral("cannot write ") + staged);
  std::error_code error;
  std::filesystem::rename(staged.toStdString(), target.absoluteFilePath().toStdString(), error);
  if (error) return fail(QStringLiteral("cannot replace ") + target.absoluteFilePath());
  return 0;
}
