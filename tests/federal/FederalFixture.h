#pragma once

#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "federal/FederalCatalogue.h"
#include "federal/SheetSeries.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "shell/MenuModel.h"
#include "tests/support/CoreFixture.h"

#include <QStringList>

#include <vector>

namespace federal_testing {

inline const QString kSourceDir = QStringLiteral(FISKARO_SOURCE_DIR "/");
inline const QString kProgramDir = QStringLiteral(FISKARO_PROGRAM_DIR);

// One menu entry as MakeMenu recorded it.
struct Entry {
  QString key;
  std::int32_t kind;
  QString caption;
  bool operator==(const Entry&) const = default;
};

// A build of canton GE with the shipped language file (German), the canton layer's defaults
// (every key goes to the federal forms), the federal forms installed and empty menus.
class FederalFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.Pfad = kSourceDir + QStringLiteral("data/");
    p.Sprachwahl = 1;
    core::runState().gMaxBeiblatt = 9;
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    federal::resetFederalState();
    forms::resetPageGlobals();
    forms::resetPageWindowState();
    shell::resetMenuState();
  }
  void TearDown() override {
    federal::resetFederalState();
    forms::resetPageGlobals();
    forms::resetPageWindowState();
    shell::resetMenuState();
    CoreFixture::TearDown();
  }

  static federal::FederalCatalogue& federalForms() { return static_cast<federal::FederalCatalogue&>(core::federalForms()); }

  // Sets the canton (with the participation sheets the start-up gives it) and empties the
  // menus and the catalogue.
  static void build(const QString& kanton) {
    core::Projekt& p = core::gProjekt();
    p.setKanton(kanton);
    core::runState().gMaxBeiblatt = kanton == QLatin1String("TG") ? 1 : 9;
    p.menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
  }

  // The entries the code adds to the forms menu of the canton.
  static std::vector<Entry> entriesOf(const QString& kanton, const QString& code, std::int16_t hide = 0, std::int16_t start = 0) {
    build(kanton);
    std::int16_t group = shell::kGroupForms;
    core::federalForms().BuildFederalFormsMenu(code, group, hide, start);
    return entries();
  }

  static std::vector<Entry> entries() {
    std::vector<Entry> list;
    const core::Menus& menus = core::gProjekt().menus();
    for (int i = 1; i <= menus.Count(); ++i) list.push_back({menus.Item(i).key, menus.Item(i).Style, menus.Item(i).Caption});
    return list;
  }

  static QStringList keys(const std::vector<Entry>& list) {
    QStringList keys;
    for (const Entry& entry : list) keys << entry.key;
    return keys;
  }

  static QString T(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

  // The open page: a copy of the catalogue entry, as the page window holds it.
  static core::TaxForm& open(const QString& key) {
    core::TaxForm* form = core::gTaxForms().Item(key);
    if (form == nullptr) {
      ADD_FAILURE() << "no page " << key.toStdString();
      return core::gTaxForm();
    }
    core::gTaxForm() = *form;
    return core::gTaxForm();
  }
};

inline void PrintTo(const Entry& entry, std::ostream* os) {
  *os << entry.key.toStdString() << " " << entry.kind << " \"" << entry.caption.toStdString() << "\"";
}

}  // namespace federal_testing
