// The Solothurn company window through the real window code: the municipality list in bold, a
// failing query of it, and the days a whole number up to 731.
#include "tests/canton/CompanyWindowFixture.h"

#include "canton/common/frmBerechnung.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "tests/platform/DatabaseFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::company_window;

class SoCompanyWindow : public CompanyWindowFixture {
 protected:
  SoCompanyWindow() : CompanyWindowFixture(rowOf("SO")) {}
};

TEST_F(SoCompanyWindow, TheMunicipalityListIsBold) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_TRUE(w.Cmbo->font().bold());
}

TEST_F(SoCompanyWindow, AFailingMunicipalityQueryLeavesTheListEmpty) {
  testing_support::must(core::gKundeDB()->execute(QStringLiteral("DROP TABLE Fuss_VGmd")));
  dialogs().msgBoxAnswers = {1};
  canton::frmBerechnung w;
  w.Form_Load();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral(": ")));
  EXPECT_EQ(w.CmboModel->rowCount(), 0);
  EXPECT_EQ(w.VR[6]->text(), "0.00");
}

// Days that are no whole number from 0 to 731 compute nothing, not the minimum capital tax;
// without liability dates the days show 0 and the minimum of 200 applies.
TEST_F(SoCompanyWindow, TheDaysAreAWholeNumberUpTo731AndZeroWithoutLiabilityDates) {
  dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_back(1); };
  {
    canton::frmBerechnung w;
    w.Form_Load();
    ASSERT_EQ(w.VR[2]->text(), QStringLiteral("800.00"));
    for (const char* days : {"abc", "1x", "732"}) {
      SCOPED_TRACE(days);
      dialogs().msgBoxes.clear();
      w.txt[0]->setText(QLatin1String(days));
      EXPECT_FALSE(w.Kalk());
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("«Anzahl Tage»"))) << dialogs().msgBoxes[0].text.toStdString();
      EXPECT_EQ(w.VR[2]->text(), QString());
      EXPECT_EQ(w.VR[10]->text(), QString());
    }
  }
  core::gFelder().Item(QStringLiteral("SteuerPflBisSt")).Wert = core::Variant(QString());
  dialogs().msgBoxes.clear();
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.txt[0]->text(), QStringLiteral("0"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("200.00"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  dialogs().onMsgBox = nullptr;
}

}  // namespace
