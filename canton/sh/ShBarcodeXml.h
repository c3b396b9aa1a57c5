#pragma once

#include "canton/common/DeclarationXml.h"

#include <QString>

struct _xmlNode;

// The Schaffhausen e-filing XML: the return written from the canton map, checked against the
// canton schema, and as barcode content compressed in the tagged container.
namespace canton::sh {

// "<year - 1>DeklarationSHjur.xsd" in the program's SH folder.
QString ShSchemaPath();
// "<PID>_<year - 1>.xml" in the SH folder of the private temporary folder, the PID as stored
// with the characters a file name cannot hold as "_" (its dots kept).
QString ShXmlCopyPath();
// The container's tags: canton, "2014", "jur", the PID without its dots, the program and
// forms versions.
ZubTagsHelper ShBarcodeTags();
// The values of the Schaffhausen document.
DeclarationXml ShDeclaration();

// Builds and checks the document (see CheckDeclarationXml): the path of the written copy with
// `efiling`, else gBarcodeMeldung.
QString CheckBarcodeData(bool efiling, bool& writeFile, bool quiet);

// True leaves the main-form section of the other kind of taxpayer out: the capital
// companies' section without Projekt.Kapital, the associations' without Projekt.Verein.
bool HauptformularNodeSkip(const _xmlNode* node);

}  // namespace canton::sh
