#include "canton/ge/GeBarcodeMapEntry.h"

#include "core/XmlDocument.h"

namespace canton::ge::barcode {
namespace {

std::vector<const xmlNode*> elementChildren(const xmlNode* node) {
  std::vector<const xmlNode*> children;
  if (!node) return children;
  for (const xmlNode* child = node->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) children.push_back(child);
  return children;
}

}  // namespace

QStringList childTexts(const xmlNode* node) {
  QStringList texts;
  for (const xmlNode* child : elementChildren(node)) texts << core::XmlDocument::text(child);
  return texts;
}

std::optional<MapEntry> MapEntry::of(const xmlNode* node) {
  const std::vector<const xmlNode*> children = elementChildren(node);
  if (children.size() < 7) return std::nullopt;
  MapEntry entry;
  for (std::size_t k = 0; k < 7; ++k) entry.header << childTexts(children[k]).value(1);
  for (std::size_t k = 7; k < children.size(); ++k) entry.rows.push_back(childTexts(children[k]));
  return entry;
}

std::vector<QStringList> columnRows(const xmlNode* node) {
  std::vector<QStringList> rows;
  for (const xmlNode* child : elementChildren(node)) rows.push_back(childTexts(child));
  return rows;
}

}  // namespace canton::ge::barcode
