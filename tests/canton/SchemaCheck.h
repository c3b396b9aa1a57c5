/*
 * Checks an XML document held in memory against a schema file through libxml2 and names the first
 * stage that fails: compiling the schema, parsing the document or validating it.
 */
#pragma once

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <QByteArray>
#include <QString>

namespace canton_tests {

// libxml2's validator on the document against the schema; "" when it passes.
inline QString validateXml(const QByteArray& xml, const QString& schemaPath) {
  xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(schemaPath.toLocal8Bit().constData());
  xmlSchemaPtr schema = xmlSchemaParse(parser);
  xmlSchemaFreeParserCtxt(parser);
  if (!schema) return QStringLiteral("schema does not compile");
  xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
  QString result = doc ? QString() : QStringLiteral("not well-formed");
  if (doc) {
    xmlSchemaValidCtxtPtr valid = xmlSchemaNewValidCtxt(schema);
    // Only zero is a pass; a positive code for a schema violation and -1 for an internal failure
    // both end as "invalid".
    if (xmlSchemaValidateDoc(valid, doc) != 0) result = QStringLiteral("invalid");
    xmlSchemaFreeValidCtxt(valid);
    xmlFreeDoc(doc);
  }
  xmlSchemaFree(schema);
  return result;
}

}  // namespace canton_tests
