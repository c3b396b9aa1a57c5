/*
 * Works out, without touching a database, where the values of one form element go. A planner walks
 * the form's first child: value records go to the form's page group or to a sheet's, tables with a
 * known schedule key become schedule content, and the rest is listed as skipped. The map lookups
 * come in as functions, and a value conversion passed with them replaces the standard one.
 */
#include "canton/ge/GeBarcodeImportPlan.h"

#include "canton/ge/GeBarcodeImportValues.h"

#include <algorithm>
#include <optional>

namespace canton::ge::barcode {
namespace {

const QChar kBar(0xA6);

int wholeNumber(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}

QString attribute(const DocumentElement& element, int k) { return element.attributes.value(k); }

bool isRecord(const DocumentElement& element) { return element.name == QLatin1String("dr"); }

// The "f" of the first value record below a table: its schedule key, when it is one.
QString firstRecordKey(const DocumentElement& table) {
  for (const DocumentElement& row : table.children)
    for (const DocumentElement& cell : row.children)
      if (isRecord(cell)) return attribute(cell, 0).trimmed();
  return {};
}

class Planner {
 public:
  // Sheets the map does not know are left out. sheetSets_ runs parallel to sheets_ and stays empty
  // at a position until that sheet receives its first value. Entry and parts are held by reference
  // and must outlive the planner.
  Planner(const ImportFormEntry& entry, const ImportParts& parts) : entry_(entry), parts_(parts) {
    for (const QString& key : entry.sheetKeys) {
      const MapEntry* sheet = parts.sheet ? parts.sheet(key) : nullptr;
      if (sheet) sheets_.push_back(ImportEntryOf(*sheet));
    }
    sheetSets_.resize(sheets_.size());
  }

  FormImportPlan run(const DocumentElement& form) {
    const DocumentElement* body = form.children.empty() ? nullptr : &form.children.front();
    if (entry_.instances > 1) {
      if (body) {
        // Counts the cells across all rows, not per row: with page keys "A¦¦C", two cells in the
        // first row and one in the second, the first goes to "A", the second is skipped as "td 2"
        // and the third goes to "C".
        int instance = 0;
        for (const DocumentElement& child : body->children) {
          if (isRecord(child) || isSchedule(child)) {
            // A record or schedule beside the rows belongs to no instance, so it gets no page
            // group and a record can land on a sheet only.
            place(child, std::nullopt);
            continue;
          }
          for (const DocumentElement& td : child.children) {
            const int n = instance++;
            if (n >= entry_.pageKeys.size() || entry_.pageKeys.at(n).isEmpty()) {
              plan_.skipped << QStringLiteral("td %1").arg(n + 1);
              continue;
            }
            const std::size_t set = addSet(entry_, entry_.pageKeys.at(n));
            for (const DocumentElement& inner : td.children) place(inner, set);
          }
        }
      }
    } else {
      // The group is added even when the form has no body, so the form is still read, computed and
      // saved without values.
      const std::size_t set = addSet(entry_, entry_.pageKeys.value(0));
      if (body)
        for (const DocumentElement& child : body->children) place(child, set);
    }
    // Moves the plan out, so a planner serves for one run.
    return std::move(plan_);
  }

 private:
  std::size_t addSet(const ImportFormEntry& of, const QString& group) {
    // Groups are addressed by index, because adding another may move the vector's contents.
    plan_.pages.push_back(PageSet{group, of.formCode, of.pageMask, {}});
    return plan_.pages.size() - 1;
  }

  QString value(const QString& kind, const QString& conversion, const QString& v, bool noNegation) const {
    return parts_.value ? parts_.value(kind, conversion, v, noNegation) : ImportedBarcodeValue(kind, conversion, v, noNegation);
  }

  bool knownScheduleKey(const QString& key) const {
    if (entry_.scheduleKeys.contains(key)) return true;
    return std::any_of(sheets_.begin(), sheets_.end(), [&](const ImportFormEntry& s) { return s.scheduleKeys.contains(key); });
  }

  bool isSchedule(const DocumentElement& element) const {
    if (isRecord(element)) return false;
    const QString key = firstRecordKey(element);
    // A known key is not enough: without columns in the map the table counts as no schedule, and
    // schedule() relies on this check when it dereferences them.
    return !key.isEmpty() && knownScheduleKey(key) && parts_.scheduleColumns && parts_.scheduleColumns(key);
  }

  // A record or table inside the form (set: its page group; none for the form of instances).
  void place(const DocumentElement& element, std::optional<std::size_t> set) {
    if (!isRecord(element)) {
      if (isSchedule(element)) schedule(element);
      else plan_.skipped << element.name;
      return;
    }
    const QString f = attribute(element, 0);
    const QString c = attribute(element, 1);
    const QString v = attribute(element, 3);
    // The form's own field wins over a sheet's, and among the sheets the first that knows the
    // field takes the value.
    if (set) {
      if (const ImportField* field = entry_.field(f, c)) {
        plan_.pages[*set].values.push_back(placement(*field, v));
        return;
      }
    }
    for (std::size_t s = 0; s < sheets_.size(); ++s) {
      const ImportField* field = sheets_[s].field(f, c);
      if (!field) continue;
      // A sheet's page group is created with its first value, so a sheet without values is not
      // saved; later values go to the same group.
      if (!sheetSets_[s]) sheetSets_[s] = addSet(sheets_[s], sheets_[s].pageKeys.value(0));
      plan_.pages[*sheetSets_[s]].values.push_back(placement(*field, v));
      return;
    }
    plan_.skipped << f.trimmed() + QLatin1Char('|') + c.trimmed();
  }

  Placement placement(const ImportField& field, const QString& v) const {
    return Placement{field.mainArrays, field.target, field.page, field.index, value(field.kind, field.conversion, v, false)};
  }

  void schedule(const DocumentElement& table) {
    const QString key = firstRecordKey(table);
    const std::vector<QStringList>& columns = *parts_.scheduleColumns(key);
    int width = parts_.scheduleWidth ? parts_.scheduleWidth(key) : 0;
    // Without a width from the schedule, the highest column position in the map counts, so columns
    // 1, 2 and 4 give 4.
    if (width <= 0)
      for (const QStringList& column : columns) width = std::max(width, wholeNumber(column.value(5)));
    QString rows;
    int count = 0;
    for (const DocumentElement& td : table.children) {
      QStringList cells(width);
      for (const DocumentElement& record : td.children) {
        if (!isRecord(record)) continue;
        const QString c = attribute(record, 1).trimmed();
        const auto column = std::find_if(columns.begin(), columns.end(),
                                         [&](const QStringList& row) { return row.value(2).trimmed() == c; });
        // Column positions count from 1, and 0 stands for an unknown or unreadable one. The range
        // check keeps the write below inside the row.
        const int k = column == columns.end() ? 0 : wholeNumber(column->value(5));
        if (k < 1 || k > width) {
          plan_.skipped << key + QLatin1Char('|') + c;
          continue;
        }
        cells[k - 1] = value(column->value(3).trimmed(), column->value(6).trimmed(), attribute(record, 3), true);
      }
      // Every child of the table gives a row, even one without records, so the positions and the
      // count stay in step with the document.
      rows += cells.join(QLatin1Char('\t')) + kBar;
      ++count;
    }
    // Two rows of width 3, with "a" and "5" in columns 1 and 3 and then "b" in column 1, become
    // "2¦¦a, tab, tab, 5¦b, tab, tab¦", without the commas and spaces.
    const QString content = QString::number(count) + kBar + kBar + rows;
    // A second table with the same key replaces the content of the first and keeps its place in
    // the list; rows are not merged.
    const auto known = std::find_if(plan_.schedules.begin(), plan_.schedules.end(),
                                    [&](const ScheduleContent& s) { return s.key == key; });
    if (known == plan_.schedules.end()) plan_.schedules.push_back(ScheduleContent{key, content});
    else known->content = content;
  }

  const ImportFormEntry& entry_;
  const ImportParts& parts_;
  std::vector<ImportFormEntry> sheets_;
  std::vector<std::optional<std::size_t>> sheetSets_;
  FormImportPlan plan_;
};

}  // namespace

FormImportPlan PlanFormImport(const DocumentElement& form, const ImportFormEntry& entry, const ImportParts& parts) {
  return Planner(entry, parts).run(form);
}

}  // namespace canton::ge::barcode
