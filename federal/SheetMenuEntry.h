#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The forms-menu entry of a sheet of a series, relabelled from what the sheet holds.
namespace federal {

// The entry's command identifier and the caption it was added with.
struct SheetMenuEntry {
  std::int32_t id = 0;
  QString caption;
};

// The menu entry of the sheet's key; none when the menu has no such entry.
std::optional<SheetMenuEntry> findSheetMenuEntry(const QString& key);

// Shows the caption on the menu entry and, without its "&" marks, as the sheet's page title.
void renameSheet(const QString& key, const SheetMenuEntry& entry, const QString& caption);

// Whether a page window is open on page A of the form.
bool openOnFirstPage(const QString& formCode);

}  // namespace federal
