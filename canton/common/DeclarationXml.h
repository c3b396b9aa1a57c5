#pragma once

#include "canton/common/ZubTagsHelper.h"

#include <QByteArray>
#include <QString>

// The tax-return XML of the builds that send their return as a document written from the
// canton map: the check that builds it and validates it against the canton schema, its
// readable copy, and the barcode content (the document compressed and wrapped in the tagged
// container). The builds differ only in the values below.
namespace canton {

// "<?xml version="1.0" encoding ="ISO-8859-1"?>" and CR LF, the start of every document.
extern const QByteArray kXmlDeclaration;

struct DeclarationXml {
  // The document's root element in the map.
  QString rootName;
  // The schema file the document is validated against.
  QString schemaPath;
  // Where the readable copy goes (inside the private temporary folder).
  QString copyPath;
  // The container's tags of the open return.
  ZubTagsHelper tags;
};

// The text as a part of a file name: every path separator, control character and character
// a file name cannot hold, and every "..", as "_".
QString fileNamePart(const QString& text);

// Builds the XML into gBarcodeData and checks it; gBarcodeMeldung holds what is missing or
// invalid under the heading of "Barcodeunvollständig" (of "Efilingunvollständig" with
// `efiling`). In internal mode `writeFile` becomes true; with it the XML is also written to
// its copy, through a temporary file. `quiet` shows no progress window. The copy's path with
// `efiling` ("" when none was written), else gBarcodeMeldung.
QString CheckDeclarationXml(const DeclarationXml& declaration, bool efiling, bool& writeFile, bool quiet);

// Builds the symbol file's content, packs it and (with `write`) writes the symbol file; its
// path, "" when not written. The XML is built (quietly) only when gBarcodeData is empty;
// gBarcodeData is empty afterwards. A document the writer could not build (its map or schema
// unusable, a failed step) gives no symbols.
QString WriteDeclarationBarcode(const DeclarationXml& declaration, bool write);

}  // namespace canton
