// The Fribourg catalogue and page tables: the captions in German and French and the tables of
// the table pages by the active field.
#include "FribourgFixture.h"
#include "Recorders.h"

#include "core/Globals.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::MenuFederalForms;
using canton_testing::RecordingFederalForms;

// The menu with a recorder in place of the federal forms.
class FrCatalogue : public canton_testing::FribourgFixture {
 protected:
  void SetUp() override {
    FribourgFixture::SetUp();
    install<MenuFederalForms>(core::setFederalForms);
  }
};

// The user's language decides the titles and the page marks; the allocation's title key is not
// its menu key.
TEST_F(FrCatalogue, CaptionsFollowTheUsersLanguage) {
  struct Case {
    const char* key;
    std::int16_t language;
    const char* caption;
    const char* caption2;
  };
  const Case cases[] = {
      {"GHS GHB", 1, "Steuererklärung", "(S. 2)"},
      {"GHS GHB", 2, "Déclaration d'impôt", "(P. 2)"},
      {"ABA ABB", 2, "Indications sur les participations", "(P. 2)"},
      {"IJA IJA", 2, "Répartition intercantonale de l'impôt", "Feuille 1"},
      {"AA1 AAB", 2, "Indications sur les amortissements", "Feuille 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.language));
    EXPECT_EQ(captionInLanguage(c.key, c.language, canton_testing::kFrCompany), QString::fromUtf8(c.caption));
    EXPECT_EQ(page(c.key).Caption2, QString::fromUtf8(c.caption2));
  }
  core::gProjekt().Sprachwahl = 2;
  buildCatalogue(canton_testing::kFrCompany);
  EXPECT_EQ(menuCaption("IJA"), QStringLiteral("&P. Répartition intercantonale"));
  EXPECT_EQ(menuCaption("G32 G3A"), QStringLiteral("Feuille complémentaire &3"));
  EXPECT_EQ(menuCaption("GHS GHC"), QStringLiteral("Page &3"));
}

class FrPageTables : public canton_testing::FribourgFixture {
 protected:
  void SetUp() override {
    FribourgFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    forms::setCurrentField(nullptr);
    FribourgFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

// The participations' fixed tables; on the securities list and the associations' page 2 the
// active field's kind and index choose the first matching table, the rows taken as they stand.
TEST_F(FrPageTables, TheTablesFollowTheActiveField) {
  struct Case {
    const char* page;
    const char* kind;  // "" no active field
    int index;
    std::array<int, 5> region;  // lines, VA run, VN run
  };
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  const std::array<int, 5> untouched{99, 5, 5, 5, 5};
  const Case cases[] = {
      {"ABA", "", 0, {14, 5, 46, 0, 97}},    {"ABB", "VN", 3, {14, -1, -1, 0, 97}},
      {"WJA", "VA", 32, {7, 5, 32, 0, 20}},  {"WJA", "VN", 20, {7, 5, 32, 0, 20}},
      {"WJA", "VA", 33, {7, 33, 60, 21, 41}}, {"WJA", "VN", 41, {7, 33, 60, 21, 41}},
      {"WJA", "VN", 63, {8, 75, 106, 64, 87}}, {"WJA", "VA", 148, {5, 139, 148, 112, 116}},
      {"WJA", "VN", 111, {8, 107, 138, 88, 111}}, {"WJA", "VN", 112, none},
      {"WJA", "VA", 149, none},               {"WJA", "", 0, untouched},
      {"VEB", "VA", 17, {9, 0, 17, 0, 26}},  {"VEB", "VN", 53, {8, 18, 35, 27, 53}},
      {"VEB", "VN", 70, {4, 52, 59, 70, 77}}, {"VEB", "VA", 69, {5, 60, 69, 78, 82}},
      {"VEB", "", 0, untouched},
  };
  forms::Eingaben field;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.kind + std::to_string(c.index));
    forms::Grids& grids = forms::pageGrids();
    grids.NoOfLines = 99;
    grids.VAsFirst = grids.VAsLast = grids.VNsFirst = grids.VNsLast = 5;
    grids.VDsFirst = grids.ArtsFirst = 7;
    field.Name = QLatin1String(c.kind);
    field.Index = static_cast<std::int16_t>(c.index);
    forms::setCurrentField(*c.kind != '\0' ? &field : nullptr);
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    const forms::Grids& g = forms::pageGrids();
    if (c.region != untouched) {
      EXPECT_EQ((std::array<int, 5>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast}), c.region);
    }
    EXPECT_EQ(g.VDsFirst, -1);
    EXPECT_EQ(g.ArtsFirst, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  forms::setCurrentField(nullptr);
  core::cantonLayer().MakeGrids(QStringLiteral("D2A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D2A)"});
}

}  // namespace
