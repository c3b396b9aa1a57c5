#pragma once

#include "canton/gr/GrCantonLayer.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "shell/MenuModel.h"
#include "tests/support/CoreFixture.h"

#include <QStringList>

namespace canton_testing {

// The case flags of a Graubünden return type.
struct GrFlags {
  bool Kapital = false;
  bool Verein = false;
  bool Kollektiv = false;
  bool Korporation = false;
  bool Ausser = false;
  bool Ausser2 = false;
};

// The Graubünden build with its canton layer, the shipped language file (German) and empty
// menus and catalogue.
class GrisonsFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.setKanton(QStringLiteral("GR"));
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = 1;
    core::setCantonLayer(std::make_unique<canton::gr::GrCantonLayer>());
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

  static void setFlags(const GrFlags& flags) {
    core::Projekt& p = core::gProjekt();
    p.Kapital = flags.Kapital;
    p.Verein = flags.Verein;
    p.Kollektiv = flags.Kollektiv;
    p.Korporation = flags.Korporation;
    p.Ausser = flags.Ausser;
    p.Ausser2 = flags.Ausser2;
    p.Steuerbefreit = false;
  }

  // Builds the forms menu and the catalogue afresh under the flags.
  static void buildCatalogue(const GrFlags& flags) {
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
};

}  // namespace canton_testing
