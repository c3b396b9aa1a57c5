/*
 * Reads an XML file whole into a libxml2 tree and gives access to its elements and text. The bytes
 * go from load to parse, and the caller gets a document, Missing or Malformed. The element lists
 * hold pointers into the tree, so they are valid only as long as the DefinitionDocument that owns
 * it.
 */
#include "schedules/DefinitionDocument.h"

#include <libxml/parser.h>

#include <QFile>

namespace schedules {

DefinitionDocument::Loaded DefinitionDocument::load(const QString& path) {
  QFile file(path);
  // Missing stands for any failure to open the file, not just for an absent one.
  if (!file.open(QIODevice::ReadOnly)) return Missing{};
  return parse(file.readAll());
}

DefinitionDocument::Loaded DefinitionDocument::parse(const QByteArray& bytes) {
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!context) return Malformed{0, QStringLiteral("out of memory")};
  xmlDoc* doc = xmlCtxtReadMemory(context.get(), bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  // No DefinitionDocument owns the tree yet, so one without a root must be freed by hand.
  if (!doc || !xmlDocGetRootElement(doc)) {
    if (doc) xmlFreeDoc(doc);
    // The error belongs to the context, so its line and message are copied out before the context
    // is freed on return.
    const xmlError* error = xmlCtxtGetLastError(context.get());
    if (!error) return Malformed{0, QStringLiteral("no root element")};
    return Malformed{error->line, QString::fromUtf8(error->message).trimmed()};
  }
  return DefinitionDocument(doc);
}

std::vector<const xmlNode*> elementChildren(const xmlNode* node) {
  std::vector<const xmlNode*> out;
  // A null node gives an empty list, so a caller can pass on the result of a failed lookup.
  for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) out.push_back(child);
  return out;
}

std::vector<const xmlNode*> elementChildren(const xmlNode* node, const QString& name) {
  // Names are compared as UTF-8 bytes, so case matters.
  const QByteArray wanted = name.toUtf8();
  std::vector<const xmlNode*> out;
  for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, reinterpret_cast<const xmlChar*>(wanted.constData())))
      out.push_back(child);
  return out;
}

QString nodeName(const xmlNode* node) { return QString::fromUtf8(reinterpret_cast<const char*>(node->name)); }

namespace {

// The text and CDATA below the node in document order; entity references stay unexpanded.
void appendText(const xmlNode* node, QByteArray& out) {
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
      out += reinterpret_cast<const char*>(child->content);
    else if (child->type == XML_ELEMENT_NODE)
      appendText(child, out);
  }
}

}  // namespace

// The bytes are gathered first and decoded once at the end. The node must not be null here, unlike
// in elementChildren.
QString nodeText(const xmlNode* node) {
  QByteArray text;
  appendText(node, text);
  return QString::fromUtf8(text);
}

}  // namespace schedules
