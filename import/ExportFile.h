#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

// The partner's client export text: an index block of one line per client, then one block
// per client with its tables of length-prefixed values. The reader walks it line by line and
// hands every value to a sink; what a value means is the sink's business.
namespace clientimport {

class ExportSink {
 public:
  virtual ~ExportSink() = default;
  // A year prefix of an index line set the year code (2 for 2002, 3 for 2003).
  virtual void setYearCode(int code) = 0;
  // The k-th index line's fields (1 to 16 at indices 0 to 15), before any of them is stored.
  virtual void indexLineRead(int /*client*/, const QStringList& /*fields*/) {}
  // One non-empty value for a client; the cause when it could not be stored.
  virtual std::optional<QString> importField(const QString& value, const QString& table, int number, int client) = 0;
  // The k-th index line is done: its client's commune is chosen.
  virtual void indexLineDone(int client) = 0;
  // A "Beginn Mandant" line opens the next client block.
  virtual void clientBlockStarted(int client) = 0;
  // A log line (German).
  virtual void log(const QString& text) = 0;
};

inline constexpr char kIndexTable[] = "Index Mandanten";

// Reads the whole file from its current position to its end.
void readExportFile(QIODevice& file, ExportSink& sink);

// How many index lines and client blocks the file holds, read as the import reads them.
struct ExportShape {
  int indexLines = 0;
  int clientBlocks = 0;
  // The k-th index line and the k-th client block describe one client: with both an index
  // block and client blocks, the counts must agree.
  bool inStep() const { return indexLines == 0 || clientBlocks == 0 || indexLines == clientBlocks; }
};
ExportShape scanExportFile(QIODevice& file);

}  // namespace clientimport
