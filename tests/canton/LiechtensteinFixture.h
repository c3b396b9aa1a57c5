#pragma once

#include "canton/fl/FlCantonLayer.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "shell/MenuModel.h"
#include "tests/support/CoreFixture.h"

#include <QStringList>

#include <stdexcept>
#include <string>

namespace canton_testing {

// The Liechtenstein build with its canton layer, the shipped language file (German) and empty
// menus and catalogue.
class LiechtensteinFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.setKanton(QStringLiteral("FL"));
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = 1;
    p.Kapital = true;
    core::setCantonLayer(std::make_unique<canton::fl::FlCantonLayer>());
    forms::resetPageGlobals();
    forms::resetPageWindowState();
    shell::resetMenuState();
  }
  void TearDown() override {
    forms::resetPageGlobals();
    forms::resetPageWindowState();
    shell::resetMenuState();
    CoreFixture::TearDown();
  }

  // Builds the forms menu and the catalogue afresh.
  static void buildCatalogue() {
    core::gProjekt().menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
    core::cantonLayer().MakeMenuFormulare();
  }

  static const core::TaxForm& page(const char* key) {
    const core::TaxForm* form = core::gTaxForms().Item(QLatin1String(key));
    if (form == nullptr) throw std::runtime_error(std::string("no page ") + key);
    return *form;
  }

  // The keys of the menu's entries, in menu order.
  static QStringList menuKeys() {
    QStringList keys;
    core::Menus& menus = core::gProjekt().menus();
    for (int i = 1; i <= menus.Count(); ++i) keys << menus.Item(i).key;
    return keys;
  }

  // The open page's group, as the page window sets it before it asks the tables.
  static void openGroup(const char* group) {
    core::gTaxForm().DBField = QLatin1String(group);
    core::gTaxForm().curDBField = QLatin1String(group);
  }
};

}  // namespace canton_testing
