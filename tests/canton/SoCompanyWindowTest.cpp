// The Solothurn company window on a small client database: its controls, the municipality
// list, reading the main return's record, the computation, the box and the print-out.
#include "CompanyWindowChecks.h"
#include "SolothurnFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/so/SoFirmenBerechnung.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/HandOver.h"
#include "core/SchemaClientDb.h"
#include "tests/platform/DatabaseFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using canton_testing::addCompanyMaster;
using canton_testing::comboRows;
using canton_testing::openClientDb;
using testing_support::must;

class SoCompanyWindow : public canton_testing::SolothurnFixture {
 protected:
  void SetUp() override {
    SolothurnFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::so::SoFirmenBerechnung>());
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (1, 'SO', 'Solothurn'), (2, 'BE', 'Bern')",
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (7, 2013), (8, 2014)",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (10, 1, 'Lebern'), (20, 2, 'Bern')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (2601, 10, 'Aarstetten'), (2602, 10, 'Buchwil'), "
        "(2603, 10, 'Chalberhof'), (351, 20, 'Bern')",
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(1, 8, 2601, 8, 118), (2, 8, 2601, 20, 95), (3, 7, 2601, 8, 120), (4, 8, 2602, 8, 110), (5, 8, 351, 8, 150)",
    };
    openClientDb(dir(), seeds);
    clients::gKunde().Kanton = QStringLiteral("SO");
    clients::gKunde().Jahr = QStringLiteral("2014");
    addCompanyMaster(2601, {std::pair{"VerName", "Treuhand Aare"}, {"VerAdresse", "Hauptgasse 1"}, {"VerPLZ", "4500"},
                            {"VerOrt", "Solothurn"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}});
    core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"),
                             QStringLiteral("0.000ÿ0.000ÿ200000ÿ200000ÿ200000ÿ1000000ÿ"));
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    core::gKundeDB().reset();
    clients::resetReturnContext();
    SolothurnFixture::TearDown();
  }
};

TEST_F(SoCompanyWindow, TheDemoCompanyLoadsAndComputes) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(comboRows(w), (QStringList{"Aarstetten|118|95|2601", "Buchwil|110||2602", "Chalberhof|||2603"}));
  EXPECT_EQ(w.Cmbo->currentText(), "Aarstetten");
  EXPECT_TRUE(w.Cmbo->font().bold());
  EXPECT_FALSE(w.VN[5]->isVisibleTo(&w));
  EXPECT_TRUE(w.VN[6]->isVisibleTo(&w));
  EXPECT_FALSE(w.SSCheck2->isVisibleTo(&w));
  EXPECT_EQ(w.SSCheck1->text(), "Holding-, Domizil- oder Verwaltungsgesellschaft");
  EXPECT_EQ(w.txt[0]->text(), "360");
  EXPECT_EQ(w.txt[6]->text(), "Treuhand Aare");
  EXPECT_EQ(w.txt[7]->text(), "Hauptgasse 1");
  EXPECT_EQ(w.txt[9]->text(), "4500 Solothurn");
  EXPECT_TRUE(w.txt[8]->text().isEmpty());

  EXPECT_EQ(w.VN[0]->text(), "200'000");
  EXPECT_EQ(w.VN[2]->text(), "1'000'000");
  EXPECT_EQ(w.VR[0]->text(), "13'500.00");
  EXPECT_EQ(w.VR[2]->text(), "800.00");
  EXPECT_EQ(w.VR[5]->text(), "14'040.00");
  EXPECT_EQ(w.VR[6]->text(), "15'930.00");
  EXPECT_EQ(w.VR[7]->text(), "1'350.00");
  EXPECT_EQ(w.VR[8]->text(), "31'320.00");
  EXPECT_EQ(w.VR[9]->text(), "17'000.00");
  EXPECT_EQ(w.VR[10]->text(), "48'320.00");
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (104.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Aarstetten (118.0%)");
  EXPECT_EQ(w.Label1[11]->text(), "Finanzausgleich (10.0%)");
  EXPECT_EQ(w.mstrSatzGewinn, "6.75");

  // Another municipality, then one without rows, recompute at once.
  w.Cmbo->setCurrentIndex(1);
  w.Kalk();
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Buchwil (110.0%)");
  w.Cmbo->setCurrentIndex(2);
  w.Kalk();
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Chalberhof (0.0%)");
  EXPECT_EQ(w.VR[6]->text(), "0.00");
}

TEST_F(SoCompanyWindow, TheStatusBoxComesFromTheMasterDataAndTakesTheHoldingColumn) {
  core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(true);
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_TRUE(w.SSCheck1->isChecked());
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Aarstetten (95.0%)");
  EXPECT_EQ(w.mstrSatzGewinn, "7.0");
}

TEST_F(SoCompanyWindow, AFailingMunicipalityQueryLeavesTheListEmpty) {
  must(core::gKundeDB()->execute(QStringLiteral("DROP TABLE Fuss_VGmd")));
  dialogs().msgBoxAnswers = {1};
  canton::frmBerechnung w;
  w.Form_Load();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral(": ")));
  EXPECT_EQ(w.CmboModel->rowCount(), 0);
  EXPECT_EQ(w.VR[6]->text(), "0.00");
}

TEST_F(SoCompanyWindow, AnAmountTooLargeNamesTheFieldAndEmptiesTheResults) {
  canton::frmBerechnung w;
  w.Form_Load();
  w.VN[2]->setText(QStringLiteral("99999999999999999999"));
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(w.Kalk());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(w.Label1[6]->text()));
  EXPECT_TRUE(w.VR[10]->text().isEmpty());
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
