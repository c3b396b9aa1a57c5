#pragma once

#include "canton/ge/GeBarcodeMapEntry.h"
#include "core/BarcodeMapNode.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// Where the values of a decoded barcode document go back to: the form entries of the Geneva
// form map, read as the barcode writer reads them.
namespace canton::ge::barcode {

// A value row of a form entry: where its value lies in the page value arrays.
struct ImportField {
  QString kind;        // child 4: the value kind ("D", "B", "N" …)
  bool mainArrays;     // child 6 = "1": the main form's arrays
  QString target;      // child 7: "A" text, "N" numeric, "D" hidden ("R" computed: not placed)
  int index = 0;       // child 8
  int page = 0;        // child 9: 0 to 3 (4 and more are not placed)
  QString conversion;  // child 10: "-1" place code, "-2" canton number
};

// A form entry: its header and its value rows by field and sequence number ("f" and "c"),
// with the schedule and sheet keys its rows name.
struct ImportFormEntry {
  QString formId;     // header 0
  int instances = 1;  // header 2
  QStringList pageKeys;  // header 4, "¦"-separated
  QString formCode;   // header 5
  QString pageMask;   // header 6
  QHash<QString, ImportField> fields;  // "f|c" -> field
  QStringList scheduleKeys;  // rows of an eleven-character key
  QStringList sheetKeys;     // rows of a four-character key

  // The field of a value record, or nothing when the map does not place it (unknown, a
  // constant, a computed value or a page beyond the fourth).
  const ImportField* field(const QString& f, const QString& c) const;
};

// The form node of the document type: "FormularSA" for "SA", "FormularAF" otherwise.
QString ImportFormNodeName(const QString& documentType);

// The import's view of a form or sheet entry of the map.
ImportFormEntry ImportEntryOf(const MapEntry& entry);

// The entry of the form id among the form node's children; nothing when none has it.
std::optional<ImportFormEntry> FindImportFormEntry(const core::BarcodeMapNode& formNode, const QString& formId);

}  // namespace canton::ge::barcode
