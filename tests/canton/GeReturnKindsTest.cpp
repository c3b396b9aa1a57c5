// Returns of different kinds opened one after the other in the Geneva build: each return
// brings its own kind of taxpayer, its own forms menu and its own tax computation, never the
// previous return's.
#include "tests/canton/DemoFolderFixture.h"

#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

struct Kind {
  const char* name;
  std::int32_t returnId;
  bool kapital;
  bool verein;
  const char* mainPage;   // shown in the forms menu
  const char* otherPage;  // the other kind's main page, not shown
  const char* taxPage;    // what the tax computation opens
};

const Kind kCompany{"the company Lumen", 1, true, false, "GHS GHA", "VES VEA", "IBS IBA"};
const Kind kAssociation{"the association", 2, false, true, "VES VEA", "GHS GHA", "IBS IVA"};

class GeReturnKinds : public canton_tests::DemoFolderFixture {
 protected:
  static bool inFormsMenu(const char* key) {
    for (const core::Menu& entry : core::gProjekt().menus())
      if (entry.key == QLatin1String(key)) return true;
    return false;
  }

  // Opens the return as the browser does after closing the open page, then its main page
  // and its tax computation.
  static void openAndCheck(const Kind& kind) {
    SCOPED_TRACE(kind.name);
    shell::CloseMainForm(false);
    ASSERT_TRUE(clients::KundeInit(kind.returnId, true));
    const core::Projekt& p = core::gProjekt();
    EXPECT_EQ(p.Kapital, kind.kapital) << "right after opening";
    EXPECT_EQ(p.Verein, kind.verein) << "right after opening";
    EXPECT_FALSE(p.Steuerbefreit || p.Kollektiv || p.Ausser || p.Ausser2 || p.Korporation);

    shell::RunFormMenus(QLatin1String(kind.mainPage));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr);
    EXPECT_EQ(core::gTaxForm().key, QLatin1String(kind.mainPage));
    EXPECT_EQ(p.Kapital, kind.kapital);
    EXPECT_EQ(p.Verein, kind.verein);
    EXPECT_TRUE(inFormsMenu(kind.mainPage));
    EXPECT_FALSE(inFormsMenu(kind.otherPage));

    shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr);
    EXPECT_EQ(core::gTaxForm().key, QLatin1String(kind.taxPage));
    EXPECT_EQ(p.Kapital, kind.kapital) << "after the tax computation";
    EXPECT_EQ(p.Verein, kind.verein) << "after the tax computation";
  }
};

TEST_F(GeReturnKinds, EachReturnBringsItsOwnKindMenuAndTaxComputation) {
  for (const Kind* kind : {&kCompany, &kAssociation, &kCompany, &kAssociation}) openAndCheck(*kind);
}

// The kind is the return's even before any page opens, for whatever works on the open return
// straight from the browser (printing, checks, the barcode).
TEST_F(GeReturnKinds, OpeningAReturnClearsThePreviousReturnsKind) {
  const core::Projekt& p = core::gProjekt();
  ASSERT_TRUE(p.Kapital);
  ASSERT_TRUE(clients::KundeInit(2, true));
  EXPECT_FALSE(p.Kapital);
  EXPECT_TRUE(p.Verein);
  ASSERT_TRUE(clients::KundeInit(3, true));
  EXPECT_FALSE(p.Kapital || p.Verein);
  EXPECT_TRUE(p.Steuerbefreit) << "the tax-exempt body";
  ASSERT_TRUE(clients::KundeInit(1, true));
  EXPECT_TRUE(p.Kapital);
  EXPECT_FALSE(p.Verein || p.Steuerbefreit);
}

}  // namespace
