// postool compile SRC OUT: writes the position file of a readable source.
// postool dump IN OUT: writes the readable source of a position file.
// On an error nothing is written and the exit code is 1; the output appears only complete.

#include "printing/PosSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

int fail(const QString& message) {
  std::fprintf(stderr, "postool: %s\n", qPrintable(message));
  return 1;
}

int write(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(QStringLiteral("cannot write %1").arg(path));
  file.write(content);
  if (!file.commit()) return fail(QStringLiteral("cannot write %1").arg(path));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 4 || (args[1] != QLatin1String("compile") && args[1] != QLatin1String("dump"))) {
    std::fprintf(stderr, "usage: postool compile SRC OUT | postool dump IN OUT\n");
    return 2;
  }
  QFile in(args[2]);
  if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read %1").arg(args[2]));
  const QByteArray content = in.readAll();
  if (in.error() != QFileDevice::NoError) return fail(QStringLiteral("cannot read %1").arg(args[2]));
  if (args[1] == QLatin1String("dump")) {
    if (content.size() % printing::PosRecord::kSize != 0)
      return fail(QStringLiteral("%1: the file ends inside record %2").arg(args[2]).arg(content.size() / printing::PosRecord::kSize + 1));
    return write(args[3], printing::writePosSource(printing::readPosRecords(content)));
  }
  const printing::ParsedPosSource parsed = printing::parsePosSource(content);
  if (parsed.error) return fail(QStringLiteral("%1:%2: %3").arg(args[2]).arg(parsed.error->line).arg(parsed.error->message));
  return write(args[3], printing::writePosRecords(parsed.records));
}
