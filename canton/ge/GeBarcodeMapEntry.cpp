/*
 * Flattens barcode map nodes into lists of texts, either as a header with value rows or with each
 * child as one row.
 */
#include "canton/ge/GeBarcodeMapEntry.h"

namespace canton::ge::barcode {

QStringList childTexts(const core::BarcodeMapNode& node) {
  QStringList texts;
  texts.reserve(node.childCount());
  for (const core::BarcodeMapNode& child : node.children) texts << child.text;
  return texts;
}

std::optional<MapEntry> MapEntry::of(const core::BarcodeMapNode& node) {
  if (node.childCount() < 7) return std::nullopt;
  MapEntry entry;
  for (int k = 0; k < 7; ++k) entry.header << node.headerValue(k);
  // Child 7 starts the value rows, so a node with exactly seven children is a valid entry without
  // rows.
  for (int k = 7; k < node.childCount(); ++k) entry.rows.push_back(childTexts(node.children[static_cast<std::size_t>(k)]));
  return entry;
}

std::vector<QStringList> columnRows(const core::BarcodeMapNode& node) {
  std::vector<QStringList> rows;
  rows.reserve(node.children.size());
  for (const core::BarcodeMapNode& child : node.children) rows.push_back(childTexts(child));
  return rows;
}

}  // namespace canton::ge::barcode
