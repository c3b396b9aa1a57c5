// A canton schema of the tax-return XML (any bytes): when libxml2 takes it as an XSD, the
// value checks look every element of a fixed map up in it and test values against it, and
// the validator runs on a fixed document.
#include "exchange/MapXmlState.h"
#include "exchange/SchemaCheck.h"
#include "exchange/SchemaDocument.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <functional>

namespace {

// Parses the input as a schema, validates a fixed document with it, then puts it in the shared map
// state and checks sample values against each element of a fixed map. Input that gives no schema
// ends the run early. The schema has to be in that state before the value checks, and the reset at
// the end keeps it from reaching the next input.
const QByteArray kMap = QByteArrayLiteral(
    "<Deklaration><Kopf><Jahr/><Kanton/></Kopf><Extension><Wert/><Name/></Extension>"
    "<Liste><Posten><Betrag/><Datum/><Wert/></Posten></Liste><Mail/><UID/><Code/></Deklaration>");

const QByteArray kDocument = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n<Deklaration>\r\n<Kopf>\r\n<Jahr>2014</Jahr>\r\n</Kopf>\r\n"
    "<Liste>\r\n<Posten ID =\"0\">\r\n<Betrag>12</Betrag>\r\n</Posten>\r\n</Liste>\r\n</Deklaration>\r\n");

// Walks a sibling chain depth first, parent before children; a null node ends it, and text or
// comment nodes are skipped.
void eachElement(const xmlNode* node, const std::function<void(const xmlNode*)>& visit) {
  for (const xmlNode* n = node; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    visit(n);
    eachElement(n->children, visit);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  // The byte stays part of the schema: "<" is 0x3C, even, and picks GE, while a UTF-8 byte order
  // mark starts with 0xEF, odd, and picks GR.
  core::gProjekt().setKanton(size > 0 && (data[0] & 1) ? QStringLiteral("GR") : QStringLiteral("GE"));
  auto schema = exchange::SchemaDocument::fromBytes(fuzz::bytes(data, size));
  if (!schema) return 0;
  (void)schema->validate(kDocument);
  exchange::mapXmlState().schema = std::move(schema);
  // Static, so the map is loaded once and its nodes outlive each run.
  static const auto map = core::XmlDocument::load(fuzz::writeFile(QStringLiteral("map.xml"), kMap));
  if (!map) return 0;
  const QString values[] = {QString(), QStringLiteral("1'250.75"), QStringLiteral("31.12.2014"), QStringLiteral("CHE-123.456.789"),
                            QStringLiteral("a@b.ch"), QStringLiteral("wahr"), QStringLiteral("7"), QString(50, QLatin1Char('x'))};
  // 15 elements with 8 values each give 120 checks per schema.
  eachElement(map->root(), [&](const xmlNode* node) {
    for (const QString& v : values) {
      QString value = v;
      QString label;
      fuzz::answer([&] { (void)exchange::CheckMapValue(value, label, exchange::RowArray(), QString(), QString(), node); });
    }
  });
  exchange::resetMapXmlState();
  return 0;
}
