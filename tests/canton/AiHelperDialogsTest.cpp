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
#include "tests/support/CoreFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

constexpr int kB = 1;

class QuietLayer final : public canton::ai::AiCantonLayer {
 public:
  void KantonKalk(bool, bool, bool&, const QString&) override {}
};

class QuietPage final : public clients::PageWindow {
 public:
  void LinkedFieldsAdaptVD(bool, std::int16_t, std::int16_t, std::int16_t, bool) override {}
  void LinkedFieldsColorChange() override {}
};

class AiHelperDialogs : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
    core::gProjekt().Sprachwahl = 1;
    core::gProjekt().Pfad = dir();
    previous_ = core::setCantonLayer(std::make_unique<QuietLayer>());
    clients::returnHooks().pageWindow = std::make_shared<QuietPage>();
    core::gProjekt().FB = true;
    main().clear();
    // The states a new return reads, and the profits of page B in both columns.
    for (const int i : {46, 47, 49, 150, 151}) main().VD(kB, i) = QStringLiteral("1");
    for (int n = 0; n <= 42; n += 2) main().VD(kB, n) = QStringLiteral("1");
    main().VD(kB, 152) = QStringLiteral("360");
    main().VN(kB, 1) = QStringLiteral("259000");
    recalculate();
  }
  void TearDown() override {
    clients::resetReturnHooks();
    core::setCantonLayer(std::move(previous_));
    CoreFixture::TearDown();
  }
  static void open(std::int16_t selVD) {
    core::TaxForm& form = core::gTaxForm();
    form.IsGH = true;
    form.page = QStringLiteral("B");
    form.SelVD = selVD;
  }
  static core::ValueArrays& main() { return core::valueStore().mainForm; }
  static void recalculate() {
    canton::SheetInputs in;
    in.master = [](const QString&) { return QString(); };
    in.address = [](int) { return QString(); };
    in.item = [](const QString&, int, int) { return QString(); };
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    canton::ai::KalkHauptformularOn(main(), in);
  }
  static QStringList hidden(std::initializer_list<int> indexes) {
    QStringList values;
    for (const int i : indexes) values << main().VD(kB, i);
    return values;
  }

 private:
  std::unique_ptr<core::CantonLayer> previous_;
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
