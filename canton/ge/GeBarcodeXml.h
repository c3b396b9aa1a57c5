#pragma once

#include "canton/ge/GeBarcodeWriter.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace core {
class CantonLayer;
}

// The Geneva barcode document of the open return: its frame, its form entries from the barcode
// map, and the zip archive of it cut into the chunks of the PDF417 symbols.
namespace canton::ge::barcode {

// The maps the document is built from.
struct BarcodeMaps {
  // Hands every form entry to the writer; "" when done, else the message naming the map file.
  std::function<QString(BarcodeWriter& writer)> formEntries;
  MapParts parts;
};

// The shipped maps: the form entries through the map reader, which hands them to the canton
// layer's table writer, and the schedule and sheet parts of the canton map.
BarcodeMaps shippedMaps();

// The writer the layer's table writer appends to while a document is built; null otherwise.
BarcodeWriter* currentWriter();

// The whole document for the open return, as text (each form's values read and computed).
QString BarcodeDocument(core::CantonLayer& layer, const BarcodeMaps& maps, const StoreForm& store);

// The archive cut into chunks of at most 790 bytes, each behind its head of ten bytes (2000
// and the chunk's length as 32-bit big-endian numbers, its number and the count).
QByteArray BarcodeChunks(const QByteArray& archive, std::int16_t& count);

// The base name of the temporary files ("<register number> <short name> fiskaro.xml", every
// character that could name a folder or is not allowed in a file name removed) and the name
// of the internal-mode copy.
QString BarcodeBaseName(const QString& registerNumber, const QString& shortName);
QString BarcodeCopyName(const QString& shortName);

// Builds the document, packs it and leaves its chunks in the barcode data; with `write` the
// first chunk's file is written and its path returned. A failure to write, pack or read the
// temporary files is thrown as core::Error; they are removed on every way out.
QString WriteBarcodeXml(core::CantonLayer& layer, const BarcodeMaps& maps, const StoreForm& store, bool write);

}  // namespace canton::ge::barcode
