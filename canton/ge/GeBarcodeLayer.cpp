// The Geneva layer's barcode document: the shipped maps and the store of the securities form.
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeBarcodeXml.h"

#include "core/Speichern.h"

namespace canton::ge {

QString GeCantonLayer::WriteBarcodeXml(bool write) {
  return barcode::WriteBarcodeXml(*this, barcode::shippedMaps(),
                                  [](const QString& formCode, const QString& group, const QString& pages, bool noParentUpdate) {
                                    core::Speichern(false, formCode, group, pages, false, noParentUpdate, false, false);
                                  },
                                  write);
}

void GeCantonLayer::WriteXmlTabelle(const core::BarcodeMapNode& formEntry) {
  if (barcode::BarcodeWriter* writer = barcode::currentWriter()) writer->WriteXmlTabelle(formEntry);
}

}  // namespace canton::ge
