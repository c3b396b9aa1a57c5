#pragma once

#include "canton/ge/GeCantonLayer.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "shell/MenuModel.h"
#include "tests/support/CoreFixture.h"

#include <QStringList>

#include <set>

namespace canton_testing {

inline const QString kSourceDir = QStringLiteral(FISKARO_SOURCE_DIR "/");
inline const QString kProgramDir = QStringLiteral(FISKARO_PROGRAM_DIR);

// The return kinds of the catalogue.
enum class Kind { Kapital, Verein, Steuerbefreit, None };

// The Geneva build with its canton layer, the shipped language file (French) and empty menus
// and catalogue.
class GenevaFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.Pfad = kSourceDir + QStringLiteral("data/");
    p.Sprachwahl = 2;
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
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

  static void setKind(Kind kind) {
    core::Projekt& p = core::gProjekt();
    p.Kapital = kind == Kind::Kapital;
    p.Verein = kind == Kind::Verein;
    p.Steuerbefreit = kind == Kind::Steuerbefreit;
  }

  // Builds the forms menu and the catalogue afresh for the return kind.
  static void buildCatalogue(Kind kind) {
    core::gProjekt().menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
    setKind(kind);
    core::cantonLayer().MakeMenuFormulare();
  }

  // The page codes ("GHA") of the catalogue.
  static std::set<QString> pageCodes() {
    std::set<QString> codes;
    const core::TaxForms& forms = core::gTaxForms();
    for (int i = 1; i <= forms.Count(); ++i) codes.insert(forms.Item(i).Name + forms.Item(i).page);
    return codes;
  }

  // Makes the page of the key the current one.
  static core::TaxForm& open(const QString& key) {
    core::TaxForm& form = core::gTaxForm();
    form = core::TaxForm{};
    form.key = key;
    form.DBField = key.left(3);
    form.curDBField = form.DBField;
    form.Name = key.mid(4, 2);
    form.page = key.mid(6, 1);
    return form;
  }
};

}  // namespace canton_testing
