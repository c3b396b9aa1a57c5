// The client import over any export file: read into a scratch client database, the commune
// chooser always taking the empty entry; nothing may crash, and the run writes into no file
// but the scratch database.
#include "core/SchemaClientDb.h"
#include "import/ClientImport.h"
#include "import/ExportFile.h"
#include "tests/fuzz/FuzzInput.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Answers every question at once with a value-initialised choice, so that no run waits for a user.
class EmptyEntry final : public clientimport::CommuneChooser {
 public:
  clientimport::CommuneChoice choose(const clientimport::CommuneQuestion&) override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "ClientExportFuzz";
  static char* argv[] = {name, nullptr};
  // Made once per process. Qt keeps a reference to argc and the pointer argv, so both are static
  // too and live as long as the application.
  static QCoreApplication app(argc, argv);
  static QTemporaryDir folder;
  // Built for the first input only and then copied for each one, so every run begins with the same
  // rows and none sees what an earlier input imported. A failed step aborts, since the runs after
  // it would work on an incomplete database.
  static const QString templateDb = [] {
    const QString path = folder.filePath(QStringLiteral("template.mdb"));
    auto db = core::schema::createClientDb(path, 2015);
    if (!db.ok()) std::abort();
    for (const char* sql : {"INSERT INTO \"A_Sachbearbeiter\" (\"SachbID\") VALUES (1)",
                            "INSERT INTO \"Kanton\" (\"KantonID\", \"KantonBez\") VALUES (8, 'GE')",
                            "INSERT INTO \"SteTyp\" (\"SteTypID\", \"JahrID\", \"KantonID\", \"SpracheID\", "
                            "\"StPflTypID\") VALUES (1, 3, 8, 2, 13)",
                            "INSERT INTO \"WGemeinde\" (\"WGmdID\", \"VGmdID\", \"WGmdName\", \"PLZ\") VALUES "
                            "(1, 6621, 'Genf', 1200), (2, 6608, 'Carouge', 1227), (3, 6609, 'Acacias', 1227)"})
      if (!db->execute(QString::fromUtf8(sql)).ok()) std::abort();
    return path;
  }();
  const QString scratch = folder.filePath(QStringLiteral("FISKARO.mdb"));
  // QFile::copy does not overwrite: with the previous run's database still there, the copy below
  // would fail and abort.
  QFile::remove(scratch);
  if (!QFile::copy(templateDb, scratch)) std::abort();
  {
    // The block ends the life of the import, the buffer and the database before the folder is
    // listed. The import is declared last and so is destroyed first, ahead of the objects it was
    // given.
    auto db = platform::Database::open(scratch);
    if (!db.ok()) std::abort();
    // A scratch file: no need to wait for the disk at every commit.
    (void)db->execute(QStringLiteral("PRAGMA synchronous = OFF"));
    QByteArray input = fuzz::bytes(data, size);
    // The buffer reads the byte array in place, so the array has to outlive it.
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    clientimport::Wildcards wildcards;
    EmptyEntry chooser;
    clientimport::ClientImport run(db.value(), wildcards, chooser, [](const QString&) {});
    clientimport::readExportFile(buffer, run);
    (void)run.finish();
  }
  // The folder serves all runs of the process, so a stray file stops the fuzzer at the input that
  // made it.
  const QStringList files = QDir(folder.path()).entryList(QDir::Files);
  for (const QString& file : files)
    if (file != QLatin1String("template.mdb") && file != QLatin1String("FISKARO.mdb") &&
        !file.endsWith(QLatin1String(".lock")) && !file.endsWith(QLatin1String("-journal")))
      std::abort();
  return 0;
}
