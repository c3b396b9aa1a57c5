#include "platform/PdfPrinter.h"

#include "platform/Dialogs.h"
#include "platform/ReplaceFile.h"
#include "platform/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

QString& pending() {
  static QString file;
  return file;
}

std::function<QString()>& startFolder() {
  static std::function<QString()> folder;
  return folder;
}

QPageLayout layoutOf(const PageGeometry& page) {
  const bool landscape = page.widthMm > page.heightMm;
  const QSizeF portrait = landscape ? QSizeF(page.heightMm, page.widthMm) : QSizeF(page.widthMm, page.heightMm);
  const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  const QMarginsF margins(page.leftMm, page.topMm, page.rightMm, page.bottomMm);
  QPageLayout layout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
  layout.setMode(QPageLayout::StandardMode);
  layout.setMinimumMargins(QMarginsF());
  layout.setMargins(margins);
  return layout;
}

// A complete PDF file ends with its end-of-file marker; a full disk leaves it out.
bool complete(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return false;
  file.seek(std::max<qint64>(0, file.size() - 1024));
  return file.readAll().contains("%%EOF");
}

}  // namespace

void setPendingPdfFile(const QString& path) { pending() = path; }
QString pendingPdfFile() { return pending(); }
void setPdfStartFolder(std::function<QString()> folder) { startFolder() = std::move(folder); }

QPaintDevice* QPrinterDevice::beginDocument(const JobSettings& job, const PageGeometry& page) {
  drawn_ = openOutput(job);
  if (drawn_.isEmpty()) return nullptr;
  job_ = job;
  // One QPrinter serves every document of the device: making one looks up the system's
  // default printer, which costs more than drawing a page.
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
  }
  printer_->setResolution(static_cast<int>(resolution()));
  printer_->setOutputFileName(drawn_);
  printer_->setFullPage(false);
  printer_->setColorMode(job.colorMode == 2 ? QPrinter::Color : QPrinter::GrayScale);
  printer_->setCreator(kPdfPrinterName);
  printer_->setPageLayout(layoutOf(page));
  return printer_.get();
}

void QPrinterDevice::beginPage(const PageGeometry& page) {
  if (!printer_) return;
  printer_->setPageLayout(layoutOf(page));
  printer_->newPage();
}

bool QPrinterDevice::finishDocument() {
  const QString drawn = std::exchange(drawn_, QString());
  if (drawn.isEmpty()) return false;
  return deliver(drawn, job_);
}

void QPrinterDevice::abortDocument() {
  // A document that could not begin may leave the QPrinter in its error state.
  printer_.reset();
  const QString drawn = std::exchange(drawn_, QString());
  if (!drawn.isEmpty()) discard(drawn);
}

QString PdfPrinter::openOutput(const JobSettings&) {
  target_ = std::exchange(pending(), QString());
  if (target_.isEmpty()) {
    FileDialogRequest request;
    request.title = kPdfPrinterName;
    request.filter = QStringLiteral("Pdf (*.pdf)|*.pdf");
    request.initDir = startFolder() ? startFolder()() : QString();
    request.defaultExt = QStringLiteral("pdf");
    const std::optional<QString> chosen = dialogs().saveFile(request);
    if (!chosen || chosen->isEmpty()) return {};
    target_ = *chosen;
  }
  const QFileInfo target(target_);
  if (!QDir().mkpath(target.absolutePath())) {
    dialogs().msgBoxVLM(target_ + QStringLiteral(": ") + QStringLiteral("the folder cannot be made."), 16, kPdfPrinterName);
    return {};
  }
  // In the program's own temporary folder, which no one else writes to, the drawing makes the
  // file itself under a fixed name beside its target: a file made first is emptied again when
  // the drawing opens it, and an emptied file goes to disk as soon as it is closed.
  const QString own = tempDir();
  if (!own.isEmpty() && target.absoluteDir() == QDir(own))
    return besideTarget(target_, QStringLiteral(".part"));
  QTemporaryFile part(besideTarget(target_, QStringLiteral(".XXXXXX")));
  part.setAutoRemove(false);
  if (!part.open()) {
    dialogs().msgBoxVLM(target_ + QStringLiteral(": ") + part.errorString(), 16, kPdfPrinterName);
    return {};
  }
  return part.fileName();
}

bool PdfPrinter::deliver(const QString& drawn, const JobSettings&) {
  QString failure;
  if (!complete(drawn)) {
    failure = QStringLiteral("the document could not be written completely.");
  } else {
    std::error_code error;
    std::filesystem::rename(drawn.toStdString(), target_.toStdString(), error);
    if (error) failure = QString::fromStdString(error.message());
  }
  if (failure.isEmpty()) return true;
  QFile::remove(drawn);
  dialogs().msgBoxVLM(target_ + QStringLiteral(": ") + failure, 16, kPdfPrinterName);
  return false;
}

void PdfPrinter::discard(const QString& drawn) {
  if (QFileInfo(drawn).isFile()) {
    QFile::remove(drawn);
    return;
  }
  // A document whose file the drawing could not make: the system is asked why.
  QFile probe(drawn);
  QString reason = QStringLiteral("the file cannot be written.");
  if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) reason = probe.errorString();
  else probe.remove();
  dialogs().msgBoxVLM(target_ + QStringLiteral(": ") + reason, 16, kPdfPrinterName);
}

std::unique_ptr<Printer> openPdfPrinter() { return std::make_unique<PdfPrinter>(); }

}  // namespace platform
