#include "LuzernFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "shell/ShellHelpers.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::LuFlags;

// Records the federal groups of the menu with their hide and start flags and the pages
// handed to the federal catalogue.
class FederalMenuRecorder final : public core::FederalForms {
 public:
  void BuildFederalFormsMenu(const QString& code, std::int16_t& group, std::int16_t hide, std::int16_t start) override {
    groups << QStringLiteral("%1 %2 %3 %4").arg(code).arg(group).arg(hide).arg(start);
  }
  void DefineFederalPages(const QString& key, const QString&, std::int32_t index, std::int16_t takeover) override {
    pages << QStringLiteral("%1 %2 %3").arg(key).arg(index).arg(takeover);
  }
  QStringList groups;
  QStringList pages;
};

class LuCatalogue : public canton_testing::LuzernFixture {
 protected:
  static QString menuCaption(const char* key) {
    core::Menus& menus = core::gProjekt().menus();
    for (int i = 1; i <= menus.Count(); ++i)
      if (menus.Item(i).key == QLatin1String(key)) return menus.Item(i).Caption;
    return QStringLiteral("<none>");
  }
};

// The first pages of the Lucerne forms and single pages, in menu order.
const QStringList kFormKeys = {"GHS GHA", "VJS VJA", "KGS KGA", "KLS KLA", "A00 AAA", "S00 ASA", "ABA ABA",
                               "DVA DVA", "BVA BVA", "B6A B6A", "D3L D3A", "BLA BLA", "BCA BCA", "B1A B1A"};

// The federal groups in menu order with the hide flag of a partnership's and of any other
// return's menu.
QStringList federalGroups(bool partnership) {
  const QString on = QStringLiteral("0");
  const QString off = QStringLiteral("-1");
  const QString kl = partnership ? on : off;
  const QString notKl = partnership ? off : on;
  QStringList groups;
  for (const auto& [code, hide] : std::initializer_list<std::pair<const char*, QString>>{
           {"BU", kl}, {"MA", kl}, {"SJ", notKl}, {"DA2", on}, {"LA", notKl}, {"RVA", on}, {"G2", on},
           {"VSA", on}, {"VTA", on}, {"PGA", on}, {"M8A", on}, {"EP", on}, {"ZIA", on}, {"HFO", on}})
    groups << QStringLiteral("%1 3 %2 0").arg(QLatin1String(code), hide);
  return groups;
}

TEST_F(LuCatalogue, OneTableOfMenuRowsFollowsTheCaseFlags) {
  auto& federal = canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  const QStringList always = {"A00 AAA", "S00 ASA"};
  struct Case {
    const char* name;
    LuFlags flags;
    QStringList shown;
    const char* start;
  };
  const Case cases[] = {
      {"a capital company", {.Kapital = true},
       {"GHS GHA", "A00 AAA", "S00 ASA", "ABA ABA", "DVA DVA", "BVA BVA", "D3L D3A", "BLA BLA", "BCA BCA"}, "GHS GHA"},
      {"an association", {.Verein = true}, {"VJS VJA", "A00 AAA", "S00 ASA", "D3L D3A", "BLA BLA", "BCA BCA"}, "VJS VJA"},
      {"a corporation", {.Korporation = true},
       {"KGS KGA", "A00 AAA", "S00 ASA", "B6A B6A", "D3L D3A", "BLA BLA", "BCA BCA"}, "KGS KGA"},
      {"a partnership", {.Kollektiv = true}, {"KLS KLA", "A00 AAA", "S00 ASA", "D3L D3A", "BCA BCA"}, "KLS KLA"},
      {"no flag", {}, {"A00 AAA", "S00 ASA", "D3L D3A", "BLA BLA", "BCA BCA"}, "GHS GHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    federal.groups.clear();
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    QStringList shown;
    for (const QString& key : menuKeys())
      if (kFormKeys.contains(key)) shown << key;
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.start));
    EXPECT_EQ(federal.groups, federalGroups(c.flags.Kollektiv));
    // Every Lucerne page exists whatever the menu shows (DA-2's two come with its federal
    // group); the print-only data sheet is never shown.
    EXPECT_EQ(core::gTaxForms().Count(), 49);
    EXPECT_TRUE(page("B1A B1A").Invisible);
    EXPECT_FALSE(menuKeys().contains(QStringLiteral("B1A B1A")));
    // The DA-3 sub-menu is the build's own.
    EXPECT_TRUE(menuKeys().contains(QStringLiteral("D3L")));
  }
  buildCatalogue({.Kapital = true});
  EXPECT_TRUE(page("VJS VJA").Invisible);
  EXPECT_TRUE(page("B6A B6A").Invisible);
  EXPECT_FALSE(page("GHS GHC").Invisible);
  EXPECT_FALSE(page("S09 ASA").Invisible);
}

TEST_F(LuCatalogue, MenuCaptionsAndTheDataSheetAfterTheStandardMenus) {
  canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  buildCatalogue({.Kapital = true});
  const QString beteiligungen = core::GetSprachText(QStringLiteral("Angaben über Beteiligungen"));
  const QString seite = core::GetSprachText(QStringLiteral("Seite"));
  const struct {
    const char* key;
    QString caption;
  } cases[] = {
      {"AA", "&Angaben über Abschreibungen"},
      {"AS", "S&teuerausscheidung"},
      {"A09 AAA", "Blatt &10"},
      {"S00 ASA", "Blatt &1"},
      {"AB", "&" + beteiligungen},
      {"ABA ABA", beteiligungen},
      {"AB3 ABA", "Beiblatt &3"},
      {"D3L D3B", seite + " &2"},
      {"BLA BLB", "Seite 2"},
      {"BCA BCA", core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung"))},
  };
  for (const auto& c : cases) EXPECT_EQ(menuCaption(c.key), c.caption) << c.key;
  // The last row comes after the standard menus' second part.
  const QStringList keys = menuKeys();
  EXPECT_EQ(core::gTaxForms().Item(core::gTaxForms().Count()).DBField, QStringLiteral("B1A"));
  EXPECT_LT(keys.indexOf(QStringLiteral("BCA BCA")), keys.size() - 1);
  // The print-only page keeps the German text whatever the user's language.
  core::gProjekt().Sprachwahl = 2;
  buildCatalogue({.Kapital = true});
  EXPECT_EQ(page("B1A B1A").Caption, core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung"), 1));
}

TEST_F(LuCatalogue, Entries) {
  canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  buildCatalogue({.Kapital = true});
  struct Case {
    const char* key;
    std::int16_t vd;
    std::int16_t takeover;
    const char* caption2;
    const char* dialogForm;
    std::int32_t width;
    std::int32_t formStyle = 0;
  };
  const Case cases[] = {
      {"GHS GHA", 160, 1, "(S. 1)", "", 210},
      {"GHS GHB", 169, 0, "(S. 2)", "", 210},
      {"GHS GHD", 161, 0, "(S. 4)", "", 210},
      {"VJS VJB", 50, 0, "(S. 2)", "", 210},
      {"KGS KGA", 160, 1, "(S. 1)", "", 210},
      {"KLS KLA", 160, 1, "(S. 1)", "", 210},
      {"A00 AAA", 160, 1, "Blatt 1", "A01 AA", 210},
      {"A03 AAA", 160, 0, "Blatt 4", "A04 AA", 210},
      {"A09 AAA", 160, 0, "Blatt 10", "", 210},
      {"S00 ASA", 160, 1, "Blatt 1", "S01 AS", 210},
      {"S09 ASA", 160, 0, "Blatt 10", "", 210},
      {"BLA BLA", 0, 1, "(S. 1)", "", 210},
      {"BLA BLB", 12, 0, "(S. 2)", "", 210},
      {"BVA BVA", 5, 0, "", "", 210},
      {"DVA DVA", 160, 0, "", "", 210},
      {"B6A B6A", 160, 0, "", "", 210},
      {"ABA ABA", 160, 0, "Blatt 1", "AB1 AB", 210},
      {"AB1 ABA", 160, 0, "Blatt 2", "AB2 AB", 210},
      {"AB3 ABA", 160, 0, "Blatt 4", "", 210},
      {"D3L D3A", 2, 1, "Seite 1", "", 297, -1},
      {"D3L D3B", 0, 0, "Seite 2", "", 297, -1},
      {"BCA BCA", 1, 0, " ", "", 210},
      {"B1A B1A", -1, 0, " ", "", 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.AnzVD, c.vd);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.DialogForm, QLatin1String(c.dialogForm));
    EXPECT_EQ(form.Width, c.width);
    EXPECT_EQ(form.Height, c.width == 210 ? 297 : 210);
    EXPECT_EQ(form.FormStyle, c.formStyle);
    EXPECT_EQ(form.MenuIndex, 0);
    EXPECT_EQ(form.OnlyDruck, QLatin1String(c.key) == QLatin1String("B1A B1A"));
  }
  EXPECT_EQ(page("GHS GHB").AnzVA, 17);
  EXPECT_EQ(page("GHS GHB").AnzVN, 53);
  EXPECT_EQ(page("GHS GHB").AnzVR, 7);
  EXPECT_EQ(page("ABA ABA").Caption, core::GetSprachText(QStringLiteral("Angaben über Beteiligungen")));
  EXPECT_EQ(page("BLA BLB").Caption, QStringLiteral("Formular 12 a"));
  EXPECT_EQ(page("D3L D3A").Caption, QStringLiteral("Steueranrechnung DA-3"));
  EXPECT_EQ(page("BCA BCA").Caption, core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung")));
  for (const char* key : {"BCA BCA", "B1A B1A"}) EXPECT_TRUE(page(key).Colored) << key;
  EXPECT_FALSE(page("BVA BVA").Colored);
  EXPECT_EQ(page("D3L D3B").Pages, QStringLiteral("AB--"));
  EXPECT_EQ(page("S04 ASA").Pages, QStringLiteral("A---"));
}

TEST_F(LuCatalogue, MakeTaxFormsRegistersAFormOnItsFirstPage) {
  auto& federal = canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "VJS VJC", "KGS KGD", "KLS KLB", "DA2 D2B", "BLA BLB", "D3L D3B"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Seite &2"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  layer.MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("Seite &1"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 4);
  layer.MakeTaxForms(QStringLiteral("DVA DVA"), QStringLiteral("Domizil"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 5);
  layer.MakeTaxForms(QStringLiteral("DA2 D2A"), QStringLiteral("Seite &1"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 7);
  for (const char* key : {"DA2 D2A", "DA2 D2B"}) {
    EXPECT_EQ(page(key).Caption, QStringLiteral("DA-2")) << key;
    EXPECT_EQ(page(key).Width, 297) << key;
    EXPECT_EQ(page(key).FormStyle, -1) << key;
    EXPECT_EQ(page(key).AnzVD, 160) << key;
  }
  EXPECT_EQ(page("DA2 D2A").DatenUebernahme, 1);
  EXPECT_EQ(page("DA2 D2B").DatenUebernahme, 0);
  EXPECT_TRUE(federal.pages.isEmpty());
  // Keys of no row go to the federal catalogue with the takeover of their first sheet.
  for (const char* key : {"Trenner", "L00 LAA", "L01 LAA", "RVA RVA", "RVA RVB", "SJ0 SJA", "KGD KGD"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(federal.pages,
            (QStringList{"Trenner 0 0", "L00 LAA 0 1", "L01 LAA 0 0", "RVA RVA 0 1", "RVA RVB 0 0", "SJ0 SJA 0 1", "KGD KGD 0 0"}));
  EXPECT_EQ(core::gTaxForms().Count(), 7);
}

// Records the caption refreshes of the sheet series.
class CaptionRecorder final : public core::FederalForms {
 public:
  void UpdateSalaryCertificateCaptions(std::int16_t mode) override { calls << QStringLiteral("LA %1").arg(mode); }
  void UpdateFormMACaptions(std::int16_t mode, std::int16_t& highestSheet) override {
    calls << QStringLiteral("MA %1 %2").arg(mode).arg(highestSheet);
  }
  QStringList calls;
};

TEST_F(LuCatalogue, TheSheetCaptionsRefreshTheFivePartnerSheetsOnly) {
  auto& federal = canton_testing::install<CaptionRecorder>(core::setFederalForms);
  shell::AddFederalForms(-1);
  EXPECT_EQ(federal.calls, QStringList{"MA -1 4"});
}

}  // namespace
