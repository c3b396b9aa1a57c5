/*
 * Parses XML with libxml2 and gives access to the tree through raw nodes and QString copies. load
 * reads the file and leaves the parsing to fromBytes, which accepts only a tree with a root
 * element. The nodes belong to the XmlDocument and must not be used after it is gone.
 */
#include "core/XmlDocument.h"

#include <libxml/parser.h>

#include <QFile>

namespace core {
namespace {

QString fromXml(const xmlChar* text) { return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString(); }

}  // namespace

std::optional<XmlDocument> XmlDocument::load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return fromBytes(file.readAll());
}

std::optional<XmlDocument> XmlDocument::fromBytes(const QByteArray& bytes) {
  // The flags silence libxml2's own messages, so a parse error shows only as a null document.
  xmlDoc* doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return std::nullopt;
  if (!xmlDocGetRootElement(doc)) {
    xmlFreeDoc(doc);
    return std::nullopt;
  }
  return XmlDocument(doc);
}

std::vector<xmlNode*> XmlDocument::children(const xmlNode* parent, const char* name) const {
  std::vector<xmlNode*> out;
  if (!parent) return out;
  // Only direct children are visited, not deeper descendants.
  for (xmlNode* child = parent->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, reinterpret_cast<const xmlChar*>(name)))
      out.push_back(child);
  return out;
}

QString XmlDocument::attribute(const xmlNode* node, const char* name) {
  // libxml2 returns a copy that must be freed here; a missing attribute gives a null QString.
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  const QString out = fromXml(value);
  xmlFree(value);
  return out;
}

bool XmlDocument::hasAttribute(const xmlNode* node, const char* name) {
  return xmlHasProp(node, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

QString XmlDocument::text(const xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  const QString out = fromXml(content);
  xmlFree(content);
  return out;
}

}  // namespace core
