#pragma once

#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace exchange {

// The canton's XML schema of the tax return: the XSD as a document for the value checks,
// its declarations indexed by name, and the compiled schema for validating a finished
// document. Queries bind "xs" to the XML Schema namespace and take names as the XPath
// variables $a and $b, never as part of the query text.
class SchemaDocument {
 public:
  // The schema, or nothing when the file cannot be read, is not well-formed or is no XSD
  // that libxml2 compiles. No network access, no entities.
  static std::optional<SchemaDocument> load(const QString& path);
  static std::optional<SchemaDocument> fromBytes(const QByteArray& bytes);

  SchemaDocument(SchemaDocument&&) noexcept;
  SchemaDocument& operator=(SchemaDocument&&) noexcept;
  ~SchemaDocument();

  // Every "xs" element carrying the name, at any depth, in document order.
  const std::vector<xmlNode*>& named(const QString& name) const;
  // The same restricted to one kind of declaration ("element", "complexType", "simpleType").
  std::vector<xmlNode*> named(const QString& name, const char* kind) const;
  // Every xs:element that refers to the name (@ref), in document order.
  const std::vector<xmlNode*>& referring(const QString& name) const;

  // The elements the relative path selects below the node (the document for "//" paths),
  // with $a and $b bound to the names.
  std::vector<xmlNode*> select(xmlNode* context, const char* path, const QString& a, const QString& b = {}) const;
  // The first element that one or two "xs" child steps without conditions reach below the
  // node ("annotation", "documentation" for xs:annotation/xs:documentation), or nothing.
  static const xmlNode* firstBelow(const xmlNode* node, const char* step, const char* next = nullptr);

  // What the value checks found for one map element: its declaration (none: not in the
  // schema), label, type, minimum and the schema type its value is tested against.
  struct Lookup {
    const xmlNode* declaration = nullptr;
    QString label;
    QString type;
    QString minimum;
    const xmlNode* typeDeclaration = nullptr;
  };
  // The lookup of a map element made earlier against this schema, or nothing. The writer
  // forgets them whenever it loads another map, whose elements are other nodes.
  const Lookup* remembered(const xmlNode* mapNode) const;
  void remember(const xmlNode* mapNode, Lookup lookup) const;
  void forgetMapNodes() const;

  struct ValidationError {
    QString element;
    int line = 0;
    QString text;
    int code = 0;  // libxml2's error code
  };
  // Parses the ISO-8859-1 document and validates it; a document that does not parse gives
  // its parse error.
  std::vector<ValidationError> validate(const QByteArray& document) const;

 private:
  struct State;
  explicit SchemaDocument(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// The qualified name of an element ("ssk:canton") and its local name ("canton").
QString qualifiedName(const xmlNode* node);
QString localName(const xmlNode* node);
// The children of a map or schema element that count: elements, and texts that hold more
// than white space; comments and processing instructions do not count.
std::vector<xmlNode*> contentChildren(const xmlNode* node);
// An attribute of the node, empty when it has none.
QString GetMapAttribute(const xmlNode* node, const char* name);

}  // namespace exchange
