// The Glarus municipalities in their merged form: the name for each kind of former name, exact
// in case and blanks; the program's shared paths that show the open return's municipality (the
// federal forms' heads and the municipality list with the return's own first) answer with it in
// the Glarus build, with the plain name in every other.
#include "canton/gl/GlCantonLayer.h"
#include "clients/StammLookups.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "federal/CalcContext.h"
#include "schedules/CellLists.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(GlMergedName, EachFormerNameByItsMergedMunicipality) {
  const std::pair<const char*, const char*> cases[] = {
      {"Näfels", "Glarus Nord / Näfels"},      {"Mühlehorn", "Glarus Nord / Mühlehorn"},
      {"Mollis", "Glarus Nord / Mollis"},      {"Glarus", "Glarus / Glarus"},
      {"Netstal", "Glarus / Netstal"},         {"Ennenda", "Glarus / Ennenda"},
      {"Linthal", "Glarus Süd / Linthal"},     {"näfels", "Glarus Süd / näfels"},
      {"Näfels ", "Glarus Süd / Näfels "},     {" Glarus", "Glarus Süd /  Glarus"},
      {"", ""},
  };
  for (const auto& [name, merged] : cases)
    EXPECT_EQ(canton::gl::GemeindeFusioniert(QString::fromUtf8(name)), QString::fromUtf8(merged)) << name;
}

// A client database with two municipalities of Glarus and one of Zurich; the open return lives
// in Näfels.
class GlMergedPaths : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("GL"));
    auto created = core::schema::createClientDb(dir() + QStringLiteral("kunde.mdb"), 2015);
    ASSERT_TRUE(created.ok());
    core::gKundeDB().emplace(std::move(created).value());
    run("INSERT INTO Kanton (KantonID, KantonBez) VALUES (9, 'GL'), (2, 'ZH')");
    run("INSERT INTO Bezirk (BezirkID, KantonID) VALUES (90, 9), (20, 2)");
    run("INSERT INTO VGemeinde (VGmdID, BezirkID, PLZ, GmdName, BFSNr) VALUES (1, 90, 8752, 'Näfels', 1631), "
        "(2, 90, 8753, 'Mollis', 1632), (3, 20, 8001, 'Zürich', 261)");
    core::gGemeindeFelder().Add(QStringLiteral("GmdName"), QString::fromUtf8("Näfels"));
  }
  void TearDown() override {
    core::gKundeDB().reset();
    core::setCantonLayer(nullptr);
    CoreFixture::TearDown();
  }
  static void run(const char* sql) { ASSERT_TRUE(core::gKundeDB()->execute(QString::fromUtf8(sql)).ok()) << sql; }
};

TEST_F(GlMergedPaths, TheGlarusBuildShowsTheMergedNameEverywhereTheOthersThePlainOne) {
  struct Case {
    const char* build;
    bool glarus;
    const char* name;
    const char* list;
  };
  const Case cases[] = {
      {"GL", true, "Glarus Nord / Näfels", "Glarus Nord / Näfels|Mollis~8753|"},
      {"another build", false, "Näfels", "Näfels|Mollis~8753|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build);
    core::setCantonLayer(c.glarus ? std::make_unique<canton::gl::GlCantonLayer>() : nullptr);
    EXPECT_EQ(clients::GetGmdName(), QString::fromUtf8(c.name));
    EXPECT_EQ(federal::openReturnContext()->municipality(), QString::fromUtf8(c.name));
    const QString list = schedules::lists::FillMunicipalityListOwnFirst(QString());
    EXPECT_EQ(QString(list).replace(schedules::lists::kSeparator, QLatin1Char('~')), QString::fromUtf8(c.list));
  }
  // The held name is kept as it stands: a trailing blank takes the name out of its group, and
  // the other builds trim it.
  core::gGemeindeFelder().Item(QStringLiteral("GmdName")).Wert = core::Variant(QString::fromUtf8("Näfels "));
  core::setCantonLayer(std::make_unique<canton::gl::GlCantonLayer>());
  EXPECT_EQ(clients::GetGmdName(), QString::fromUtf8("Glarus Süd / Näfels "));
  core::setCantonLayer(nullptr);
  EXPECT_EQ(clients::GetGmdName(), QString::fromUtf8("Näfels"));
}

}  // namespace
