// A canton map of the tax-return XML as shipped (any bytes): the writer walks it against a
// small schema, with no return open, and leaves the declaration the caller put in front.
#include "exchange/MapXml.h"
#include "exchange/MapXmlState.h"
#include "exchange/SchemaDocument.h"
#include "forms/PageGlobals.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <cstdlib>

namespace {

// Has BuildMapXml walk the input as a canton map, then aborts unless the output still starts with
// the declaration and the walk's state is back at depth zero with no reference form. Both are
// global and outlast a run, so they are set anew before each call.
const QByteArray kDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n");

// B may be absent. An XSD pattern must match the whole value, so C takes exactly two digits, such
// as 07, and the length limit of 4 never decides.
const char* const kSchema = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
<xs:element name="Deklaration"><xs:complexType><xs:sequence>
<xs:element name="A" type="xs:integer"/><xs:element name="B" type="xs:date" minOccurs="0"/>
<xs:element name="C"><xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="\d\d"/>
<xs:maxLength value="4"/></xs:restriction></xs:simpleType></xs:element>
</xs:sequence></xs:complexType></xs:element></xs:schema>)";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  core::Projekt& p = core::gProjekt();
  // The size test comes first because empty input has no data[0]; it runs as SG. The byte also
  // belongs to the map, so one opening with an angle bracket (0x3C, even) runs as SG.
  p.setKanton(size > 0 && (data[0] & 1) ? QStringLiteral("GR") : QStringLiteral("SG"));
  p.Sprachwahl = 1;
  fuzz::writeFile(p.Kanton() + QLatin1Char('/') + p.Kanton() + QStringLiteral("15J_map.xml"), fuzz::bytes(data, size));
  const QString schema = fuzz::writeFile(QStringLiteral("schema.xsd"), kSchema);
  exchange::resetMapXmlState();
  forms::pageGlobals().gBarcodeData = kDeclaration;
  fuzz::answer([&] { (void)exchange::BuildMapXml(QStringLiteral("Deklaration"), schema + QChar(0xFF), 0); });
  if (!forms::pageGlobals().gBarcodeData.startsWith(kDeclaration)) std::abort();
  if (exchange::mapXmlState().blockDepth != 0 || !exchange::mapXmlState().referenceForm.isEmpty()) std::abort();
  return 0;
}
