/*
 * Parses the XML bytes of a barcode document into plain element trees that own their data. The
 * path reader checks size and access, then hands the bytes to the byte reader, which settles the
 * encoding, parses, checks the root and copies the root's children recursively. The libxml2 tree
 * is freed on return, so nothing in the result points into it. Every failure gives the same
 * message text with the shown name below it.
 */
#include "canton/ge/GeBarcodeDocument.h"

#include "core/Texts.h"
#include "platform/Win1252.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace canton::ge::barcode {
namespace {

// Deeper nesting than this is no barcode document; it ends the reading instead of the stack.
constexpr int kMaxDepth = 64;

struct FreeDoc {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

QString fromXml(const xmlChar* text) { return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString(); }

QString unreadable(const QString& shownName) {
  return core::GetSprachText(QStringLiteral("Barcode-Dokument unlesbar")) + QLatin1Char('\n') + shownName;
}

// The encoding the declaration names, "" when there is none.
QString declaredEncoding(const QByteArray& bytes) {
  // Matched against the first 200 bytes as Latin-1, since the declaration has to be found before
  // the encoding is known; one that ends later counts as missing.
  static const QRegularExpression declaration(QStringLiteral(R"(^\s*<\?xml[^>]*?encoding\s*=\s*["']([^"']*)["'])"));
  const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(200)));
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

bool element(const xmlNode* node) { return node && node->type == XML_ELEMENT_NODE; }

bool read(const xmlNode* node, DocumentElement& out, int depth) {
  if (depth > kMaxDepth) return false;
  out.name = fromXml(node->name);
  for (const xmlAttr* a = node->properties; a; a = a->next) {
    // An attribute with an empty value has no child nodes and gives null here. It is still
    // appended as an empty string, because readers take attributes by position and a gap would
    // shift the later ones.
    xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
    out.attributes << fromXml(value);
    xmlFree(value);
  }
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (!element(child)) continue;
    if (!read(child, out.children.emplace_back(), depth + 1)) return false;
  }
  return true;
}

}  // namespace

std::vector<const DocumentElement*> BarcodeDocumentContent::forms() const {
  std::vector<const DocumentElement*> found;
  for (const DocumentElement& e : elements)
    if (e.name == QLatin1String("fh")) found.push_back(&e);
  // The pointers refer into `elements`, so they hold only while this object lives and that vector
  // is unchanged.
  return found;
}

std::variant<BarcodeDocumentContent, QString> ReadBarcodeDocument(const QByteArray& bytes, const QString& shownName) {
  if (bytes.size() > kMaxBarcodeDocumentBytes) return unreadable(shownName);
  const QString encoding = declaredEncoding(bytes);
  const bool ansi = encoding.isEmpty() || encoding.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0;
  const QByteArray text = ansi ? platform::win1252::decode(bytes).toUtf8() : bytes;
  // Converted text is UTF-8 while its declaration may still say ISO-8859-1, so the encoding is
  // passed explicitly and overrides the declaration; otherwise null lets the parser follow it.
  const std::unique_ptr<xmlDoc, FreeDoc> doc(xmlReadMemory(text.constData(), static_cast<int>(text.size()), nullptr,
                                                           ansi ? "UTF-8" : nullptr,
                                                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc || doc->intSubset || doc->extSubset) return unreadable(shownName);
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || fromXml(root->name) != QLatin1String("doc")) return unreadable(shownName);
  BarcodeDocumentContent content;
  for (const xmlNode* child = root->children; child; child = child->next) {
    if (!element(child)) continue;
    if (!read(child, content.elements.emplace_back(), 1)) return unreadable(shownName);
  }
  if (content.elements.size() < 2) return unreadable(shownName);
  content.identity = content.elements[1];
  return content;
}

std::variant<BarcodeDocumentContent, QString> ReadBarcodeDocumentFile(const QString& path) {
  QFile file(path);
  if (file.size() > kMaxBarcodeDocumentBytes || !file.open(QIODevice::ReadOnly)) return unreadable(path);
  // Asks for one byte more than the limit, so a file that grew after the size check still fails
  // the size test of ReadBarcodeDocument instead of being cut off unnoticed.
  return ReadBarcodeDocument(file.read(kMaxBarcodeDocumentBytes + 1), path);
}

}  // namespace canton::ge::barcode
