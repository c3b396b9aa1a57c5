/*
 * Carries one import from the opened database to the closing message. What could spoil the whole
 * run is checked first, in the order database, table layout, export file and shape of the export;
 * a failure there ends the run before a value is stored. After that the export file is read a
 * second time into a ClientImport, which is then finished, and the remembered choices are written.
 * Problems from then on are logged and do not stop the run.
 */
#include "import/ImportRun.h"

#include "import/ClientImport.h"
#include "import/RegReadValue.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"

#include <QFile>
#include <QFileInfo>

namespace clientimport {
namespace {

constexpr int kStyleOk = 48;           // OK, warning icon
constexpr int kStyleInformation = 64;  // OK, information icon
constexpr int kStyleRetryCancel = 5 + 16;
constexpr int kAnswerRetry = 4;

// Built on first use and shared by the messages, which take it by reference or copy it cheaply.
const QString& title() {
  static const QString text = QLatin1String(kTitle);
  return text;
}

// Opens the database for writing: a missing, read-only, exclusively held or damaged file
// asks Retry or Cancel; Cancel ends the tool.
platform::Database openForWriting(const QString& path, Language language,
                                  const std::function<void(const QString&)>& log) {
  for (;;) {
    QString cause;
    auto opened = platform::Database::open(path);
    if (opened.ok()) {
      if (!QFileInfo(path).isWritable()) {
        cause = QStringLiteral("die Datei ist schreibgeschützt");
      } else if (auto probe = platform::Transaction::begin(opened.value()); !probe.ok()) {
        cause = probe.error().text;
      } else {
        return std::move(opened).value();
      }
    } else {
      cause = opened.error().text;
    }
    // Logged before the question, since the message box shows a fixed text and not the cause.
    log(logLine(QStringLiteral("Die Datenbank ") + path + QStringLiteral(" kann nicht geöffnet werden: ") + cause));
    // Retry goes round the loop and opens the file afresh, so a lock released meanwhile is
    // noticed. The loop counts on exitProgram not coming back.
    if (platform::dialogs().msgBoxVLM(openFailureText(language), kStyleRetryCancel, title()) != kAnswerRetry)
      platform::dialogs().exitProgram(0);
  }
}

}  // namespace

std::optional<QString> missingLayout(platform::Database& db) {
  static const std::vector<std::pair<QString, QStringList>> kLayout = {
      {QStringLiteral("A_SteuerPfl"),
       {"SteuerPflID", "AlteKNr", "STPflNummer", "NameSt", "VornameSt", "GeschlechtID", "AHVNrSt", "HeimatST",
        "GeburtsDSt"}},
      {QStringLiteral("A_SteuerPflV"),
       {"SteuerPfVlID", "SteuerPflID", "SachbeID", "ZivilstandID", "VGmdID", "SteTypID", "KonfStID", "KonfEGID", "PID",
        "Strasse", "TelGSt", "TelPrivat", "NationalSt", "RegisterNr", "AHVNrEG", "GeburtsDEG", "HeimatEG",
        "NationalEG", "NameEG", "VornameEG", "Adr1", "Adr2", "Adr3", "PLZ", "Ort"}},
      {QStringLiteral("Kanton"), {"KantonID", "KantonBez"}},
      {QStringLiteral("SteTyp"), {"SteTypID", "KantonID", "JahrID", "SpracheID", "StPflTypID"}},
      {QStringLiteral("WGemeinde"), {"PLZ", "WGmdName", "VGmdID"}},
  };
  for (const auto& [table, columns] : kLayout) {
    const auto found = db.findTable(table);
    // A lookup that fails counts as missing, just like a plain no. The table is tested before its
    // columns, so a missing Kanton is reported as "Kanton" and not as "Kanton.KantonID".
    if (!found.ok() || !found.value()) return table;
    for (const QString& column : columns) {
      const auto has = db.findColumn(table, column);
      if (!has.ok() || !has.value()) return table + QLatin1Char('.') + column;
    }
  }
  return std::nullopt;
}

QString logLine(const QString& text) {
  return platform::clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral(": ") + text;
}

bool cmdImport_Click(const RunPaths& paths, Language language, CommuneChooser& chooser,
                     const std::function<void(const QString& text)>& log) {
  // Takes the plain log function, because openForWriting adds the time itself; the write function
  // further down would add it twice.
  platform::Database db = openForWriting(paths.database, language, log);
  if (const auto missing = missingLayout(db)) {
    platform::dialogs().msgBoxVLM(layoutFailureText(language, paths.database, *missing), kStyleOk, title());
    return false;
  }
  QFile file(paths.exportFile);
  if (!file.open(QIODevice::ReadOnly)) {
    platform::dialogs().msgBoxVLM(exportFailureText(language, paths.exportFile), kStyleOk, title());
    return false;
  }
  const auto write = [&log](const QString& text) { log(logLine(text)); };
  // A file whose index lines and client blocks do not pair up would write one client's
  // values into another's records: it is refused before anything is stored.
  const ExportShape shape = scanExportFile(file);
  // 5 index lines and 4 blocks are refused; 5 index lines without a block are let through.
  if (!shape.inStep()) {
    write(QStringLiteral("Die Datei %1 ist nicht stimmig: %2 Indexzeilen, %3 Mandantenblöcke; es wurde nichts importiert.")
              .arg(paths.exportFile)
              .arg(shape.indexLines)
              .arg(shape.clientBlocks));
    platform::dialogs().msgBoxVLM(outOfStepText(language, paths.exportFile, shape.indexLines, shape.clientBlocks),
                                  kStyleOk, title());
    return false;
  }
  // The scan has left the file at its end. Without going back, the import would read no line and
  // still report success.
  if (!file.seek(0)) {
    platform::dialogs().msgBoxVLM(exportFailureText(language, paths.exportFile), kStyleOk, title());
    return false;
  }
  Wildcards wildcards = readWildcards(paths.wildcardsRead);
  ClientImport run(db, wildcards, chooser, write);
  run.setCaseWorkerSetting(RegReadValue(QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2003"), QStringLiteral("ImportSachbeID"), QString()));
  readExportFile(file, run);
  file.close();
  bool failed = false;
  // finish comes after the last line has been read and before the counts are taken for the closing
  // message.
  if (const auto failure = run.finish()) {
    write(QStringLiteral("Die Daten konnten nicht gespeichert werden: ") + *failure);
    failed = true;
  }
  // Written even when finish has failed, so choices the user made are not asked for again. A
  // failure here is logged but does not change the icon of the closing message.
  if (const auto failure = writeWildcards(wildcards, paths.wildcardsWrite))
    write(QStringLiteral("Die gemerkten Ortschaften konnten nicht in ") + paths.wildcardsWrite +
          QStringLiteral(" gespeichert werden: ") + *failure);
  const ClientImport::Counts counts = run.counts();
  // One client with a refused value is enough for the warning icon. The result stays true, as it
  // only tells that the run started.
  failed = failed || counts.refused > 0;
  platform::dialogs().msgBoxVLM(finishedText(language, counts.created, counts.updated, counts.refused),
                                failed ? kStyleOk : kStyleInformation, title());
  return true;
}

}  // namespace clientimport
