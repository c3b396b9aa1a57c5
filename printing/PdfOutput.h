#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Writing a return to PDF: the pages of a PDF run are drawn into one document of the private
// temporary folder, which becomes the joined file of the return when the run completes it;
// that file is then shown, saved, printed on the standard printer or filed in the PDF folder.
namespace printing {

// The joined file of the open return, and the filed copy.
QString PdfJoinedFile();
QString PdfFiledCopy();
// The PDF folder with a trailing "/": the setting "PDF", else the data folder's "FiskaroPDF/".
QString PdfFolder();

// Makes the PDF printer write its next document to the file, or when it is empty begins the
// next job of the run's document (the run's first job opens that document afresh). False
// outside a PDF run.
bool PdfPrinterInit(const QString& fileName = QString());

// Completes the run's document as the joined file; true when it was written. A failure tells
// the user that no PDF was saved and why.
bool MergePdfParts();

// Delivers the joined file, then writes the run's printed states; when nothing was delivered
// it writes none and tells the user why. Always returns an empty text.
QString PdfPrinterEnd(bool show, bool save, bool print, const QString& target);

// Forgets what an earlier PDF run left undelivered (its document and its waiting states);
// called when a run begins.
void ForgetPdfRun();

// Writes a printed state at once, or in a PDF run once PdfPrinterEnd has delivered the run's
// document; a run that delivers nothing drops it.
void StampPrinted(std::function<void()> stamp);

// The file name the save dialog proposes for the return's PDF.
QString ProposedPdfName();
// The file name proposed for a tax computation window's own PDF: the return's name followed
// by the window's title, so that it does not replace the return's file.
QString ProposedComputationPdfName();

// The save dialog for the PDF file, proposing the name given; the chosen path, or empty.
QString AskPdfTarget(const QString& proposedName = ProposedPdfName());

// Pages of a PDF file; nothing when it cannot be read.
std::int32_t PdfPageCount(const QString& path, QString* reason = nullptr);

}  // namespace printing
