#pragma once

#include "tests/canton/CantonBuildFixture.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "schedules/AssistentLesen.h"
#include "shell/MenuModel.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <set>

namespace canton_testing {

inline const QString kSourceDir = QStringLiteral(FISKARO_SOURCE_DIR "/");
inline const QString kProgramDir = QStringLiteral(FISKARO_PROGRAM_DIR);

// The Geneva layer without the database: a page opens empty.
class WithoutDatabase final : public canton::ge::GeCantonLayer {
 public:
  void KantonLesen(const QString&, const QString&) override {}
};

// Makes the page of the key ("WJV WJA") the current form, with nothing else of it set.
inline core::TaxForm& makeCurrentForm(const QString& key) {
  core::TaxForm& form = core::gTaxForm();
  form = core::TaxForm{};
  form.key = key;
  form.DBField = key.left(3);
  form.curDBField = form.DBField;
  form.Name = key.mid(4, 2);
  form.curName = form.Name;
  form.page = key.mid(6, 1);
  return form;
}

// The return kinds of the catalogue.
enum class Kind { Kapital, Verein, Steuerbefreit, None };

// The Geneva build with its canton layer, the shipped language file in French and empty menus
// and catalogue.
class GenevaFixture : public CantonBuildFixture<canton::ge::GeCantonLayer> {
 protected:
  GenevaFixture() : CantonBuildFixture("GE") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().Sprachwahl = 2;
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

  // The company return's catalogue with `layer` as the canton layer, the build's page files and
  // the master-data columns its pages show: what a page window of the build needs to open.
  static void preparePageWindows(std::unique_ptr<core::CantonLayer> layer) {
    buildCatalogue(Kind::Kapital);
    core::setCantonLayer(std::move(layer));
    core::gProjekt().setMMFPfad(kProgramDir + QStringLiteral("GE/BMP15_jur/"));
    for (const char* column : {"NameSt", "VornameSt", "NameEG", "VornameEG", "ZivilstandID", "FrauAnrede", "MitarbeitVoll", "PLZ", "Ort"})
      core::gFelder().Add(QString::fromLatin1(column), QString());
  }

  // Every page of the catalogue built afresh for the return kind, its schedules read, made the
  // open one with its link table: handed to `visit` with its code ("GHA").
  static void forEachLinkedPage(Kind kind, const std::function<void(const core::TaxForm&, const QString&)>& visit) {
    buildCatalogue(kind);
    schedules::AssistentLesen();
    const core::TaxForms& forms = core::gTaxForms();
    for (int i = 1; i <= forms.Count(); ++i) {
      const core::TaxForm form = forms.Item(i);
      const QString code = form.Name + form.page;
      core::gTaxForm() = form;
      core::cantonLayer().MakeLinkedFields(code, form.IsGH);
      visit(form, code);
    }
  }

  static core::TaxForm& open(const QString& key) { return makeCurrentForm(key); }
};

}  // namespace canton_testing
