// mmftool compile SRC OUT: writes the scrambled page description of a readable source.
// mmftool dump IN OUT: writes the readable source of a page description.
// On an error nothing is written and the exit code is 1; the output appears only complete
// (written to a temporary file, then renamed). Records after the one that ends the reading are
// kept, with a warning, because the program never reads them.

#include "forms/MmfFile.h"
#include "forms/MmfSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

using forms::mmf::Record;

int fail(const QString& message) {
  std::fprintf(stderr, "mmftool: %s\n", qPrintable(message));
  return 1;
}

void warnUnread(const QString& where) {
  std::fprintf(stderr, "mmftool: %s: warning: records after the empty record are never read\n", qPrintable(where));
}

int write(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(QStringLiteral("cannot write %1").arg(path));
  file.write(content);
  if (!file.commit()) return fail(QStringLiteral("cannot write %1").arg(path));
  return 0;
}

int compile(const QString& source, const QString& output, const QByteArray& text) {
  const forms::mmf::ParsedSource parsed = forms::mmf::parseSource(text);
  if (parsed.error) return fail(QStringLiteral("%1:%2: %3").arg(source).arg(parsed.error->line).arg(parsed.error->message));
  if (const auto line = forms::mmf::firstUnreadRecord(parsed.records)) warnUnread(QStringLiteral("%1:%2").arg(source).arg(*line));
  return write(output, forms::mmf::writeRecords(parsed.records));
}

int dump(const QString& input, const QString& output, const QByteArray& binary) {
  const forms::mmf::Records read = forms::mmf::readRecords(binary);
  if (read.truncatedAt)
    return fail(QStringLiteral("%1: byte offset %2: the file ends inside a record").arg(input).arg(*read.truncatedAt));
  if (const auto record = forms::mmf::firstUnreadRecord(read.records))
    warnUnread(QStringLiteral("%1: record %2").arg(input).arg(*record));
  return write(output, forms::mmf::writeSource(read.records));
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 4 || (args[1] != QLatin1String("compile") && args[1] != QLatin1String("dump"))) {
    std::fprintf(stderr, "usage: mmftool compile SRC OUT | mmftool dump IN OUT\n");
    return 2;
  }
  QFile in(args[2]);
  if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read %1").arg(args[2]));
  const QByteArray content = in.readAll();
  if (in.error() != QFileDevice::NoError) return fail(QStringLiteral("cannot read %1").arg(args[2]));
  return args[1] == QLatin1String("compile") ? compile(args[2], args[3], content) : dump(args[2], args[3], content);
}
