#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The PDF library's work on finished files: counting pages and leaving pages out. Kept apart from
// the rest of the printing because the library's headers build only as C++17 with Clang.
namespace printing {

// The number of pages of the file, or −1 with the library's reason.
std::int32_t pdfFilePageCount(const QString& path, QString* reason);

// Writes the file again without the pages given (first page 1), through a hidden file beside
// it that replaces it when complete; nothing on success, else the library's reason, and the
// file is left as it was.
std::optional<QString> dropPdfPages(const QString& path, const std::vector<int>& pages);

}  // namespace printing
