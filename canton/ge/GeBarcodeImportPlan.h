#pragma once

#include "canton/ge/GeBarcodeDocument.h"
#include "canton/ge/GeBarcodeImportMap.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What one form element of a decoded barcode document puts into the new return: the values
// of each page group it fills and the contents of its schedules, worked out before anything
// is stored.
namespace canton::ge::barcode {

// One value in the page value arrays.
struct Placement {
  bool mainArrays = false;
  QString target;  // "A", "N" or "D"
  int page = 0;
  int index = 0;
  QString value;
};

// The values of one page group of a form (an instance, the form itself or one of its sheets),
// saved as a page save saves it.
struct PageSet {
  QString group;
  QString formCode;
  QString pageMask;
  std::vector<Placement> values;
};

// A schedule's stored content: the row count, "¦¦", then each row's cells joined by TAB and
// ended by "¦".
struct ScheduleContent {
  QString key;
  QString content;
};

struct FormImportPlan {
  std::vector<PageSet> pages;
  std::vector<ScheduleContent> schedules;
  // The value records and tables the map does not place ("f|c", or "td <n>" for an instance
  // beyond the map's page keys).
  QStringList skipped;
};

// Where the plan looks up the parts of the map beyond the form entry.
struct ImportParts {
  // The column rows of a schedule key, or null.
  std::function<const std::vector<QStringList>*(const QString& key)> scheduleColumns;
  // The number of cells of a schedule's rows by its definition; 0 when unknown (then the
  // widest column of the map).
  std::function<int(const QString& key)> scheduleWidth;
  // The sheet entry of a four-character key, or null.
  std::function<const MapEntry*(const QString& key)> sheet;
  // The stored value of a record (ImportedBarcodeValue unless replaced).
  std::function<QString(const QString& kind, const QString& conversion, const QString& value, bool noNegation)> value;
};

// The plan of one "fh" element by its form entry. The element's first child holds the value
// records ("dr": f, c, m, v) and tables ("tb" of "td"): a table whose records carry a schedule
// key of the form or its sheets in "f" is that schedule, one row per "td"; otherwise, in a
// form of several instances, each "td" is the next instance, filling the next page key.
FormImportPlan PlanFormImport(const DocumentElement& form, const ImportFormEntry& entry, const ImportParts& parts);

}  // namespace canton::ge::barcode
