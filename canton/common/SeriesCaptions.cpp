// The forms-menu entries of a series of sheets: what each sheet holds instead of its plain
// stored caption.
#include "canton/common/SeriesCaptions.h"

#include "core/Blanks.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/MenuModel.h"

#include <QAction>

#include <optional>

namespace canton {
namespace {

MenuSeries gainSheets() {
  QStringList sheets;
  for (int n = 0; n <= 9; ++n) sheets << QStringLiteral("K%1").arg(n, 2, 10, QLatin1Char('0'));
  return {sheets, " KBA", "KB", 3, 4, "Nr. "};
}

struct SheetEntry {
  std::int32_t id = 0;
  QString caption;
};

std::optional<SheetEntry> findEntry(const QString& key) {
  const std::int32_t id = shell::FindMenu(key, true);
  const core::Menu* entry = shell::menuEntry(id);
  if (id == 0 || entry == nullptr) return std::nullopt;
  return SheetEntry{id, entry->Caption};
}

// Shows the caption on the menu entry and, without its "&" marks, as the sheet's title.
void rename(const QString& key, const SheetEntry& entry, const QString& caption) {
  if (QAction* action = core::gProjekt().menuAction(entry.id)) action->setText(caption);
  const QString title = core::PullAmpersand(caption);
  if (core::TaxForm* page = core::gTaxForms().Item(key)) page->Caption2 = title;
  if (core::gTaxForm().key == key) core::gTaxForm().Caption2 = title;
}

QString openText(int index) {
  const core::ValueArray& texts = core::valueStore().pages.VA;
  return texts.contains(0, index) ? texts(0, index) : QString();
}

bool openOn(const char* formCode) {
  const core::TaxForm& open = core::gTaxForm();
  return core::gProjekt().FB && open.curName == QLatin1String(formCode) && open.curPage == QLatin1String("A");
}

}  // namespace

// Relabels the series; a sheet without a menu entry ends it before the redraw.
void relabelSeries(const MenuSeries& series, bool reset) {
  const QString prefix = QLatin1String(series.prefix);
  if (!reset && openOn(series.formCode)) {
    const QString key = core::gTaxForm().curDBField + QLatin1String(series.keyTail);
    const std::optional<SheetEntry> entry = findEntry(key);
    if (!entry) return;
    const QString first = openText(series.firstField);
    const QString second = openText(series.secondField);
    rename(key, *entry,
           core::isBlank(first + second) ? entry->caption
                                         : prefix + first.trimmed() + QLatin1Char(' ') + second.trimmed());
  } else {
    for (const QString& sheet : series.sheets) {
      const QString key = sheet + QLatin1String(series.keyTail);
      const std::optional<SheetEntry> entry = findEntry(key);
      if (!entry) return;
      QString caption = entry->caption;
      if (!reset) {
        const QString first = core::POD(sheet, 0, 2);
        const QString second = core::POD(sheet, 0, 3);
        if (!core::isBlank(first + second)) caption = prefix + (first + QLatin1Char(' ') + second).trimmed();
      }
      rename(key, *entry, caption);
    }
  }
  core::gProjekt().MenuRedraw();
}


void SerienMenusBeschriftenK(bool reset) { relabelSeries(gainSheets(), reset); }

}  // namespace canton
