// The Bern demo's association as a user meets it on a fresh demo folder: its return takes the
// totals of its sheet of Einlageblatt 10 and its save stored the record of page A, leaving the
// pages and saving them stores the same again, and the tax computation command opens the
// associations' window on that record. Pictures of page C and the window behind the
// screenshots switch.
#include "canton/common/frmBerechnungVerein.h"
#include "core/HandOver.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoBernReturn.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class BeAssociationDemo : public canton_tests::DemoBuildFixture {
 protected:
  BeAssociationDemo() : DemoBuildFixture("BE") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_NO_FATAL_FAILURE(reopen());
  }
  void reopen() {
    if (window_) {
      window_->Unload();
      window_.reset();
    }
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(demodata::kBeAssociationReturn, true));
  }
  static void picture(QWidget& widget, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
  }
  static QStringList values(const core::ValueArray& array, int page, std::initializer_list<int> indexes) {
    QStringList shown;
    for (int i : indexes) shown << array(page, i);
    return shown;
  }
  static QString record(const char* group) { return core::Ueb_Read(0, QLatin1String(group)); }
};

// The sheet's depreciation of 6'000 against 4'000 allowed adds 2'000 to the income of 36'000
// and, as hidden reserve, to the capital of 60'000 and the net assets of 150'000 − 30'000.
TEST_F(BeAssociationDemo, TheReturnTakesItsSheetAndItsSaveStoredTheRecord) {
  EXPECT_TRUE(core::gProjekt().Verein);
  EXPECT_EQ(record("E00").split(QChar(0xFF)).mid(0, 2), (QStringList{"2000", "2000"}));
  openPage("VJS VJB");
  const core::ValueArrays& vj = core::valueStore().pages;
  EXPECT_EQ(values(vj.VN, 1, {0, 1, 15}), (QStringList{"36000", "2000", "38000"}));
  EXPECT_EQ(values(vj.VR, 1, {0, 1}), (QStringList{"38000", "38000"}));
  forms::Formular& c = openPage("VJS VJC");
  EXPECT_EQ(values(vj.VN, 2, {2, 3, 11}), (QStringList{"120000", "2000", "182000"}));
  EXPECT_EQ(values(vj.VR, 2, {0, 1, 5}), (QStringList{"182000", "182000", "120000"}));
  EXPECT_EQ(field("N011").Text, "182'000.00");
  picture(c, "BE-VJC-Verein");
  // The profit's share, the rate-determining profit, the capital's share, the capital and the
  // profit again.
  EXPECT_EQ(record("VJS").split(QChar(0xFF)).mid(0, 5), (QStringList{"38000", "", "182000", "182000", "38000"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Leaving a field and saving stores again what the demo stored.
TEST_F(BeAssociationDemo, LeavingAndSavingTheComputedPagesKeepsTheirRecords) {
  const struct {
    const char* key;
    const char* code;
    const char* group;
    const char* pages;
  } visits[] = {{"E00 E0A", "E0", "E00", "A"}, {"VJS VJB", "VJ", "VJS", "ABCD"}, {"VJS VJC", "VJ", "VJS", "ABCD"}};
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.key);
    const QString before = record(visit.group);
    forms::Formular& page = openPage(visit.key);
    page.FeldClicken(QStringLiteral("N000"));
    QApplication::processEvents();
    QTest::keyClick(page.editControl(), Qt::Key_Tab);
    QApplication::processEvents();
    core::Speichern(false, QLatin1String(visit.code), QLatin1String(visit.group), QLatin1String(visit.pages), false, true, true,
                    true);
    ASSERT_NO_FATAL_FAILURE(reopen());
    EXPECT_EQ(record(visit.group), before);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The associations' window starts from the record: the profit of 38'000 and the capital of
// 182'000 in Aarmatt. Bern takes the larger of the profit and the capital tax as the simple tax,
// so the capital tax shown stays out of the totals, and the hint beside the simple tax says so.
TEST_F(BeAssociationDemo, TheAssociationWindowShowsItsProfitAndCapital) {
  canton::installToolTargets();
  shell::RunFormMenus(QStringLiteral("VJS VJA"));
  QApplication::processEvents();
  QStringList shown;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnungVerein*>(&d)) {
      QApplication::processEvents();
      shown << w->Cmbo->currentText();
      for (const std::size_t i : {0, 1, 2}) shown << w->VN[i]->text();
      for (const std::size_t i : {0, 2, 4, 8, 10}) shown << w->VR[i]->text();
      shown << (w->HinweisEinfacheSteuer->isVisibleTo(w) ? w->HinweisEinfacheSteuer->text() : QString());
      picture(*w, "BE-Steuerberechnung-Verein");
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  ASSERT_EQ(shown.size(), 10);
  EXPECT_EQ(shown.mid(0, 4), (QStringList{"Aarmatt", "38'000", "38'000", "182'000"}));
  EXPECT_EQ(shown[5], "54.60") << "the capital tax";
  EXPECT_EQ(shown[6], shown[4]) << "the simple tax is the profit tax, the larger";
  EXPECT_EQ(shown[9], "höhere von Gewinn- und Kapitalsteuer");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
