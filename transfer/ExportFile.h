#pragma once

#include "core/Zip.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The export file: the chosen returns with their clients, staff, dependent rows, form data
// and the reference tables, written as an SQLite database "Export.temp" in the private
// temporary folder and placed at the target zipped or plain. The returns are stamped in the
// client database (and their form-data rows get GUIs) in one transaction per database,
// committed only once the file stands complete at its target.
namespace transfer {

struct ExportReturn {
  std::int32_t returnId = 0;  // SteuerPfVlID
  QString kanton;             // prefix of its form-data tables
};

struct ExportOptions {
  bool lock = false;          // lock the exported returns in the client database
  bool withoutGroup = false;  // the exported returns carry no user group
  bool zipped = true;         // zip archive, else a plain copy
  // Packs the working file into the archive (core::ZipFiles).
  std::function<int(int, const QString&, const core::FileNameRecord&)> zip = core::ZipFiles;
  // Hands the complete file on (the mail) before the stamps are kept: nothing when it was
  // handed on; else the text to show (empty for none) and no return is stamped.
  std::function<std::optional<QString>(const QString& file)> handOver;
};

// The working file's name in the temporary folder.
QString ExportTempPath();

// Writes the returns into the export file at `target`. Nothing on success; else the text to
// show (empty when there is nothing to say), with every stamp rolled back, the working file
// deleted and an existing target as it was. The client database is core::gKundeDB.
std::optional<QString> WriteExportFile(const std::vector<ExportReturn>& returns, const QString& target,
                                       const ExportOptions& options);

}  // namespace transfer
