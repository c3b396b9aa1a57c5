/*
 * Turns the seed tables into a client database and builds the complete demo data folder around it.
 * Seed rows become parameterised INSERT statements, checked against the schema of the program year
 * before the database is created. The folder is put together in two temporary places: a private
 * work folder, where the databases are written, and a staging folder beside the target, which
 * receives the finished files. Renaming staging to the target is the last step that can fail, so
 * an earlier failure leaves no target folder.
 */
#include "tools/demodata/DemoClientDb.h"

#include "core/Guid.h"
#include "core/SchemaClientDb.h"
#include "shell/DataFolderLayout.h"
#include "tools/demodata/DemoBaselLandPreviousYear.h"
#include "tools/demodata/DemoBaselPreviousYear.h"
#include "tools/demodata/DemoBernPreviousYear.h"
#include "tools/demodata/DemoUriPreviousYear.h"
#include "tools/demodata/DemoFribourgPreviousYear.h"
#include "tools/demodata/DemoGlarusPreviousYear.h"
#include "tools/demodata/DemoThurgauPreviousYear.h"
#include "tools/demodata/DemoAppenzellPreviousYear.h"
#include "tools/demodata/DemoSchwyzPreviousYear.h"
#include "tools/demodata/DemoNeuchatelPreviousYear.h"
#include "tools/demodata/DemoValaisPreviousYear.h"
#include "tools/demodata/DemoNidwaldenPreviousYear.h"
#include "tools/demodata/DemoJuraPreviousYear.h"
#include "tools/demodata/DemoSchaffhausenPreviousYear.h"
#include "tools/demodata/DemoZurichPreviousYear.h"
#include "tools/demodata/DemoObwaldenPreviousYear.h"
#include "tools/demodata/DemoZugPreviousYear.h"
#include "tools/demodata/DemoBaselReturn.h"
#include "tools/demodata/DemoGrisonsPreviousYear.h"
#include "tools/demodata/DemoGrisonsReturn.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"
#include "tools/demodata/DemoLucernePreviousYear.h"
#include "tools/demodata/DemoPreviousYear.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSolothurnPreviousYear.h"
#include "tools/demodata/DemoTicinoPreviousYear.h"
#include "tools/demodata/DemoStorage.h"
#include "tools/demodata/DemoTransferFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace demodata {
namespace {

using platform::ColumnDef;

// The identifier column; insertStatement fills it when the table has one and the seed row gives no
// value.
const QString kGui = QStringLiteral("GUI");

// The match ignores case, so a seed key "Gui" finds a column "GUI". The result points into the
// table's own column list and is valid only as long as that list; nullptr means there is no such
// column.
const ColumnDef* findColumn(const platform::TableDef& table, const QString& name) {
  for (const auto& column : table.columns)
    if (column.name.compare(name, Qt::CaseInsensitive) == 0) return &column;
  return nullptr;
}

// Builds names, marks and params in step, one entry in each for a column that is written. A row
// with values for A and B gives two column names, "?, ?" and two parameters in the same order. The
// row is taken by value because an identifier may be added to it.
platform::DbResult<core::schema::SeedRow> insertStatement(const platform::TableDef& table, SeedValues values) {
  // The table is asked first: adding the key to a row whose table lacks the column would make the
  // loop below fail with NotFound.
  if (findColumn(table, kGui) && !values.contains(kGui)) values.insert(kGui, core::NewGUID());
  QStringList names;
  QStringList marks;
  QVariantList params;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    const ColumnDef* column = findColumn(table, it.key());
    if (!column)
      return platform::dbError(platform::DbErrorKind::NotFound,
                               QStringLiteral("%1 has no column %2").arg(table.name, it.key()));
    auto stored = storedValue(table.name, *column, it.value());
    if (!stored.ok()) return stored.error();
    // A value with nothing to store leaves its column out of the statement altogether. Skipping
    // before the three appends keeps names, marks and parameters the same length.
    if (!stored->has_value()) continue;
    // The name comes from the schema, not from the seed key, so the statement carries the schema's
    // spelling.
    names << platform::quoteIdentifier(column->name);
    marks << QStringLiteral("?");
    params << *stored.value();
  }
  return core::schema::SeedRow{QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(platform::quoteIdentifier(table.name), names.join(QStringLiteral(", ")),
                                        marks.join(QStringLiteral(", "))),
                               params};
}

// Moves the folder to a path that must not exist, atomically: an existing path is never
// replaced, not even an empty folder (which a plain rename would).
std::optional<QString> moveToNewPath(const QString& from, const QString& to) {
  // RENAME_NOREPLACE makes the kernel check and rename in one step, so a path that appears after
  // an earlier test is still refused. The call is Linux's own and needs support from the file
  // system; it cannot move between file systems, so both paths must lie on the same one.
  if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                  RENAME_NOREPLACE) == 0)
    return std::nullopt;
  return QStringLiteral("cannot make %1: %2").arg(to, QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

// Statements keep the order of the seed tables and of the rows within them. The first unknown
// table or faulty row returns its error, and the statements gathered so far are dropped.
platform::DbResult<std::vector<core::schema::SeedRow>> seedStatements(const std::vector<SeedTable>& seeds) {
  const auto tables = core::schema::clientDbTables(kProgramYear);
  std::vector<core::schema::SeedRow> statements;
  for (const auto& seed : seeds) {
    const auto* schema = core::schema::findTable(tables, seed.table);
    if (!schema)
      return platform::dbError(platform::DbErrorKind::NotFound,
                               QStringLiteral("no table %1 in the client database").arg(seed.table));
    for (const auto& row : seed.rows) {
      auto statement = insertStatement(schema->table, row);
      if (!statement.ok()) return statement.error();
      statements.push_back(std::move(statement).value());
    }
  }
  return statements;
}

// All statements are built before createDatabase is called, so an unknown table or column stops
// the work before there is a file. Statements and database use the same table definitions, those
// of kProgramYear. A SeedError leaving loadSeeds is not caught here; makeDemoDataFolder calls this
// inside its try block.
platform::DbResult<platform::Database> createDemoClientDb(const QString& path) {
  auto statements = seedStatements(loadSeeds());
  if (!statements.ok()) return statements.error();
  return core::schema::createDatabase(path, core::schema::clientDbTables(kProgramYear), statements.value());
}

// Each early return destroys the temporary folders made so far, and with them their contents.
// Parent folders created for the target are not taken back.
std::optional<QString> makeDemoDataFolder(const QString& folder, bool returnPages, const QString& formSeeds,
                                          const QString& grFormSeeds, const QString& soFormSeeds,
                                          const QString& luFormSeeds, const QString& bsFormSeeds,
                                          const QString& zhFormSeeds, const QString& shFormSeeds,
                                          const QString& zgFormSeeds, const QString& blFormSeeds,
                                          const QString& owFormSeeds, const QString& beFormSeeds) {
  const QFileInfo target(folder);
  // exists() follows links and is false for a link whose destination is gone; the second test
  // catches that case.
  if (target.exists() || target.isSymLink())
    return QStringLiteral("%1 exists already; delete it for a fresh one").arg(target.absoluteFilePath());
  const QString parent = target.absolutePath();
  // The parent is needed before the rename, since the staging folder is created in it.
  if (!QDir().mkpath(parent)) return QStringLiteral("cannot make %1").arg(parent);

  // The database is made in a private folder, so that its lock file stays behind there, and
  // copied into a staging folder beside the target, which then takes the target's place.
  QTemporaryDir work;
  if (!work.isValid()) return QStringLiteral("no temporary folder");
  const QString made = work.filePath(QString::fromLatin1(kClientDbName));
  // The lists are declared outside the try block because they are used long after it. Without
  // returnPages they stay empty.
  std::vector<FormSeed> pages;
  std::vector<FormSeed> grPages;
  std::vector<FormSeed> soPages;
  std::vector<FormSeed> luPages;
  std::vector<FormSeed> flPages;
  std::vector<FormSeed> bsPages;
  std::vector<FormSeed> zhPages;
  std::vector<FormSeed> shPages;
  std::vector<FormSeed> zgPages;
  std::vector<FormSeed> blPages;
  std::vector<FormSeed> owPages;
  std::vector<FormSeed> tiPages;
  std::vector<FormSeed> bePages;
  std::vector<FormSeed> urPages;
  std::vector<FormSeed> juPages;
  std::vector<FormSeed> frPages;
  std::vector<FormSeed> glPages;
  std::vector<FormSeed> tgPages;
  std::vector<FormSeed> arPages;
  std::vector<FormSeed> szPages;
  std::vector<FormSeed> nePages;
  std::vector<FormSeed> vsPages;
  std::vector<FormSeed> nwPages;
  try {
    // All page seeds are read before the first database is made, so a fault in the last list costs
    // no writing. Lists whose folder is not a parameter take it from a constant.
    if (returnPages) pages = loadFormSeeds(formSeeds);
    if (returnPages) grPages = loadFormSeeds(grFormSeeds);
    if (returnPages) soPages = loadFormSeeds(soFormSeeds);
    if (returnPages) luPages = loadFormSeeds(luFormSeeds);
    if (returnPages) flPages = loadFormSeeds(kFlFormSeedFolder);
    if (returnPages) bsPages = loadFormSeeds(bsFormSeeds);
    if (returnPages) zhPages = loadFormSeeds(zhFormSeeds);
    if (returnPages) shPages = loadFormSeeds(shFormSeeds);
    if (returnPages) zgPages = loadFormSeeds(zgFormSeeds);
    if (returnPages) blPages = loadFormSeeds(blFormSeeds);
    if (returnPages) owPages = loadFormSeeds(owFormSeeds);
    if (returnPages) tiPages = loadFormSeeds(kTiFormSeedFolder);
    if (returnPages) bePages = loadFormSeeds(beFormSeeds);
    if (returnPages) urPages = loadFormSeeds(kUrFormSeedFolder);
    if (returnPages) juPages = loadFormSeeds(kJuFormSeedFolder);
    if (returnPages) frPages = loadFormSeeds(kFrFormSeedFolder);
    if (returnPages) glPages = loadFormSeeds(kGlFormSeedFolder);
    if (returnPages) tgPages = loadFormSeeds(kTgFormSeedFolder);
    if (returnPages) arPages = loadFormSeeds(kArFormSeedFolder);
    if (returnPages) szPages = loadFormSeeds(kSzFormSeedFolder);
    if (returnPages) nePages = loadFormSeeds(kNeFormSeedFolder);
    if (returnPages) vsPages = loadFormSeeds(kVsFormSeedFolder);
    if (returnPages) nwPages = loadFormSeeds(kNwFormSeedFolder);
    // The database object lives only within this if statement, so it is destroyed before the file
    // is copied below.
    if (auto db = createDemoClientDb(made); !db.ok()) return db.error().description();
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }

  // The X's are replaced by random characters: a target /data/demo gets a staging folder such as
  // /data/demo.new-a1B2c3. Lying in the same parent is what lets the final step be a rename.
  QTemporaryDir staging(parent + QLatin1Char('/') + target.fileName() + QStringLiteral(".new-XXXXXX"));
  if (!staging.isValid()) return QStringLiteral("cannot make a folder in %1").arg(parent);
  // QTemporaryDir creates a folder only its owner can enter. The target inherits the staging
  // folder's mode, so it is widened here to 0755; the work folder keeps its own.
  QFile::setPermissions(staging.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  // This copy is taken before the return writers are given the work folder, so the target gets the
  // client database as it was seeded.
  if (!QFile::copy(made, staging.filePath(QString::fromLatin1(kClientDbName))))
    return QStringLiteral("cannot write into %1").arg(staging.path());
  // The PDF folder, where PDF copies of the returns are filed.
  if (!QDir(staging.path()).mkpath(QStringLiteral("FiskaroPDF")))
    return QStringLiteral("cannot make FiskaroPDF in %1").arg(staging.path());
  const QString files = QStringLiteral(":/demodata/files/");
  for (QDirIterator it(files, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString source = it.next();
    // Cutting off the resource prefix keeps the subfolders: ":/demodata/files/a/b.txt" becomes
    // "a/b.txt" in staging.
    const QString copy = staging.filePath(source.mid(files.size()));
    // The order matters: QFile::copy does not create folders, and a file copied out of the
    // resources is read-only until its permissions are set, here to 0644.
    if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(source, copy) ||
        !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
      return QStringLiteral("cannot write %1").arg(copy);
  }
  // The canton subfolders of the templates, into which the start-up copies the single letter.
  for (const QString& canton : shell::DataFolderCantons())
    if (!QDir(staging.path()).mkpath(QStringLiteral("VorlageJur/") + canton))
      return QStringLiteral("cannot make VorlageJur/%1 in %2").arg(canton, staging.path());
  if (returnPages) {
    // The form-data database, too, is made in the private folder, which keeps its lock file.
    if (auto failure = writeDemoReturnPages(work.path(), pages)) return failure;
    // The writers share the work folder, which also holds the client database; the Bern and
    // Fribourg ones pass its path on to their saves.
    if (auto failure = writeGrDemoReturnPages(work.path(), grPages)) return failure;
    if (auto failure = writeSoDemoReturnPages(work.path(), soPages)) return failure;
    if (auto failure = writeLuDemoReturnPages(work.path(), luPages)) return failure;
    if (auto failure = writeFlDemoReturnPages(work.path(), flPages)) return failure;
    if (auto failure = writeBsDemoReturnPages(work.path(), bsPages)) return failure;
    if (auto failure = writeZhDemoReturnPages(work.path(), zhPages)) return failure;
    if (auto failure = writeShDemoReturnPages(work.path(), shPages)) return failure;
    if (auto failure = writeZgDemoReturnPages(work.path(), zgPages)) return failure;
    if (auto failure = writeBlDemoReturnPages(work.path(), blPages)) return failure;
    if (auto failure = writeOwDemoReturnPages(work.path(), owPages)) return failure;
    if (auto failure = writeTiDemoReturnPages(work.path(), tiPages)) return failure;
    if (auto failure = writeBeDemoReturnPages(work.path(), bePages)) return failure;
    if (auto failure = writeUrDemoReturnPages(work.path(), urPages)) return failure;
    if (auto failure = writeJuDemoReturnPages(work.path(), juPages)) return failure;
    if (auto failure = writeFrDemoReturnPages(work.path(), frPages)) return failure;
    if (auto failure = writeGlDemoReturnPages(work.path(), glPages)) return failure;
    if (auto failure = writeTgDemoReturnPages(work.path(), tgPages)) return failure;
    if (auto failure = writeArDemoReturnPages(work.path(), arPages)) return failure;
    if (auto failure = writeSzDemoReturnPages(work.path(), szPages)) return failure;
    if (auto failure = writeNeDemoReturnPages(work.path(), nePages)) return failure;
    if (auto failure = writeVsDemoReturnPages(work.path(), vsPages)) return failure;
    if (auto failure = writeNwDemoReturnPages(work.path(), nwPages)) return failure;
    // Last year's databases follow, one for each area above except FL, which has no 14J file in
    // the copy list either.
    if (auto failure = writeDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeGrDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeSoDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeLuDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeBsDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeZhDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeZgDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeShDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeOwDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeBeDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeBlDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeTiDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeUrDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeFrDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeGlDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeTgDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeArDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeSzDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeNeDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeVsDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeJuDemoPreviousYearPages(work.path())) return failure;
    if (auto failure = writeNwDemoPreviousYearPages(work.path())) return failure;
    // The files are listed by name, which leaves lock files behind. A database written above but
    // not listed here would vanish with the work folder, so a new writer needs an entry too.
    for (const QString& formData : {QStringLiteral("GE/GE15J.MDB"), QStringLiteral("GR/GR15J.MDB"), QStringLiteral("SO/SO15J.MDB"),
                                    QStringLiteral("LU/LU15J.MDB"), QStringLiteral("FL/FL15J.MDB"), QStringLiteral("BS/BS15J.MDB"), QStringLiteral("ZH/ZH15J.MDB"),
                                    QStringLiteral("SH/SH15J.MDB"), QStringLiteral("ZG/ZG15J.MDB"), QStringLiteral("BL/BL15J.MDB"), QStringLiteral("OW/OW15J.MDB"),
                                    QStringLiteral("TI/TI15J.MDB"), QStringLiteral("BE/BE15J.MDB"), QStringLiteral("UR/UR15J.MDB"), QStringLiteral("JU/JU15J.MDB"), QStringLiteral("FR/FR15J.MDB"), QStringLiteral("GL/GL15J.MDB"), QStringLiteral("TG/TG15J.MDB"), QStringLiteral("AR/AR15J.MDB"), QStringLiteral("SZ/SZ15J.MDB"), QStringLiteral("NE/NE15J.MDB"), QStringLiteral("VS/VS15J.MDB"), QStringLiteral("NW/NW15J.MDB"),
                                    QStringLiteral("GE/GE14J.MDB"), QStringLiteral("GR/GR14J.MDB"), QStringLiteral("SO/SO14J.MDB"), QStringLiteral("LU/LU14J.MDB"),
                                    QStringLiteral("BS/BS14J.MDB"), QStringLiteral("ZH/ZH14J.MDB"), QStringLiteral("ZG/ZG14J.MDB"),
                                    QStringLiteral("SH/SH14J.MDB"), QStringLiteral("OW/OW14J.MDB"), QStringLiteral("BE/BE14J.MDB"),
                                    QStringLiteral("BL/BL14J.MDB"), QStringLiteral("TI/TI14J.MDB"),
                                    QStringLiteral("UR/UR14J.MDB"), QStringLiteral("FR/FR14J.MDB"), QStringLiteral("GL/GL14J.MDB"), QStringLiteral("TG/TG14J.MDB"), QStringLiteral("AR/AR14J.MDB"), QStringLiteral("SZ/SZ14J.MDB"), QStringLiteral("NE/NE14J.MDB"), QStringLiteral("VS/VS14J.MDB"), QStringLiteral("JU/JU14J.MDB"), QStringLiteral("NW/NW14J.MDB")}) {
      // The first two characters name the subfolder: "BE/BE15J.MDB" gives "BE". The 14J files meet
      // a folder that is there already, which mkpath accepts.
      if (!QDir(staging.path()).mkpath(formData.left(2)) ||
          !QFile::copy(work.filePath(formData), staging.filePath(formData)))
        return QStringLiteral("cannot write into %1").arg(staging.path());
    }
    // The export and the backup come after all form-data writers, whose finished work folder they
    // are given. They write into staging, so a failure in either still leaves no target.
    if (auto failure = writeDemoExportFile(work.path(), staging.filePath(QLatin1String(kDemoExportName)))) return failure;
    if (auto failure = writeDemoBackupFolder(work.path(), staging.filePath(QLatin1String(kDemoBackupFolder))))
      return failure;
  }
  if (auto failure = moveToNewPath(staging.path(), target.absoluteFilePath())) return failure;
  // Only after the move is the automatic removal switched off. Done earlier, a refused move would
  // leave the staging folder lying beside the target.
  staging.setAutoRemove(false);
  return std::nullopt;
}

}  // namespace demodata
