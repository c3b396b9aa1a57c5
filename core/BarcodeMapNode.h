#pragma once

#include <libxml/tree.h>

#include <QString>

#include <vector>

namespace core {

// One element of a barcode map, copied out of its file: its name, its whole text content and
// its element children. The map's elements are read by position, not by name; comments,
// processing instructions and text between the elements do not count as children.
struct BarcodeMapNode {
  QString name;
  QString text;
  std::vector<BarcodeMapNode> children;

  // The copy of an element and everything below it.
  static BarcodeMapNode fromXml(const xmlNode* element);

  int childCount() const { return static_cast<int>(children.size()); }
  // Child k, or nothing beyond the last.
  const BarcodeMapNode* child(int k) const;
  // The text of child k; "" beyond the last.
  QString childText(int k) const;
  // The value of a form entry's header child k: the text of its child 1; "" when missing.
  QString headerValue(int k) const;
};

}  // namespace core
