/*
 * Opens help documents and starts programs, leaving the launching itself to platform::launcher().
 * For help, JumpToPDFbookmark has a small FDF file written that names document and destination,
 * opens it, and otherwise falls back to the plain document and then a web page. For programs,
 * ShellRun combines the start, the timed pause of Pau_se and the wait of WaitShellEnd. The pause
 * reads platform::clock, so with a clock that stands still the function held by pauseIdle has to
 * advance it.
 */
#include "shell/HelpDocuments.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "core/UncPaths.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Win1252.h"
#include "shell/FolderText.h"
#include "shell/Menu_Mdi.h"
#include "shell/OfficeProgram.h"
#include "shell/WebLinks.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace shell {
namespace {

constexpr int kStop = 16;
constexpr int kQuestion = 32;
constexpr int kOkCancel = 1;
constexpr int kAbortRetryIgnore = 2;
constexpr int kOkOnly = 0;
constexpr std::int32_t kSecondsPerDay = 86400;

// The two 16-byte identifiers of the shipped documents.
constexpr char kFdfId1[] = "5A1C3E7F90B24D6886E1F03B7C2D9A45";
constexpr char kFdfId2[] = "C03F5B8E2D7A41969B0E6C1F4A83D257";

// A string of the FDF file: "\", "(" and ")" escaped, every code of 128 and above (in
// Windows-1252) as a backslash and three octal digits.
QByteArray fdfString(const QString& text) {
  QByteArray out;
  for (const QChar ch : text) {
    const std::optional<unsigned char> byte = platform::win1252::fromUnicode(ch);
    // A character without a Windows-1252 code is written as "?".
    const unsigned char code = byte.value_or('?');
    if (code == '\\' || code == '(' || code == ')') {
      out += '\\';
      out += static_cast<char>(code);
    } else if (code >= 128) {
      // Three digits with leading zeros keep a following digit from being read as part of the
      // code: "ä" is 228 and becomes "\344".
      out += QStringLiteral("\\%1").arg(code, 3, 8, QLatin1Char('0')).toLatin1();
    } else {
      out += static_cast<char>(code);
    }
  }
  return out;
}

QByteArray fdfContent(const QString& destination, const QString& documentPath) {
  const QByteArray crlf("\r\n");
  // The four characters after the second "%" go through Windows-1252 so that each becomes a single
  // byte; UTF-8 would write two for each.
  QByteArray content = platform::win1252::encode(QStringLiteral("%FDF-1.2%âãÏÓ")).value_or(QByteArray()) + crlf;
  content += "1 0 obj<</FDF<</Fields[<</T(DestName)/V(" + fdfString(destination) + ")>>]/ID[" +
             FdfIdentifierPair().toLatin1() + "]/F(" + fdfString(core::GetUNCPath(documentPath)) + ")>>>>" + crlf;
  for (const char* line : {"endobj", "trailer", "<</Root 1 0 R>>", "%%EOF"}) content += QByteArray(line) + crlf;
  return content;
}

bool write(const QString& path, const QByteArray& content) {
  // QSaveFile collects the content in a temporary file and replaces the target only at commit, so
  // a failed write leaves an earlier file as it was. commit also fails after a write error, which
  // is why the result of write is not tested.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(content);
  return file.commit();
}

QWidget* mainWindow() { return loadedMenuMdi(); }

bool openDocument(const QString& path) { return platform::launcher().openUrl(QUrl::fromLocalFile(path)); }

// The office program of the LibreOffice path setting, else the one on the search path.
QString officeProgram() {
  const QString configured =
      core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("LibreOffice"), QString()).trimmed();
  if (!configured.isEmpty()) return configured;
  return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

bool isProgram(const QString& file) {
  const QFileInfo info(file);
  return info.isFile() && info.isExecutable();
}

std::int32_t secondsSinceMidnight() {
  const QTime time = platform::clock::now().time();
  // Rounds to the nearest second, so 10:00:00.500 counts as 36001. The last half second of the day
  // gives 86400, which Pau_se copes with: the 0 that follows becomes 86400 there.
  return time.msecsSinceStartOfDay() / 1000 + (time.msec() >= 500 ? 1 : 0);
}

}  // namespace

QString FdfIdentifierPair() {
  return QStringLiteral("<%1><%2>").arg(QLatin1String(kFdfId1), QLatin1String(kFdfId2));
}

bool WriteFDFFile(const QString& fdfPath, const QString& destination, const QString& documentPath) {
  core::enterProc(QStringLiteral("WriteFDFFile"));
  const QByteArray content = fdfContent(destination, documentPath);
  // Each retry writes the same prepared content again; any answer other than retry ends with
  // false.
  for (;;) {
    if (write(fdfPath, content)) return true;
    const int answer = platform::dialogs().msgBoxVLM(
        QString::number(core::errc::kPathFileAccess) + QStringLiteral(": ") + QDir::toNativeSeparators(fdfPath),
        kAbortRetryIgnore + kStop, QString());
    if (answer != core::kBtnWiederholen) return false;
  }
}

void JumpToPDFbookmark(bool tips) {
  core::enterProc(QStringLiteral("JumpToPDFbookmark"));
  const core::Projekt& p = core::gProjekt();
  core::RunState& run = core::runState();
  if (run.gGuidanceDest.trimmed().isEmpty()) run.gHelpContext = -1;
  const QString document = tips ? p.PDFSteuertipp : p.PDFWegleitung;
  if (document.trimmed().isEmpty()) return;
  const QString fdf = tips ? p.FDFSteuertipp : p.FDFWegleitung;
  // The tax tips open without a destination, even when one is set for the guidance.
  const QString destination = tips ? QString() : run.gGuidanceDest;
  platform::Launcher& launcher = platform::launcher();
  // The conditions run from left to right: the FDF file is written only where an application
  // handles its type, and opened only after it was written. A failure at any of these points, an
  // abandoned retry included, goes on to the document itself.
  if (!launcher.defaultApplication(QStringLiteral("application/vnd.fdf")).isEmpty() &&
      WriteFDFFile(fdf, destination, document) && openDocument(fdf))
    return;
  // A document that does not exist ends the call without a message, and no download page is
  // offered.
  if (!fileExists(document)) return;
  if (!launcher.defaultApplication(QStringLiteral("application/pdf")).isEmpty() && openDocument(document)) return;
  // Also reached when a PDF application is registered but the document could not be opened with
  // it.
  const int answer =
      platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Die Wegleitung ist im PDF-Format abgelegt.")),
                                    kOkCancel + kQuestion, QStringLiteral("Acrobat Reader"));
  if (answer == core::kBtnOK) OpenWebAddress(QStringLiteral("redirect/redirect.asp?LINK_ID=000904"));
}

bool RunFile(const QString& file, const QStringList& parameters, std::int16_t) {
  core::enterProc(QStringLiteral("RunFile"));
  const QString name = file.trimmed().toLower();
  platform::Launcher& launcher = platform::launcher();
  if (name == QLatin1String("excel")) {
    const QString office = officeProgram();
    return !office.isEmpty() && ShowInOffice(office, parameters);
  }
  if (name == QLatin1String("winword")) {
    const QString office = officeProgram();
    return !office.isEmpty() && launcher.startProgram(office, parameters, QString()).has_value();
  }
  if (name == QLatin1String("notepad")) return !parameters.isEmpty() && openDocument(parameters.constFirst());
  if (isProgram(file)) return launcher.startProgram(file, parameters, QString()).has_value();
  return openDocument(file);
}

bool ShellOpen(const QString& file, const QStringList& parameters) {
  platform::Launcher& launcher = platform::launcher();
  // When the desktop cannot open the file, the call does not give up but tries to start it as a
  // program.
  if (!isProgram(file) && parameters.isEmpty() && openDocument(file)) return true;
  return launcher.startProgram(file, parameters, QString()).has_value();
}

bool ShellRun(const QString& program, const QStringList& arguments, bool keepWindow, std::int32_t waitSeconds,
              const QString& workingFolder, bool noWait) {
  core::enterProc(QStringLiteral("ShellRun"));
  QWidget* main = mainWindow();
  if (!keepWindow && main) main->showMinimized();
  // A blank or missing working folder is replaced by an empty text, so it does not stop the start
  // here.
  const QString folder = !workingFolder.trimmed().isEmpty() && QFileInfo(workingFolder).isDir() ? workingFolder : QString();
  const std::optional<std::int64_t> started = platform::launcher().startProgram(program, arguments, folder);
  if (started) {
    // The two waits add up: with 3 seconds and noWait false, the call pauses 3 seconds and then
    // still waits for the program's end.
    if (waitSeconds > 0) Pau_se(waitSeconds);
    if (!noWait) WaitShellEnd(*started);
  } else {
    const QString command = (QStringList{program} + arguments).join(QLatin1Char(' '));
    platform::dialogs().msgBoxVLM(
        core::GetSprachText(QStringLiteral("Datei nicht gefunden")) + QStringLiteral(" (") + command + QLatin1Char(')'),
        kOkOnly, QString());
  }
  // Runs after a failed start too, so the window does not stay minimised. With noWait and no
  // seconds it follows the start directly.
  if (!keepWindow && main) main->showMaximized();
  return started.has_value();
}

void WaitShellEnd(std::int64_t processId) {
  core::enterProc(QStringLiteral("WaitShellEnd"));
  if (processId == 0) return;
  platform::launcher().waitForProcess(processId);
}

std::function<void()>& pauseIdle() {
  // The function lives as long as the program, so one set through this reference stays in force
  // for every later pause until it is replaced.
  static std::function<void()> idle;
  return idle;
}

void Pau_se(std::int32_t seconds) {
  core::enterProc(QStringLiteral("Pau_se"));
  const std::int32_t start = secondsSinceMidnight();
  for (;;) {
    std::int32_t now = secondsSinceMidnight();
    // After midnight the clock reads less than at the start: from 86390, a reading of 5 becomes
    // 86405, so 15 seconds have passed. Only one midnight is covered this way, so the pause has to
    // be shorter than a day.
    if (now < start) now += kSecondsPerDay;
    if (now >= start + seconds) return;
    if (pauseIdle()) {
      pauseIdle()();
    } else {
      QApplication::processEvents();
      // The short sleep keeps the loop from occupying a processor while events still run many
      // times a second.
      QThread::msleep(20);
    }
  }
}

}  // namespace shell
