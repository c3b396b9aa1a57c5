// Form 103 of the demo company in its page window: the tax, the tax of form 106 and the
// amount due, the Aztec symbol of the return's withholding-tax data redrawn at each
// calculation, and the share schedule opened from its field.
#include "tests/canton/DemoReturnFixture.h"
#include "tests/exchange/ExchangeFixture.h"

#include "core/CantonLayer.h"
#include "core/FederalForms.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "exchange/InstallExchange.h"
#include "federal/WithholdingBarcode.h"
#include "forms/Barcodes.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "forms/PageSchedules.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <QApplication>
#include <QAbstractItemModel>
#include <QDir>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class GeWithholdingDemo : public canton_tests::DemoReturnFixture {
 protected:
  void SetUp() override {
    DemoReturnFixture::SetUp();
    exchange::installExchange();
  }
  void TearDown() override {
    // Takes the barcode routines out again before the base class tears down, so that no later test
    // in the same process draws with them.
    forms::setBarcodeRoutines(nullptr);
    DemoReturnFixture::TearDown();
  }
  void openPage(const char* key) { openFurtherPage(key, QSize(1000, 900)); }
  static void calculate() {
    bool noRedraw = false;
    core::cantonLayer().KantonKalk(false, false, noRedraw, QString());
    // Lets events still queued after the calculation run before a test looks at the page or its
    // pictures.
    QApplication::processEvents();
  }
  // The picture of the page's slot with the tag; a null picture when it has none.
  QImage picture(const QString& tag) const {
    const forms::ImageSlots& slots_ = window_->content().imgBilder;
    // The slots are numbered from 1, so count() itself is the last valid number.
    for (int n = 1; n <= slots_.count(); ++n)
      if (slots_(n).tag.compare(tag, Qt::CaseInsensitive) == 0) return slots_(n).image;
    return {};
  }
  // Pictures are optional: without the environment variable the result is empty and callers skip
  // saving. Otherwise the folder is created first.
  static QString screenshots() {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
  }
};

TEST_F(GeWithholdingDemo, Form103ComputesItsTaxAndRedrawsTheSymbolOfItsData) {
  openPage("VSA VSA");
  calculate();
  // A reference, not a copy: after the second calculation the same name shows the new values.
  const core::ValueArrays& page = core::valueStore().pages;
  EXPECT_EQ(page.VN(0, 10), QStringLiteral("10000"));
  EXPECT_EQ(page.VN(0, 11), QStringLiteral("3500.00"));
  EXPECT_EQ(page.VN(0, 8), QStringLiteral("350.00"));
  // The amount due is the tax less the 350 of form 106: 3500 - 350 = 3150, and after the change of
  // the gross amount 7000 - 350 = 6650.
  EXPECT_EQ(page.VN(0, 12), QStringLiteral("3150"));
  const QString data = federal::BuildWithholdingBarcode(QStringLiteral("VSA"), page);
  ASSERT_EQ(data.size(), 156);
  const QImage symbol = picture(QStringLiteral("ESTV.wmf"));
  ASSERT_FALSE(symbol.isNull());
  // Reads the drawn symbol back and compares its text with data built from the same page, which
  // proves the picture and not just the string behind it.
  EXPECT_EQ(QString::fromStdString(exchange_testing::readSymbol(symbol).text()), data);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  if (const QString folder = screenshots(); !folder.isEmpty()) {
    window_->Ctrl_Refresh(false);
    window_->Draw_Form();
    QApplication::processEvents();
    window_->grab().save(folder + QStringLiteral("/VSA-form103_100.png"));
  }

  // Another gross amount: another tax, and the symbol shows the new amount due.
  core::valueStore().pages.VN(0, 1) = QStringLiteral("20000");
  calculate();
  EXPECT_EQ(page.VN(0, 11), QStringLiteral("7000.00"));
  EXPECT_EQ(page.VN(0, 12), QStringLiteral("6650"));
  const QString redrawn = federal::BuildWithholdingBarcode(QStringLiteral("VSA"), page);
  // Guards the next check: if the data had not changed, a symbol left over from the first
  // calculation would pass as well.
  EXPECT_NE(redrawn, data);
  EXPECT_EQ(QString::fromStdString(exchange_testing::readSymbol(picture(QStringLiteral("ESTV.wmf"))).text()), redrawn);
}

TEST_F(GeWithholdingDemo, TheShareScheduleOpensFromItsFieldWithItsGroupedAmounts) {
  openPage("VSA VSA");
  schedules::ScheduleState& state = schedules::scheduleState();
  schedules::Aufstellung* shares = state.gAufstellungen.Item(QStringLiteral("VSAVSAVA015"));
  ASSERT_NE(shares, nullptr);
  // Tabs part the cells and ¦ closes a row. The first kind is misspelt on purpose, since the
  // window has to show it corrected.
  shares->Inhalt = QStringLiteral("2¦¦Simmrechtsaktien\t1234567.5\t12\t1000\t12000\t¦Inhaberaktien\t0.5\t\t10\t5\t¦");
  shares->Status = QStringLiteral("1");
  bool unchanged = false;
  schedules::MarkScheduleEdited(*shares, 1, unchanged);
  // The question has to be in the collection before its answer can be set on the next line, so the
  // test stops here if it is absent.
  ASSERT_TRUE(state.gAufFragen.Contains(QStringLiteral("VSAVSAVD014")));
  state.gAufFragen.Item(QStringLiteral("VSAVSAVD014")).Value = -1;

  QStringList seen;
  QStringList cells;
  // Has to be started before OpenSchedule, which does not return while the modal window is open.
  // The timer fires inside that window's event loop, reads the cells and closes the window, and
  // only then does the test go on. Without a modal window it does nothing, and the check on seen
  // fails.
  QTimer::singleShot(300, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) return;
    seen << window->windowTitle();
    for (const QTableView* view : window->findChildren<QTableView*>()) {
      const QAbstractItemModel* model = view->model();
      // Row 0 holds the headings.
      if (model == nullptr || model->rowCount() < 4) continue;
      for (int row = 1; row <= 2; ++row)
        for (const int column : {1, 2, 6}) cells << model->index(row, column).data().toString();
      break;
    }
    if (const QString folder = screenshots(); !folder.isEmpty()) window->grab().save(folder + QStringLiteral("/VSA-share-schedule.png"));
    window->close();
  });
  bool first = false;
  bool second = false;
  bool third = false;
  forms::pageSchedules().OpenSchedule(QStringLiteral("VSAVSAVA015"), first, second, third);
  EXPECT_EQ(seen.size(), 1);
  // Grouped amounts; with the question answered yes, corrected kinds and their title codes.
  EXPECT_EQ(cells, (QStringList{"Stimmrechtsaktien", "1'234'567.50", "0103", "Inhaberaktien", ".50", "0102"}));
}

// The dialog field of DA-2 opens the debt schedule that the Geneva definitions now hold.
TEST_F(GeWithholdingDemo, TheDialogFieldOfDa2OpensItsSchedule) {
  openPage("DA2 D2A");
  // The key joins the page key without its space and the field: DA2D2A and VN065. The title of
  // this schedule is what the window opened below must carry.
  const schedules::Aufstellung* debts = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("DA2D2AVN065"));
  ASSERT_NE(debts, nullptr);
  QStringList opened;
  QTimer::singleShot(300, [&] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      opened << window->windowTitle();
      if (const QString folder = screenshots(); !folder.isEmpty()) window->grab().save(folder + QStringLiteral("/DA2-debt-schedule.png"));
      window->close();
    }
  });
  core::federalForms().OpenDialogSchedule(QStringLiteral("DLGD2VA000_0"));
  // Fails as well when no window appeared, since opened then stays empty; a message box shown in
  // its place is caught by the next line.
  EXPECT_EQ(opened, QStringList{debts->Titel});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
