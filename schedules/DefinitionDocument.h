#pragma once

#include <libxml/tree.h>

#include <QString>

#include <memory>
#include <variant>
#include <vector>

// A definition file parsed whole (libxml2, no network, no entity expansion) and the element
// children its readers walk by position.
namespace schedules {

class DefinitionDocument {
 public:
  struct Missing {};
  struct Malformed {
    int line = 0;
    QString message;
  };
  using Loaded = std::variant<DefinitionDocument, Missing, Malformed>;

  static Loaded load(const QString& path);
  static Loaded parse(const QByteArray& bytes);

  const xmlNode* root() const { return xmlDocGetRootElement(doc_.get()); }

 private:
  struct Free {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
  };
  explicit DefinitionDocument(xmlDoc* doc) : doc_(doc) {}
  std::unique_ptr<xmlDoc, Free> doc_;
};

// The element children of the node (not text, comments or processing instructions).
std::vector<const xmlNode*> elementChildren(const xmlNode* node);
// The element children of the node with that name.
std::vector<const xmlNode*> elementChildren(const xmlNode* node, const QString& name);
QString nodeName(const xmlNode* node);
// The text content of the node: its text and CDATA in document order, entity references
// left unexpanded.
QString nodeText(const xmlNode* node);

}  // namespace schedules
