/*
 * Reads and writes list templates as XML, with libxml2 for parsing and Qt for writing. Loading
 * passes the file's bytes to the parser and returns either the complete columns or a translated
 * reason, never a partial list. Saving builds the whole text in memory and then replaces the file
 * in one step. The writer adjusts widths and cell texts so that they meet the rules the reader
 * checks.
 */
#include "office/ListTemplate.h"

#include "core/Texts.h"
#include "platform/Paths.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <memory>

namespace office {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Lets the unique_ptr in ReadListTemplate free the document on each of its early returns.
struct FreeDoc {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// The type is checked first, so text and comment nodes between the elements never match. Only the
// local name is compared; a namespace is ignored.
bool named(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}

QString content(const xmlNode* node) {
  xmlChar* raw = xmlNodeGetContent(node);
  QString out = raw ? QString::fromUtf8(reinterpret_cast<const char*>(raw)) : QString();
  // The text has been copied into `out` by now; libxml2 leaves it to the caller to free its
  // buffer.
  xmlFree(raw);
  return out;
}

QString attribute(const xmlNode* node, const char* name) {
  xmlChar* raw = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  QString out = raw ? QString::fromUtf8(reinterpret_cast<const char*>(raw)) : QString();
  xmlFree(raw);
  return out;
}

// A tab inside a heading or field would otherwise split the cell in two, because rows are joined
// and cut at tabs.
QString oneLine(QString cell) {
  for (QChar& c : cell)
    if (c.unicode() < 0x20) c = QLatin1Char(' ');
  return cell;
}

// The first child of that name counts; a missing one reads as an empty text.
QString child(const xmlNode* column, const char* name) {
  for (const xmlNode* n = column->children; n; n = n->next)
    if (named(n, name)) return oneLine(content(n));
  return {};
}

ListTemplateRead refused(const char* reasonKey) { return {std::nullopt, text(reasonKey)}; }

}  // namespace

ListTemplateRead ReadListTemplate(const QByteArray& bytes) {
  // xmlReadMemory takes the length as an int, so a larger size must be refused before the cast.
  if (bytes.size() > std::numeric_limits<int>::max()) return refused("msgListeKeinXml");
  // No network, no DTD loading, no entity substitution; a document with a DTD is refused so
  // that no declared entity is expanded either.
  const std::unique_ptr<xmlDoc, FreeDoc> doc(xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr,
                                                           "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc || doc->intSubset || doc->extSubset) return refused("msgListeKeinXml");
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || !named(root, "listTemplate")) return refused("msgListeFalscheWurzel");
  ListenSpalten columns;
  for (const xmlNode* n = root->children; n; n = n->next) {
    if (!named(n, "column")) continue;
    bool whole = false;
    const QString width = attribute(n, "width").trimmed();
    const int twips = width.toInt(&whole);
    // toInt accepts a leading plus sign, so "+500" needs its own check. A missing width attribute
    // reads as empty, fails the conversion and is refused as well.
    if (!whole || twips < 0 || width.startsWith(QLatin1Char('+'))) return refused("msgListeBreite");
    columns.push_back({child(n, "heading"), child(n, "field"), child(n, "sort").trimmed() == QLatin1String("1"), twips});
  }
  if (columns.empty()) return refused("msgListeKeineSpalte");
  return {std::move(columns), QString()};
}

ListTemplateRead LoadListTemplate(const QString& path) {
  QFile file(platform::resolvePath(path));
  if (!file.open(QIODevice::ReadOnly)) return refused("msgListeNichtLesbar");
  return ReadListTemplate(file.readAll());
}

QByteArray WriteListTemplate(const ListenSpalten& columns) {
  QByteArray out;
  QXmlStreamWriter xml(&out);
  // The line breaks and indents this adds become text nodes, which ReadListTemplate skips.
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("listTemplate"));
  for (const ListenSpalte& c : columns) {
    xml.writeStartElement(QStringLiteral("column"));
    // A negative width is written as 0, since the reader refuses the whole template for a single
    // negative one.
    xml.writeAttribute(QStringLiteral("width"), QString::number(std::max(0, c.width)));
    xml.writeTextElement(QStringLiteral("heading"), oneLine(c.heading));
    xml.writeTextElement(QStringLiteral("field"), oneLine(c.field));
    xml.writeTextElement(QStringLiteral("sort"), c.sort ? QStringLiteral("1") : QString());
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  return out;
}

std::optional<QString> SaveListTemplate(const QString& path, const ListenSpalten& columns) {
  QSaveFile file(platform::resolvePath(path));
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const QByteArray bytes = WriteListTemplate(columns);
  // Returning before commit discards the temporary file, so after a short write the existing
  // template is still intact.
  if (file.write(bytes) != bytes.size()) return file.errorString();
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

QString ListTemplateMessage(const QString& path, const QString& reason) {
  return text("msgListeVorlageFehler").replace(QStringLiteral("%1"), path).replace(QStringLiteral("%2"), reason);
}

}  // namespace office
