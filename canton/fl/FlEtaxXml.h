#pragma once

#include "core/BarcodeMapNode.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>

namespace core {
class CantonLayer;
}

// The Liechtenstein e-tax XML: the taxpayer's identification and the values of the forms that
// the barcode map names, zipped behind a 30-character header; the content of the PDF417
// symbols printed on the data sheet.
namespace canton::fl {

// What the document's head reads of the open return.
struct EtaxIdentity {
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  QString municipality;   // the return's municipality name
  std::int16_t year = 0;  // the build's year; the tax year is the year before
  QString version;        // the barcode version
  QDate today;
};

// The identification of the open return.
EtaxIdentity openReturnIdentity();

// The declaration, "<doc>" and the elements ssh and sph, each element followed by CR LF;
// `biwae` is text value 8 of page A of the main return.
QString EtaxDocumentHead(const EtaxIdentity& id, const QString& biwae);

// The record of one form node of the map: its form read and computed through the layer, then
// its rows; "" when no row is written.
QString EtaxFormRecord(core::CantonLayer& layer, const core::BarcodeMapNode& form);

// The document being built, to which the layer's form-record writer appends; null outside.
QString* currentEtaxDocument();

// The whole document: the main return read, the head, the records of the map's forms (which
// `formEntries` hands to the layer's form-record writer, answering "" or the message naming a
// missing map, which is shown) and "</doc>".
QString EtaxDocument(core::CantonLayer& layer, const EtaxIdentity& id, const std::function<QString()>& formEntries);

// The name of the zipped file without ".xml": the trimmed person number, "999.99.9999-9" when
// it is blank, each character a file name cannot hold as "_".
QString EtaxBaseName(const QString& pid);

// "05", the archive's length as at least four digits, the tax year, the trimmed person number
// and ".xml", filled with NUL bytes to 30 (a longer header gets none).
QByteArray EtaxContentHeader(qsizetype archiveLength, int taxYear, const QString& pid);

// Builds the document (the map's forms handed over by `formEntries`), zips it and leaves the
// header and the archive in the barcode data; with `write` also writes the barcode file and
// returns its path, else "". The open form's and the main form's values are as they were
// afterwards. A failure to write or pack is thrown as core::Error naming the file; the
// temporary files are removed on every way out and the barcode data is then empty.
QString WriteBarcodeXml(core::CantonLayer& layer, bool write, const std::function<QString()>& formEntries);

}  // namespace canton::fl
