/*
 * Checks what the Liechtenstein layer enters in the menu and in the table of tax forms. Building
 * the catalogue yields the menu keys and captions, which are compared in order with the federal
 * forms replaced by a recorder. Separately, MakeTaxForms is called with single page keys, and the
 * resulting page entries are compared field by field: captions, sizes, counts and print flags. A
 * key is the form's group, a blank and the page, such as "GHS GHA".
 */
#include "LiechtensteinFixture.h"
#include "Recorders.h"

#include "core/Globals.h"
#include "core/Texts.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::menuCaption;

class FlCatalogue : public canton_testing::LiechtensteinFixture {};

TEST_F(FlCatalogue, TheMenuListsThePagesInOrderAndTheEnclosuresLast) {
  // Has to be in place before the catalogue is built, because the build itself asks the federal
  // forms for their menu.
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  buildCatalogue();
  QStringList pages;
  // The menu also holds sub-menus under keys of three letters, such as "GHS" or "HAM". Seven
  // characters with a blank at position 3 pick out the pages: "GHS GHA" stays, "GHS" drops out.
  for (const QString& key : menuKeys())
    if (key.size() == 7 && key.at(3) == QLatin1Char(' ')) pages << key;
  EXPECT_EQ(pages, (QStringList{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "DFL DFA", "DFL DFB", "HAH HAA", "HAS HAA",
                                "HBL HBA", "HCH HCA", "HCS HCA", "HDL HDA", "HDL HDB", "HEL HEA", "HFL HFA", "HGL HGA",
                                "H00 HHA", "H00 HHB", "I00 HIA", "I00 HIB", "HUL HUA", "AEL AEA", "OPL OPA", "OPL OPB",
                                "GPL GPA", "GPL GPB", "GPL GPC", "GPL GPD", "BGL BGA", "BGL BGB", "BGL BGC", "BGL BGD",
                                "ASL ASA", "ASL ASB", "ALL ALA", "MML MMA", "WRL WRA", "BCA BCA"}));
  // Building the catalogue also settles which page is the main form.
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("GHS GHA"));
  QStringList menus;
  for (const QString& call : federal.calls)
    if (call.startsWith(QLatin1String("BuildFederalFormsMenu"))) menus << call;
  // Comparing the filtered list with one entry proves that the federal menu is asked for once,
  // with these arguments.
  EXPECT_EQ(menus, QStringList{"BuildFederalFormsMenu(HFO,3)"});
  // The federal menu comes after the data sheet.
  EXPECT_EQ(canton::fl::flMenuRows().back().key, QStringLiteral("BCA BCA"));
}

TEST_F(FlCatalogue, SubMenusAndPlainEntriesCarryTheirCaptions) {
  buildCatalogue();
  struct Case {
    const char* key;
    const char* caption;
  };
  // Menu captions keep their "&", which marks the shortcut letter; the captions of the page
  // entries, tested below, come without it.
  const Case cases[] = {
      {"GHS", "&Steuererklärung"},
      {"GHS GHA", "Seite &1"},
      {"GHS GHD", "Seite &4"},
      {"DFL DFB", "Seite &2"},
      {"HAM", "&A - Anlagespiegel"},
      {"HAH HAA", "&Handelsrechtlich"},
      {"HAS HAA", "&Steuerrechtlich"},
      {"HCM", "&C - Beteiligungspapiere"},
      {"HCH HCA", "&Handelsrechtlich"},
      {"HCS HCA", "&Steuerrechtlich"},
      {"HBL HBA", "B - Modifiziertes Eigenkapital"},
      {"HDL HDA", "D - Steuerausscheidung"},
      {"HDL HDB", "D - Steuerausscheidung, Seite 2"},
      {"HEL HEA", "Formular E"},
      {"AEL AEA", "Formular AE"},
      {"WRL WRA", "Formular WR"},
      {"GPL GPD", "Seite &4"},
      {"ASL ASB", "Seite &2"},
  };
  for (const Case& c : cases) EXPECT_EQ(menuCaption(c.key), QString::fromUtf8(c.caption)) << c.key;
  // This caption is looked up in the program's texts and not fixed in the menu row, so the
  // expected value goes through the same lookup.
  EXPECT_EQ(menuCaption("BCA BCA"), core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung")));
  // Needed beside the comparison above, which would also hold if both sides were empty.
  EXPECT_FALSE(menuCaption("BCA BCA").isEmpty());
  // Every entry is shown for every return kind.
  for (const canton::fl::FlMenuRow& row : canton::fl::flMenuRows())
    EXPECT_FALSE(core::gTaxForms().Item(row.key) != nullptr && core::gTaxForms().Item(row.key)->Invisible) << row.key.toStdString();
}

TEST_F(FlCatalogue, Entries) {
  core::CantonLayer& layer = core::cantonLayer();
  struct Call {
    const char* key;
    const char* caption;
  };
  // One call with a form's first page enters its further pages too: "GHS GHA" is passed here, and
  // "GHS GHB" and "GHS GHD" are checked below. The caption "x" for "CSL CSA" shows that this
  // form's title does not come from the menu caption. That form can be entered although the menu
  // has no page of it.
  for (const Call& call : {Call{"GHS GHA", "Seite &1"}, {"DFL DFA", "Seite &1"}, {"HAH HAA", "&Handelsrechtlich"},
                           {"HAS HAA", "&Steuerrechtlich"}, {"HBL HBA", "B - Modifiziertes Eigenkapital"},
                           {"HCS HCA", "&Steuerrechtlich"}, {"HDL HDA", "D - Steuerausscheidung"}, {"HEL HEA", "Formular E"},
                           {"HUL HUA", "Formular U"}, {"OPL OPA", "Seite &1"}, {"GPL GPA", "Seite &1"},
                           {"I00 HIA", "Seite &1"}, {"CSL CSA", "x"}, {"BCA BCA", "&Datenblatt"}})
    layer.MakeTaxForms(QLatin1String(call.key), QString::fromUtf8(call.caption), 7);
  // The expected entry of one page: its AnzVD, the data take-over flag, both captions, the page
  // width and the form style.
  struct Case {
    const char* key;
    std::int16_t vd;
    std::int16_t takeover;
    const char* caption;
    const char* caption2;
    int width;
    std::int32_t formStyle;
  };
  const Case cases[] = {
      {"GHS GHA", 1, 1, "Steuererklärung", "(S. 1)", 210, 0},
      {"GHS GHB", 7, 0, "Steuererklärung", "(S. 2)", 210, 0},
      {"GHS GHD", 2, 0, "Steuererklärung", "(S. 4)", 210, 0},
      {"DFL DFA", 6, 1, "Datenerfassungsformular zur Steuererklärung", "Seite 1", 210, 0},
      {"DFL DFB", 23, 0, "Datenerfassungsformular zur Steuererklärung", "Seite 1", 210, 0},
      {"HAH HAA", 229, 1, "A - Anlagespiegel", "Handelsrechtlich", 297, 0},
      {"HAS HAA", 229, 0, "A - Anlagespiegel", "Steuerrechtlich", 297, 0},
      {"HBL HBA", 3, 1, "B - Modifiziertes Eigenkapital", "", 210, -1},
      {"HCS HCA", 127, 0, "C - Beteiligungspapiere", "Steuerrechtlich", 297, -1},
      {"HDL HDB", 11, 0, "D - Steuerausscheidung", "(S. 2)", 210, 0},
      {"HEL HEA", 16, 1, "Formular E", "", 297, -1},
      {"HUL HUA", 100, 0, "Formular U", "", 210, -1},
      {"OPL OPA", 7, 0, "Antrag auf stellvertretende Vermögensbesteuerung (Optimierung)", "(S. 1)", 210, -1},
      {"OPL OPB", 0, 0, "Antrag auf stellvertretende Vermögensbesteuerung (Optimierung)", "(S. 2)", 210, 0},
      {"GPL GPB", -1, 0, "Antrag auf Gewährung des Status als Privatvermögensstruktur", "(S. 2)", 210, 0},
      {"GPL GPC", -1, 0, "Antrag auf Gewährung des Status als Privatvermögensstruktur", "(S. 3)", 210, 0},
      {"I00 HIB", -1, 0, "I - Kollektive Kapitalanlagen", "(S. 2)", 297, -1},
      {"CSL CSB", -1, 0, "Couponsteuererklärung", "(S. 2)", 210, 0},
      {"BCA BCA", 1, 0, "Datenblatt", " ", 210, 0},
  };
  for (const Case& c : cases) {
    // Adds the key to a failure message inside the loop, since the checks themselves do not name
    // the page.
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.AnzVD, c.vd);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.CaptionDU, form.Caption);
    EXPECT_EQ(form.Width, c.width);
    // Sheets are A4, so the height follows from the width: 297 wide is landscape and 210 high, 210
    // wide is 297 high.
    EXPECT_EQ(form.Height, c.width == 297 ? 210 : 297);
    EXPECT_EQ(form.FormStyle, c.formStyle);
    EXPECT_EQ(form.DialogForm, QString());
    // The key is a C string; without string_view the comparison would be between addresses, not
    // texts.
    EXPECT_EQ(form.Colored, std::string_view(c.key) == "BCA BCA");
    // The calls above all pass 7 as the menu index, yet of the pages checked just the data sheet
    // keeps it; the rest hold 0.
    EXPECT_EQ(form.MenuIndex, std::string_view(c.key) == "BCA BCA" ? 7 : 0);
    EXPECT_FALSE(form.OnlyDruck || form.OnlyOriginalDruck || form.HiddenDruck);
  }
  // The two sheets of a form share their code and page letter; the counts come from the page table.
  EXPECT_EQ(page("HAH HAA").Name + page("HAH HAA").page, page("HAS HAA").Name + page("HAS HAA").page);
  // With code and page letter the same, the field that tells the two sheets apart is DBField, here
  // the first three characters of the key.
  EXPECT_EQ(page("HAS HAA").DBField, QStringLiteral("HAS"));
  EXPECT_EQ(page("HAS HAA").AnzVN, 129);
  EXPECT_EQ(page("GHS GHB").AnzVR, 4);
  EXPECT_EQ(page("I00 HIA").Width, 297);
}

}  // namespace
