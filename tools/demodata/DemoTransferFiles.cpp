#include "tools/demodata/DemoTransferFiles.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoReturnPages.h"
#include "transfer/ExportFile.h"

#include <QDir>
#include <QFile>

#include <cstdint>

namespace demodata {
namespace {

constexpr std::int32_t kExportedReturn = 11;
constexpr std::int32_t kLastYearsReturn = 12;

// The client database of another installation at `folder`: the seed tables of `seeds` in place
// of the shipped ones.
std::optional<QString> makeClientDb(const QString& folder, const QString& seeds) {
  if (!QDir().mkpath(folder)) return QStringLiteral("cannot make %1").arg(folder);
  try {
    auto statements = seedStatements(loadSeeds(seeds));
    if (!statements.ok()) return statements.error().description();
    auto db = core::schema::createDatabase(folder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                           core::schema::clientDbTables(kProgramYear), statements.value());
    if (!db.ok()) return db.error().description();
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  return std::nullopt;
}

// The Geneva pages of the return, saved into "<folder>/GE/GE15J.MDB".
std::optional<QString> writePages(const QString& folder, std::int32_t returnId, const QString& seeds) {
  try {
    const ReturnPagesTarget geneva{folder, QStringLiteral("GE"), returnId,
                                   [] { return std::make_unique<canton::ge::GeCantonLayer>(); }};
    return writeReturnPages(geneva, loadFormSeeds(seeds));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
}

// Exports the return of the installation in `folder` to `target` as its own program does:
// with that folder as the data folder and its client database open.
std::optional<QString> exportReturn(const QString& folder, std::int32_t returnId, const QString& target) {
  auto clients = platform::Database::open(folder + QLatin1Char('/') + QLatin1String(kClientDbName));
  if (!clients.ok()) return clients.error().description();
  core::Projekt& p = core::gProjekt();
  const QString dbPfad = p.DbPfad;
  const QString kanton = p.Kanton();
  p.DbPfad = folder + QLatin1Char('/');
  p.setKanton(QStringLiteral("GE"));
  std::optional<platform::Database> open = std::move(core::gKundeDB());
  core::gKundeDB() = std::move(clients).value();
  std::optional<QString> failure = transfer::WriteExportFile({{returnId, QStringLiteral("GE")}}, target, {});
  core::gKundeDB() = std::move(open);
  p.DbPfad = dbPfad;
  p.setKanton(kanton);
  return failure;
}

}  // namespace

std::optional<QString> writeDemoExportFile(const QString& work, const QString& target) {
  const QString office = work + QStringLiteral("/export-office");
  if (auto failure = makeClientDb(office, QStringLiteral(":/demodata/export/"))) return failure;
  if (auto failure = writePages(office, kExportedReturn, QStringLiteral(":/demodata/export-pages/"))) return failure;
  return exportReturn(office, kExportedReturn, target);
}

std::optional<QString> writeDemoBackupFolder(const QString& work, const QString& target) {
  const QString lastYear = work + QStringLiteral("/last-year");
  if (auto failure = makeClientDb(lastYear, QStringLiteral(":/demodata/backup/"))) return failure;
  if (auto failure = writePages(lastYear, kLastYearsReturn, QStringLiteral(":/demodata/backup-pages/"))) return failure;
  // The pages were saved under this year's name; last year's data folder names them by its year.
  const QString clientDb = QLatin1String(kClientDbName);
  const QString formData = QStringLiteral("GE/GE14J.MDB");
  if (!QDir().mkpath(target + QStringLiteral("/GE")) ||
      !QFile::copy(lastYear + QLatin1Char('/') + clientDb, target + QLatin1Char('/') + clientDb) ||
      !QFile::copy(lastYear + QStringLiteral("/GE/GE15J.MDB"), target + QLatin1Char('/') + formData))
    return QStringLiteral("cannot write into %1").arg(target);
  return std::nullopt;
}

}  // namespace demodata
