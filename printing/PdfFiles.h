#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The PDF library's work on finished files: counting pages and joining parts. Kept apart from
// the rest of the printing because the library's headers build only as C++17 with Clang.
namespace printing {

// The number of pages of the file, or −1 with the library's reason.
std::int32_t pdfFilePageCount(const QString& path, QString* reason);

// Why the parts could not be joined: the part that could not be read (empty when writing
// failed) and the library's reason.
struct PdfJoinFailure {
  QString file;
  QString reason;
};

// Joins the pages of the parts, in their order, into the output file; damaged files are not
// repaired. The parts stay untouched.
std::optional<PdfJoinFailure> joinPdfFiles(const QStringList& parts, const QString& output);

}  // namespace printing
