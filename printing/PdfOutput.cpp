#include "printing/PdfOutput.h"

#include "clients/Kunde.h"
#include "clients/Vertreter.h"
#include "core/Environment.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "platform/ReplaceFile.h"
#include "printing/PdfFiles.h"
#include "printing/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace printing {
namespace {

constexpr int kCritical = 16;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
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

// A file step: asked again with Retry, given up with Cancel. Nothing when it succeeded, else
// its last failure.
std::optional<QString> fileStep(const std::function<std::optional<QString>()>& step) {
  for (;;) {
    const std::optional<QString> failure = step();
    if (!failure) return std::nullopt;
    const int answer = platform::dialogs().msgBoxVLM(
        QString::number(core::errc::kPathFileAccess) + QStringLiteral(": ") + *failure, kRetryCancel + kExclamation, QString());
    if (answer != core::kBtnWiederholen) return failure;
  }
}

// What the run of the open return has left for PdfPrinterEnd: the printed states that wait
// for the document's delivery, and whether the user has already been told that it failed.
struct PdfRunState {
  std::vector<std::function<void()>> stamps;
  bool failureTold = false;
};

PdfRunState& pdfRunState() {
  static PdfRunState state;
  return state;
}

// Tells the user that no PDF was saved, why (when the reason is not already shown), and that
// the pages keep the states they had.
void tellNoPdf(const QString& why) {
  QString message = core::GetSprachText(QStringLiteral("msgKeinPDF"));
  if (!why.isEmpty()) message += QStringLiteral("\n\n") + why;
  message += QStringLiteral("\n\n") + core::GetSprachText(QStringLiteral("msgKeinPDFZustand"));
  platform::dialogs().msgBoxVLM(message, kExclamation, QString());
}

// A value of the representative firm chosen for the session, empty when none is.
QString representativeText(const char* column) {
  core::Felder& felder = clients::gVertreterFelder();
  const QString key = QLatin1String(column);
  if (!felder.Contains(key)) return {};
  const QString* text = felder.Item(key).Wert.as<QString>();
  return text ? text->trimmed() : QString();
}

// The document information of the open return: its designation with the taxpayer, the firm
// that prepares it (the return's own representative, else the one chosen for the session,
// else the taxpayer), the build.
platform::PdfDocumentInfo documentInfo() {
  const QString taxpayer = (masterText("NameSt").trimmed() + QLatin1Char(' ') + masterText("VornameSt").trimmed()).trimmed();
  const QString own = masterText("VerName").trimmed();
  const QString representative =
      !own.isEmpty() ? own : (representativeText("VName") + QLatin1Char(' ') + representativeText("VVorname")).trimmed();
  const QString designation = clients::gKunde().STypBez.trimmed();
  platform::PdfDocumentInfo info;
  info.title = designation.isEmpty() ? taxpayer : taxpayer.isEmpty() ? designation : designation + QStringLiteral(" - ") + taxpayer;
  info.author = representative.isEmpty() ? taxpayer : representative;
  info.creator = core::gProjekt().ApplicationName();
  return info;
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

// True when the printer took the file.
bool printOnStandardPrinter(const QString& file) {
  QString reason;
  const std::int32_t pages = PdfPageCount(file, &reason);
  if (pages < 1) {
    critical(native(file) + QStringLiteral(": ") + reason);
    return false;
  }
  PdfRunPaused paused;
  const QString name = StandardPrinterName();
  if (name == platform::kPdfPrinterName) {
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgPDFkeinDrucker")) + QStringLiteral("\n\n") + native(file),
                                  kExclamation, QString());
    return false;
  }
  std::unique_ptr<platform::Printer> opened;
  platform::Printer* printer = &platform::currentPrinter();
  if (printer->DeviceName() != name) {
    opened = platform::printers().open(name);
    printer = opened.get();
  }
  if (!printer) {
    critical(name + QStringLiteral(": ") + native(file));
    return false;
  }
  if (const std::optional<QString> failure = printer->printPdfFile(file, 1, pages, 1)) {
    critical(name + QStringLiteral(": ") + native(file) + QStringLiteral("\n\n") + *failure);
    return false;
  }
  return true;
}

// True when the desktop opened the file. Without a program to show it, the user learns that
// the return was saved, where, and that the desktop has no program for PDF files.
bool showFile(const QString& file) {
  if (platform::launcher().openUrl(QUrl::fromLocalFile(file))) return true;
  platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgPDFkeinBetrachter")) + QStringLiteral("\n\n") + native(file),
                                kInformation, QString());
  return false;
}

// Shows, saves, prints or files the joined file as the options say. Nothing when it reached
// the user in one of these ways, else why not (empty when the user has been told already).
std::optional<QString> deliverJoined(bool show, bool save, bool print, const QString& target, const QString& source) {
  QString destination = target;
  if (destination.isEmpty()) {
    if (save) destination = AskPdfTarget();
    else if (!show && !print) destination = PdfFiledCopy();
    else destination = source;
  }
  if (destination.isEmpty()) return core::GetSprachText(QStringLiteral("msgKeinPDFAbbruch"));
  bool delivered = false;
  if (save) {
    if (destination != source) {
      if (std::optional<QString> failure = fileStep([&] { return moveTo(source, destination); })) return failure;
    }
    delivered = true;
  }
  if (show) delivered = showFile(destination) || delivered;
  if (print) delivered = printOnStandardPrinter(destination) || delivered;
  if (!show && !save && !print) {
    if (destination != source) {
      if (std::optional<QString> failure = fileStep([&] { return copyTo(source, destination); })) return failure;
    }
    delivered = true;
  }
  if (delivered) return std::nullopt;
  return QString();
}

}  // namespace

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
  platform::setPdfDocumentInfo(documentInfo());
  platform::setPendingPdfFile(fileName);
  if (!fileName.isEmpty()) return true;
  // The run's first job begins its document afresh: no page or joined file of an earlier run
  // that was never delivered is taken over.
  if (++run.gPdfPartNumber == 1 || !platform::pdfRunDocumentOpen()) platform::openPdfRunDocument(PdfJoinedFile());
  return true;
}

std::int32_t PdfPageCount(const QString& path, QString* reason) { return pdfFilePageCount(path, reason); }

bool MergePdfParts() {
  core::enterProc(QStringLiteral("MergePdfParts"));
  const QString joined = PdfJoinedFile();
  // A joined file of an earlier run must not be delivered for this one.
  QFile::remove(joined);
  const std::int32_t pages = platform::pdfRunDocumentPages();
  const std::vector<int> cancelled = platform::pdfRunDocumentCancelledPages();
  if (pages == 0 || static_cast<std::size_t>(pages) == cancelled.size()) {
    platform::discardPdfRunDocument();
    return false;
  }
  std::optional<QString> failure = platform::completePdfRunDocument();
  if (failure && failure->isEmpty()) failure = core::GetSprachText(QStringLiteral("msgPDFunvollstaendig"));
  // A job cancelled after it had drawn leaves its pages out of the joined file.
  if (!failure && !cancelled.empty()) failure = dropPdfPages(joined, cancelled);
  if (!failure) return true;
  QFile::remove(joined);
  pdfRunState().failureTold = true;
  tellNoPdf(native(joined) + QStringLiteral(": ") + *failure);
  return false;
}

QString PdfPrinterEnd(bool show, bool save, bool print, const QString& target) {
  core::enterProc(QStringLiteral("PdfPrinterEnd"));
  // Whatever follows, the run ends here: no file stays pending, no document stays open, and
  // its waiting states are written below or not at all.
  platform::setPendingPdfFile(QString());
  platform::discardPdfRunDocument();
  const PdfRunState run = std::exchange(pdfRunState(), PdfRunState());
  if (StandardPrinterName() != platform::kPdfPrinterName) return {};
  const QString source = PdfJoinedFile();
  if (!QFileInfo(source).isFile()) {
    if (!run.failureTold) platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgNichtgedruckt")), 0, QString());
    return {};
  }
  if (const std::optional<QString> failure = deliverJoined(show, save, print, target, source)) {
    // Not delivered: the file is not kept for a later run to pick up.
    QFile::remove(source);
    tellNoPdf(*failure);
    return {};
  }
  for (const std::function<void()>& stamp : run.stamps) stamp();
  return {};
}

void ForgetPdfRun() {
  platform::setPendingPdfFile(QString());
  platform::discardPdfRunDocument();
  pdfRunState() = PdfRunState();
}

void StampPrinted(std::function<void()> stamp) {
  if (!forms::printRun().gPdfRun) {
    stamp();
    return;
  }
  pdfRunState().stamps.push_back(std::move(stamp));
}

namespace {

// A file name without folder separators and control characters.
QString plainFileName(const QString& name) {
  QString clean;
  for (const QChar c : name)
    if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control) clean += c;
  return clean;
}

}  // namespace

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
  return plainFileName(name);
}

QString ProposedComputationPdfName() {
  QString name = ProposedPdfName();
  if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) name.chop(4);
  const QString title = core::PullAmpersand(core::GetSprachText(QStringLiteral("btnSteuerberechnung"))).trimmed();
  return plainFileName(name + QLatin1Char(' ') + title + QStringLiteral(".pdf"));
}

QString AskPdfTarget(const QString& proposedName) {
  core::enterProc(QStringLiteral("AskPdfTarget"));
  platform::FileDialogRequest request;
  request.title = platform::kPdfPrinterName;
  request.filter = QStringLiteral("Pdf (*.pdf)|*.pdf");
  request.filterIndex = 1;
  request.defaultExt = QStringLiteral("pdf");
  request.flags = kSaveFlags;
  request.fileName = proposedName;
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
