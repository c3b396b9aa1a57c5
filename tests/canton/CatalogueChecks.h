#pragma once

#include "core/FederalForms.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

// What the catalogue tests of the builds read and look for: a menu entry's caption, the
// federal groups and pages a menu hands on, and a table of catalogue entries.
namespace canton_testing {

// The caption of the menu entry of the key; "<none>" when the menu has no such entry.
inline QString menuCaption(const char* key) {
  core::Menus& menus = core::gProjekt().menus();
  for (int i = 1; i <= menus.Count(); ++i)
    if (menus.Item(i).key == QLatin1String(key)) return menus.Item(i).Caption;
  return QStringLiteral("<none>");
}

// The caption the data sheet for the cantonal tax office takes in the user's language, or
// in the one given.
inline QString dataSheetCaption(std::int16_t language = 0) {
  return core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung"), language);
}

struct MenuCaptionCase {
  const char* key;
  QString caption;
};

inline void expectMenuCaptions(std::span<const MenuCaptionCase> cases) {
  for (const MenuCaptionCase& c : cases) EXPECT_EQ(menuCaption(c.key), c.caption) << c.key;
}

// The catalogue page of the key; a missing page fails the test that asks for it.
inline const core::TaxForm& cataloguePage(const char* key) {
  const core::TaxForm* form = core::gTaxForms().Item(QLatin1String(key));
  if (form == nullptr) throw std::runtime_error(std::string("no page ") + key);
  return *form;
}

// Records the federal groups of the menu with their hide and start flags ("RVA 3 0 0") and
// the pages handed to the federal catalogue with menu index and takeover ("RVA RVA 0 1").
class FederalMenuRecorder final : public core::FederalForms {
 public:
  void BuildFederalFormsMenu(const QString& code, std::int16_t& group, std::int16_t hide, std::int16_t start) override {
    groups << QStringLiteral("%1 %2 %3 %4").arg(code).arg(group).arg(hide).arg(start);
  }
  void DefineFederalPages(const QString& key, const QString&, std::int32_t index, std::int16_t takeover) override {
    pages << QStringLiteral("%1 %2 %3").arg(key).arg(index).arg(takeover);
  }
  QStringList groups;
  QStringList pages;
};

// A page of the catalogue as the build registers it: its hidden-value count, takeover flag,
// second caption, next sheet, paper (210 upright, 297 landscape), form style and menu index.
struct PageEntry {
  const char* key;
  std::int16_t vd;
  std::int16_t takeover;
  const char* caption2;
  const char* dialogForm;
  std::int32_t width = 210;
  std::int32_t formStyle = 0;
  std::int32_t menuIndex = 0;
};

inline void expectEntries(std::span<const PageEntry> entries) {
  for (const PageEntry& e : entries) {
    SCOPED_TRACE(e.key);
    const core::TaxForm& form = cataloguePage(e.key);
    EXPECT_EQ(form.AnzVD, e.vd);
    EXPECT_EQ(form.DatenUebernahme, e.takeover);
    EXPECT_EQ(form.Caption2, QString::fromUtf8(e.caption2));
    EXPECT_EQ(form.DialogForm, QLatin1String(e.dialogForm));
    EXPECT_EQ(form.Width, e.width);
    EXPECT_EQ(form.Height, e.width == 210 ? 297 : 210);
    EXPECT_EQ(form.FormStyle, e.formStyle);
    EXPECT_EQ(form.MenuIndex, e.menuIndex);
    EXPECT_EQ(form.DBField, QString::fromLatin1(e.key).left(3));
  }
}

}  // namespace canton_testing
