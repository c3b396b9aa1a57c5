// The Schaffhausen demo company on the demo folder, as a user meets it: the case worker comes
// from the client database, page B recomputes when typed into, and the tax computation shows
// the demo's figures. Pictures of page B and both tabs of the computation window behind the
// screenshots switch.
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "canton/common/frmBerechnung.h"
#include "tests/canton/DemoBuildFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class ShDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  ShDemoReturn() : DemoBuildFixture("SH") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  static void picture(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
  }
};

// The case worker of the return comes from the client database by its id; an id without a row
// leaves the fields as they are.
TEST_F(ShDemoReturn, TheCaseWorkerIsReadByTheReturnsId) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("GHS GHA");
  core::ValueArrays& main = core::valueStore().mainForm;
  core::gFelder().Item(QStringLiteral("SachbeID")).Wert = core::Variant(core::Currency::fromInt(2));
  core::cantonLayer().KalkHauptformular();
  EXPECT_EQ(main.VA(0, 26), "Verrier");
  EXPECT_EQ(main.VA(0, 27), "Marc");
  EXPECT_EQ(main.VA(0, 48), "022 555 10 11");
  core::gFelder().Item(QStringLiteral("SachbeID")).Wert = core::Variant(core::Currency::fromInt(99));
  main.VA(0, 26) = QStringLiteral("eigen");
  core::cantonLayer().KalkHauptformular();
  EXPECT_EQ(main.VA(0, 26), "eigen");
  EXPECT_EQ(main.VA(0, 27), "Marc");
}

// Typing a profit item into page B recomputes the taxable profits and the record; the other
// cantons' share stays as the allocation sheet handed it over.
TEST_F(ShDemoReturn, TypingIntoPageBRecomputesTheProfitColumns) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& page = openPage("GHS GHB");
  picture(page, QStringLiteral("SH-GHB"));
  EXPECT_EQ(field("R003").Text, "123'456.00");
  EXPECT_EQ(field("N052").Text, "79'012.00");
  typeOver(page, "N001", QStringLiteral("10000"));
  EXPECT_EQ(field("R003").Text, "133'456.00");
  EXPECT_EQ(field("R009").Text, "133'456.00");
  EXPECT_EQ(field("N053").Text, "133'456.00");
  EXPECT_EQ(field("N052").Text, "89'012.00");
  EXPECT_EQ(core::valueStore().gUebergabeGH.split(QChar(0xFF)).value(4), "89012");
}

TEST_F(ShDemoReturn, TheTaxComputationShowsTheDemosFigures) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("GHS GHA");
  installTaxComputation();
  const int windows = runTaxComputation([](QWidget& shown) {
    auto& w = dynamic_cast<canton::frmBerechnung&>(shown);
    EXPECT_EQ(w.Cmbo->currentText(), "Rheinau am Randen");
    EXPECT_TRUE(w.SSOption1->isChecked());
    // The profit of 79'000 taxed at 5 % outside the participation quota of 70.875 %, the
    // capital of 740'000 at 1 per mille outside and half of it inside the quota of 20 %: a
    // simple tax of 1'816.44, times 1.1 and 0.9; the federal 8.5 % of 123'400 outside 45.36 %.
    EXPECT_EQ(w.VR[0]->text(), "1'150.44");
    EXPECT_EQ(w.VR[2]->text(), "666.00");
    EXPECT_EQ(w.VR[8]->text(), "3'632.90");
    EXPECT_EQ(w.VR[9]->text(), "5'731.19");
    EXPECT_EQ(w.VR[10]->text(), "9'364.09");
    picture(w, QStringLiteral("SH-Steuerberechnung"));
    w.SSActiveTabs1->setCurrentIndex(1);
    picture(w, QStringLiteral("SH-Steuerberechnung-Adresse"));
  });
  EXPECT_EQ(windows, 1);
}

}  // namespace
