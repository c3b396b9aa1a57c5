#pragma once

#include "core/CantonLayer.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "shell/MenuModel.h"
#include "tests/support/CoreFixture.h"

#include <QStringList>

#include <memory>
#include <stdexcept>
#include <string>

namespace canton_testing {

// The case flags of a return type.
struct CaseFlags {
  bool Kapital = false;
  bool Verein = false;
  bool Kollektiv = false;
  bool Korporation = false;
  bool Ausser = false;
  bool Ausser2 = false;
  bool Steuerbefreit = false;
};

// A canton build with its layer `Layer`, the shipped language file (German) and empty menus
// and catalogue.
template <class Layer>
class CantonBuildFixture : public testing_support::CoreFixture {
 protected:
  explicit CantonBuildFixture(const char* kanton) : kanton_(kanton) {}

  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.setKanton(QLatin1String(kanton_));
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = 1;
    core::setCantonLayer(std::make_unique<Layer>());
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

  static void setFlags(const CaseFlags& flags) {
    core::Projekt& p = core::gProjekt();
    p.Kapital = flags.Kapital;
    p.Verein = flags.Verein;
    p.Kollektiv = flags.Kollektiv;
    p.Korporation = flags.Korporation;
    p.Ausser = flags.Ausser;
    p.Ausser2 = flags.Ausser2;
    p.Steuerbefreit = flags.Steuerbefreit;
  }

  // Builds the forms menu and the catalogue afresh under the flags.
  static void buildCatalogue(const CaseFlags& flags) {
    core::gProjekt().menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
    setFlags(flags);
    core::cantonLayer().MakeMenuFormulare();
  }

  // The keys of the menu's entries, in menu order.
  static QStringList menuKeys() {
    QStringList keys;
    core::Menus& menus = core::gProjekt().menus();
    for (int i = 1; i <= menus.Count(); ++i) keys << menus.Item(i).key;
    return keys;
  }

  static const core::TaxForm& page(const char* key) {
    const core::TaxForm* form = core::gTaxForms().Item(QLatin1String(key));
    if (form == nullptr) throw std::runtime_error(std::string("no page ") + key);
    return *form;
  }

  // Makes the page of the key the open one, as the page window does before it asks the layer.
  static void openSheet(const char* key) {
    core::TaxForm& open = core::gTaxForm();
    const QString k = QLatin1String(key);
    open.DBField = k.left(3);
    open.Name = k.mid(4, 2);
    open.page = k.mid(6, 1);
  }

 private:
  const char* kanton_;
};

}  // namespace canton_testing
