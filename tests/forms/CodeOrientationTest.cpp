// The orientation of a page's linear barcodes and the picture letter of turned pages.
#include "forms/CodeOrientation.h"
#include "forms/PageContent.h"
#include "tests/forms/FormsFixture.h"

#include <gtest/gtest.h>

namespace {

using forms::CodeOrientation;
using forms::PrintRun;

// Builds the options of one case. Duplex and A3 paper are separate flags, and the last two work
// only as a pair: GE HCB with gTurn180 but without gPageTurned180 still gives -1, as in a plain
// duplex run.
PrintRun run(bool duplex, bool a3 = false, bool innerSide180 = false, bool innerSide = false) {
  PrintRun r;
  r.gA3SheetMode = duplex;
  r.gA3Paper = a3;
  r.gTurn180 = innerSide180;
  r.gPageTurned180 = innerSide;
  return r;
}

TEST(CodeOrientation, FollowsTheCantonPageAndPrintOptions) {
  // Canton, page and options decide together, so no column can be read alone. In a duplex run D3B
  // gives -1 in ZH but 0 in SH, and D1B in ZH drops from -1 to 0 without duplex.
  const std::tuple<const char*, const char*, PrintRun, int> cases[] = {
      {"TG", "HCB", run(false), 1},
      {"TG", "DMA", run(true), 1},
      {"TG", "WHB", run(false), 1},
      {"TG", "WHB", run(true), 0},
      {"TG", "WHC", run(false, true), 1},
      {"ZH", "D1B", run(true), -1},
      {"ZH", "D1B", run(false), 0},
      {"SH", "WHB", run(true), -1},
      {"ZH", "D3B", run(true), -1},
      {"SH", "D3B", run(true), 0},
      {"NE", "HHB", run(true), -1},
      {"SO", "WHB", run(true), -1},
      {"SO", "WHC", run(false, true), 1},
      {"SO", "WHC", run(true, true), 0},
      {"SO", "WHC", run(false, false), 0},
      {"GE", "HCB", run(true), -1},
      {"GE", "GHA", run(true), 0},
      {"GE", "GHA", run(false, false, true, true), 2},
      {"GE", "WHB", run(false, false, true, true), 1},
      {"GE", "WMA", run(true, true, true, true), 1},
      {"TG", "WHB", run(false, false, true, true), 2},
      {"ZG", "WHC", run(false, false, true, true), 1},
      {"ZG", "D1A", run(false, false, true, true), 1},
      {"GE", "WHC", run(false, false, true, true), 2},
      {"GE", "HCB", run(true, false, true, false), -1},
  };
  for (const auto& [kanton, page, options, value] : cases)
    EXPECT_EQ(CodeOrientation(QString::fromLatin1(kanton), QString::fromLatin1(page), options), value) << kanton << " " << page;
}

// Reaches the orientation by reading a page, to check what ReadMMF leaves in the globals.
class ReaderOrientation : public forms_testing::FormsFixture {};

TEST_F(ReaderOrientation, GenevasPageHCBInADuplexRunIsTurned) {
  setPage(QStringLiteral("HC"), QStringLiteral("B"));
  usePage(QStringLiteral("LANDSCAPE"));
  // Set before reading, since ReadMMF works out the orientation from the run's options.
  forms::printRun().gA3SheetMode = true;
  forms::PageContent closed;
  ASSERT_FALSE(closed.ReadMMF().error);
  EXPECT_EQ(forms::pageGlobals().gCodeOrientation, -1);
  EXPECT_TRUE(forms::printRun().gPictureVariant.isEmpty());  // no page open

  // The orientation is the same with or without an open page, but the picture letter is set only
  // with one.
  core::gProjekt().FB = true;
  forms::PageContent open;
  ASSERT_FALSE(open.ReadMMF().error);
  EXPECT_EQ(forms::printRun().gPictureVariant, "G");

  // Ends the duplex run while FB stays true, so the empty letter now comes from the orientation 0.
  forms::resetPrintRun();
  forms::PageContent simplex;
  ASSERT_FALSE(simplex.ReadMMF().error);
  EXPECT_EQ(forms::pageGlobals().gCodeOrientation, 0);
  EXPECT_TRUE(forms::printRun().gPictureVariant.isEmpty());
}

}  // namespace
