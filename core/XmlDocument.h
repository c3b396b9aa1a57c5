#pragma once

#include <libxml/tree.h>

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace core {

// A parsed XML file (libxml2), owned; network access and entity expansion are off.
class XmlDocument {
 public:
  // The document, or nothing when the file is missing or not well-formed.
  static std::optional<XmlDocument> load(const QString& path);
  // The same for the bytes of a file already read.
  static std::optional<XmlDocument> fromBytes(const QByteArray& bytes);

  xmlNode* root() const { return xmlDocGetRootElement(doc_.get()); }
  // The element children of a node with the given name, in document order.
  std::vector<xmlNode*> children(const xmlNode* parent, const char* name) const;

  static QString attribute(const xmlNode* node, const char* name);
  static bool hasAttribute(const xmlNode* node, const char* name);
  // The node's text content.
  static QString text(const xmlNode* node);

 private:
  struct Free {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
  };
  explicit XmlDocument(xmlDoc* doc) : doc_(doc) {}
  std::unique_ptr<xmlDoc, Free> doc_;
};

}  // namespace core
