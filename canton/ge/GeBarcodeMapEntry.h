#pragma once

#include "core/BarcodeMapNode.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The elements of the Geneva barcode map as the walk reads them: child k is the k-th element
// child, and a node's text is its whole text content.
namespace canton::ge::barcode {

// The texts of the children of a node, in order.
QStringList childTexts(const core::BarcodeMapNode& node);

// A form entry or a sheet entry: the seven header items (each the text of child 1 of its
// header child) and the value rows from child 7 on (each the texts of its children).
struct MapEntry {
  QStringList header;
  std::vector<QStringList> rows;

  // The entry of a map element; nothing when it has fewer than seven header children.
  static std::optional<MapEntry> of(const core::BarcodeMapNode& node);
};

// The column rows of a schedule's map element: the texts of the children of each child.
std::vector<QStringList> columnRows(const core::BarcodeMapNode& node);

}  // namespace canton::ge::barcode
