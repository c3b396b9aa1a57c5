/*
 * Expands a compact list of option lines into two lookup tables, one for a later sheet and one for
 * the first, and answers queries about single fields through the global field attribute. All
 * parsing happens in the constructor; a query is then one hash lookup, or none when page, kind and
 * sheet repeat the last query. The remembered answer is a pointer into the tables, which no method
 * changes after construction.
 */
#include "canton/common/SheetOptionTable.h"

#include "canton/common/FieldLists.h"
#include "core/FederalForms.h"
#include "forms/PageGlobals.h"

#include <QStringList>

namespace canton {

SheetOptionTable::SheetOptionTable(std::span<const SheetOptionLine> lines)
    : tables_{spelt(lines, false), spelt(lines, true)} {}

SheetOptionTable::Table SheetOptionTable::spelt(std::span<const SheetOptionLine> lines, bool firstSheet) {
  Table table;
  for (const SheetOptionLine& line : lines) {
    for (const QString& key : QString::fromLatin1(line.keys).split(QLatin1Char(','))) {
      // The entry is made before the sheet tests, so a key listed only for later sheets still
      // exists, empty, in the first sheet's table. OptionCheck then answers with an empty text
      // instead of asking the federal forms.
      Directives& directives = table[key];
      if (line.sheet == OptionSheets::First && !firstSheet) continue;
      if (line.sheet == OptionSheets::Later && firstSheet) continue;
      // insert replaces an earlier value, so when two lines name the same field, the later line
      // wins.
      for (const int index : ExpandIndices(line.indices))
        directives.insert(static_cast<std::int16_t>(index), QLatin1String(line.directive));
    }
  }
  return table;
}

const SheetOptionTable::Directives* SheetOptionTable::directivesOf(const QString& pageCode, const QString& kind,
                                                                   bool firstSheet) const {
  if (last_.held && last_.firstSheet == firstSheet && last_.pageCode == pageCode && last_.kind == kind) return last_.found;
  const Table& options = tables_[firstSheet ? 1 : 0];
  const auto found = options.constFind(pageCode + QLatin1Char(' ') + kind);
  // A miss is remembered too, as a null pointer; held tells it from a memory not yet filled.
  last_ = {pageCode, kind, firstSheet, found == options.constEnd() ? nullptr : &*found, true};
  return last_.found;
}

void SheetOptionTable::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index, bool firstSheet) const {
  forms::PageGlobals& globals = forms::pageGlobals();
  globals.gFieldAttribute.clear();
  globals.gScheduleLink.clear();
  const Directives* directives = directivesOf(pageCode, kind, firstSheet);
  if (!directives) {
    core::federalForms().FederalFieldAttribute(pageCode, kind, index);
    return;
  }
  globals.gFieldAttribute = directives->value(index);
}

}  // namespace canton
