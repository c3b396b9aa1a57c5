#pragma once

#include "tests/canton/Builds.h"

#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/MenuModel.h"
#include "tests/core/ValueStoreFixture.h"
#include "tools/gelayouts/ReturnKinds.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace canton_testing {

// An open return on a form-data database with the layer of a build, in its language, the
// program folder's data and no federal forms: the catalogue holds the build's own pages.
class BuildReturnFixture : public testing_support::ValueStoreFixture {
 protected:
  void openBuild(const BuildRow& build) {
    core::Projekt& p = core::gProjekt();
    p.setKanton(QLatin1String(build.kanton));
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = build.sprachwahl;
    core::setCantonLayer(build.layer());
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
  static void read(const QString& formKey, const QString& pages) { core::cantonLayer().KantonLesen(formKey, pages); }
  // The hidden values that hold the text, as "page:index".
  static std::set<std::string> holding(const core::ValueArray& vd, const char* text) {
    std::set<std::string> on;
    for (int page = 0; page < core::kPageRows; ++page)
      for (int i = 0; i <= vd.lastIndex(); ++i)
        if (vd(page, i) == QLatin1String(text)) on.insert(std::to_string(page) + ":" + std::to_string(i));
    return on;
  }
  // The hidden values of the pages' indices, as "page:index".
  static std::set<std::string> cells(std::initializer_list<std::pair<int, std::vector<int>>> list) {
    std::set<std::string> out;
    for (const auto& [page, indices] : list)
      for (const int i : indices) out.insert(std::to_string(page) + ":" + std::to_string(i));
    return out;
  }
  // Saves the form's pages and empties the arrays, as leaving the form does.
  static void store(const char* code, const char* group, const char* pages) {
    core::Speichern(false, QLatin1String(code), QLatin1String(group), QLatin1String(pages), true, true, true, true);
    core::resetValueStore();
  }
};

// The open return of the build of the parameter.
class EveryBuildReturnFixture : public BuildReturnFixture, public testing::WithParamInterface<BuildRow> {
 protected:
  void SetUp() override {
    BuildReturnFixture::SetUp();
    openBuild(GetParam());
  }
};

}  // namespace canton_testing
