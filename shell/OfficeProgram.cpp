/*
 * Runs LibreOffice to turn a file into a PDF and hands that to the desktop. Starting the program,
 * converting and opening the viewer can each fail; each failure shows one message and returns
 * false. The paths of the PDF and the lock file are fixed before the run, because the steps after
 * it look for exactly those names.
 */
#include "shell/OfficeProgram.h"

#include "core/Environment.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace shell {
namespace {

// A conversion of a large list takes a few seconds; a LibreOffice that hangs is ended.
constexpr int kLimitSeconds = 180;

// The line of LibreOffice's output that says why it failed: the last one that is not its
// notice about Java (which a conversion does not need) nor its progress line.
QString reasonOf(const platform::ProgramRun& run) {
  const QStringList lines = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Read from the end, so the last useful line wins; when none is left, the message falls back to
  // the exit code.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    const QString line = it->trimmed();
    if (line.isEmpty() || line.contains(QLatin1String("javaldx")) || line.startsWith(QLatin1String("convert ")))
      continue;
    return line;
  }
  return core::GetSprachText(QStringLiteral("LibreOffice endete mit dem Code %1.")).arg(run.exitCode);
}

void tell(const QString& file, const QString& reason) {
  platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("LibreOffice kann die Datei %1 nicht zeigen: %2"))
                                    .arg(QDir::toNativeSeparators(file), reason),
                                48, core::gProjekt().Caption);
}

}  // namespace

QString OfficeProfileArgument() {
  // The generic cache location has no application part, so the subfolder keeps this profile apart
  // from other programs' data.
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  return QStringLiteral("-env:UserInstallation=") +
         QUrl::fromLocalFile(QDir(cache).filePath(QStringLiteral("fiskaro/libreoffice"))).toString();
}

bool ShowInOffice(const QString& office, const QStringList& parameters) {
  // constLast() below needs at least one parameter.
  if (parameters.isEmpty()) return false;
  const QFileInfo file(parameters.constLast());
  const QString outFolder = QDir(core::GetTmpDir()).filePath(QStringLiteral("LibreOffice"));
  // LibreOffice names its output after the input without the last suffix: "liste.2.csv" becomes
  // "liste.2.pdf", which is what completeBaseName() yields.
  const QString pdf = QDir(outFolder).filePath(file.completeBaseName() + QStringLiteral(".pdf"));
  const QString lock = file.absoluteDir().filePath(QStringLiteral(".~lock.") + file.fileName() + QLatin1Char('#'));
  // Must be read before the run. A lock already there belongs to another session that has the file
  // open and has to stay; only one that appears during the run is removed.
  const bool lockedBefore = QFileInfo::exists(lock);
  QDir().mkpath(outFolder);
  // A PDF left from an earlier run would pass the check after the conversion and be shown as the
  // new result.
  QFile::remove(pdf);

  QStringList arguments = {OfficeProfileArgument(), QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outFolder};
  // The module options ("--calc") would open an empty document beside the conversion.
  for (qsizetype i = 0; i + 1 < parameters.size(); ++i)
    if (!parameters.at(i).startsWith(QLatin1String("--")) || parameters.at(i).startsWith(QLatin1String("--infilter=")))
      arguments << parameters.at(i);
  // The loop stops before the last parameter, so the file is added once, here, with its absolute
  // path. Of "--calc", "--infilter=CSV" and the file, the last two reach LibreOffice.
  arguments << file.absoluteFilePath();

  platform::dialogs().setBusy(true);
  const std::optional<platform::ProgramRun> run = platform::launcher().runProgram(office, arguments, kLimitSeconds);
  platform::dialogs().setBusy(false);
  if (!lockedBefore) QFile::remove(lock);

  // No result at all is reported as the LibreOffice program not being found, hence its path in the
  // brackets.
  if (!run) {
    tell(file.absoluteFilePath(), core::GetSprachText(QStringLiteral("Datei nicht gefunden")) + QStringLiteral(" (") +
                                      QDir::toNativeSeparators(office) + QLatin1Char(')'));
    return false;
  }
  // An exit code of 0 does not prove that a PDF was written, so the file itself is checked as
  // well.
  if (run->crashed || run->exitCode != 0 || !QFileInfo(pdf).isFile()) {
    tell(file.absoluteFilePath(), reasonOf(*run));
    return false;
  }
  if (platform::launcher().openUrl(QUrl::fromLocalFile(pdf))) return true;
  // By now the conversion has worked, so the message names the PDF and not the source file.
  tell(pdf, core::GetSprachText(QStringLiteral("Kein Programm zum Anzeigen von PDF-Dateien gefunden.")));
  return false;
}

}  // namespace shell
