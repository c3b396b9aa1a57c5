#pragma once

#include "platform/Printer.h"

#include <QPrinter>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

inline const QString kPdfPrinterName = QStringLiteral("Fiskaro PDF 4.0");

// The file the PDF printer writes its next document to; taken when the document begins.
void setPendingPdfFile(const QString& path);
QString pendingPdfFile();
// The folder the save dialog starts in when no file is pending, asked for at each dialog.
void setPdfStartFolder(std::function<QString()> folder);

// What every document of the PDF printer says about itself (its document information).
struct PdfDocumentInfo {
  QString title;
  QString author;
  QString creator;
  QString producer = kPdfPrinterName;
};
void setPdfDocumentInfo(PdfDocumentInfo info);

// The one document of a PDF run. While it is open, every document the PDF printer begins
// without a pending file of its own becomes the next page of it, with its own paper and
// orientation; ending that document ends its page only. It is drawn into a hidden file
// beside `path` and becomes `path` only when it is completed. One left open is dropped first.
void openPdfRunDocument(const QString& path);
bool pdfRunDocumentOpen();
// The pages the run's document holds so far.
int pdfRunDocumentPages();
// The pages of the run's document whose job was cancelled after it had drawn, first page 1;
// the document still holds them.
std::vector<int> pdfRunDocumentCancelledPages();
// Completes the run's document into its file; nothing when it was written, else the system's
// reason, empty when the document came out incomplete (a full disk); then neither file is left.
std::optional<QString> completePdfRunDocument();
// Drops the run's document and what was drawn of it.
void discardPdfRunDocument();

// A printer that draws through QPrinter in PDF mode. Subclasses say where a finished document
// goes; the drawing keeps each paper's border exactly as the geometry gives it.
class QPrinterDevice : public Printer {
 public:
  using Printer::Printer;

 protected:
  QPaintDevice* beginDocument(const JobSettings& job, const PageGeometry& page) override;
  void beginPage(const PageGeometry& page) override;
  bool finishDocument() override;
  void abortDocument() override;
  // The file the document is drawn into; empty cancels it.
  virtual QString openOutput(const JobSettings& job) = 0;
  // Hands the drawn file on; false when that failed.
  virtual bool deliver(const QString& drawn, const JobSettings& job) = 0;
  // Removes what openOutput made.
  virtual void discard(const QString& drawn) = 0;

 private:
  std::unique_ptr<QPrinter> printer_;
  QString drawn_;
  JobSettings job_;
};

// The program's own PDF printer: every paper, a 5 mm border, duplex accepted without effect.
// A document goes to the pending file, or to the file the save dialog gives, through a
// temporary file beside it that replaces the target only when the document is complete.
class PdfPrinter final : public QPrinterDevice {
 public:
  PdfPrinter() : QPrinterDevice(kPdfPrinterName) {}
  ~PdfPrinter() override;

 protected:
  QPaintDevice* beginDocument(const JobSettings& job, const PageGeometry& page) override;
  QPainter* keptPainter() override;
  void beginPage(const PageGeometry& page) override;
  bool finishDocument() override;
  void abortDocument() override;
  QString openOutput(const JobSettings& job) override;
  bool deliver(const QString& drawn, const JobSettings& job) override;
  void discard(const QString& drawn) override;

 private:
  QString target_;
  bool inRun_ = false;  // the open document is pages of the run's document
};

std::unique_ptr<Printer> openPdfPrinter();

}  // namespace platform
