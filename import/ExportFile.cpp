/*
 * Walks the export text line by line, cuts it into single values and passes the non-empty ones to
 * an ExportSink with a client number, a table and a field number. Index lines and client blocks
 * are counted separately, both from 1, so the two parts meet in one client only when both list the
 * clients in the same order. The same walk serves the import and, with a sink that just counts,
 * the check of the file's shape. A value that cannot be read or stored is logged through the sink,
 * and the walk goes on.
 */
#include "import/ExportFile.h"

#include "import/FieldConversions.h"
#include "platform/Win1252.h"

#include <QStringList>

namespace clientimport {
namespace {

// The next line without its line end; nothing at the end of the file.
std::optional<QString> nextLine(QIODevice& file) {
  if (file.atEnd()) return std::nullopt;
  QByteArray bytes = file.readLine();
  if (bytes.isEmpty() && file.atEnd()) return std::nullopt;
  // The line feed goes first, so that a carriage return before it becomes the last byte. A blank
  // line gives an empty text rather than nothing and so does not end the walk.
  if (bytes.endsWith('\n')) bytes.chop(1);
  if (bytes.endsWith('\r')) bytes.chop(1);
  return platform::win1252::decode(bytes);
}

QString tag(const QString& table, int number) { return table + QLatin1Char('-') + QString::number(number); }

void giveUp(ExportSink& sink, int client, const QString& table, int number, const QString& cause) {
  // Tag and cause are filled in by one call, so a percent sign inside them is not taken for a
  // marker.
  sink.log(QStringLiteral("Datenimport zu Mandant %1 / %2: %3; der Rest der Zeile wird übergangen.")
               .arg(client)
               .arg(tag(table, number), cause));
}

// Removes up to four year prefixes, in the order 2002, 2003, 2002, 2003.
void removeYearPrefixes(QString& line, ExportSink& sink) {
  for (const auto& [prefix, code] : {std::pair{"2002\t", 2}, {"2003\t", 3}, {"2002\t", 2}, {"2003\t", 3}}) {
    if (line.startsWith(QLatin1String(prefix))) {
      // Five characters are the year and its tab: "2002\t2003\tX" reports 2, then 3, and leaves
      // "X".
      line.remove(0, 5);
      sink.setYearCode(code);
    }
  }
}

void importIndexLine(const QString& line, int client, ExportSink& sink) {
  const QStringList fields = line.split(QLatin1Char('\t'));
  const QString table = QLatin1String(kIndexTable);
  sink.indexLineRead(client, fields);
  for (int n = 1; n <= 16 && n <= fields.size(); ++n) {
    const QString& value = fields[n - 1];
    if (value.isEmpty()) continue;
    // A refused field costs only itself, because the tabs still show where the next one begins.
    if (auto failure = sink.importField(value, table, n, client))
      sink.log(QStringLiteral("Datenimport zu Mandant %1 / %2: %3; das Feld wird übergangen.")
                   .arg(client)
                   .arg(tag(table, n), *failure));
  }
  sink.indexLineDone(client);
}

void importValueLine(const QString& table, const QString& line, int client, ExportSink& sink) {
  const QString end = QStringLiteral("Ende Tabelle ") + table;
  const bool formData = table == QLatin1String("FOFORMDAT");
  QStringView rest(line);
  for (int n = 1; !rest.isEmpty(); ++n) {
    // Tested before the length, since the end marker does not start with digits and would be
    // logged as a bad length.
    if (rest == end) return;
    // Only in this table do six zeros open a ten-digit length: "0000000012" announces 12
    // characters. Elsewhere they are two empty values.
    const qsizetype prefixLength = formData && rest.startsWith(QLatin1String("000000")) ? 10 : 3;
    const QStringView prefix = rest.left(prefixLength);
    if (prefix.size() < prefixLength || !allDigits(prefix)) {
      giveUp(sink, client, table, n, QStringLiteral("die Längenangabe ist keine Zahl"));
      return;
    }
    const qint64 length = prefix.toLongLong();
    rest = rest.mid(prefixLength);
    if (length > rest.size()) {
      giveUp(sink, client, table, n, QStringLiteral("die Zeile endet vor dem Ende des Werts"));
      return;
    }
    const QString value = rest.left(length).toString();
    rest = rest.mid(length);
    // An empty value still uses up its number: "003abc000005hello" stores "abc" as 1 and "hello"
    // as 3.
    if (value.isEmpty()) continue;
    if (auto failure = sink.importField(value, table, n, client)) {
      giveUp(sink, client, table, n, *failure);
      return;
    }
  }
}

// Counts what the reader meets and stores nothing.
class ShapeSink final : public ExportSink {
 public:
  ExportShape shape;
  void setYearCode(int) override {}
  std::optional<QString> importField(const QString&, const QString&, int, int) override { return std::nullopt; }
  void indexLineDone(int) override { ++shape.indexLines; }
  void clientBlockStarted(int) override { ++shape.clientBlocks; }
  void log(const QString&) override {}
};

}  // namespace

ExportShape scanExportFile(QIODevice& file) {
  ShapeSink sink;
  readExportFile(file, sink);
  return sink.shape;
}

void readExportFile(QIODevice& file, ExportSink& sink) {
  bool inIndex = false;
  int indexLines = 0;
  int blocks = 0;
  while (auto read = nextLine(file)) {
    QString line = std::move(*read);
    if (inIndex) {
      removeYearPrefixes(line, sink);
      if (line == QLatin1String("Ende Index Mandanten")) {
        inIndex = false;
      } else {
        importIndexLine(line, ++indexLines, sink);
      }
    }
    if (line == QLatin1String(kIndexTable)) inIndex = true;
    if (line.startsWith(QLatin1String("Beginn Mandant"))) sink.clientBlockStarted(++blocks);
    if (line.startsWith(QLatin1String("Tabelle"))) {
      // Skips "Tabelle" and the one character after it. The line that follows is read and dropped;
      // the one after that holds the values.
      const QString table = line.mid(8);
      if (!nextLine(file)) return;
      const auto values = nextLine(file);
      if (!values) return;
      importValueLine(table, *values, blocks, sink);
    }
  }
}

}  // namespace clientimport
