#include "core/Drucker.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "forms/PrintRun.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "printing/DataFont.h"
#include "printing/Drucker.h"
#include "tests/printing/DruckMitFormFixture.h"
#include "tests/printing/ModalScript.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace printing_tests {
namespace {

class DRInitTest : public DruckMitFormFixture {
 protected:
  void SetUp() override {
    DruckMitFormFixture::SetUp();
    core::gTaxForm() = *core::gTaxForms().Item(QStringLiteral("GHS GHA"));
    core::gProjekt().VerschGrp = 0;
  }
  core::Drucker& page(std::int32_t where) {
    core::setDrucker(std::make_unique<printing::Drucker>());
    core::gDrucker()->WhereToPrint = where;
    return *core::gDrucker();
  }
  QString forms(const QString& name) const { return core::ReadRegValue(core::regKeys().gRegKeyForms, name, QStringLiteral("<none>")); }
  QString kanton(const QString& name) const {
    return core::ReadRegValue(core::regKeys().gRegKeyKanton, name, QStringLiteral("<none>"));
  }
  void putForms(const char* name, const char* value) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyForms, QLatin1String(name), QLatin1String(value));
  }
};

TEST_F(DRInitTest, WithoutStoredValuesTheDefaultsShowAndTheMethodPicksTheTab) {
  page(0);
  printing::DRInit calibration;
  calibration.Load();
  const printing::DRInitValues& v = calibration.values();
  EXPECT_EQ(v.left, QStringLiteral("3"));
  EXPECT_EQ(v.top, QStringLiteral("0"));
  calibration.chooseGroup(1);
  EXPECT_EQ(v.left, QStringLiteral("3"));
  EXPECT_EQ(v.top, QStringLiteral("0"));
  EXPECT_EQ(v.fontName, QStringLiteral("Arial"));
  EXPECT_EQ(v.fontSize, QStringLiteral("10"));
  EXPECT_FALSE(v.bold);
  EXPECT_FALSE(v.italic);
  EXPECT_TRUE(v.colour);
  EXPECT_EQ(v.tab, 1);
  EXPECT_TRUE(v.tab1Enabled && v.tab2Enabled);

  // Where the page goes forces the tab, whatever the last method was.
  const struct {
    std::int32_t where;
    const char* last;
    bool original;
    int tab;
    bool tab1;
    bool tab2;
  } cases[] = {{1, "1", true, 2, false, true}, {1, "-3", true, 2, false, true}, {2, "2", true, 1, true, false},
               {0, "2", true, 2, true, true},  {0, "0", true, 1, true, true},    {1, "2", false, 1, true, false}};
  for (const auto& c : cases) {
    setOption(QStringLiteral("LastPrintMethod"), QLatin1String(c.last));
    canton->withoutOriginal.clear();
    if (!c.original) canton->withoutOriginal.insert(QStringLiteral("GHA"));
    page(c.where);
    printing::DRInit d;
    d.Load();
    EXPECT_EQ(d.values().tab, c.tab) << c.where << c.last;
    EXPECT_EQ(d.values().tab1Enabled, c.tab1) << c.where << c.last;
    EXPECT_EQ(d.values().tab2Enabled, c.tab2) << c.where << c.last;
  }
}

TEST_F(DRInitTest, PrintWithoutFlaggedValuesNeedsAFlagFileOfThePage) {
  core::gProjekt().VXSPfad = dir() + QStringLiteral("VXS/");
  page(1);
  {
    printing::DRInit d;
    d.Load();
    EXPECT_FALSE(d.values().printWithoutEnabled);
  }
  writeFile(QStringLiteral("VXS/GE15GHA.vns"), "1");
  printing::DRInit d;
  d.Load();
  EXPECT_TRUE(d.values().printWithoutEnabled);
  d.Print(4);
  EXPECT_EQ(core::gProjekt().UnterDR, -1);
  EXPECT_EQ(core::gDrucker()->WhereToPrint, 1);
}

TEST_F(DRInitTest, AShiftEditedInGroupTwoIsStoredAloneAndPrintsThePage) {
  core::Drucker& drucker = page(1);
  printing::DRInit d;
  d.Load();
  d.chooseGroup(1);
  d.setShifts(QStringLiteral("2.5"), d.values().top);
  d.Print(0);
  EXPECT_EQ(forms(QStringLiteral("GHA_X1")), QStringLiteral("2.5"));
  for (const char* other : {"GHA_X", "GHA_Y", "GHA_Y1"}) EXPECT_EQ(forms(QLatin1String(other)), QStringLiteral("<none>")) << other;
  EXPECT_FLOAT_EQ(drucker.VerschX, 2.5f);
  // CalcRand ran: the left edge is the shift less the device margin.
  EXPECT_FLOAT_EQ(drucker.RandLinks, 2.5f - drucker.LeftMargin());
  EXPECT_EQ(drucker.WhereToPrint, 1);
  EXPECT_EQ(core::gProjekt().UnterDR, 0);
  EXPECT_EQ(option(QStringLiteral("LastPrintMethod")), QStringLiteral("2"));
  // Fonts are written only when they differ.
  EXPECT_EQ(kanton(QStringLiteral("Font_Name")), QStringLiteral("<none>"));
  EXPECT_EQ(kanton(QStringLiteral("Font_Size")), QStringLiteral("<none>"));
}

TEST_F(DRInitTest, CancelStillStoresTheEditAndTabOnePrintsTheDrawing) {
  putForms("GHA_X", "1.5");
  core::Drucker& drucker = page(0);
  {
    printing::DRInit d;
    d.Load();
    EXPECT_EQ(d.values().left, QStringLiteral("1.5"));
    d.setShifts(QStringLiteral("-0.75"), QStringLiteral("4"));
    d.setFont(QStringLiteral("Arial"), QStringLiteral("12"), true, false);
    d.Cancel();
  }
  EXPECT_EQ(drucker.WhereToPrint, 0);
  EXPECT_EQ(forms(QStringLiteral("GHA_X")), QStringLiteral("-0.75"));
  EXPECT_EQ(forms(QStringLiteral("GHA_Y")), QStringLiteral("4"));
  EXPECT_EQ(kanton(QStringLiteral("Font_Size")), QStringLiteral("12"));
  EXPECT_EQ(kanton(QStringLiteral("Font_Bold")), QStringLiteral("1"));
  EXPECT_EQ(kanton(QStringLiteral("Font_Name")), QStringLiteral("<none>"));

  // Tab 1: the head line, the drawing, no data-only steps.
  recorder().documents.clear();
  page(0);
  printing::DRInit d;
  d.Load();
  d.setShifts(QStringLiteral("9"), QStringLiteral("0"));
  d.Print(0);
  // The Geneva head line, one blank, and nothing of the data-only steps (which print one more).
  std::vector<QString> printed;
  for (const platform::RecordedDraw& draw : recorder().texts()) printed.push_back(draw.text);
  EXPECT_EQ(printed, std::vector<QString>{QStringLiteral(" ")});
  EXPECT_EQ(core::gDrucker()->WhereToPrint, 2);
  EXPECT_EQ(option(QStringLiteral("LastPrintMethod")), QStringLiteral("1"));
  EXPECT_FLOAT_EQ(core::gDrucker()->RandLinks, 0.0f);
  EXPECT_EQ(forms(QStringLiteral("GHA_X")), QStringLiteral("9"));
  EXPECT_EQ(option(QStringLiteral("Color")), QStringLiteral("1"));
}

TEST_F(DRInitTest, AFaceThePrinterLacksIsRefusedWithTheMessageOfTheLanguage) {
  page(1);
  printing::DRInit d;
  d.Load();
  EXPECT_TRUE(d.CheckDataFont());
  EXPECT_EQ(d.values().fontName, QStringLiteral("Arial"));
  const struct {
    std::int16_t language;
    const char* start;
  } cases[] = {{1, "Druckschrift ist nicht vorhanden."}, {2, "La police de cractères n'est pas existante."}, {3, "Il carattere da Lei"}};
  for (const auto& c : cases) {
    core::gProjekt().Sprachwahl = c.language;
    d.setFont(QStringLiteral("Brougham"), QStringLiteral("10"), false, false);
    dialogs().msgBoxAnswers = {1};
    EXPECT_TRUE(d.CheckDataFont()) << "Brougham falls back to Arial";
    EXPECT_EQ(d.values().fontName, QStringLiteral("Arial"));
    d.setFont(QStringLiteral("No Such Face 42"), QStringLiteral("10"), false, false);
    dialogs().msgBoxes.clear();
    EXPECT_FALSE(d.CheckDataFont());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QString::fromUtf8(c.start))) << dialogs().msgBoxes[0].text.toStdString();
    EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
    EXPECT_EQ(d.values().fontName, QString());
  }
  // The font dialog: cancel keeps, OK takes name, size and style.
  dialogs().fontAnswers = {std::nullopt, platform::FontChoice{QStringLiteral("Courier New"), 11, true, true}};
  d.setFont(QStringLiteral("Arial"), QStringLiteral("2"), false, false);
  EXPECT_FALSE(d.ChooseFont());
  EXPECT_EQ(dialogs().fontRequests.back().size, 4);
  EXPECT_TRUE(d.ChooseFont());
  EXPECT_EQ(d.values().fontName, QStringLiteral("Courier New"));
  EXPECT_EQ(d.values().fontSize, QStringLiteral("11"));
  EXPECT_TRUE(d.values().bold && d.values().italic);
}

TEST_F(DRInitTest, ThePositionPrintTakesTheDataFontAndUnloadingStoresTheValues) {
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("Font_Size"), QStringLiteral("kein"));
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("Font_Name"), QStringLiteral("Courier New"));
  page(1);
  const printing::DataFont font = printing::ReadDataFont();
  EXPECT_EQ(font.name, QStringLiteral("Courier New"));
  EXPECT_EQ(font.size, 10);
  printing::UnloadDRInit();
  EXPECT_EQ(option(QStringLiteral("LastPrintMethod")), QStringLiteral("2"));
  EXPECT_EQ(option(QStringLiteral("Color")), QStringLiteral("1"));
}

TEST_F(DRInitTest, TheDialogShowsTheModelAndItsCloseBoxLeavesWhereThePageGoes) {
  core::Drucker& drucker = page(1);
  ModalScript script;
  script.then<printing::DRInitDialog>([](printing::DRInitDialog& dialog) {
    EXPECT_EQ(dialog.tabAusdruck().currentIndex(), 1);
    EXPECT_FALSE(dialog.tabAusdruck().isTabEnabled(0));
    EXPECT_EQ(dialog.txtLeft().text(), QStringLiteral("3"));
    EXPECT_EQ(dialog.DR_Fonts(0).text(), QStringLiteral("Arial"));
    dialog.txtLeft().setText(QStringLiteral("1.25"));
    emit dialog.txtLeft().textEdited(dialog.txtLeft().text());
    dialog.reject();
  });
  core::gProjekt().ShowDRInit = 0;
  bool head = false;
  EXPECT_TRUE(printing::DrInitShow(head));
  EXPECT_TRUE(script.done());
  EXPECT_EQ(drucker.WhereToPrint, 1);
  EXPECT_EQ(forms(QStringLiteral("GHA_X")), QStringLiteral("1.25"));

  // Cancel: the page is not printed.
  script.then<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(1); });
  EXPECT_FALSE(printing::DrInitShow(head));
  EXPECT_TRUE(script.done());
}

}  // namespace
}  // namespace printing_tests
