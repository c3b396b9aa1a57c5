/*
 * Turns a raw map entry, a header plus rows of text cells, into lookup tables for the import. The
 * node name chosen from the document type leads to the form node, the form id picks the entry
 * among its children, and each row is sorted by the length of its first cell into schedule keys,
 * sheet keys or placeable fields. The planner then asks for fields by "f" and "c".
 */
#include "canton/ge/GeBarcodeImportMap.h"

#include "canton/ge/GeBarcodeMapEntry.h"

namespace canton::ge::barcode {
namespace {

const QChar kBar(0xA6);

int wholeNumber(const QString& text, int fallback) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : fallback;
}

// Both parts are trimmed here, for storing and for looking up, so padding in the map or the
// document cannot make a key miss.
QString fieldKey(const QString& f, const QString& c) { return f.trimmed() + QLatin1Char('|') + c.trimmed(); }

}  // namespace

const ImportField* ImportFormEntry::field(const QString& f, const QString& c) const {
  // The pointer leads into the hash and holds until `fields` is changed.
  const auto found = fields.constFind(fieldKey(f, c));
  return found == fields.constEnd() ? nullptr : &*found;
}

QString ImportFormNodeName(const QString& documentType) {
  return documentType.trimmed() == QLatin1String("SA") ? QStringLiteral("FormularSA") : QStringLiteral("FormularAF");
}

ImportFormEntry ImportEntryOf(const MapEntry& entry) {
  ImportFormEntry form;
  form.formId = entry.header.value(0).trimmed();
  form.instances = std::max(1, wholeNumber(entry.header.value(2), 1));
  for (const QString& key : entry.header.value(4).split(kBar)) form.pageKeys << key.trimmed();
  form.formCode = entry.header.value(5).trimmed();
  form.pageMask = entry.header.value(6).trimmed();
  for (const QStringList& row : entry.rows) {
    const QString key = row.value(0).trimmed();
    if (key.size() == 11) {
      if (!form.scheduleKeys.contains(key)) form.scheduleKeys << key;
      continue;
    }
    if (key.size() == 4) {
      if (!form.sheetKeys.contains(key)) form.sheetKeys << key;
      continue;
    }
    // Only rows with an empty key describe a value; keys of other lengths are passed over.
    if (!key.isEmpty()) continue;
    bool numeric = false;
    const int index = row.value(8).trimmed().toInt(&numeric);
    const QString target = row.value(7).trimmed();
    const int page = wholeNumber(row.value(9), 0);
    // A constant (no index), a computed value or a page beyond the fourth is not placed.
    if (!numeric || page < 0 || page > 3 || (target != QLatin1String("A") && target != QLatin1String("N") &&
                                             target != QLatin1String("D")))
      continue;
    // For example, cells 2 "12", 3 "3", 7 "N", 8 "40" and an empty 9 give field "12|3" at numeric
    // page 0, index 40. A later row with the same key replaces the earlier one.
    form.fields.insert(fieldKey(row.value(2), row.value(3)),
                       ImportField{row.value(4).trimmed(), row.value(6).trimmed() == QLatin1String("1"), target, index,
                                   page, row.value(10).trimmed()});
  }
  return form;
}

std::optional<ImportFormEntry> FindImportFormEntry(const core::BarcodeMapNode& formNode, const QString& formId) {
  for (const core::BarcodeMapNode& node : formNode.children) {
    const std::optional<MapEntry> entry = MapEntry::of(node);
    if (entry && entry->header.value(0).trimmed() == formId.trimmed()) return ImportEntryOf(*entry);
  }
  return std::nullopt;
}

}  // namespace canton::ge::barcode
