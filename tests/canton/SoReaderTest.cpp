#include "Recorders.h"

#include "canton/so/SoCantonLayer.h"
#include "core/Felder.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/MenuModel.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// An open return with its running number, the Solothurn layer and its real catalogue.
class SoReader : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.setKanton(QStringLiteral("SO"));
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = 1;
    core::setCantonLayer(std::make_unique<canton::so::SoCantonLayer>());
    core::gFelder().Add(QStringLiteral("LaufNr"), QStringLiteral("4711"));
    catalogue(true, false);
  }
  void TearDown() override {
    core::Projekt& p = core::gProjekt();
    p.FD = p.DruckNurLeer = false;
    shell::resetMenuState();
    ValueStoreFixture::TearDown();
  }

  static void catalogue(bool kapital, bool verein) {
    core::gProjekt().menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
    core::Projekt& p = core::gProjekt();
    p.Kapital = kapital;
    p.Verein = verein;
    p.Kollektiv = false;
    core::cantonLayer().MakeMenuFormulare();
  }
  static void read(const char* formKey, const char* pages) {
    core::cantonLayer().KantonLesen(QLatin1String(formKey), QLatin1String(pages));
  }
  static void store(const char* code, const char* group, const char* pages) {
    core::Speichern(false, QLatin1String(code), QLatin1String(group), QLatin1String(pages), true, true, true, true);
    core::resetValueStore();
  }
  // The hidden values that hold "1", as "page:index".
  static std::set<std::string> switchedOn(const core::ValueArray& vd) {
    std::set<std::string> on;
    for (int page = 0; page < core::kPageRows; ++page)
      for (int i = 0; i <= vd.lastIndex(); ++i)
        if (vd(page, i) == QLatin1String("1")) on.insert(std::to_string(page) + ":" + std::to_string(i));
    return on;
  }
  static std::set<std::string> cells(std::initializer_list<std::pair<int, std::initializer_list<int>>> list) {
    std::set<std::string> out;
    for (const auto& [page, indices] : list)
      for (const int i : indices) out.insert(std::to_string(page) + ":" + std::to_string(i));
    return out;
  }
};

TEST_F(SoReader, ANewSheetGetsExactlyItsListedSwitches) {
  const struct {
    const char* key;
    const char* pages;
    std::set<std::string> on;
  } cases[] = {
      {"VJS VJ", "ABCD",
       cells({{0, {100, 135}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 150, 154}}, {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 150}}, {3, {1}}})},
      {"E01 E0", "AB--", cells({{0, {0}}, {1, {0}}})},
      {"E11 K1", "AB--", cells({{0, {0}}})},
      {"E22 E2", "AB--", cells({{0, {0}}, {1, {0}}})},
      {"E31 E3", "AB--", cells({{0, {0}}, {1, {0, 100, 101, 102, 103}}})},
      {"E4A E4", "A---", cells({{0, {0, 1}}})},
      {"E52 E5", "AB--", cells({{0, {0}}, {1, {0, 1, 2, 3, 4, 5}}})},
      {"S01 SA", "AB--", cells({{0, {0}}, {1, {1, 2, 3, 4}}})},
      {"E80 GL", "AB--", cells({{0, {0}}, {1, {0}}})},
      {"N03 NG", "A---", cells({{0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}})},
      {"HIA HI", "A---", cells({{0, {0, 1}}})},
      {"KKA KK", "ABCD", cells({{0, {0}}, {1, {1}}, {2, {1, 2, 3}}, {3, {1, 2}}})},
      {"WK2 WK", "AB--", cells({{0, {0, 1}}, {1, {1, 2}}})},
      {"BUA BU", "AB--", cells({{0, {0, 1}}})},
      {"BCA BC", "A---", cells({{0, {1}}})},
      {"BVA BV", "A---", cells({{0, {0}}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    core::resetValueStore();
    read(c.key, c.pages);
    EXPECT_EQ(switchedOn(core::VD()), c.on);
  }
  core::resetValueStore();
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(switchedOn(core::GHVD()),
            cells({{0, {100, 135}},
                   {1, {1, 3, 4, 7, 13, 15, 16, 17, 18, 24, 26, 28, 150, 152, 154}},
                   {2, {6, 8, 9, 10, 12, 13, 14, 15, 18, 34, 37, 38, 39, 40, 41, 42, 150, 152}},
                   {3, {1, 2, 3}}}));
}

// A stored "0" stays; a blank switch of the main form counts as empty (a save keeps no blank
// of the other forms).
TEST_F(SoReader, BlankAndZeroSwitches) {
  const struct {
    const char* code;
    const char* group;
    const char* pages;
    int page;
    int index;
  } stored[] = {{"GH", "GHS", "ABCD", 1, 13}, {"E0", "E00", "AB--", 0, 0}, {"E3", "E30", "AB--", 1, 101},
                {"SA", "S00", "AB--", 1, 3},  {"VJ", "VJS", "ABCD", 2, 13}};
  for (const auto& c : stored) {
    SCOPED_TRACE(c.code);
    const bool main = std::string_view(c.code) == "GH";
    core::resetValueStore();
    (main ? core::GHVD() : core::VD())(c.page, c.index) = QStringLiteral("0");
    store(c.code, c.group, c.pages);
    core::cantonLayer().KantonLesen(QLatin1String(c.group) + QLatin1Char(' ') + QLatin1String(c.code), QLatin1String(c.pages));
    EXPECT_EQ((main ? core::GHVD() : core::VD())(c.page, c.index), "0");
  }
  core::resetValueStore();
  core::ValueArray& vd = core::GHVD();
  vd(1, 13) = QStringLiteral(" ");
  vd(1, 14) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(vd(1, 13), "1");
  EXPECT_EQ(vd(1, 14), " ");
}

TEST_F(SoReader, TheRunningNumberReplacesWhatThePageStored) {
  core::GHVA()(0, 69) = QStringLiteral("12");
  store("GH", "GHS", "ABCD");
  read("GHS GH", "ABCD");
  EXPECT_EQ(core::GHVA()(0, 69), "4711");
  catalogue(false, true);
  core::VA()(0, 70) = QStringLiteral("12");
  store("VJ", "VJS", "ABCD");
  read("VJS VJ", "ABCD");
  EXPECT_EQ(core::VA()(0, 70), "4711");
  // With no return open the page keeps what it has.
  core::resetFelder();
  core::GHVA()(0, 69) = QStringLiteral("12");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(0, 69), "12");
}

TEST_F(SoReader, ThePlaceAndDateLineOnlyWhilePrinting) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Aarstetten");
  p.DruckDate = QStringLiteral("15.03.2015");
  core::GHVA()(3, 23) = QStringLiteral("Stored, 01.01.2015");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "Stored, 01.01.2015");
  p.FD = true;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "Aarstetten, 15.03.2015");
  p.Sprachwahl = 2;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "Aarstetten, le 15.03.2015");
  p.Sprachwahl = 1;
  // Only into empty fields: a field with text keeps it.
  core::GHVA()(3, 23) = QStringLiteral("Stored, 01.01.2015");
  p.DruckNurLeer = true;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "Stored, 01.01.2015");
  // Both blank: emptied, except in the only-empty mode.
  p.DruckOrt.clear();
  p.DruckDate.clear();
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "Stored, 01.01.2015");
  p.DruckNurLeer = false;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "");
  // The signature field of a sheet.
  p.DruckOrt = QStringLiteral("Aarstetten");
  p.DruckDate = QStringLiteral("15.03.2015");
  read("S02 SA", "AB--");
  EXPECT_EQ(core::VA()(1, 11), "Aarstetten, 15.03.2015");
  read("E4A E4", "A---");
  EXPECT_EQ(core::VA()(0, 2), "Aarstetten, 15.03.2015");
}

TEST_F(SoReader, FormsWithoutAStepOfTheirOwnGoToTheFederalReader) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  for (const char* key : {"BK1 BK", "RVA RV", "MA0 MA", "XYZ XY", "E30 E3"}) read(key, "A---");
  EXPECT_EQ(federal.calls, (QStringList{"ReadFederalForm(BK)", "ReadFederalForm(RV)", "ReadFederalForm(MA)", "ReadFederalForm(XY)"}));
}

// Every switch a reader sets lies within the hidden values its page holds.
TEST_F(SoReader, EverySwitchSetLiesWithinItsPage) {
  for (const auto& [kapital, verein] : {std::pair{true, false}, {false, true}}) {
    catalogue(kapital, verein);
    std::map<QString, const core::TaxForm*> firstPages;
    const core::TaxForms& all = core::gTaxForms();
    for (int i = 1; i <= all.Count(); ++i) {
      const core::TaxForm& page = all.Item(i);
      firstPages.emplace(page.DBField + QLatin1Char(' ') + page.Name, &page);
    }
    for (const auto& [formKey, first] : firstPages) {
      core::resetValueStore();
      core::cantonLayer().KantonLesen(formKey, first->Pages);
      const core::ValueArray& vd = first->IsGH ? core::GHVD() : core::VD();
      for (int row = 0; row < core::kPageRows; ++row) {
        const core::TaxForm* page = core::gTaxForms().Item(formKey + QChar(u'A' + row));
        const int limit = page ? page->AnzVD : -1;
        for (int i = 0; i <= vd.lastIndex(); ++i)
          if (vd(row, i) == QLatin1String("1")) {
            EXPECT_LE(i, limit) << formKey.toStdString() << ' ' << row << ' ' << i;
          }
      }
    }
  }
}

}  // namespace
