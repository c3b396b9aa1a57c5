#include "platform/PdfPrinter.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ReplaceFile.h"
#include "platform/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QRegularExpression>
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

PdfDocumentInfo& documentInfo() {
  static PdfDocumentInfo info;
  return info;
}

// A text string of the document information: UTF-16 with its byte-order mark, in hex.
QByteArray pdfText(const QString& text) {
  QByteArray hex("<FEFF");
  for (const QChar c : text) hex += QByteArray::number(c.unicode() + 0x10000, 16).mid(1).toUpper();
  return hex + '>';
}

// Gives the finished document the printer's document information as an update appended to
// it (a new information dictionary, its cross-reference entry and a trailer pointing back to
// the old one); nothing on success, else the system's reason, empty when the document's end
// is not there to be read.
std::optional<QString> appendDocumentInfo(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return file.errorString();
  const qint64 size = file.size();
  file.seek(std::max<qint64>(0, size - 4096));
  const QByteArray tail = file.readAll();
  const qsizetype trailerAt = tail.lastIndexOf("trailer");
  const qsizetype startAt = tail.lastIndexOf("startxref");
  const QString damaged;
  if (trailerAt < 0 || startAt < trailerAt) return damaged;
  const QString trailer = QString::fromLatin1(tail.mid(trailerAt, startAt - trailerAt));
  static const QRegularExpression sizeKey(QStringLiteral(R"(/Size\s+(\d+))"));
  static const QRegularExpression rootKey(QStringLiteral(R"(/Root\s+(\d+\s+\d+\s+R))"));
  static const QRegularExpression idKey(QStringLiteral(R"(/ID\s*(\[[^\]]*\]))"));
  static const QRegularExpression offset(QStringLiteral(R"(^startxref\s+(\d+))"));
  const QRegularExpressionMatch sizeMatch = sizeKey.match(trailer);
  const QRegularExpressionMatch rootMatch = rootKey.match(trailer);
  const QRegularExpressionMatch offsetMatch = offset.match(QString::fromLatin1(tail.mid(startAt)));
  if (!sizeMatch.hasMatch() || !rootMatch.hasMatch() || !offsetMatch.hasMatch()) return damaged;
  const qint64 object = sizeMatch.captured(1).toLongLong();
  const PdfDocumentInfo& info = documentInfo();
  QByteArray update("\n");
  const qint64 objectAt = size + update.size();
  update += QByteArray::number(object) + " 0 obj\n<<\n/Title " + pdfText(info.title) + "\n/Author " + pdfText(info.author) +
            "\n/Creator " + pdfText(info.creator) + "\n/Producer " + pdfText(info.producer) + "\n/CreationDate (D:" +
            platform::clock::now().toUTC().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1() + "Z)\n>>\nendobj\n";
  const qint64 xrefAt = size + update.size();
  update += "xref\n" + QByteArray::number(object) + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') +
            " 00000 n \ntrailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + rootMatch.captured(1).toLatin1() +
            "\n/Info " + QByteArray::number(object) + " 0 R\n";
  const QRegularExpressionMatch idMatch = idKey.match(trailer);
  if (idMatch.hasMatch()) update += "/ID " + idMatch.captured(1).toLatin1() + '\n';
  update += "/Prev " + offsetMatch.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
  if (!file.seek(size) || file.write(update) != update.size() || !file.flush()) return file.errorString();
  return std::nullopt;
}

QPrinter::ColorMode colourOf(const JobSettings& job) { return job.colorMode == 2 ? QPrinter::Color : QPrinter::GrayScale; }

// The run's one document: a QPrinter with its painter kept active from the first page to the
// completion, each job's painter state saved at its start and restored at its end.
class RunDocument {
 public:
  explicit RunDocument(QString path) : path_(std::move(path)), drawn_(besideTarget(path_, QStringLiteral(".part"))) {
    QFile::remove(path_);
    QFile::remove(drawn_);
  }
  ~RunDocument() {
    closeOpenJob();
    if (painter_.isActive()) painter_.end();
    printer_.reset();
    if (!drawn_.isEmpty()) QFile::remove(drawn_);
  }
  RunDocument(const RunDocument&) = delete;
  RunDocument& operator=(const RunDocument&) = delete;

  int pages() const { return pages_; }
  const std::vector<int>& cancelledPages() const { return cancelled_; }
  QPainter* painter() { return &painter_; }

  // Begins the job's first page; the paint device, or nothing when the document cannot begin
  // (the user has been told why, once).
  QPaintDevice* beginJob(Printer& printer, const JobSettings& job, const PageGeometry& page, double resolution) {
    if (failure_) return nullptr;
    // Another printer's job still open ends before this one begins its page.
    if (job_ != &printer) closeOpenJob();
    if (pages_ == 0) {
      // The paper and colour of the first job; every later page sets its own.
      printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer_->setOutputFormat(QPrinter::PdfFormat);
      printer_->setResolution(static_cast<int>(resolution));
      printer_->setOutputFileName(drawn_);
      printer_->setFullPage(false);
      printer_->setColorMode(colourOf(job));
      printer_->setCreator(documentInfo().creator);
      printer_->setDocName(documentInfo().title);
      printer_->setPageLayout(layoutOf(page));
      if (!painter_.begin(printer_.get())) {
        failure_ = whyNotWritable();
        printer_.reset();
        dialogs().msgBoxVLM(path_ + QStringLiteral(": ") + *failure_, 16, kPdfPrinterName);
        return nullptr;
      }
    } else {
      // The engine takes the colour mode for what it draws from now on.
      printer_->printEngine()->setProperty(QPrintEngine::PPK_ColorMode, static_cast<int>(colourOf(job)));
      nextPage(page);
    }
    if (pages_ == 0) pages_ = 1;
    jobFirstPage_ = pages_;
    job_ = &printer;
    painter_.save();
    return printer_.get();
  }
  void nextPage(const PageGeometry& page) {
    printer_->setPageLayout(layoutOf(page));
    printer_->newPage();
    ++pages_;
  }
  void endJob(bool cancelled) {
    if (!std::exchange(job_, nullptr)) return;
    painter_.restore();
    if (cancelled)
      for (int n = jobFirstPage_; n <= pages_; ++n) cancelled_.push_back(n);
  }
  std::optional<QString> complete() {
    if (failure_) return failure_;
    if (pages_ == 0) return QString();
    closeOpenJob();
    painter_.end();
    printer_.reset();
    std::optional<QString> failure;
    if (!platform::complete(drawn_)) failure = QString();
    if (!failure) failure = appendDocumentInfo(drawn_);
    if (!failure) {
      // A temporary file is the owner's alone; the document gets the mode a new file gets.
      takeTargetMode(drawn_, path_);
      std::error_code error;
      std::filesystem::rename(QFile::encodeName(drawn_).constData(), QFile::encodeName(path_).constData(), error);
      if (error) failure = QString::fromStdString(error.message());
    }
    QFile::remove(drawn_);
    drawn_.clear();
    return failure;
  }

 private:
  // A job still open when the document is completed or dropped ends here; the document is no
  // longer the run's, so the printer lets go of the painter without calling back.
  void closeOpenJob() {
    Printer* job = std::exchange(job_, nullptr);
    if (!job) return;
    painter_.restore();
    job->EndDoc();
  }
  // Why the drawing could not make its file, as the system says it.
  QString whyNotWritable() const {
    QFile probe(drawn_);
    if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      probe.remove();
      return QStringLiteral("the file cannot be written.");
    }
    return probe.errorString();
  }

  QString path_;
  QString drawn_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  int pages_ = 0;
  int jobFirstPage_ = 0;
  std::vector<int> cancelled_;
  std::optional<QString> failure_;
  Printer* job_ = nullptr;
};

std::unique_ptr<RunDocument>& runDocument() {
  static std::unique_ptr<RunDocument> document;
  return document;
}

}  // namespace

void setPendingPdfFile(const QString& path) { pending() = path; }
QString pendingPdfFile() { return pending(); }
void setPdfStartFolder(std::function<QString()> folder) { startFolder() = std::move(folder); }
void setPdfDocumentInfo(PdfDocumentInfo info) { documentInfo() = std::move(info); }

void openPdfRunDocument(const QString& path) {
  runDocument().reset();
  // The document's QPrinter must not outlive the application: an open one goes with it.
  static const bool ending = [] {
    qAddPostRoutine(discardPdfRunDocument);
    return true;
  }();
  Q_UNUSED(ending);
  runDocument() = std::make_unique<RunDocument>(path);
}

bool pdfRunDocumentOpen() { return runDocument() != nullptr; }
int pdfRunDocumentPages() { return runDocument() ? runDocument()->pages() : 0; }
std::vector<int> pdfRunDocumentCancelledPages() { return runDocument() ? runDocument()->cancelledPages() : std::vector<int>(); }

std::optional<QString> completePdfRunDocument() {
  if (!runDocument()) return QString();
  const std::unique_ptr<RunDocument> document = std::move(runDocument());
  return document->complete();
}

void discardPdfRunDocument() { runDocument().reset(); }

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

PdfPrinter::~PdfPrinter() {
  // A job of the run's document that is still open ends its page.
  if (inRun_ && documentOpen()) EndDoc();
}

QPaintDevice* PdfPrinter::beginDocument(const JobSettings& job, const PageGeometry& page) {
  inRun_ = runDocument() && pending().isEmpty();
  if (!inRun_) return QPrinterDevice::beginDocument(job, page);
  QPaintDevice* device = runDocument()->beginJob(*this, job, page, resolution());
  if (!device) inRun_ = false;
  return device;
}

QPainter* PdfPrinter::keptPainter() { return inRun_ ? runDocument()->painter() : nullptr; }

void PdfPrinter::beginPage(const PageGeometry& page) {
  if (!inRun_) return QPrinterDevice::beginPage(page);
  if (runDocument()) runDocument()->nextPage(page);
}

bool PdfPrinter::finishDocument() {
  if (!std::exchange(inRun_, false)) return QPrinterDevice::finishDocument();
  if (runDocument()) runDocument()->endJob(false);
  return true;
}

void PdfPrinter::abortDocument() {
  if (!std::exchange(inRun_, false)) return QPrinterDevice::abortDocument();
  if (runDocument()) runDocument()->endJob(true);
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
  } else if (const std::optional<QString> info = appendDocumentInfo(drawn)) {
    failure = info->isEmpty() ? QStringLiteral("the document could not be written completely.") : *info;
  } else {
    takeTargetMode(drawn, target_);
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
