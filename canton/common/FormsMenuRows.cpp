/*
 * Turns table rows into menu entries, sending plain rows to the menu model and federal ones to the
 * federal forms.
 */
#include "canton/common/FormsMenuRows.h"

#include "core/CantonServices.h"
#include "core/FederalForms.h"

namespace canton {

void addFormsMenuRow(const FormsMenuRow& row) {
  // The menu calls take a hidden flag, so a shown row passes 0 and a hidden one -1.
  const std::int16_t hidden = row.shown ? 0 : -1;
  const std::int16_t start = row.mainForm ? 1 : 0;
  if (row.federal.isEmpty()) {
    shell::MakeMenu(row.caption, row.key, row.kind, shell::kGroupForms, 0, hidden, start);
    return;
  }
  std::int16_t forms = shell::kGroupForms;
  core::federalForms().BuildFederalFormsMenu(row.federal, forms, hidden, start);
}

void makeFormsMenu(const std::vector<FormsMenuRow>& rows) {
  std::int16_t group = 0;
  // Part 1 must come before the rows and part 2 after them, as the entries follow call order.
  core::cantonServices().MakeMenuStd(group, 1);
  for (const FormsMenuRow& row : rows) addFormsMenuRow(row);
  core::cantonServices().MakeMenuStd(group, 2);
}

}  // namespace canton
