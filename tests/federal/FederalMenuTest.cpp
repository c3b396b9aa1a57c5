// The forms-menu entries of the federal forms, built through the shell's MakeMenu.
#include "FederalFixture.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::Entry;

// An entry is compared by key, level and caption. Level 1 is a heading, level 2 a page below it,
// and level 0 an entry without a heading, such as ZIA ZIA. The ampersand in a caption marks the
// accelerator, so its position counts too.
class FederalMenu : public federal_testing::FederalFixture {};

TEST_F(FederalMenu, TheGenevaCodesGiveTheirEntriesInOrder) {
  const QString blatt = T("Blatt");
  const QString seite = T("Seite");
  const QString formular = T("Formular");
  build(QStringLiteral("GE"));
  // One group variable goes into all twelve calls, so the entries collect in a single menu in the
  // order of the codes.
  std::int16_t group = shell::kGroupForms;
  for (const char* code : {"RVA", "VL", "DA2", "D3L", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"})
    core::federalForms().BuildFederalFormsMenu(QLatin1String(code), group, 0, 0);
  const std::vector<Entry> all = entries();
  // The sum is 19 entries in the first list, 9 Y sheets, 6 entries from PGA to the first M8A
  // sheet, 9 M sheets and 6 from EP on. VL adds none in Geneva, and HFO yields BBA BBA.
  ASSERT_EQ(all.size(), 49u);

  std::vector<Entry> expected = {
      {"RVA", 1, formular + " R2&5"}, {"RVA RVA", 2, seite + " &1"}, {"RVA RVB", 2, seite + " &2"},
      {"DA2", 1, "DA-&2"},            {"DA2 D2A", 2, seite + " &1"}, {"DA2 D2B", 2, seite + " &2"},
      {"DA3", 1, "DA-&3"},            {"D3L D3A", 2, seite + " &1"}, {"D3L D3B", 2, seite + " &2"},
      {"G2A", 1, formular + " 10&2"}, {"G2A G2A", 2, seite + " &1"}, {"G2A G2B", 2, seite + " &2"},
      {"G2A G2C", 2, seite + " &3"},  {"VSA", 1, formular + " 10&3"}, {"VSA VSA", 2, seite + " &1"},
      {"VSA VSB", 2, seite + " &2"},  {"VSA VSC", 2, seite + " &3"},  {"VTA", 1, formular + " 10&6"},
      {"VTA VTA", 2, blatt + " 0&1"},
  };
  const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  // VTA VTA is already sheet 01, so the number runs one ahead of the key: Y01 is sheet 02 and Y09
  // is sheet 10. The accelerator stands before both digits here, but between them on sheet 01.
  for (int n = 1; n <= 9; ++n) expected.push_back({"Y" + twoDigits(n) + " VTA", 2, blatt + " &" + twoDigits(n + 1)});
  for (const Entry& e : std::vector<Entry>{{"PGA", 1, formular + " 11&0"},
                                           {"PGA PGA", 2, seite + " &1"},
                                           {"PGA PGB", 2, seite + " &2"},
                                           {"PGA PGC", 2, seite + " &3"},
                                           {"M8A", 1, formular + " 10&8"},
                                           {"M8A M8A", 2, blatt + " 0&1"}})
    expected.push_back(e);
  for (int n = 1; n <= 9; ++n) expected.push_back({"M" + twoDigits(n) + " M8A", 2, blatt + " &" + twoDigits(n + 1)});
  for (const Entry& e : std::vector<Entry>{{"EP", 1, formular + " &7"},
                                           {"EPA EPA", 2, seite + " &1"},
                                           {"EPA EPB", 2, seite + " &2"},
                                           {"EPA EPC", 2, seite + " &3"},
                                           {"ZIA ZIA", 0, formular + " 826"},
                                           {"BBA BBA", 0, "&" + T("Beilagen")}})
    expected.push_back(e);
  EXPECT_EQ(all, expected);
}

TEST_F(FederalMenu, SeriesAndCodesByCanton) {
  // Spells out the keys of a run of sheets, both ends included: ("L", 0, 25, "LAA", true) gives
  // the 26 keys L00 LAA to L25 LAA. The padding matters because keys are compared as text, and
  // some series, such as AB1 ABA, use a single digit.
  const auto sheets = [](const char* prefix, int first, int last, const char* form, bool twoDigits) {
    QStringList keys;
    for (int n = first; n <= last; ++n)
      keys << QLatin1String(prefix) + (twoDigits ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n)) +
                  QLatin1Char(' ') + QLatin1String(form);
    return keys;
  };
  struct Case {
    const char* kanton;
    const char* code;
    QStringList keys;
  };
  // The canton decides prefix and length: VTA goes on with V sheets in ZH but Y sheets in SG, and
  // LA ends at L11 in LU, L15 in ZH and L25 in BL. An empty list means that the code adds no
  // entry.
  const Case cases[] = {
      {"ZH", "VTA", QStringList{"VTA", "VTA VTA"} + sheets("V", 1, 9, "VTA", true)},
      {"SG", "VTA", QStringList{"VTA", "VTA VTA"} + sheets("Y", 1, 9, "VTA", true)},
      {"BL", "LA", QStringList{"LAA"} + sheets("L", 0, 25, "LAA", true)},
      {"LU", "LA", QStringList{"LAA"} + sheets("L", 0, 11, "LAA", true)},
      {"ZH", "LA", QStringList{"LAA"} + sheets("L", 0, 15, "LAA", true)},
      {"ZH", "AB", QStringList{"AB", "ABA ABA"} + sheets("AB", 1, 9, "ABA", false)},
      {"TG", "AB", {"AB", "ABA ABA", "AB1 ABA"}},
      {"GL", "NA", QStringList{"NAA"} + sheets("N", 0, 49, "NAA", true)},
      {"TG", "NA", QStringList{"NAA"} + sheets("N", 0, 9, "NAA", true)},
      {"ZH", "BS", QStringList{"BS"} + sheets("BS", 0, 9, "BSA", false) +
                       QStringList{"BSA BSA", "BSB BSA", "BSC BSA", "BSD BSA", "BSE BSA", "BSF BSA"}},
      {"SZ", "SS", QStringList{"SSA"} + sheets("SS", 0, 6, "SSA", false)},
      {"VD", "WK", {"WK", "WK0 WKA", "WK1 WKA", "WK2 WKA", "WK3 WKA"}},
      {"AI", "MA", {"MAA", "MA0 MAA", "MA1 MAA", "MA2 MAA", "MA3 MAA", "MA4 MAA"}},
      {"AI", "BU", {"BUA", "BUA BUA", "BK1 BKA", "BK2 BKA", "BK3 BKA"}},
      {"AI", "VJ", {"VJS", "VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD"}},
      {"ZH", "BEA", {"BEA BEA"}},
      {"ZH", "E2A", {"E2A"}},
      {"GE", "VL", {}},
      {"GE", "XY", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kanton) + " " + c.code);
    EXPECT_EQ(keys(entriesOf(QLatin1String(c.kanton), QLatin1String(c.code))), c.keys);
  }
}

TEST_F(FederalMenu, CaptionsPutTheNumbersWhereTheyBelong) {
  const QString blatt = T("Blatt");
  const std::vector<Entry> bs = entriesOf(QStringLiteral("ZH"), QStringLiteral("BS"));
  // The heading, BS0 to BS9 and BSA to BSF make 17, so an index equals the sheet number: bs[9] is
  // BS8 with number 9, bs[11] is BSA with number 11. The fatal check also guards the indexing
  // below.
  ASSERT_EQ(bs.size(), 17u);
  EXPECT_EQ(bs[0].caption, "&" + T("Bescheinigungen"));
  EXPECT_EQ(bs[9].caption, blatt + " &9");
  EXPECT_EQ(bs[10].caption, blatt + " 1&0");
  EXPECT_EQ(bs[11].caption, blatt + " 11");
  EXPECT_EQ(bs[16].caption, blatt + " 16");
  const std::vector<Entry> ab = entriesOf(QStringLiteral("ZH"), QStringLiteral("AB"));
  EXPECT_EQ(ab[2].caption, blatt + " &2") << "participation sheets are numbered plainly";
  const std::vector<Entry> na = entriesOf(QStringLiteral("GL"), QStringLiteral("NA"));
  // The key N00 counts from zero but the caption from one, so the first sheet reads 01. SS0 below
  // works the same way.
  EXPECT_EQ(na[1].caption, T("Beteiligung") + " &01");
  const std::vector<Entry> bu = entriesOf(QStringLiteral("AI"), QStringLiteral("BU"));
  EXPECT_EQ(bu[2].caption, T("Beiblatt") + " &1");
  EXPECT_EQ(entriesOf(QStringLiteral("ZH"), QStringLiteral("SS"))[1].caption, blatt + " &01");
  EXPECT_EQ(entriesOf(QStringLiteral("ZH"), QStringLiteral("SS"))[0].caption, "Interkantonale Steuerausscheidung");
}

TEST_F(FederalMenu, HiddenEntriesRegisterTheirPagesOnly) {
  // The -1 hides the entries. The start flag is set as well, to show that a hidden entry ignores
  // it.
  const std::vector<Entry> hidden = entriesOf(QStringLiteral("GE"), QStringLiteral("VSA"), -1, 1);
  EXPECT_TRUE(hidden.empty());
  // Three pages and not four, because the heading VSA has no page of its own.
  ASSERT_EQ(core::gTaxForms().Count(), 3);
  for (const char* key : {"VSA VSA", "VSA VSB", "VSA VSC"}) {
    ASSERT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
    EXPECT_TRUE(core::gTaxForms().Item(QLatin1String(key))->Invisible) << key;
  }
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("GHS GHA")) << "a hidden entry sets no main form";
}

TEST_F(FederalMenu, TheStartFlagMarksTheLastFlaggedEntry) {
  // GHS GHA is the value when no entry has claimed the start. VSA ends on its last page C, while
  // VJ stays at VJA although VJB to VJD follow, and SS marks its heading. BU and NA claim nothing
  // even with the flag.
  const std::pair<const char*, const char*> cases[] = {
      {"KK", "KKA KKA"}, {"VJ", "VJS VJA"}, {"SS", "SSA"}, {"VSA", "VSA VSC"}, {"BU", "GHS GHA"}, {"NA", "GHS GHA"}};
  for (const auto& [code, mainForm] : cases) {
    // The table relies on every call starting from the default again: BU expects GHS GHA straight
    // after VSA has left VSA VSC.
    entriesOf(QStringLiteral("AI"), QLatin1String(code), 0, 1);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(mainForm)) << code;
  }
  entriesOf(QStringLiteral("AI"), QStringLiteral("KK"), 0, 0);
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("GHS GHA")) << "no start flag";
}

// A key missing from the language file leaves the literal tail; the entry and its page work.
TEST_F(FederalMenu, AMissingLanguageKeyLeavesTheLiteralTail) {
  writeFile(QStringLiteral("SprachWahl.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fiskaro>\n</fiskaro>\n");
  // Path and reset must precede the menu, or texts loaded earlier could still be used.
  core::gProjekt().Pfad = dir();
  core::resetSprachTexts();
  const std::vector<Entry> vsa = entriesOf(QStringLiteral("GE"), QStringLiteral("VSA"));
  ASSERT_EQ(vsa.size(), 4u);
  EXPECT_EQ(vsa[0].caption, QStringLiteral(" 10&3"));
  EXPECT_EQ(vsa[1].caption, QStringLiteral(" &1"));
  const core::TaxForm* page = core::gTaxForms().Item(QStringLiteral("VSA VSA"));
  ASSERT_NE(page, nullptr);
  // The page title is the menu caption without the ampersand, so 10&3 becomes 103, and the space
  // before the missing word's number stays. AnzVD is 160 with the texts present too, so it does
  // not depend on them.
  EXPECT_EQ(page->Caption, QStringLiteral(" 103"));
  EXPECT_EQ(page->AnzVD, 160);
}

}  // namespace
