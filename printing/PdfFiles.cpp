#include "printing/PdfFiles.h"

#include <QFile>

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <vector>

namespace printing {
namespace {

std::unique_ptr<QPDF> openPdf(const QString& path) {
  auto pdf = std::make_unique<QPDF>();
  pdf->setSuppressWarnings(true);
  pdf->setAttemptRecovery(false);
  pdf->processFile(QFile::encodeName(path).constData());
  return pdf;
}

}  // namespace

std::int32_t pdfFilePageCount(const QString& path, QString* reason) {
  try {
    const std::unique_ptr<QPDF> pdf = openPdf(path);
    return static_cast<std::int32_t>(QPDFPageDocumentHelper(*pdf).getAllPages().size());
  } catch (const std::exception& error) {
    if (reason) *reason = QString::fromLocal8Bit(error.what());
    return -1;
  }
}

std::optional<PdfJoinFailure> joinPdfFiles(const QStringList& parts, const QString& output) {
  // The parts stay open until the joined file is written: its pages refer to theirs.
  std::vector<std::unique_ptr<QPDF>> open;
  QPDF out;
  out.emptyPDF();
  QPDFPageDocumentHelper pages(out);
  for (const QString& part : parts) {
    try {
      open.push_back(openPdf(part));
      for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*open.back()).getAllPages()) pages.addPage(page, false);
    } catch (const std::exception& error) {
      return PdfJoinFailure{part, QString::fromLocal8Bit(error.what())};
    }
  }
  try {
    QPDFWriter writer(out, QFile::encodeName(output).constData());
    writer.write();
  } catch (const std::exception& error) {
    return PdfJoinFailure{QString(), QString::fromLocal8Bit(error.what())};
  }
  return std::nullopt;
}

}  // namespace printing
