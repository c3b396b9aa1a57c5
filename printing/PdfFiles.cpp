#include "printing/PdfFiles.h"

#include <QFile>

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

namespace printing {
namespace {

// A PDF file read whole into memory: the library reads a file's objects as it needs them, in
// many small reads that would each be a system call on the file.
struct OpenPdf {
  QByteArray data;
  QPDF pdf;
};

std::unique_ptr<OpenPdf> openPdf(const QString& path) {
  auto open = std::make_unique<OpenPdf>();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
  open->data = file.readAll();
  if (file.error() != QFileDevice::NoError) throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
  open->pdf.setSuppressWarnings(true);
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

std::optional<PdfJoinFailure> joinPdfFiles(const QStringList& parts, const QString& output) {
  // The parts stay open until the joined file is written: its pages refer to theirs.
  std::vector<std::unique_ptr<OpenPdf>> open;
  QPDF out;
  out.emptyPDF();
  QPDFPageDocumentHelper pages(out);
  for (const QString& part : parts) {
    try {
      open.push_back(openPdf(part));
      for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(open.back()->pdf).getAllPages()) pages.addPage(page, false);
    } catch (const std::exception& error) {
      return PdfJoinFailure{part, QString::fromLocal8Bit(error.what())};
    }
  }
  try {
    QPDFWriter writer(out, QFile::encodeName(output).constData());
    // Every stream of a part is compressed already: it is copied as it is, not looked at again.
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.write();
  } catch (const std::exception& error) {
    return PdfJoinFailure{QString(), QString::fromLocal8Bit(error.what())};
  }
  return std::nullopt;
}

}  // namespace printing
