#pragma once

#include "tests/canton/Builds.h"

#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "shell/MenuModel.h"
#include "tests/core/ValueStoreFixture.h"
#include "tools/gelayouts/ReturnKinds.h"

#include <gtest/gtest.h>

namespace canton_testing {

// An open return on a form-data database with the layer of the build of the parameter, in its
// language, the program folder's data and no federal forms: the catalogue holds the build's
// own pages.
class EveryBuildReturnFixture : public testing_support::ValueStoreFixture, public testing::WithParamInterface<BuildRow> {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.setKanton(QLatin1String(GetParam().kanton));
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = GetParam().sprachwahl;
    core::setCantonLayer(GetParam().layer());
  }
  void TearDown() override {
    core::Projekt& p = core::gProjekt();
    p.FD = p.DruckNurLeer = false;
    shell::resetMenuState();
    ValueStoreFixture::TearDown();
  }

  // Builds the forms menu and the catalogue afresh for the return kind.
  static const core::TaxForms& catalogue(const gelayouts::ReturnKind& kind) {
    core::Projekt& p = core::gProjekt();
    p.menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
    gelayouts::applyKind(kind, p);
    core::cantonLayer().MakeMenuFormulare();
    return core::gTaxForms();
  }
};

}  // namespace canton_testing
