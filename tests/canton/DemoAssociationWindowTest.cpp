// The demo association of a build as a user meets it: its saved return hands over its profit,
// its taxable profit and its capital, and the tax computation command shows them in the
// association window. One row per build.
#include "tests/canton/DemoRowFixture.h"
#include "tools/demodata/DemoBaselAssociation.h"
#include "tools/demodata/DemoSolothurnSheets.h"

#include "canton/common/frmBerechnungVerein.h"
#include "core/HandOver.h"
#include "shell/RunOtherMenus.h"

#include <QDialog>
#include <QLineEdit>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

struct AssociationRow {
  const char* kanton;
  std::int32_t returnId;
  QStringList record;  // the items of the main return's hand-over record
  QStringList shown;   // the window's three figures
};

void PrintTo(const AssociationRow& row, std::ostream* out) { *out << row.kanton; }

const AssociationRow kAssociationRows[] = {
    // 38000 less 6000 and the tax-free 10000 in the state column, 32000 in the federal one, each
    // with the donations sheet's share (1000 and 5000); the capital of 210000 with the real-estate
    // sheet's 480000 less 350000 and the securities list's 750 less 39050.
    {"BS", demodata::kBsAssociationReturn, {"23000", "37000", "301700", ""}, {"23'000", "37'000", "301'700"}},
    {"SO", demodata::kSoAssociationReturn, {"50000", "50000", "300000"}, {"50'000", "50'000", "300'000"}},
};

class DemoAssociationWindow : public canton_tests::DemoRowFixture<AssociationRow> {
 protected:
  void SetUp() override {
    DemoRowFixture::SetUp();
    installTaxComputation();
  }
};

TEST_P(DemoAssociationWindow, ShowsTheFiguresTheSavedReturnHandsOver) {
  const AssociationRow& row = GetParam();
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(row.returnId, true));
  QString record;
  for (const QString& item : row.record) record += item + QChar(0xFF);
  EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("VJS")), record);
  shell::RunFormMenus(QStringLiteral("VJS VJA"));
  QApplication::processEvents();
  QStringList shown;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnungVerein*>(&d))
      shown << w->VN[0]->text() << w->VN[1]->text() << w->VN[2]->text();
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(shown, row.shown);
}

INSTANTIATE_TEST_SUITE_P(SomeBuilds, DemoAssociationWindow, testing::ValuesIn(kAssociationRows),
                         canton_tests::kantonName<AssociationRow>);

}  // namespace
