// Field attributes, first and last fields and table regions of the federal pages.
#include "FederalFixture.h"

#include "core/MsgBoxVLM.h"
#include "core/SkinnedButton.h"
#include "forms/Grids.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class FederalFieldTables : public federal_testing::FederalFixture {
 protected:
  // The lookup returns nothing itself but leaves its answer in a page global, so this helper sets
  // up the canton and the sheet, makes the call and reads the global back. The defaults suit pages
  // whose attributes do not depend on the sheet.
  static QString attribute(const char* page, const char* kind, int index, const char* sheet = "", const char* kanton = "GE") {
    core::gProjekt().setKanton(QLatin1String(kanton));
    core::TaxForm& open = core::gTaxForm();
    open.DBField = open.curDBField = QLatin1String(sheet);
    // The question mark is a marker no case expects as a real attribute. If it is still there
    // after the call, the lookup left the field alone, which differs from setting an empty
    // attribute.
    forms::pageGlobals().gFieldAttribute = QStringLiteral("?");
    core::federalForms().FederalFieldAttribute(QLatin1String(page), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
};

// Many cases come in pairs that differ in one condition only. Field 36 of ABB, for instance, gets
// "#OL" on sheet ABA in OW, but stays unchanged on the same sheet in ZH and on sheet AB1 in OW.
TEST_F(FederalFieldTables, Attributes) {
  struct Case {
    const char* page;
    const char* kind;
    int index;
    const char* sheet;
    const char* kanton;
    const char* attribute;  // "?" = left unchanged
  };
  const Case cases[] = {
      {"SSA", "VA", 19, "SS0", "GE", "#OL"},   {"SSA", "VA", 19, "SS1", "GE", "?"},     {"SSA", "VA", 21, "SS4", "GE", "#C1,C1"},
      {"SSA", "VN", 114, "SS0", "GE", "#OL"},  {"SSA", "VN", 116, "SS6", "GE", "?"},    {"SSA", "VN", 93, "SS2", "GE", "#OL"},
      {"ABB", "VN", 36, "ABA", "OW", "#OL"},   {"ABB", "VN", 36, "ABA", "ZH", "?"},     {"ABB", "VN", 36, "AB1", "OW", "?"},
      {"A2B", "VN", 37, "ABA", "ZH", "#OL"},   {"A2B", "VN", 37, "A2A", "ZH", "?"},     {"ABB", "VN", 40, "AB5", "ZH", "#OL"},
      {"ZIA", "VA", 17, "", "GE", "#OR"},      {"ZIA", "VA", 52, "", "GE", "#C2,C2"},   {"EPA", "VA", 16, "", "GE", "#C5,C1"},
      {"EPA", "VA", 18, "", "GE", "#C5,C3"},   {"EPA", "VA", 20, "", "GE", "#C5,C5"},   {"WJA", "VN", 80, "WJ0", "ZH", "#OL"},
      {"WJA", "VN", 80, "WJ1", "ZH", "?"},     {"WKB", "VN", 83, "WK0", "VD", "#OL"},   {"VSA", "VA", 27, "", "GE", "#C2,C1"},
      {"VSA", "VA", 28, "", "GE", "#C2,C2"},   {"PGA", "VA", 43, "", "GE", "#OL"},      {"VSA", "VN", 9, "", "GE", "?"},
      {"VJB", "VN", 46, "", "GE", "#OL"},      {"VJB", "VN", 45, "", "GE", "?"},        {"VJD", "VN", 17, "", "GE", "#OL"},
      {"KKC", "VN", 122, "", "GE", "#OL"},     {"BLA", "VA", 20, "", "GE", "#OL"},      {"BLA", "VA", 16, "", "GE", "?"},
      {"D2B", "VA", 7, "", "GE", "#C2,C2"},    {"LAA", "VA", 23, "L04", "GE", "#C1,C1"}, {"D2A", "VN", 0, "", "GE", "?"},
      {"GHA", "VA", 0, "", "GE", "?"},         {"VSA", "VR", 0, "", "GE", "?"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(attribute(c.page, c.kind, c.index, c.sheet, c.kanton), QLatin1String(c.attribute))
        << c.page << " " << c.kind << " " << c.index << " on " << c.sheet << " in " << c.kanton;
}

TEST_F(FederalFieldTables, FirstAndLastFields) {
  // A field name is the letter of its kind and a three-digit index. The first field may have the
  // higher index, as in KKB, which runs from N051 to N049, and both may be the same, as in G2C.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"KKB", "N051", "N049"}, {"VTA", "A023", "A022"}, {"VSA", "A008", "A039"}, {"D3A", "A078", "N057"},
      {"G2C", "A000", "A000"}, {"SSA", "A011", "N107"}, {"M8A", "A000", "A022"}, {"NAA", "A004", "A011"}};
  forms::PageWindowState& state = forms::pageWindowState();
  for (const auto& [page, first, last] : cases) {
    // Starts at the value that means an unknown page, so the -1 expected below must have been
    // written by the call.
    std::int16_t status = 0;
    core::federalForms().ErsteLetzte(QLatin1String(page), status);
    EXPECT_EQ(status, -1) << page;
    EXPECT_EQ(state.gFirstField, QLatin1String(first)) << page;
    EXPECT_EQ(state.gLastField, QLatin1String(last)) << page;
  }
}

// The status is the caller's only sign of an unknown page in normal mode; internal mode adds a
// message box for each call. The two preset names must survive in both modes.
TEST_F(FederalFieldTables, AnUnknownPageKeepsBothFieldsAndIsReportedOnlyInInternalMode) {
  forms::PageWindowState& state = forms::pageWindowState();
  QStringList shown;
  // A message box blocks its caller until it is answered. The zero timer is queued beforehand and
  // fires inside the box's own event loop, where it notes the title and presses a button, so that
  // the call can return.
  const auto closeBoxes = [&shown] {
    QTimer::singleShot(0, [&shown] {
      auto* box = qobject_cast<core::frmMsgBoxVLM*>(QApplication::activeModalWidget());
      if (!box) return;
      shown << box->windowTitle();
      for (int slot = 0; slot < 4; ++slot) {
        // A slot with a value of 1 or more holds a button in use. The first such button is pressed
        // and the loop ends there, since one answer closes the box.
        if (box->intButton[slot] >= 1) {
          box->Command1(slot).click();
          break;
        }
      }
    });
  };
  // The list of titles runs on through both rounds. It is empty after the normal round and holds
  // three titles after the internal one, one for each page code.
  for (bool internal : {false, true}) {
    core::runState().gInternalMode = internal;
    state.gFirstField = QStringLiteral("A001");
    state.gLastField = QStringLiteral("N002");
    for (const char* page : {"KLA", "BBA", "A2A"}) {
      std::int16_t status = -1;
      // Must be queued before the call, which comes back only after the box has been closed.
      if (internal) closeBoxes();
      core::federalForms().ErsteLetzte(QLatin1String(page), status);
      EXPECT_EQ(status, 0) << page;
      EXPECT_EQ(state.gFirstField, "A001") << page;
      EXPECT_EQ(state.gLastField, "N002") << page;
    }
    EXPECT_EQ(shown.size(), internal ? 3 : 0);
  }
}

TEST_F(FederalFieldTables, TableRegions) {
  struct Case {
    const char* page;
    // A pair of -1 means that the page has no region of that kind. In WKB, 20 lines with VA 0 to
    // 39 make two VA fields a line, and VN 0 to 79 makes four.
    std::array<int, 9> grid;  // lines, VA, VN, VD, Arts (first, last)
  };
  const Case cases[] = {
      {"D3A", {19, 0, 75, 0, 56, 0, 95, -1, -1}},   {"ZIA", {10, 17, 46, 3, 42, -1, -1, -1, -1}},
      {"VSB", {8, 0, 15, 0, 7, -1, -1, -1, -1}},    {"D2A", {13, 0, 77, 0, 64, -1, -1, -1, -1}},
      {"RVA", {10, 9, 58, 0, 22, -1, -1, -1, -1}},  {"WKB", {20, 0, 39, 0, 79, -1, -1, -1, -1}},
  };
  forms::Grids& grids = forms::pageGrids();
  for (const Case& c : cases) {
    grids = forms::Grids{};
    // Preset to a value that none of the cases expects in these places, so a -1 in the result
    // shows that the call cleared the region and did not merely leave a default.
    grids.VDsFirst = grids.ArtsFirst = grids.ArtsLast = 5;
    core::federalForms().SetFederalGridRegions(QLatin1String(c.page));
    EXPECT_EQ((std::array<int, 9>{grids.NoOfLines, grids.VAsFirst, grids.VAsLast, grids.VNsFirst, grids.VNsLast, grids.VDsFirst,
                                  grids.VDsLast, grids.ArtsFirst, grids.ArtsLast}),
              c.grid)
        << c.page;
  }

  // The supplementary sheets take the program's number of lines; any other page keeps the
  // layout's regions but none of hidden values or kinds.
  core::gProjekt().HilfsFormsNoOfLines = 40;
  // The sheet's own name and page are set as well as the code passed below. The 40 lines come from
  // the project setting, and the VA region 0 to 599 then gives 15 fields a line.
  core::gTaxForm().Name = QStringLiteral("BB");
  core::gTaxForm().page = QStringLiteral("A");
  grids = forms::Grids{};
  core::federalForms().SetFederalGridRegions(QStringLiteral("BBA"));
  EXPECT_EQ((std::array<int, 5>{grids.NoOfLines, grids.VAsFirst, grids.VAsLast, grids.VNsFirst, grids.VDsFirst}),
            (std::array<int, 5>{40, 0, 599, -1, -1}));
  core::gTaxForm().Name = QStringLiteral("VS");
  grids = forms::Grids{};
  // Three lines with VA 0 to 8 stand for regions the layout has already set; they must come
  // through unchanged, while the four values set to 2 must turn into -1.
  grids.NoOfLines = 3;
  grids.VAsFirst = 0;
  grids.VAsLast = 8;
  grids.VDsFirst = grids.VDsLast = grids.ArtsFirst = grids.ArtsLast = 2;
  core::federalForms().SetFederalGridRegions(QStringLiteral("VSA"));
  EXPECT_EQ((std::array<int, 7>{grids.NoOfLines, grids.VAsFirst, grids.VAsLast, grids.VDsFirst, grids.VDsLast, grids.ArtsFirst,
                                grids.ArtsLast}),
            (std::array<int, 7>{3, 0, 8, -1, -1, -1, -1}));
}

}  // namespace
