#include "printing/PdfOutput.h"

#include "clients/Kunde.h"
#include "core/Environment.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "platform/ReplaceFile.h"
#include "printing/PdfFiles.h"
#include "printing/Printers.h"
#include "shell/WebLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace printing {
namespace {

constexpr int kCritical = 16;
constexpr int kQuestion = 32;
constexpr int kExclamation = 48;
constexpr int kOkCancel = 1;
constexpr int kRetryCancel = 5;
// Ask before replacing, hide read-only, keep the folder, the folder must exist, no read-only
// return, explorer style, do not follow shortcuts.
constexpr int kSaveFlags = 0x18880E;

QString fileBase() {
  return core::GetTmpDir() + QLatin1Char('/') + clients::returnContext().gOpenReturnId.trimmed() + core::gProjekt().NatJur;
}

QString masterText(const char* column) {
  core::Felder& felder = core::gFelder();
  const QString key = QLatin1String(column);
  if (!felder.Contains(key)) return {};
  const QString* text = felder.Item(key).Wert.as<QString>();
  return text ? *text : QString();
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

void critical(const QString& text) { platform::dialogs().msgBoxVLM(text, kCritical, QString()); }

// A file step: asked again with Retry, given up with Cancel. True when it succeeded.
bool fileStep(const std::function<std::optional<QString>()>& step) {
  for (;;) {
    const std::optional<QString> failure = step();
    if (!failure) return true;
    const int answer = platform::dialogs().msgBoxVLM(
        QString::number(core::errc::kPathFileAccess) + QStringLiteral(": ") + *failure, kRetryCancel + kExclamation, QString());
    if (answer != core::kBtnWiederholen) return false;
  }
}

std::optional<QString> copyTo(const QString& source, const QString& target) {
  if (const std::optional<QString> failure = platform::replaceFile(source, target))
    return native(target) + QStringLiteral(": ") + *failure;
  return std::nullopt;
}

std::optional<QString> moveTo(const QString& source, const QString& target) {
  if (std::optional<QString> failure = copyTo(source, target)) return failure;
  QFile::remove(source);
  return std::nullopt;
}

// Turns the PDF run off while it lives, so that the standard printer is the configured one.
class PdfRunPaused {
 public:
  PdfRunPaused() : was_(std::exchange(forms::printRun().gPdfRun, false)) {}
  ~PdfRunPaused() { forms::printRun().gPdfRun = was_; }
  PdfRunPaused(const PdfRunPaused&) = delete;
  PdfRunPaused& operator=(const PdfRunPaused&) = delete;

 private:
  bool was_;
};

void printOnStandardPrinter(const QString& file) {
  QString reason;
  const std::int32_t pages = PdfPageCount(file, &reason);
  if (pages < 1) {
    critical(native(file) + QStringLiteral(": ") + reason);
    return;
  }
  PdfRunPaused paused;
  const QString name = StandardPrinterName();
  if (name == platform::kPdfPrinterName) {
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgPDFkeinDrucker")) + QStringLiteral("\n\n") + native(file),
                                  kExclamation, QString());
    return;
  }
  std::unique_ptr<platform::Printer> opened;
  platform::Printer* printer = &platform::currentPrinter();
  if (printer->DeviceName() != name) {
    opened = platform::printers().open(name);
    printer = opened.get();
  }
  if (!printer) {
    critical(name + QStringLiteral(": ") + native(file));
    return;
  }
  if (const std::optional<QString> failure = printer->printPdfFile(file, 1, pages, 1))
    critical(name + QStringLiteral(": ") + native(file) + QStringLiteral("\n\n") + *failure);
}

void showFile(const QString& file) {
  if (platform::launcher().openUrl(QUrl::fromLocalFile(file))) return;
  const int answer = platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Die Wegleitung ist im PDF-Format abgelegt.")),
                                                   kOkCancel + kQuestion, QStringLiteral("Acrobat Reader"));
  if (answer == core::kBtnOK) shell::OpenWebAddress(QStringLiteral("redirect/redirect.asp?LINK_ID=000904"));
}

}  // namespace

QString PdfPartFile(std::int32_t n) { return fileBase() + QString::number(n) + QStringLiteral(".pdf"); }

QString PdfJoinedFile() { return fileBase() + QStringLiteral(".pdf"); }

QString PdfFolder() {
  const QString fallback = core::gProjekt().DbPfad + QStringLiteral("FiskaroPDF/");
  QString folder = core::ReadRegValue(core::regKeys().gRegKeyKanton, QStringLiteral("PDF"), fallback);
  if (folder.trimmed().isEmpty()) folder = fallback;
  if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) folder += QLatin1Char('/');
  return folder;
}

QString PdfFiledCopy() {
  return PdfFolder() + clients::returnContext().gOpenReturnId.trimmed() + core::gProjekt().NatJur + QStringLiteral(".pdf");
}

bool PdfPrinterInit(const QString& fileName) {
  core::enterProc(QStringLiteral("PdfPrinterInit"));
  forms::PrintRun& run = forms::printRun();
  if (!run.gPdfRun) return false;
  QString output = fileName;
  if (output.isEmpty()) output = PdfPartFile(++run.gPdfPartNumber);
  platform::setPendingPdfFile(output);
  return true;
}

std::int32_t PdfPageCount(const QString& path, QString* reason) { return pdfFilePageCount(path, reason); }

bool MergePdfParts() {
  core::enterProc(QStringLiteral("MergePdfParts"));
  const QString joined = PdfJoinedFile();
  // A joined file of an earlier run must not be delivered for this one.
  QFile::remove(joined);
  QStringList taken;
  for (std::int32_t n = 0; n <= forms::printRun().gPdfPartNumber; ++n) {
    const QFileInfo part(PdfPartFile(n));
    if (!part.exists()) continue;
    // The PDF library reads a folder as an empty file and says only how much it could not read.
    if (part.isDir()) {
      critical(native(part.filePath()) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EISDIR)));
      return false;
    }
    taken << part.filePath();
  }
  if (taken.isEmpty()) return false;
  // The joined file is written beside itself under a fixed name, which the private folder
  // allows, and renamed when complete: made by the writer, it is not flushed to disk on closing.
  const QString temporary = platform::besideTarget(joined, QStringLiteral(".part"));
  if (const auto failure = joinPdfFiles(taken, temporary)) {
    QFile::remove(temporary);
    critical(native(failure->file.isEmpty() ? joined : failure->file) + QStringLiteral(": ") + failure->reason);
    return false;
  }
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(joined).constData(), error);
  if (error) {
    QFile::remove(temporary);
    critical(native(joined) + QStringLiteral(": ") + QString::fromStdString(error.message()));
    return false;
  }
  for (const QString& part : taken) QFile::remove(part);
  return true;
}

QString PdfPrinterEnd(bool show, bool save, bool print, const QString& target) {
  core::enterProc(QStringLiteral("PdfPrinterEnd"));
  if (StandardPrinterName() != platform::kPdfPrinterName) return {};
  const QString source = PdfJoinedFile();
  if (!QFileInfo::exists(source)) {
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgNichtgedruckt")), 0, QString());
    return {};
  }
  platform::setPendingPdfFile(QString());
  QString destination = target;
  if (destination.isEmpty()) {
    if (save) destination = AskPdfTarget();
    else if (!show && !print) destination = PdfFiledCopy();
    else destination = source;
  }
  if (destination.isEmpty()) return {};
  if (save && destination != source && !fileStep([&] { return moveTo(source, destination); })) return {};
  if (show) showFile(destination);
  if (print) printOnStandardPrinter(destination);
  if (!show && !save && !print && destination != source) fileStep([&] { return copyTo(source, destination); });
  return {};
}

QString ProposedPdfName() {
  const core::Projekt& p = core::gProjekt();
  QString name;
  if (core::runState().gInternalMode && p.Kanton() == QLatin1String("GE")) {
    name = masterText("KurzBez") + QStringLiteral(".pdf");
  } else if (core::runState().gInternalMode && p.Kanton() == QLatin1String("VD")) {
    name = masterText("RegisterNr") + QStringLiteral(".pdf");
  } else {
    QString kind;
    if (p.Sprachwahl == 2) kind = QStringLiteral("PM");
    else if (p.Sprachwahl == 3) kind = QStringLiteral("PG");
    else kind = p.NatJur + QLatin1Char('P');
    name = masterText("NameSt") + QLatin1Char(' ') + masterText("VornameSt") + QLatin1Char(' ') + kind +
           QString::number(p.Year() - 1) + QStringLiteral(".pdf");
  }
  QString clean;
  for (const QChar c : name)
    if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control) clean += c;
  return clean;
}

QString AskPdfTarget() {
  core::enterProc(QStringLiteral("AskPdfTarget"));
  platform::FileDialogRequest request;
  request.title = platform::kPdfPrinterName;
  request.filter = QStringLiteral("Pdf (*.pdf)|*.pdf");
  request.filterIndex = 1;
  request.defaultExt = QStringLiteral("pdf");
  request.flags = kSaveFlags;
  request.fileName = ProposedPdfName();
  request.initDir = PdfFolder();
  if (!QFileInfo(request.initDir).isDir()) {
    request.initDir = core::gProjekt().DbPfad + QStringLiteral("FiskaroPDF/");
    QDir().mkpath(request.initDir);
  }
  for (;;) {
    const std::optional<QString> chosen = platform::dialogs().saveFile(request);
    if (!chosen || chosen->trimmed().isEmpty()) return {};
    const QFileInfo file(*chosen);
    const bool writable = file.exists() ? file.isWritable() : QFileInfo(file.absolutePath()).isWritable();
    if (!writable) {
      platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgPDFoffen")) + QStringLiteral("\n\n") + native(*chosen), 0,
                                    QString());
      continue;
    }
    core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("PDF"),
                        file.absolutePath() + QLatin1Char('/'));
    return *chosen;
  }
}

}  // namespace printing
