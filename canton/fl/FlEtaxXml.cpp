#include "canton/fl/FlCantonLayer.h"

namespace canton::fl {

// The return has no e-tax document yet: no barcode content.
QString FlCantonLayer::WriteBarcodeXml(bool write) { return CantonLayer::WriteBarcodeXml(write); }

void FlCantonLayer::WriteXmlTabelle(const core::BarcodeMapNode& formEntry) { CantonLayer::WriteXmlTabelle(formEntry); }

}  // namespace canton::fl
