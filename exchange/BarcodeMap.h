#pragma once

#include "core/BarcodeMapNode.h"

#include <QString>

#include <memory>

// The barcode map files: per form which fields go into a canton's barcode, under which field
// numbers and in which value format. The canton map "CB<yy><NatJur>[_uj].xml" lies in the
// program folder; the form map "<KT>/<KT><yy><NatJur>_map[_uj].xml" of the Geneva and the
// Liechtenstein builds beside it.
namespace exchange {

QString cantonBarcodeMapPath();
QString formBarcodeMapPath();

// The form node's path below the root: "<canton>/Formular", in the Geneva legal-entity build
// "GE/FormularSA" for capital companies and "GE/FormularAF" for the others.
QString barcodeFormNodeName();

// One map node looked up, or the message naming the map file when that file is missing, does
// not load, or has no part for the canton. The node is shared with the map's cache: a lookup
// copies no element tree, and the same node comes back until the map file changes.
struct BarcodeMapLookup {
  std::shared_ptr<const core::BarcodeMapNode> node;
  QString problem;
};

// Hands every child of the map's form node, in document order, to the canton's table writer
// (the builds whose layer claims the entries) or to the form-group writer (the other builds).
// "" when done, else the message naming the map file (missing, not loadable, or without the
// form node).
QString ReadBarcodeMap();

// The form node of that name in the build's form map (the Geneva or Liechtenstein form map,
// else the canton map): /dataroot/<canton>/<nodeName>, whatever return is open.
BarcodeMapLookup ReadBarcodeFormNode(const QString& nodeName);
// The first node /dataroot/<canton>/Aufstellung/<key> of the canton map.
BarcodeMapLookup ReadBarcodeMapSchedules(const QString& key);
// The first node /dataroot/<canton>/Beiblatt/<key> of the canton map.
BarcodeMapLookup ReadBarcodeMapBeiblatt(const QString& key);

}  // namespace exchange
