// An export file of arbitrary bytes, plain (.T15) and zipped (.Z15): prepared, listed and
// every listed return imported into a scratch client database of the fuzz folder. Nothing
// may crash, and no file may appear in the folder beyond the client and form-data databases
// and their lock files.
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "platform/Dialogs.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"
#include "transfer/ImportJobs.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSqlDatabase>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Every file below the folder, relative to it.
QStringList filesBelow(const QString& folder) {
  QStringList names;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) names << QDir(folder).relativeFilePath(it.next());
  return names;
}

// The files an import may write: the input, the template, the client database, the action
// log and form-data databases of a canton folder, with their lock files.
bool expected(const QString& name) {
  static const QRegularExpression allowed(
      QStringLiteral("^(in/.*|FORMULAR\\.DTX(\\.lock)?|fiskaroJur\\.MDB(\\.lock)?|FiskaroLog/.*|[^/]+/[^/]+J\\.MDB(\\.lock)?)$"),
      QRegularExpression::CaseInsensitiveOption);
  return allowed.match(name).hasMatch();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "ExportFileFuzz";
  static char* argv[] = {name, nullptr};
  // The SQL module's connection list is made before the application, so that it is torn
  // down after it at exit: the application's clean-up still reads that list.
  static const QStringList connections = QSqlDatabase::connectionNames();
  static QApplication app(argc, argv);
  static const bool ready = [] {
    platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
    fuzz::genevaProject();
    if (!core::schema::createFormDataDb(fuzz::folder() + QStringLiteral("FORMULAR.DTX")).ok()) std::abort();
    transfer::installImportJobs();
    return true;
  }();
  (void)ready;
  const QByteArray input = fuzz::bytes(data, size);
  for (const char* ending : {"T15", "Z15"}) {
    core::gKundeDB().reset();
    const QString kunde = fuzz::folder() + QStringLiteral("fiskaroJur.MDB");
    QFile::remove(kunde);
    auto made = core::schema::createClientDb(kunde, 2015);
    if (!made.ok()) std::abort();
    core::gKundeDB() = std::move(made).value();
    core::gProjekt().kunde_DB = kunde;
    const QString file = fuzz::writeFile(QStringLiteral("in/x.") + QLatin1String(ending), input);
    transfer::frmBackDatsImpExpBlaettern browser;
    browser.mbyteAktuellerTyp = 3;
    browser.mintFilterjahr = 2014;
    browser.mstrAktuelleWahl = file;
    browser.mlngExportfileID = 1;
    browser.mstrFsZipEndung = QStringLiteral("Z15");
    browser.mstrFiskaroEndung = QStringLiteral("T15");
    if (browser.Load()) {
      browser.cmdOKEnd_Click(1);
      browser.cmdOKEnd_Click(3);
    }
    for (const QString& written : filesBelow(fuzz::folder()))
      if (!expected(written)) {
        std::fprintf(stderr, "unexpected file: %s\n", qPrintable(written));
        std::abort();
      }
  }
  return 0;
}
