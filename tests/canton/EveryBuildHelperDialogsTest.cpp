// The switch dialogs of the builds' main returns, opened from their field: switched off, cancel
// and OK without an open page store nothing, recompute nothing and refresh no link. One row per
// build.
#include "tests/canton/HelperDialogFixture.h"

#include "canton/common/HelperDialog.h"
#include "canton/common/ProfitEquityDialogs.h"
#include "canton/gl/GlCantonLayer.h"
#include "canton/gl/GlHelperDialogs.h"
#include "canton/ne/NeCantonLayer.h"
#include "canton/ne/NeHelperDialogs.h"
#include "core/Texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SwitchDialogRow {
  const char* kanton;
  canton_testing::RecordingLayer layer;
  std::int16_t sprachwahl;
  std::function<std::unique_ptr<canton::HelperDialog>()> make;
  // The field whose icon opens the dialog: its page, the page's index in the arrays and its link
  // index; on a sheet that the page window does not take for the main return.
  const char* page;
  int pageIndex;
  std::int16_t field;
  bool onMainReturnPage = true;
};

template <class Dialog>
std::function<std::unique_ptr<canton::HelperDialog>()> make() {
  return [] { return std::make_unique<Dialog>(); };
}

const std::vector<SwitchDialogRow> kRows = {
    {"GL", canton_testing::recordingLayer<canton::gl::GlCantonLayer>, 1, make<canton::gl::DLGGJVN011_2>(), "C", 2, 1},
    {"NE", canton_testing::recordingLayer<canton::ne::NeCantonLayer>, 2, make<canton::ne::DLGGJVR004_1>(), "B", 1, 2},
    // The page is a sheet's for the window: the dialog keeps to the main return's arrays all the same.
    {"UR", canton_testing::recordingLayer<core::CantonLayer>, 1, make<canton::DLGGJVN045_2>(), "C", 2, 45, false},
};

void PrintTo(const SwitchDialogRow& row, std::ostream* out) { *out << row.kanton; }
std::string rowName(const testing::TestParamInfo<SwitchDialogRow>& info) { return info.param.kanton; }

class SwitchDialog : public canton_testing::HelperDialogBase, public testing::WithParamInterface<SwitchDialogRow> {
 protected:
  SwitchDialog() : HelperDialogBase(GetParam().layer, GetParam().sprachwahl, canton_testing::Recording::Brief) {}
};

TEST_P(SwitchDialog, CancelAndOkWithoutAnOpenPageStoreNothing) {
  const SwitchDialogRow& r = GetParam();
  open(r.page, r.field, r.onMainReturnPage);
  main().VD(r.pageIndex, r.field) = QStringLiteral("1");
  const QString off = core::GetSprachText(QStringLiteral("Ausschalten"));
  {
    const std::unique_ptr<canton::HelperDialog> dialog = r.make();
    dialog->chooseTransfer(off);
    dialog->cmdOKEnd_Click(2);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  }
  EXPECT_EQ(main().VD(r.pageIndex, r.field), "1");
  core::gProjekt().FB = false;
  {
    const std::unique_ptr<canton::HelperDialog> dialog = r.make();
    dialog->chooseTransfer(off);
    dialog->cmdOKEnd_Click(1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
  }
  EXPECT_EQ(main().VD(r.pageIndex, r.field), "1");
  EXPECT_TRUE(calls.isEmpty()) << calls.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, SwitchDialog, testing::ValuesIn(kRows), rowName);

}  // namespace
