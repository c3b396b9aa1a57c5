#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Database;
}

// The register of export files in the client database (table ImportData): one row per file
// name and file time ever listed, with how much of it the latest import took over; and what a
// source folder offers the start dialog: export files, the canton databases of a backup, or
// address files.
namespace transfer {

// Creates ImportData when the client database lacks it. A database error: core::Error.
void EnsureImportData(platform::Database& kunde);

// A file's time as the register keeps it: "DD.MM.YYYY hh:mm:ss".
QString FileTime(const QString& path);

struct RegisterRow {
  std::int32_t index = 0;
  QString importDatum;
  std::optional<int> importiert;
  std::optional<int> datensaetze;
};

// The row of the file by name and file time; added (with the folder) when there is none.
RegisterRow RegisterFile(platform::Database& kunde, const QString& name, const QString& folder, const QString& exportDatum);
// The row of the file by name and file time, if any.
std::optional<RegisterRow> FindRegistered(platform::Database& kunde, const QString& name, const QString& exportDatum);
// Records an import: today's date, the returns taken over and those listed.
void RecordImport(platform::Database& kunde, std::int32_t index, int importiert, int datensaetze);

// "" before any import, the text of "Alle" when all were taken over, else "2/5".
QString ImportState(const RegisterRow& row);

// The export files of the folder (name ending in one of the endings, any case), in the file
// system's order, each registered; with hideImported a fully imported file is left out.
struct ExportFileEntry {
  QString name;
  QString exportDatum;  // first ten characters of the file time
  QString importDatum;  // first ten characters
  QString state;
};
std::vector<ExportFileEntry> ListExportFiles(platform::Database& kunde, const QString& folder,
                                             const QStringList& endings, bool hideImported);

// True when some file of the folder carries one of the endings.
bool HoldsExportFiles(const QString& folder, const QStringList& endings);

// The canton codes of a backup folder with their databases' dates: none when the folder is
// the data folder or lacks the client database of the program's kind.
struct BackupCanton {
  QString kanton;
  QString erstellt;
};
std::vector<BackupCanton> ListBackupCantons(const QString& folder);

// The ".txt" files of the folder holding a line the address import accepts.
QStringList ListAddressFiles(const QString& folder);

}  // namespace transfer
