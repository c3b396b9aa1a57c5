// The repair of a damaged database over any file: the salvage reads the copy's header, schema
// and rows, and a file it cannot read stays as it was.
#include "platform/Salvage.h"
#include "tests/fuzz/FuzzInput.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

void write(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "SalvageFuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static QTemporaryDir folder;
  const QByteArray input = fuzz::bytes(data, size);
  const QString database = folder.filePath(QStringLiteral("fiskaroJur.MDB"));
  const QString backup = folder.filePath(QStringLiteral("backup.MDB"));
  const QString working = folder.filePath(QStringLiteral("fiskarojur_work.mdb"));
  write(database, input);
  write(backup, input);
  const auto salvaged = platform::salvageDatabase(database, backup, working);
  // A failed repair leaves the file as it was and no working file behind.
  if (!salvaged.ok()) {
    QFile file(database);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != input || QFile::exists(working)) std::abort();
  }
  return 0;
}
