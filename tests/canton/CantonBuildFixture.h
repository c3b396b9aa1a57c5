#pragma once

#include "tests/canton/CatalogueChecks.h"

#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "shell/MenuModel.h"
#include "tests/support/CoreFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace canton_testing {

// Makes the page of the key the open one, as the page window does before it asks the layer.
inline void openSheet(const char* key) {
  core::TaxForm& open = core::gTaxForm();
  const QString k = QLatin1String(key);
  open.DBField = k.left(3);
  open.Name = k.mid(4, 2);
  open.page = k.mid(6, 1);
}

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

// A canton build with the layer `newLayer` gives, the shipped language file (German) and empty
// menus and catalogue.
class BuildFixture : public testing_support::CoreFixture {
 protected:
  // The build's canton code and a new layer of it.
  virtual const char* kanton() const = 0;
  virtual std::unique_ptr<core::CantonLayer> newLayer() const = 0;

  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.setKanton(QLatin1String(kanton()));
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = 1;
    core::setCantonLayer(newLayer());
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

  // The catalogue built afresh under the flags: of the keys `formKeys` the menu shows those of
  // `shown`, in that order, and the return starts on the page `start`.
  static void expectMenu(const CaseFlags& flags, const QStringList& formKeys, const QStringList& shown, const char* start) {
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(flags);
    QStringList keys;
    for (const QString& key : menuKeys())
      if (formKeys.contains(key)) keys << key;
    EXPECT_EQ(keys, shown);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(start));
  }

  // Under the flags the catalogue holds the pages `hidden` without showing them and shows `shown`.
  static void expectVisibility(const CaseFlags& flags, std::initializer_list<const char*> hidden,
                               std::initializer_list<const char*> shown) {
    buildCatalogue(flags);
    for (const char* key : hidden) EXPECT_TRUE(page(key).Invisible) << key;
    for (const char* key : shown) EXPECT_FALSE(page(key).Invisible) << key;
  }

  // The caption of the page of the key in the catalogue built under the flags in the language.
  static QString captionInLanguage(const char* key, std::int16_t language, const CaseFlags& flags) {
    core::gProjekt().Sprachwahl = language;
    buildCatalogue(flags);
    return page(key).Caption;
  }

  // The keys of the menu's entries, in menu order.
  static QStringList menuKeys() {
    QStringList keys;
    core::Menus& menus = core::gProjekt().menus();
    for (int i = 1; i <= menus.Count(); ++i) keys << menus.Item(i).key;
    return keys;
  }

  // The page keys the menu shows, in menu order: its entries that open a page.
  static QStringList shownPages() {
    QStringList pages;
    core::Menus& menus = core::gProjekt().menus();
    for (int i = 1; i <= menus.Count(); ++i) {
      const core::Menu& entry = menus.Item(i);
      const bool opensPage = entry.Style == shell::kCommand || entry.Style == shell::kSubCommand;
      if (opensPage && entry.key.size() == 7 && entry.key.at(3) == QLatin1Char(' ')) pages << entry.key;
    }
    return pages;
  }

  static QString menuCaption(const char* key) { return canton_testing::menuCaption(key); }

  static const core::TaxForm& page(const char* key) { return cataloguePage(key); }

  static void openSheet(const char* key) { canton_testing::openSheet(key); }
};

// The build of the canton `kanton` with its layer `Layer`.
template <class Layer>
class CantonBuildFixture : public BuildFixture {
 protected:
  explicit CantonBuildFixture(const char* kanton) : kanton_(kanton) {}

  const char* kanton() const override { return kanton_; }
  std::unique_ptr<core::CantonLayer> newLayer() const override { return std::make_unique<Layer>(); }

 private:
  const char* kanton_;
};

}  // namespace canton_testing
