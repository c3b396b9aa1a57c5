/*
 * Offers the menu entry for the supplementary sheets and defines the page behind it. The two steps
 * are tied together by the menu key "BBA BBA": the entry is created with it for form code "HFO",
 * and the page is defined when the same key comes back, so a change must be made in both places.
 */
#include "canton/common/SheetFederalForms.h"

#include "core/Texts.h"
#include "forms/FormHelpers.h"
#include "shell/MenuModel.h"

namespace canton {

void SheetFederalForms::BuildFederalFormsMenu(const QString& formCode, std::int16_t& menuGroup, std::int16_t, std::int16_t) {
  if (formCode != QStringLiteral("HFO")) return;
  shell::MakeMenu(QStringLiteral("&") + core::GetSprachText(QStringLiteral("Beilagen")), QStringLiteral("BBA BBA"), shell::kCommand,
                  menuGroup, 0, 0, 0);
}

void SheetFederalForms::DefineFederalPages(const QString& menuKey, const QString&, std::int32_t menuIndex, std::int16_t) {
  if (menuKey != QStringLiteral("BBA BBA")) return;
  forms::MakeFormArgs page;
  page.DBField = QStringLiteral("BBA ");
  page.formCode = QStringLiteral("BB");
  page.pageLetter = QStringLiteral("A");
  page.pages = QStringLiteral("A---");
  page.AnzVA = 603;
  page.AnzVN = -1;
  page.AnzVR = -1;
  page.AnzVD = -1;
  page.caption = QStringLiteral(" ");
  page.formStyle = 2;
  page.menuIndex = menuIndex;
  page.takeover = 1;
  forms::MakeForm(page);
}

// The page code is ignored: the same grid set-up runs for each call.
void SheetFederalForms::SetFederalGridRegions(const QString&) { forms::InitHilfsFormGrid(); }

}  // namespace canton
