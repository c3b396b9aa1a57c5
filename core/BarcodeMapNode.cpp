/*
 * Copies a libxml2 element tree recursively into nodes that own their strings, so the copy no
 * longer depends on the document. The accessors read children by position from 0.
 */
#include "core/BarcodeMapNode.h"

namespace core {

BarcodeMapNode BarcodeMapNode::fromXml(const xmlNode* element) {
  BarcodeMapNode node;
  if (!element) return node;
  node.name = QString::fromUtf8(reinterpret_cast<const char*>(element->name));
  // libxml2 allocates this text, which joins that of all descendants, and the caller has to free
  // it.
  xmlChar* content = xmlNodeGetContent(element);
  if (content) node.text = QString::fromUtf8(reinterpret_cast<const char*>(content));
  xmlFree(content);
  for (const xmlNode* child = element->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) node.children.push_back(fromXml(child));
  return node;
}

const BarcodeMapNode* BarcodeMapNode::child(int k) const {
  if (k < 0 || k >= childCount()) return nullptr;
  return &children[static_cast<std::size_t>(k)];
}

QString BarcodeMapNode::childText(int k) const {
  const BarcodeMapNode* node = child(k);
  return node ? node->text : QString();
}

// Child 1 is the second element: a header whose children hold "x" and "y" yields "y".
QString BarcodeMapNode::headerValue(int k) const {
  const BarcodeMapNode* node = child(k);
  return node ? node->childText(1) : QString();
}

}  // namespace core
