// The business-years dialog of every build that has one, opened from its field on page B of the
// main return: OK stores the switch at the field's hidden value, the days only while it is on,
// and recomputes; cancel, and OK without an open page, store nothing. One row per build.
#include "tests/canton/HelperDialogFixture.h"

#include "canton/common/HelperDialog.h"
#include "canton/ow/OwBusinessYearDialog.h"
#include "canton/sh/BusinessYearsDialog.h"
#include "core/SkinnedButton.h"
#include "tests/canton/RecordItems.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace canton_testing::page_rows;

struct BusinessYearsRow {
  const char* kanton;
  std::function<std::unique_ptr<canton::HelperDialog>()> make;
  std::function<QLineEdit&(canton::HelperDialog&)> days;
  std::int16_t field;  // the link index of the field whose icon opens the dialog
  // The switch is stored at the next index too; false: that flag belongs to another field.
  bool switchAtNextIndex;
  std::vector<std::pair<int, const char*>> profits;  // results of page B the dialog reads
  int amount = -1;  // an amount of page B the dialog must leave alone; -1: none
};

template <class Dialog>
BusinessYearsRow row(const char* kanton, std::int16_t field, bool switchAtNextIndex, std::vector<std::pair<int, const char*>> profits,
                     int amount = -1) {
  return {kanton,
          [] { return std::make_unique<Dialog>(); },
          [](canton::HelperDialog& d) -> QLineEdit& { return static_cast<Dialog&>(d).SE152(); },
          field,
          switchAtNextIndex,
          std::move(profits),
          amount};
}

const BusinessYearsRow kRows[] = {
    // Field 23 of page 2 with its link flag 3.
    row<canton::ow::DLGGJVN023_1>("OW", 3, false, {{3, "100"}}, 23),
    row<canton::sh::DLGGJVN052_1>("SH", 52, true, {{3, "50000"}, {9, "40000"}}),
};

void PrintTo(const BusinessYearsRow& row, std::ostream* out) { *out << row.kanton; }
std::string rowName(const testing::TestParamInfo<BusinessYearsRow>& info) { return info.param.kanton; }

class BusinessYearsDialog : public canton_testing::HelperDialogFixture<core::CantonLayer>,
                            public testing::WithParamInterface<BusinessYearsRow> {
 protected:
  BusinessYearsDialog() : HelperDialogFixture(1, canton_testing::Recording::Full) {}
  void SetUp() override {
    HelperDialogFixture::SetUp();
    open("B", GetParam().field);
    for (const auto& [index, value] : GetParam().profits) main().VR(kB, index) = QLatin1String(value);
  }
  static QString& hidden(int index) { return main().VD(kB, index); }
};

TEST_P(BusinessYearsDialog, OkStoresTheSwitchTheDaysOnlyWhileOnAndRecomputes) {
  const BusinessYearsRow& r = GetParam();
  const struct {
    const char* choice;
    const char* stored;
    const char* days;
  } cases[] = {{"Einschalten", "1", "180"}, {"Ausschalten", "0", "90"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    calls.clear();
    core::valueStore().gMainFormChanged = false;
    if (r.amount >= 0) main().VN(kB, r.amount) = QStringLiteral("77");
    hidden(r.field) = QStringLiteral("1");
    hidden(r.field + 1) = QStringLiteral("1");
    hidden(152) = QStringLiteral("90");
    const std::unique_ptr<canton::HelperDialog> dialog = r.make();
    r.days(*dialog).setText(QStringLiteral(" 180 "));
    dialog->chooseTransfer(QLatin1String(c.choice));
    dialog->cmdOKEnd(1).click();
    EXPECT_EQ(hidden(r.field), QLatin1String(c.stored));
    EXPECT_EQ(hidden(r.field + 1), r.switchAtNextIndex ? QLatin1String(c.stored) : QLatin1String("1"));
    EXPECT_EQ(hidden(152), QLatin1String(c.days));
    if (r.amount >= 0) {
      EXPECT_EQ(main().VN(kB, r.amount), QStringLiteral("77")) << "the dialog writes no amount";
    }
    // The open form is recomputed and the link colours follow the main return's flag.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("KantonKalk(0,1,0,)"), QStringLiteral("AdaptVD(1,%1,1,1,0)").arg(r.field),
                                  QStringLiteral("ColorChange")}));
    EXPECT_TRUE(core::valueStore().gMainFormChanged);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
  }
}

TEST_P(BusinessYearsDialog, CancelAndOkWithoutAnOpenPageWriteNothing) {
  const BusinessYearsRow& r = GetParam();
  hidden(r.field) = QStringLiteral("0");
  hidden(152) = QStringLiteral("300");
  {
    const std::unique_ptr<canton::HelperDialog> dialog = r.make();
    EXPECT_EQ(dialog->cmdOKEnd(2).text(), QStringLiteral("Abbrechen"));
    r.days(*dialog).setText(QStringLiteral("180"));
    dialog->chooseTransfer(QStringLiteral("Einschalten"));
    dialog->cmdOKEnd(2).click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  }
  EXPECT_EQ(hidden(152), QStringLiteral("300"));
  EXPECT_EQ(hidden(r.field), QStringLiteral("0"));
  core::gProjekt().FB = false;
  const std::unique_ptr<canton::HelperDialog> dialog = r.make();
  r.days(*dialog).setText(QStringLiteral("180"));
  dialog->chooseTransfer(QStringLiteral("Einschalten"));
  dialog->cmdOKEnd(1).click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(hidden(152), QStringLiteral("300"));
  EXPECT_EQ(hidden(r.field), QStringLiteral("0"));
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_FALSE(core::valueStore().gMainFormChanged);
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BusinessYearsDialog, testing::ValuesIn(kRows), rowName);

}  // namespace
