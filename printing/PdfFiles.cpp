/*
 * Counts the pages of a finished PDF and rewrites a PDF without chosen pages, using qpdf. Both
 * functions load the file through openPdf() and turn its exceptions into a reason text, so callers
 * see no exception from the library.
 */
#include "printing/PdfFiles.h"

#include "platform/ReplaceFile.h"

#include <QFile>

// Has to stand before the first qpdf header, because those headers read it.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

namespace printing {
namespace {

// A PDF file read whole into memory: the library reads a file's objects as it needs them, in
// many small reads that would each be a system call on the file.
struct OpenPdf {
  // Declared before the QPDF object so that it is destroyed after it: qpdf reads from this buffer
  // without copying it.
  QByteArray data;
  QPDF pdf;
};

std::unique_ptr<OpenPdf> openPdf(const QString& path) {
  auto open = std::make_unique<OpenPdf>();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
  open->data = file.readAll();
  // readAll() does not report a read error itself, so a file cut short would otherwise go on as if
  // whole.
  if (file.error() != QFileDevice::NoError) throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
  open->pdf.setSuppressWarnings(true);
  // A damaged file raises an exception instead of being rebuilt by guesswork.
  open->pdf.setAttemptRecovery(false);
  open->pdf.processMemoryFile(QFile::encodeName(path).constData(), open->data.constData(), static_cast<std::size_t>(open->data.size()));
  return open;
}

}  // namespace

std::int32_t pdfFilePageCount(const QString& path, QString* reason) {
  try {
    const std::unique_ptr<OpenPdf> open = openPdf(path);
    return static_cast<std::int32_t>(QPDFPageDocumentHelper(open->pdf).getAllPages().size());
  } catch (const std::exception& error) {
    if (reason) *reason = QString::fromLocal8Bit(error.what());
    return -1;
  }
}

std::optional<QString> dropPdfPages(const QString& path, const std::vector<int>& pages) {
  const QString temporary = platform::besideTarget(path, QStringLiteral(".part"));
  try {
    const std::unique_ptr<OpenPdf> open = openPdf(path);
    QPDFPageDocumentHelper document(open->pdf);
    // The list is taken before anything is removed, so numbers keep their original meaning: {2, 3}
    // removes the second and third page although the third has moved up by then. Numbers outside
    // the file, such as 0, are passed over.
    const std::vector<QPDFPageObjectHelper> all = document.getAllPages();
    for (const int n : pages)
      if (n >= 1 && static_cast<std::size_t>(n) <= all.size()) document.removePage(all[static_cast<std::size_t>(n) - 1]);
    QPDFWriter writer(open->pdf, QFile::encodeName(temporary).constData());
    // The streams are compressed already: copied as they are, not looked at again.
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.write();
  } catch (const std::exception& error) {
    QFile::remove(temporary);
    return QString::fromLocal8Bit(error.what());
  }
  // Reached after the writer has gone out of scope and closed its file.
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
    // Read first, since removing the temporary file may change errno.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(temporary);
    return reason;
  }
  return std::nullopt;
}

}  // namespace printing
