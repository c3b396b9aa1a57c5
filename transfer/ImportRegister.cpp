/*
 * Keeps the ImportData table, which remembers export files by name and file time, and scans
 * folders for things that can be imported. ListExportFiles joins the two: it stamps every matching
 * file, finds or adds its row and derives the display state and the hide filter from it.
 * RecordImport later fills the columns that are still null in a newly added row, and a null
 * Datensaetze is what marks a file as not yet imported. EnsureImportData has to run before the
 * functions that query the table, since they do not create it.
 */
#include "transfer/ImportRegister.h"

#include "clients/DbAccess.h"
#include "clients/StammLookups.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "shell/ShellHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace transfer {
namespace {

using clients::take;

QDir folderOf(const QString& folder) { return QDir(platform::resolvePath(folder)); }

QString withSeparator(QString folder) {
  if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) folder += QLatin1Char('/');
  return folder;
}

// Keeps SQL NULL apart from 0, because "no import yet" and "nothing taken over" lead to different
// states.
std::optional<int> number(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toInt();
}

RegisterRow fromRow(const QVariantList& row) {
  // The positions follow the column order of the SELECT in FindRegistered; change both together.
  return {row.at(0).toInt(), row.at(1).isNull() ? QString() : row.at(1).toString(), number(row.at(2)), number(row.at(3))};
}

bool sameFolder(const QString& a, const QString& b) {
  // Compares cleaned, lower-case paths, so "C:/Daten/" and "c:/daten" count as the same folder.
  return QDir::cleanPath(platform::resolvePath(a)).toLower() == QDir::cleanPath(platform::resolvePath(b)).toLower();
}

}  // namespace

// The counter is the table's primary key; SQLite keeps index names database-wide, so no
// second index named like another table's is made.
void EnsureImportData(platform::Database& kunde) {
  // An existing table is left as it is, even if its columns differ from the definition below.
  if (take(kunde.findTable(QStringLiteral("ImportData")))) return;
  using platform::ColumnDef;
  using platform::ColumnType;
  platform::TableDef def{QStringLiteral("ImportData"),
                         {ColumnDef{QStringLiteral("Index"), ColumnType::AutoNumber, 0},
                          ColumnDef{QStringLiteral("Datei"), ColumnType::Text, 255},
                          ColumnDef{QStringLiteral("Verzeichnis"), ColumnType::Memo, 0},
                          ColumnDef{QStringLiteral("ExportDatum"), ColumnType::Text, 19},
                          ColumnDef{QStringLiteral("ImportDatum"), ColumnType::Text, 19},
                          ColumnDef{QStringLiteral("Importiert"), ColumnType::Integer, 0},
                          ColumnDef{QStringLiteral("Datensaetze"), ColumnType::Integer, 0}},
                         {}};
  clients::check(kunde.createTable(def));
}

QString FileTime(const QString& path) {
  // The text is part of the register's key, so a file saved again gets a new row. For a missing
  // file the time is invalid and the result is empty.
  return QFileInfo(platform::resolvePath(path)).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

std::optional<RegisterRow> FindRegistered(platform::Database& kunde, const QString& name, const QString& exportDatum) {
  // The folder is not part of the search: the same file copied elsewhere with its time intact
  // finds the same row. No unique index guards the pair, so the lowest Index is taken to keep the
  // answer stable.
  const platform::SqlRows rows = take(kunde.select(
      QStringLiteral("SELECT \"Index\", \"ImportDatum\", \"Importiert\", \"Datensaetze\" FROM \"ImportData\""
                     " WHERE \"Datei\" = ? AND \"ExportDatum\" = ? ORDER BY \"Index\" LIMIT 1"),
      {name, exportDatum}));
  if (rows.rows.empty()) return std::nullopt;
  return fromRow(rows.rows.front());
}

RegisterRow RegisterFile(platform::Database& kunde, const QString& name, const QString& folder, const QString& exportDatum) {
  // A known file keeps the folder of its first registration.
  if (std::optional<RegisterRow> found = FindRegistered(kunde, name, exportDatum)) return *found;
  QString shown = withSeparator(folder);
  shown.replace(QLatin1Char('/'), QLatin1Char('\\'));
  take(kunde.execute(
      QStringLiteral("INSERT INTO \"ImportData\" (\"Datei\", \"Verzeichnis\", \"ExportDatum\") VALUES (?, ?, ?)"),
      {name, shown, exportDatum}));
  // Reads the row back to learn the Index the database assigned.
  return *FindRegistered(kunde, name, exportDatum);
}

void RecordImport(platform::Database& kunde, std::int32_t index, int importiert, int datensaetze) {
  take(kunde.execute(QStringLiteral("UPDATE \"ImportData\" SET \"ImportDatum\" = ?, \"Importiert\" = ?, \"Datensaetze\" = ?"
                                    " WHERE \"Index\" = ?"),
                     {platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")), importiert, datensaetze, index}));
}

QString ImportState(const RegisterRow& row) {
  if (!row.datensaetze) return {};
  // A missing Importiert counts as 0. An import that listed 0 returns and took over 0 also shows
  // as "Alle".
  if (row.importiert.value_or(0) == *row.datensaetze) return core::GetSprachText(QStringLiteral("Alle"));
  return QString::number(row.importiert.value_or(0)) + QLatin1Char('/') + QString::number(*row.datensaetze);
}

bool HoldsExportFiles(const QString& folder, const QStringList& endings) {
  // suffix() is the part after the last dot, so the endings must come without a dot. A folder that
  // does not exist yields an empty list and thus false.
  for (const QFileInfo& file : folderOf(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted))
    if (endings.contains(file.suffix(), Qt::CaseInsensitive)) return true;
  return false;
}

std::vector<ExportFileEntry> ListExportFiles(platform::Database& kunde, const QString& folder,
                                             const QStringList& endings, bool hideImported) {
  std::vector<ExportFileEntry> entries;
  for (const QFileInfo& file : folderOf(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
    if (!endings.contains(file.suffix(), Qt::CaseInsensitive)) continue;
    const QString time = FileTime(file.absoluteFilePath());
    // Registration happens before the filter, so a file that is then hidden still has its row.
    const RegisterRow row = RegisterFile(kunde, file.fileName(), folder, time);
    // With hideImported, 3 of 5 stays visible and 5 of 5 disappears; a file without a recorded
    // import is shown.
    const bool shown = !hideImported || !row.datensaetze || row.importiert.value_or(0) < *row.datensaetze;
    if (shown) entries.push_back({file.fileName(), time.left(10), row.importDatum.left(10), ImportState(row)});
  }
  return entries;
}

std::vector<BackupCanton> ListBackupCantons(const QString& folder) {
  const core::Projekt& p = core::gProjekt();
  std::vector<BackupCanton> cantons;
  if (sameFolder(folder, p.DbPfad)) return cantons;
  const QString base = withSeparator(folder);
  const QString client = p.NatJur == QLatin1String("J") ? QStringLiteral("FISKAROJUR.mdb") : QStringLiteral("FISKARO.mdb");
  if (!QFileInfo(platform::resolvePath(base + client)).isFile()) return cantons;
  // The databases carry the year before the program's, in two digits: 2010 gives "09" and 2000
  // gives "99". With the code "ZH" and NatJur "J" the file sought is "ZH/ZH09J.mdb" below the
  // folder.
  const QString yy = QString::number((p.Year() - 1) % 100).rightJustified(2, QLatin1Char('0'));
  for (std::int16_t i = 1; i <= 27; ++i) {
    const QString kt = shell::KantonCode(i);
    const QString path = platform::resolvePath(base + kt + QLatin1Char('/') + kt + yy + p.NatJur + QStringLiteral(".mdb"));
    if (QFileInfo(path).isFile()) cantons.push_back({kt, FileTime(path).left(10)});
  }
  return cantons;
}

QStringList ListAddressFiles(const QString& folder) {
  QStringList names;
  for (const QFileInfo& file : folderOf(folder).entryInfoList(QDir::Files, QDir::Unsorted)) {
    if (file.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0) continue;
    QFile in(file.absoluteFilePath());
    // A file that cannot be opened is passed over without a message.
    if (!in.open(QIODevice::ReadOnly)) continue;
    QTextStream lines(&in);
    while (!lines.atEnd())
      if (clients::IsImportLineForNatJur(lines.readLine())) {
        // The first accepted line settles the matter; leaving the loop lists the file once and
        // spares reading the rest.
        names << file.fileName();
        break;
      }
  }
  return names;
}

}  // namespace transfer
