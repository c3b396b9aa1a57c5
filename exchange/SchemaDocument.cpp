/*
 * Turns XSD bytes into two parallel forms: a libxml2 tree that answers name, reference and XPath
 * lookups, and a compiled schema that validates finished documents. Loading parses and compiles
 * first and builds the XPath context and the name indexes last, so an object exists only when all
 * of them succeeded. The node pointers handed out belong to the tree and stay valid as long as the
 * state that owns it. Compiled queries and remembered lookups fill up during const calls, so const
 * here does not mean free of writes.
 */
#include "exchange/SchemaDocument.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <QFile>

namespace exchange {
namespace {

const xmlChar* kXsNamespace = reinterpret_cast<const xmlChar*>("http://www.w3.org/2001/XMLSchema");

const xmlChar* xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
QString fromXml(const xmlChar* text) { return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString(); }

// The namespace address decides, not the prefix, so "xs:element" and "xsd:element" both pass. The
// type is tested first because other node kinds need not carry a usable ns field.
bool isXs(const xmlNode* node) {
  return node->type == XML_ELEMENT_NODE && node->ns && xmlStrEqual(node->ns->href, kXsNamespace);
}

// Keeps libxml2 from loading anything while a schema compiles: an import or include that
// names another file or a web address stays unresolved.
xmlParserInputPtr refuseLoad(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

void ignoreError(void*, xmlErrorPtr) {}

// Called by libxml2 for each error during validation. The error and its node are only borrowed for
// the call, so name and message are copied out.
void collectError(void* user, xmlErrorPtr error) {
  auto& errors = *static_cast<std::vector<SchemaDocument::ValidationError>*>(user);
  SchemaDocument::ValidationError e;
  if (error->node) e.element = qualifiedName(static_cast<const xmlNode*>(error->node));
  e.line = error->line;
  e.code = error->code;
  e.text = fromXml(reinterpret_cast<const xmlChar*>(error->message)).trimmed();
  errors.push_back(std::move(e));
}

}  // namespace

QString qualifiedName(const xmlNode* node) {
  if (!node || !node->name) return {};
  const QString local = fromXml(node->name);
  if (node->type == XML_ELEMENT_NODE && node->ns && node->ns->prefix) return fromXml(node->ns->prefix) + QLatin1Char(':') + local;
  return local;
}

QString localName(const xmlNode* node) {
  if (!node || !node->name) return {};
  const QString name = fromXml(node->name);
  // Without a colon lastIndexOf gives -1 and mid(0) keeps the whole name; "ssk:canton" gives index
  // 3 and mid(4), "canton".
  return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

std::vector<xmlNode*> contentChildren(const xmlNode* node) {
  std::vector<xmlNode*> out;
  if (!node) return out;
  for (xmlNode* child = node->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) {
      out.push_back(child);
    } else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
      if (!xmlIsBlankNode(child)) out.push_back(child);
    }
  }
  return out;
}

QString GetMapAttribute(const xmlNode* node, const char* name) {
  if (!node || node->type != XML_ELEMENT_NODE) return {};
  // Names are compared without their namespace, and the first match in document order wins.
  for (const xmlAttr* a = node->properties; a; a = a->next) {
    if (!xmlStrEqual(a->name, xml(name))) continue;
    // A value of one text needs no copy through libxml2.
    if (a->children && !a->children->next && a->children->type == XML_TEXT_NODE) return fromXml(a->children->content);
    // Reached for an empty value or one split over several nodes, such as entity references. The
    // string is allocated by libxml2 and must be released with xmlFree; a null result becomes an
    // empty QString.
    xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
    const QString out = fromXml(value);
    xmlFree(value);
    return out;
  }
  return {};
}

struct SchemaDocument::State {
  struct FreeDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
  };
  struct FreeContext {
    void operator()(xmlXPathContext* c) const { xmlXPathFreeContext(c); }
  };
  struct FreeSchema {
    void operator()(xmlSchema* s) const { xmlSchemaFree(s); }
  };
  // Members are destroyed in reverse order, so the context goes before the document it points
  // into. Keep doc declared first.
  std::unique_ptr<xmlDoc, FreeDoc> doc;
  std::unique_ptr<xmlXPathContext, FreeContext> context;
  std::unique_ptr<xmlSchema, FreeSchema> compiled;
  QHash<QString, std::vector<xmlNode*>> byName;
  QHash<QString, std::vector<xmlNode*>> byRef;
  // Keyed by the address of the path, not by its text: callers must pass strings that live on
  // unchanged, such as literals.
  mutable QHash<const char*, xmlXPathCompExprPtr> queries;
  mutable QHash<const xmlNode*, Lookup> lookups;

  ~State() {
    for (xmlXPathCompExprPtr q : std::as_const(queries)) xmlXPathFreeCompExpr(q);
  }

  // Files an element before descending into its children, which gives each list document order.
  void index(xmlNode* node) {
    for (xmlNode* n = node; n; n = n->next) {
      if (isXs(n)) {
        if (xmlHasProp(n, xml("name"))) byName[GetMapAttribute(n, "name")].push_back(n);
        // The key is the reference as written: ref="ssk:canton" is filed under "ssk:canton", not
        // under "canton".
        if (xmlStrEqual(n->name, xml("element")) && xmlHasProp(n, xml("ref"))) byRef[GetMapAttribute(n, "ref")].push_back(n);
      }
      if (n->type == XML_ELEMENT_NODE) index(n->children);
    }
  }
};

SchemaDocument::SchemaDocument(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defaulted here because State is complete only in this file. A moved-from object has no state and
// may only be assigned to or destroyed.
SchemaDocument::SchemaDocument(SchemaDocument&&) noexcept = default;
SchemaDocument& SchemaDocument::operator=(SchemaDocument&&) noexcept = default;
SchemaDocument::~SchemaDocument() = default;

std::optional<SchemaDocument> SchemaDocument::load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return fromBytes(file.readAll());
}

std::optional<SchemaDocument> SchemaDocument::fromBytes(const QByteArray& bytes) {
  auto state = std::make_unique<State>();
  state->doc.reset(xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  const xmlNode* root = state->doc ? xmlDocGetRootElement(state->doc.get()) : nullptr;
  if (!root || !isXs(root) || !xmlStrEqual(root->name, xml("schema"))) return std::nullopt;

  // The entity loader is process-wide, so the previous one is put back right after compiling,
  // before any return.
  const xmlExternalEntityLoader previous = xmlGetExternalEntityLoader();
  xmlSetExternalEntityLoader(refuseLoad);
  xmlSchemaParserCtxtPtr parser = xmlSchemaNewMemParserCtxt(bytes.constData(), static_cast<int>(bytes.size()));
  if (parser) {
    xmlSchemaSetParserStructuredErrors(parser, ignoreError, nullptr);
    // Compiles from the bytes, not from doc, so the two forms share no nodes. Errors are
    // swallowed; a null result is the only sign of failure.
    state->compiled.reset(xmlSchemaParse(parser));
    xmlSchemaFreeParserCtxt(parser);
  }
  xmlSetExternalEntityLoader(previous);
  if (!state->compiled) return std::nullopt;

  state->context.reset(xmlXPathNewContext(state->doc.get()));
  if (!state->context || xmlXPathRegisterNs(state->context.get(), xml("xs"), kXsNamespace) != 0) return std::nullopt;
  state->index(xmlDocGetRootElement(state->doc.get()));
  return SchemaDocument(std::move(state));
}

// The reference stays valid because the index is not changed after loading; an unknown name gets
// the shared empty list.
const std::vector<xmlNode*>& SchemaDocument::named(const QString& name) const {
  static const std::vector<xmlNode*> none;
  const auto it = state_->byName.constFind(name);
  return it == state_->byName.constEnd() ? none : *it;
}

std::vector<xmlNode*> SchemaDocument::named(const QString& name, const char* kind) const {
  std::vector<xmlNode*> out;
  for (xmlNode* n : named(name))
    if (xmlStrEqual(n->name, xml(kind))) out.push_back(n);
  return out;
}

const std::vector<xmlNode*>& SchemaDocument::referring(const QString& name) const {
  static const std::vector<xmlNode*> none;
  const auto it = state_->byRef.constFind(name);
  return it == state_->byRef.constEnd() ? none : *it;
}

std::vector<xmlNode*> SchemaDocument::select(xmlNode* context, const char* path, const QString& a, const QString& b) const {
  std::vector<xmlNode*> out;
  // Compiled at the first use of a path and kept until the state is destroyed.
  xmlXPathCompExprPtr& query = state_->queries[path];
  if (!query) query = xmlXPathCompile(xml(path));
  if (!query) return out;
  xmlXPathContext* ctx = state_->context.get();
  // All queries share one context, so node and variables are set anew on every call and calls must
  // not overlap.
  ctx->node = context ? context : reinterpret_cast<xmlNode*>(state_->doc.get());
  xmlXPathRegisterVariable(ctx, xml("a"), xmlXPathNewString(xml(a.toUtf8().constData())));
  // Bound even when b is empty, otherwise the value of the previous call would still apply. The
  // context takes ownership of the new string objects.
  xmlXPathRegisterVariable(ctx, xml("b"), xmlXPathNewString(xml(b.toUtf8().constData())));
  xmlXPathObjectPtr result = xmlXPathCompiledEval(query, ctx);
  if (result && result->type == XPATH_NODESET && result->nodesetval) {
    for (int i = 0; i < result->nodesetval->nodeNr; ++i)
      if (result->nodesetval->nodeTab[i]->type == XML_ELEMENT_NODE) out.push_back(result->nodesetval->nodeTab[i]);
  }
  // Frees the result set only; the collected nodes belong to the document.
  xmlXPathFreeObject(result);
  return out;
}

// The pointer leads into the hash, so use it before the next remember() or forgetMapNodes().
const SchemaDocument::Lookup* SchemaDocument::remembered(const xmlNode* mapNode) const {
  const auto it = state_->lookups.constFind(mapNode);
  return it == state_->lookups.constEnd() ? nullptr : &*it;
}

void SchemaDocument::remember(const xmlNode* mapNode, Lookup lookup) const { state_->lookups.insert(mapNode, std::move(lookup)); }

// The keys are bare addresses: a node of a new map could reuse one and be given the lookup of a
// freed node.
void SchemaDocument::forgetMapNodes() const { state_->lookups.clear(); }

const xmlNode* SchemaDocument::firstBelow(const xmlNode* node, const char* step, const char* next) {
  if (!node) return nullptr;
  for (const xmlNode* c = node->children; c; c = c->next) {
    if (!isXs(c) || !xmlStrEqual(c->name, xml(step))) continue;
    if (!next) return c;
    // A first step without a match below it does not end the search: if the first annotation has
    // no documentation, the next annotation is tried.
    if (const xmlNode* found = firstBelow(c, next)) return found;
  }
  return nullptr;
}

std::vector<SchemaDocument::ValidationError> SchemaDocument::validate(const QByteArray& document) const {
  std::vector<ValidationError> errors;
  xmlParserCtxtPtr parser = xmlNewParserCtxt();
  if (!parser) return errors;
  // The encoding passed here takes precedence over the one the document declares.
  xmlDocPtr doc = xmlCtxtReadMemory(parser, document.constData(), static_cast<int>(document.size()), nullptr, "ISO-8859-1",
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    // The last error belongs to the parser context, so it is copied before the context is freed.
    const xmlError* last = xmlCtxtGetLastError(parser);
    ValidationError e;
    e.line = last ? last->line : 0;
    e.text = last ? fromXml(reinterpret_cast<const xmlChar*>(last->message)).trimmed() : QStringLiteral("not well-formed");
    errors.push_back(std::move(e));
    xmlFreeParserCtxt(parser);
    return errors;
  }
  xmlFreeParserCtxt(parser);
  xmlSchemaValidCtxtPtr validator = xmlSchemaNewValidCtxt(state_->compiled.get());
  if (validator) {
    xmlSchemaSetValidStructuredErrors(validator, collectError, &errors);
    xmlSchemaValidateDoc(validator, doc);
    xmlSchemaFreeValidCtxt(validator);
  }
  // The errors hold copied strings, no nodes, so they outlive the document.
  xmlFreeDoc(doc);
  return errors;
}

}  // namespace exchange
