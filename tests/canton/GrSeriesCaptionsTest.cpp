// The forms-menu entries of the shareholder sheets and the capital gain sheets.
#include "tests/canton/GrisonsFixture.h"

#include "core/CantonLayer.h"
#include "core/ValueStore.h"

#include <QAction>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

// Builds the menu and the page catalogue once per test and keeps the untouched captions of five
// sheets in stored, so that a test can tell a relabelled entry from one that was left alone. The
// global project points at the window owned here.
class GrSeriesCaptions : public canton_testing::GrisonsFixture {
 protected:
  void SetUp() override {
    GrisonsFixture::SetUp();
    core::gProjekt().hwnd = &window_;
    core::gProjekt().MenuInitialize();
    buildCatalogue({.Kapital = true});
    shell::MakeMenu(QStringLiteral("&Hilfe"), QStringLiteral("Help"), shell::kTopMenu, shell::kGroupHelp, 0, 0, 0);
    // The snapshot has to follow the menu and catalogue set-up and precede any relabelling, since
    // the tests take it as the state to return to.
    for (const QString& key : {QStringLiteral("BS0 BSA"), QStringLiteral("BS3 BSA"), QStringLiteral("BSE BSA"),
                               QStringLiteral("K02 KBA"), QStringLiteral("K09 KBA")})
      stored[key] = shown(key);
  }
  void TearDown() override {
    // The window is a member and dies with the fixture, so the global pointer is cleared first and
    // cannot dangle into the next test.
    core::gProjekt().hwnd = nullptr;
    GrisonsFixture::TearDown();
  }

  // The menu item's text and the page's title.
  static std::pair<QString, QString> shown(const QString& key) {
    // A missing action or page gives a placeholder text instead of a null dereference, so it fails
    // as an ordinary comparison.
    const std::int32_t id = shell::FindMenu(key, true);
    const QAction* action = core::gProjekt().menuAction(id);
    const core::TaxForm* page = core::gTaxForms().Item(key);
    return {action ? action->text() : QStringLiteral("<no entry>"), page ? page->Caption2 : QStringLiteral("<no page>")};
  }
  // Each item is closed by character 255, the last one too: {"1", "Muster Hans", "VR"} becomes
  // "1ÿMuster HansÿVRÿ".
  static void handOver(const QString& group, const QStringList& items) {
    core::TaxForm& entry = core::gUebergabeForms().Add(core::uebergabeKey(group, QStringLiteral("A")));
    entry.Uebergabe = items.join(QChar(255)) + QChar(255);
  }
  // Marks one sheet as the open form. The caption routines then take their text from the page
  // arrays and not from the hand-over records.
  static void openSheet(const char* code, const char* group) {
    core::TaxForm& open = core::gTaxForm();
    open.curName = QLatin1String(code);
    open.curDBField = QLatin1String(group);
    open.curPage = QStringLiteral("A");
    core::gProjekt().FB = true;
  }
  // The cast is unchecked, so it holds only while the installed canton layer is the Graubünden
  // one.
  static canton::gr::GrCantonLayer& layer() { return static_cast<canton::gr::GrCantonLayer&>(core::cantonLayer()); }

  std::map<QString, std::pair<QString, QString>> stored;

 private:
  QMainWindow window_;
};

TEST_F(GrSeriesCaptions, WithoutAWindowEverySheetShowsItsRecordAndTheResetRestoresThem) {
  // Without this check a menu that was never built would yield "<no entry>" before and after, and
  // the comparisons with stored would pass on nothing.
  ASSERT_NE(stored["BS3 BSA"].first, "<no entry>");
  // For BS sheets items 2 and 3 make the caption, trimmed and joined by a space; for K sheets they
  // follow "Nr. ". Item 1 does not appear in either.
  handOver(QStringLiteral("BS3"), {"1", " Muster Hans", "VR "});
  handOver(QStringLiteral("BSE"), {"1", "Keller & Co", ""});
  handOver(QStringLiteral("K02"), {"5000", "12", "Muster AG"});
  core::cantonLayer().SeriesMenuCaptions(false);
  EXPECT_EQ(shown(QStringLiteral("BS3 BSA")), std::pair(QStringLiteral("Muster Hans VR"), QStringLiteral("Muster Hans VR")));
  EXPECT_EQ(shown(QStringLiteral("BSE BSA")).first, "Keller & Co");
  EXPECT_EQ(shown(QStringLiteral("BSE BSA")).second, "Keller  Co") << "the title has no accelerator marks";
  EXPECT_EQ(shown(QStringLiteral("BS0 BSA")), stored["BS0 BSA"]) << "a sheet without names keeps its caption";
  EXPECT_EQ(shown(QStringLiteral("K02 KBA")),
            std::pair(QStringLiteral("Nr. 12 Muster AG"), QStringLiteral("Nr. 12 Muster AG")));
  EXPECT_EQ(shown(QStringLiteral("K09 KBA")), stored["K09 KBA"]);

  core::cantonLayer().SeriesMenuCaptions(true);
  for (const auto& [key, caption] : stored) EXPECT_EQ(shown(key).first, caption.first) << key.toStdString();
}

TEST_F(GrSeriesCaptions, AnOpenSheetRelabelsOnlyItsOwnEntry) {
  handOver(QStringLiteral("BS3"), {"1", "Muster Hans", "VR"});
  // With BS0 open, cells 2 and 5 of row 0 give "Meier Eva GL". BS3 keeps its caption although it
  // has a record.
  core::valueStore().pages.VA(0, 2) = QStringLiteral(" Meier Eva ");
  core::valueStore().pages.VA(0, 5) = QStringLiteral("GL");
  openSheet("BS", "BS0");
  layer().SerienMenusBeschriften(false);
  EXPECT_EQ(shown(QStringLiteral("BS0 BSA")).first, "Meier Eva GL");
  EXPECT_EQ(shown(QStringLiteral("BS3 BSA")), stored["BS3 BSA"]);

  // The KB sheets use other cells of the same row: 3 for the number and 4 for the name.
  core::valueStore().pages.VA(0, 3) = QStringLiteral("12");
  core::valueStore().pages.VA(0, 4) = QStringLiteral("Muster AG ");
  openSheet("KB", "K09");
  layer().SerienMenusBeschriftenK(false);
  EXPECT_EQ(shown(QStringLiteral("K09 KBA")).first, "Nr. 12 Muster AG");
}

TEST_F(GrSeriesCaptions, AMissingEntryEndsTheSeries) {
  handOver(QStringLiteral("BS0"), {"1", "Erster", ""});
  handOver(QStringLiteral("BS3"), {"1", "Dritter", ""});
  core::Menus& menus = core::gProjekt().menus();
  // Changing the key makes the lookup of BS2 fail. BS0 comes before the gap and is relabelled; BS3
  // comes after it and keeps its caption despite its record. Menu items count from 1.
  for (int i = 1; i <= menus.Count(); ++i)
    if (menus.Item(i).key == QLatin1String("BS2 BSA")) menus.Item(i).key = QStringLiteral("gone");
  layer().SerienMenusBeschriften(false);
  EXPECT_EQ(shown(QStringLiteral("BS0 BSA")).first, "Erster");
  EXPECT_EQ(shown(QStringLiteral("BS3 BSA")), stored["BS3 BSA"]);
}

}  // namespace
