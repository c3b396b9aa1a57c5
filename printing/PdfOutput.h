#pragma once

#include <QString>

#include <cstdint>

// Writing a return to PDF: each page of a PDF run goes to a part file of the private
// temporary folder, the parts are joined into one file of the return, and that file is
// shown, saved, printed on the standard printer or filed in the PDF folder.
namespace printing {

// The part file of page n, the joined file of the open return, and the filed copy.
QString PdfPartFile(std::int32_t n);
QString PdfJoinedFile();
QString PdfFiledCopy();
// The PDF folder with a trailing "/": the setting "PDF", else the data folder's "FiskaroPDF/".
QString PdfFolder();

// Makes the PDF printer write its next document to the file, or when it is empty to the
// next part file. False outside a PDF run.
bool PdfPrinterInit(const QString& fileName = QString());

// Joins the run's part files in number order into the joined file; true when it was written.
bool MergePdfParts();

// Delivers the joined file; always returns an empty text.
QString PdfPrinterEnd(bool show, bool save, bool print, const QString& target);

// The save dialog for the PDF file; the chosen path, or empty.
QString AskPdfTarget();

// The file name the save dialog proposes.
QString ProposedPdfName();

// Pages of a PDF file; nothing when it cannot be read.
std::int32_t PdfPageCount(const QString& path, QString* reason = nullptr);

}  // namespace printing
