// The forms-menu entries of a series of sheets: what each sheet holds instead of its plain
// stored caption.
#include "canton/common/SeriesCaptions.h"

#include "core/Blanks.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/SheetMenuEntry.h"

#include <optional>

namespace canton {
namespace {

// A sheet's menu key is its name plus the tail, such as "K03 KBA". The stored items keep their
// defaults, 2 and 3.
MenuSeries gainSheets() {
  QStringList sheets;
  for (int n = 0; n <= 9; ++n) sheets << QStringLiteral("K%1").arg(n, 2, 10, QLatin1Char('0'));
  return {sheets, " KBA", "KB", 3, 4, "Nr. "};
}

// The index is tested first, so a field the open form does not have counts as empty.
QString openText(int index) {
  const core::ValueArray& texts = core::valueStore().pages.VA;
  return texts.contains(0, index) ? texts(0, index) : QString();
}

}  // namespace

// Relabels the series; a sheet without a menu entry ends it before the redraw.
void relabelSeries(const MenuSeries& series, bool reset) {
  const QString prefix = QLatin1String(series.prefix);
  // With a sheet of the series open, just that sheet is relabelled, from the fields on screen,
  // which may be newer than its hand-over record.
  if (!reset && federal::openOnFirstPage(QLatin1String(series.formCode))) {
    const QString key = core::gTaxForm().curDBField + QLatin1String(series.keyTail);
    const std::optional<federal::SheetMenuEntry> entry = federal::findSheetMenuEntry(key);
    if (!entry) return;
    const QString first = openText(series.firstField);
    const QString second = openText(series.secondField);
    // Texts "3" and "Mill" give "Nr. 3 Mill" with the prefix "Nr. "; two blank texts bring back
    // the stored caption.
    federal::renameSheet(key, *entry,
                         core::isBlank(first + second) ? entry->caption
                                                       : prefix + first.trimmed() + QLatin1Char(' ') + second.trimmed());
  } else {
    for (const QString& sheet : series.sheets) {
      const QString key = sheet + QLatin1String(series.keyTail);
      const std::optional<federal::SheetMenuEntry> entry = federal::findSheetMenuEntry(key);
      if (!entry) return;
      // The stored caption stands on a reset and for a sheet whose two items are blank, so an
      // emptied sheet loses its former label.
      QString caption = entry->caption;
      if (!reset) {
        const QString first = core::POD(sheet, 0, series.firstItem);
        const QString second = core::POD(sheet, 0, series.secondItem);
        // Trimming after the join removes the blank left over when one of the two texts is
        // missing.
        if (!core::isBlank(first + second)) caption = prefix + (first + QLatin1Char(' ') + second).trimmed();
      }
      federal::renameSheet(key, *entry, caption);
    }
  }
  core::gProjekt().MenuRedraw();
}

void SerienMenusBeschriftenK(bool reset) { relabelSeries(gainSheets(), reset); }

}  // namespace canton
