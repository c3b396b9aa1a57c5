#include "core/UpdateReferenceData.h"

#include "core/DBOeffnen.h"
#include "core/DBRebuild.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/ImportDatarootTable.h"
#include "core/OpenExclusive.h"
#include "core/Projekt.h"
#include "core/ReferenceFiles.h"
#include "core/ReferenceUpdateLog.h"
#include "core/ReferenceUpdateTimes.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/RowSet.h"
#include "platform/Transaction.h"

#include <QFileInfo>

#include <optional>
#include <vector>

namespace core {
namespace {

const QString kProc = QStringLiteral("UpdateReferenceData");

struct NewerFile {
  QString listName;
  QString table;
  QDateTime fileTime;
};

platform::DbResult<platform::Database*> clientDb() {
  if (!gKundeDB())
    return platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Die Kundendatenbank ist nicht geöffnet."),
                             platform::dberr::kObjectClosed);
  return &*gKundeDB();
}

QString updateTable() { return QStringLiteral("DB_Update%1").arg(gProjekt().Year()); }

platform::DbResult<platform::RowSet> recordOf(const QString& listName) {
  auto db = clientDb();
  if (!db.ok()) return db.error();
  return platform::RowSet::open(*db.value(), updateTable(), {{QStringLiteral("xmlFile"), listName}});
}

// The time recorded at the file's last import; nothing when there is none or it cannot be read.
platform::DbResult<std::optional<QDateTime>> recordedTime(const QString& listName) {
  auto record = recordOf(listName);
  if (!record.ok()) return record.error();
  if (record->eof()) return std::optional<QDateTime>();
  auto datum = record->value(QStringLiteral("Datum"));
  if (!datum.ok()) return datum.error();
  return ReadDBUpdateDatum(datum->toString());
}

platform::DbResult<void> recordImport(const NewerFile& file) {
  auto record = recordOf(file.listName);
  if (!record.ok()) return record.error();
  platform::RowSet& set = record.value();
  if (set.eof()) {
    if (auto adding = set.addNew(); !adding.ok()) return adding;
    if (auto named = set.setValue(QStringLiteral("xmlFile"), file.listName); !named.ok()) return named;
  } else if (auto editing = set.edit(); !editing.ok()) {
    return editing;
  }
  if (auto dated = set.setValue(QStringLiteral("Datum"), FormatDBUpdateDatum(file.fileTime)); !dated.ok()) return dated;
  return set.update();
}

// The rows of the file and its record, whole or not at all.
platform::DbResult<void> importFile(const NewerFile& file) {
  auto db = clientDb();
  if (!db.ok()) return db.error();
  auto transaction = platform::Transaction::begin(*db.value());
  if (!transaction.ok()) return transaction.error();
  if (auto imported = ImportDatarootTable(file.listName, file.table); !imported.ok()) return imported;
  if (auto recorded = recordImport(file); !recorded.ok()) return recorded;
  if (auto committed = transaction->commit(); !committed.ok()) return committed;
  // Only a file that was imported makes the update end with the compaction, so that a file
  // that keeps failing does not compact both databases at every start.
  runState().gRefImported = true;
  return {};
}

// DBRebuild closes both databases, compacts them and opens the client database again; when
// it could not have the client database alone it leaves it closed.
void compact() {
  platform::dialogs().setBusy(false);
  DBRebuild(true);
  if (gKundeDB()) return;
  if (auto reopened = DBOeffnen(gProjekt().kunde_DB, false, false); reopened.ok())
    gKundeDB() = std::move(reopened).value();
}

}  // namespace

void UpdateReferenceData() {
  enterProc(kProc);
  const Projekt& p = gProjekt();
  std::vector<NewerFile> newer;
  qint32 rows = 0;
  {
    // Most lists have no file: the folder is listed once for all of them.
    const platform::PathLookupBatch lookups;
    for (const QString& listName : ReferenceFileList(p.Year())) {
      const QString table = ReferenceTargetTable(listName, p.Year());
      const QString path = ReferenceXmlFile(listName);
      if (!QFileInfo(path).isFile()) continue;
      const QDateTime fileTime = ReferenceFileTime(path);
      auto recorded = recordedTime(listName);
      if (!recorded.ok()) {
        const platform::DbError& error = recorded.error();
        platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number), 0,
                                      p.Caption);
        return;
      }
      if (!IsNewerReferenceFile(fileTime, recorded.value(), runState().gForceRefUpdate)) continue;
      const auto doc = LoadReferenceXml(path);
      if (!doc) continue;
      rows += static_cast<qint32>(DatarootRowNodes(*doc, table).size());
      newer.push_back({listName, table, fileTime});
    }
  }

  if (rows > 0) {
    if (!OpenExclusive()) {
      platform::dialogs().setBusy(false);
      return;
    }
    platform::dialogs().progressStart({rows, GetSprachText(QStringLiteral("Bitte Warten")),
                                       GetSprachText(QStringLiteral("Ihre Datenbank wird aktualisiert.")),
                                       GetSprachText(QStringLiteral("Dieser Vorgang kann einige Minuten dauern.")), 0});
  }
  for (const NewerFile& file : newer) {
    if (auto imported = importFile(file); !imported.ok())
      LogReferenceUpdate(kProc, file.listName, imported.error().number, imported.error().description());
  }
  if (rows > 0) platform::dialogs().progressUnload();
  if (runState().gRefImported) compact();
}

}  // namespace core
