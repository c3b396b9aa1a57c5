/*
 * Finds a sheet's menu entry by key and puts a new caption on it, and tells whether a form's first
 * page is open.
 */
#include "federal/SheetMenuEntry.h"

#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "shell/MenuModel.h"

#include <QAction>

namespace federal {

std::optional<SheetMenuEntry> findSheetMenuEntry(const QString& key) {
  const std::int32_t id = shell::FindMenu(key, true);
  const core::Menu* entry = shell::menuEntry(id);
  // Identifier 0 means not found, so it is refused even if an entry comes back.
  if (id == 0 || entry == nullptr) return std::nullopt;
  return SheetMenuEntry{id, entry->Caption};
}

void renameSheet(const QString& key, const SheetMenuEntry& entry, const QString& caption) {
  if (QAction* action = core::gProjekt().menuAction(entry.id)) action->setText(caption);
  const QString title = core::PullAmpersand(caption);
  // The title goes to the stored page and, if that sheet is open, to the current form as well.
  if (core::TaxForm* page = core::gTaxForms().Item(key)) page->Caption2 = title;
  if (core::gTaxForm().key == key) core::gTaxForm().Caption2 = title;
}

bool openOnFirstPage(const QString& formCode) {
  const core::TaxForm& open = core::gTaxForm();
  return core::gProjekt().FB && open.curName == formCode && open.curPage == QLatin1String("A");
}

}  // namespace federal
