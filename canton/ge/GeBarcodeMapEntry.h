#pragma once

#include <libxml/tree.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The elements of the Geneva barcode map as plain values, read by position: child k is the
// k-th element child, and a node's text is its whole text content. Taken out of the map at
// once, so that loading another map document never leaves a dangling node behind.
namespace canton::ge::barcode {

// The texts of the element children of a node, in order.
QStringList childTexts(const xmlNode* node);

// A form entry or a sheet entry: the seven header items (each the text of child 1 of its
// header child) and the value rows from child 7 on (each the texts of its children).
struct MapEntry {
  QStringList header;
  std::vector<QStringList> rows;

  // The entry of a map element; nothing when it has fewer than seven header children.
  static std::optional<MapEntry> of(const xmlNode* node);
};

// The column rows of a schedule's map element: the texts of the children of each child.
std::vector<QStringList> columnRows(const xmlNode* node);

}  // namespace canton::ge::barcode
