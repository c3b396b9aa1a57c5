/*
 * Checks how MakeForm turns its arguments into an entry of the global form table, and how the
 * toolbar and table-region helpers derive their settings from the current page. MakeForm draws on
 * several sources: the canton layer for field counts, the registry for bin and zoom, and the shell
 * for a computed zoom. The fixture therefore installs a fake layer and a fake shell with fixed
 * answers, and the tests read back what the fakes noted. Because all of this state is global, the
 * fakes are installed before each test and removed after it.
 */
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "forms/FormHelpers.h"
#include "forms/ShellServices.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

class CountingLayer final : public core::CantonLayer {
 public:
  QStringList asked;
  // Knows the counts of GHA only. For another page it returns no value, which lets the tests tell
  // a page without an answer from one that was not asked about.
  std::optional<std::array<std::int16_t, 3>> AnzahlFelder(const QString& pageCode) override {
    asked << pageCode;
    if (pageCode == QStringLiteral("GHA")) return std::array<std::int16_t, 3>{53, 1, -1};
    return std::nullopt;
  }
};

class ToolbarShell final : public forms::ShellServices {
 public:
  QString flags;
  bool second = false;
  bool testShown = false;
  void TOOLBAR_ENABLE(const QString& states, bool, bool secondToolbar, std::int16_t, std::int32_t) override {
    flags = states;
    second = secondToolbar;
  }
  void showTestButton() override { testShown = true; }
  // 88 is a recognisable zoom: it shows up in Magnification when neither the registry nor the
  // project settings supply one.
  std::int16_t FNCalcPassend(std::int32_t, bool) override { return 88; }
};

}  // namespace

class FormHelpers : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    core::BuildRegKeys();
    auto layer = std::make_unique<CountingLayer>();
    // The raw pointer is taken before the move, since the global owns the object afterwards. It is
    // valid until TearDown replaces the layer.
    layer_ = layer.get();
    core::setCantonLayer(std::move(layer));
    auto shell = std::make_unique<ToolbarShell>();
    shell_ = shell.get();
    forms::setShellServices(std::move(shell));
  }
  void TearDown() override {
    core::setCantonLayer(nullptr);
    forms::setShellServices(nullptr);
    CoreFixture::TearDown();
  }
  // The trailing blank in DBField and the ampersand in the caption are deliberate: MakeForm has to
  // strip both, giving "GHS" and "Hauptformular".
  static forms::MakeFormArgs page(const char* form, const char* letter, const char* pages) {
    forms::MakeFormArgs args;
    args.DBField = QStringLiteral("GHS ");
    args.formCode = QString::fromLatin1(form);
    args.pageLetter = QString::fromLatin1(letter);
    args.pages = QString::fromLatin1(pages);
    args.caption = QStringLiteral("&Hauptformular");
    args.width = 210;
    args.height = 297;
    // A count of 5 in the result means that the argument was kept and the layer's answer was not
    // used.
    args.AnzVA = 5;
    args.AnzVN = 5;
    args.AnzVR = 5;
    return args;
  }
  CountingLayer* layer_ = nullptr;
  ToolbarShell* shell_ = nullptr;
};

TEST_F(FormHelpers, MakeFormRegistersThePage) {
  core::gProjekt().Sprachwahl = 1;
  forms::MakeForm(page("GH", "A", "ABCD"));
  const core::TaxForm* form = core::gTaxForms().Item(QStringLiteral("GHS GHA"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->AnzFPF, 59);
  EXPECT_EQ(form->AnzVA, 53);
  EXPECT_EQ(form->AnzVN, 1);
  EXPECT_EQ(form->AnzVR, -1);
  EXPECT_EQ(form->Caption, QStringLiteral("Hauptformular"));
  EXPECT_EQ(form->Caption2, QStringLiteral("(S. 1)"));
  EXPECT_EQ(form->DBField, QStringLiteral("GHS"));
  EXPECT_EQ(form->Schacht, 3);
  EXPECT_TRUE(form->IsGH);
  EXPECT_EQ(form->Magnification, core::Currency::fromInt(88));

  forms::MakeForm(page("GH", "B", "ABCD"));
  // The layer has no answer for GHB, and the count becomes -1 instead of the 5 passed in.
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GHS GHB"))->AnzVA, -1);

  core::gProjekt().Sprachwahl = 2;
  // With "--C-" the form has a single page, so no page number is added to the caption. In "ABCD"
  // page B is the second, hence "(P. 2)" in language 2.
  forms::MakeForm(page("GS", "C", "--C-"));
  forms::MakeForm(page("BB", "B", "ABCD"));
  EXPECT_TRUE(core::gTaxForms().Item(QStringLiteral("GHS GSC"))->Caption2.isEmpty());
  EXPECT_TRUE(core::gTaxForms().Item(QStringLiteral("GHS GSC"))->IsGH);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GHS BBB"))->Caption2, QStringLiteral("(P. 2)"));
  // BB is not a main form: its counts come from the arguments and the layer is not consulted.
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GHS BBB"))->AnzVA, 5);
  EXPECT_FALSE(layer_->asked.contains(QStringLiteral("BBB")));
}

TEST_F(FormHelpers, MakeFormReadsTheBinAndTheZoomFromTheRegistry) {
  const QString key = core::regKeys().gRegKeyKanton;
  core::WriteRegValue(platform::Hive::CurrentUser, key, QStringLiteral("GHA_Magnification"), QStringLiteral("135"));
  QString lastYear = key;
  lastYear.replace(QStringLiteral("\\2015\\"), QStringLiteral("\\2014\\"));
  // Without this check a key lacking the year would make the next write go to the current year,
  // and the fallback to last year would not be tested.
  ASSERT_NE(lastYear, key);
  core::WriteRegValue(platform::Hive::CurrentUser, lastYear, QStringLiteral("GHS GHA"), QStringLiteral("2"));
  forms::MakeForm(page("GH", "A", "ABCD"));
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Schacht, 2);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Magnification, core::Currency::fromInt(135));
  core::WriteRegValue(platform::Hive::CurrentUser, key, QStringLiteral("GHS GHB"), QStringLiteral("1"));
  // GHB has no stored zoom, so the project's 110 applies. GHA above took its stored 135 instead of
  // the shell's 88.
  core::gProjekt().IsStZoomA4H = true;
  core::gProjekt().StZoomA4H = 110;
  forms::MakeForm(page("GH", "B", "ABCD"));
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GHS GHB"))->Schacht, 1);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GHS GHB"))->Magnification, core::Currency::fromInt(110));
}

TEST_F(FormHelpers, SetFormToolbarFlagsAndTheSecondRow) {
  core::TaxForm& form = core::gTaxForm();
  form.Name = QStringLiteral("GH");
  form.page = QStringLiteral("A");
  form.Pages = QStringLiteral("ABCD");
  forms::SetFormToolbar();
  // Twenty entries of three characters, "-1 " for on and "00 " for off. Entries six to eight are
  // on here with Pages "ABCD" and off below with "A---".
  EXPECT_EQ(shell_->flags, QStringLiteral("-1 -1 00 -1 00 -1 -1 -1 00 00 00 00 -1 00 -1 -1 -1 -1 -1 -1 "));
  EXPECT_FALSE(shell_->second);
  EXPECT_TRUE(shell_->testShown);
  form.Name = QStringLiteral("WQ");
  form.FormStyle = -1;
  form.Pages = QStringLiteral("A---");
  forms::SetFormToolbar();
  EXPECT_EQ(shell_->flags, QStringLiteral("-1 -1 00 -1 00 00 00 00 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 "));
  EXPECT_TRUE(shell_->second);
  // The second row depends on the canton as well as the form: WQ has it in Geneva but not in VD,
  // where PQ does.
  core::gProjekt().setKanton(QStringLiteral("VD"));
  EXPECT_FALSE(forms::SecondToolbarFlag());
  form.Name = QStringLiteral("PQ");
  EXPECT_TRUE(forms::SecondToolbarFlag());
}

// Only these builds show the barcode test button with a page's toolbar.
TEST_F(FormHelpers, ThePageToolbarShowsTheTestButtonOnlyInSomeBuilds) {
  core::gTaxForm().Pages = QStringLiteral("A---");
  for (const auto& [canton, shown] : {std::pair{"GE", true}, {"BE", true}, {"BL", true}, {"VD", true}, {"ZG", true}, {"SO", false},
                                      {"GR", false}, {"LU", false}, {"FL", false}, {"ZH", false}}) {
    core::gProjekt().setKanton(QLatin1String(canton));
    // The fake only ever sets this to true, so a result from the previous canton would carry over
    // without the reset.
    shell_->testShown = false;
    forms::SetFormToolbar();
    EXPECT_EQ(shell_->testShown, shown) << canton;
  }
}

TEST_F(FormHelpers, TheSupplementarySheetsGetTheirTableRegion) {
  core::gProjekt().HilfsFormsNoOfLines = 150;
  core::gTaxForm().Name = QStringLiteral("BB");
  core::gTaxForm().page = QStringLiteral("A");
  forms::pageGrids() = forms::Grids();
  forms::InitHilfsFormGrid();
  const forms::Grids& grids = forms::pageGrids();
  EXPECT_EQ(grids.NoOfLines, 150);
  EXPECT_EQ(grids.VAsFirst, 0);
  // 150 lines cover the VA indexes 0 to 599, which is four fields a line (4 * 150 - 1 = 599). A
  // kind without fields in the table has -1 as its bounds.
  EXPECT_EQ(grids.VAsLast, 599);
  EXPECT_EQ(grids.VNsFirst, -1);
  EXPECT_EQ(grids.ArtsLast, -1);
  core::gTaxForm().Name = QStringLiteral("GH");
  // 7 is a marker: for a form that is not a supplementary sheet the function must leave the grids
  // as they are.
  forms::pageGrids().NoOfLines = 7;
  forms::InitHilfsFormGrid();
  EXPECT_EQ(forms::pageGrids().NoOfLines, 7);
  // The grids are global and the fixture does not reset them, so the test does it itself.
  forms::pageGrids() = forms::Grids();
}
