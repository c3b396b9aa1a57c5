// The Uri helper dialogs on the Appenzell Innerrhoden main return, on the real dialog frame with
// the main return's page open: what OK stores into the hidden values B 150 to 154, and that the
// main return's calculation then takes the profit and the days from them; other keys go to the
// federal dialogs.
#include "canton/ai/AiCantonLayer.h"
#include "canton/ai/AiMainReturn.h"

#include "FederalRecorderFixture.h"
#include "InnerrhodenFixture.h"

#include "canton/common/ProfitEquityDialogs.h"
#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/HelperDialogFixture.h"
#include "tests/canton/RecordItems.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class AiHelperDialogs : public canton_testing::HelperDialogFixture<canton::ai::AiCantonLayer> {
 protected:
  void SetUp() override {
    HelperDialogFixture::SetUp();
    main().clear();
    // The states a new return reads, and the profits of page B in both columns.
    for (const int i : {46, 47, 49, 150, 151}) main().VD(kB, i) = QStringLiteral("1");
    for (int n = 0; n <= 42; n += 2) main().VD(kB, n) = QStringLiteral("1");
    main().VD(kB, 152) = QStringLiteral("360");
    main().VN(kB, 1) = QStringLiteral("259000");
    recalculate();
  }
  static void open(std::int16_t selVD) { HelperDialogFixture::open("B", selVD); }
  static void recalculate() { canton::ai::KalkHauptformularOn(main(), mainReturnInputs()); }
  static QStringList hidden(std::initializer_list<int> indexes) { return HelperDialogFixture::hidden(kB, indexes); }
};

TEST_F(AiHelperDialogs, TheProfitDialogsSeparateCantonAmountReachesTheCantonProfit) {
  open(46);
  canton::DLGGJVN046_1 d;
  EXPECT_EQ((QStringList{d.SE(1).text(), d.SE(3).text()}), (QStringList{"259000", "259000"}));
  d.SSDBCombo3().setEditText(QStringLiteral("Aufstellung"));
  emit d.SSDBCombo3().textActivated(d.SSDBCombo3().currentText());
  d.SE(2).setText(QStringLiteral("190000"));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(hidden({150, 151, 153, 154}), (QStringList{"1", "0", "", "190000"}));
  main().VN(kB, 47).clear();
  recalculate();
  EXPECT_EQ((QStringList{main().VN(kB, 46), main().VN(kB, 47), main().VN(kB, 49)}), (QStringList{"259000", "190000", "190000"}));
}

TEST_F(AiHelperDialogs, TheDaysDialogWritesTheDaysAndTheProfitOver360DaysFollows) {
  open(49);
  canton::DLGGJVN049_1 d;
  EXPECT_EQ(d.SE152().text(), "360");
  d.SE152().setText(QStringLiteral("180"));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VD(kB, 152), "180");
  EXPECT_EQ(main().VN(kB, 49), "518000");
  main().VN(kB, 49).clear();
  recalculate();
  EXPECT_EQ(main().VN(kB, 49), "518000");
}

class AiFieldDialogs : public canton_testing::FederalRecorderFixture<canton_testing::InnerrhodenFixture> {};

TEST_F(AiFieldDialogs, KeysOtherThanTheThreeGoToTheFederalDialogs) {
  for (const char* key : {"DLGGHVN047_1", "dlgabvn065_0"}) core::cantonLayer().ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN047_1)", "OpenDialogSchedule(DLGABVN065_0)"}));
}

}  // namespace
