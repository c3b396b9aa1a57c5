#pragma once

#include <QString>

#include <optional>

// "FakturaNr.txt" in the data folder: the highest invoice number handed out, on its last
// line. It is read and rewritten under a lock file beside it and written whole by a rename.
namespace office {

QString InvoiceNumberFilePath();

struct NextNumber {
  QString number;                // for the number box; empty when the file's last line is no number
  std::optional<QString> error;  // the message naming the file and its line
};

// The number after the file's last line (1 for a missing or empty file), for a blank box
// only: a box holding text gets it back unchanged.
NextNumber NextInvoiceNumber(const QString& box, const QString& path);

// At closing: rewrites the file with the box's number when it is a whole number above the
// file's last line, or the file is missing. Nothing on success or when nothing is to be
// written, else what failed.
std::optional<QString> UpdateInvoiceNumberFile(const QString& box, const QString& path);

}  // namespace office
