#pragma once

#include "canton/common/DeclarationXml.h"
#include "canton/common/ZubTagsHelper.h"

#include <QString>

struct _xmlNode;

// The Graubünden barcode content: the tax-return XML written from the canton map and checked
// against the canton schema, compressed and wrapped in the tagged container.
namespace canton::gr {

using canton::kXmlDeclaration;

// The schema of the return year: "<year - 1>DeklarationGRjur.xsd" in the program's GR folder.
QString BarcodeSchemaPath();
// The readable copy of the XML: "500_<register number>_<year - 1>.xml" in the GR folder of the
// private temporary folder, the register number as stored with the characters a file name
// cannot hold as "_".
QString BarcodeXmlCopyPath();

// The container's tags of the open return: canton, tax year, "jur", the register number
// without its dots and the program and forms versions.
ZubTagsHelper BarcodeTags();

// Builds the XML into gBarcodeData and checks it; gBarcodeMeldung holds what is missing or
// invalid (the e-filing text instead of the barcode text with `efiling`). In internal mode
// `writeFile` becomes true; with it the XML is also written to its copy. `silent` -1 shows no
// progress window. The copy's path with `efiling` (empty when none was written), else
// gBarcodeMeldung.
QString CheckBarcodeData(bool efiling, bool& writeFile, int silent);

// Builds the symbol file's content, packs it and (with `write`) writes the symbol file; its
// path, "" when not written. The XML is built only when gBarcodeData is empty; gBarcodeData is
// empty afterwards.
QString WriteBarcodeXml(bool write);

// True leaves the map node and its subtree out: the main form parts of the other return
// types (form 1a belongs to capital companies, seated in or outside the canton), and the
// holding and domicile parts without their master-data flag.
bool HauptformularFilterGR(const _xmlNode* node);

}  // namespace canton::gr
