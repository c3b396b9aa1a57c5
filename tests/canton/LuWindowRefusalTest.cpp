// The Lucerne computation windows refuse what they cannot compute: a multiplier of the chosen
// municipality or a typed amount beyond the fixed-point range, and days that are no whole
// number from 0 to 731, each named in the message, with nothing computed or kept.
#include "canton/common/frmBerechnung.h"
#include "canton/lu/LuFirmenBerechnung.h"
#include "canton/lu/LuKorporationBerechnung.h"
#include "core/SkinnedButton.h"
#include "tests/canton/LuComputationFixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class LuWindowRefusal : public canton_testing::LuComputationWindow {
 protected:
  void SetUp() override {
    LuComputationWindow::SetUp();
    core::setCachedUebergabe(QStringLiteral("KGS"), QStringLiteral("A"), QStringLiteral("100000ÿ100000ÿ5000000ÿ"));
    // Every refusal shows its message; each is answered "OK".
    dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_back(1); };
  }
  void TearDown() override {
    dialogs().onMsgBox = nullptr;
    LuComputationWindow::TearDown();
  }
  // One computation of the window: refused with one message naming the field, no results.
  void expectRefused(canton::frmBerechnung& w, const QString& named) {
    dialogs().msgBoxes.clear();
    EXPECT_FALSE(w.Kalk());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("«") + named + QStringLiteral("»")))
        << dialogs().msgBoxes[0].text.toStdString();
    EXPECT_EQ(results(w), QStringList(12, QString()));
  }
  static void multiplier(const char* sql) { testing_support::must(core::gKundeDB()->execute(QString::fromUtf8(sql))); }
  const canton::lu::LuKorporationBerechnung korporation_{};
  const canton::lu::LuFirmenBerechnung firma_{};
};

}  // namespace

TEST_F(LuWindowRefusal, AMultiplierBeyondTheRangeNamesTheMunicipality) {
  const struct {
    const char* what;
    const char* sql;
  } cases[] = {
      {"canton", "UPDATE Fuss_Kt SET Steuerfuss = '1e30' WHERE JahrID = 14"},
      {"municipality", "UPDATE Fuss_VGmd SET Steuerfuss = '1e30' WHERE VGmdID = 3401 AND JahrID = 14 AND FussTypID = 4"},
      {"church", "UPDATE Fuss_VGmd SET Steuerfuss = '1e30' WHERE VGmdID = 3401 AND JahrID = 14 AND FussTypID = 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    multiplier(c.sql);
    for (const canton::FirmenBerechnung* berechnung : {static_cast<const canton::FirmenBerechnung*>(&korporation_),
                                                         static_cast<const canton::FirmenBerechnung*>(&firma_)}) {
      canton::frmBerechnung w(nullptr, berechnung);
      w.Form_Load();
      expectRefused(w, QStringLiteral("Gemeinde"));
    }
    multiplier("UPDATE Fuss_Kt SET Steuerfuss = '1.6' WHERE JahrID = 14");
    multiplier("UPDATE Fuss_VGmd SET Steuerfuss = '1.75' WHERE VGmdID = 3401 AND JahrID = 14 AND FussTypID = 4");
    multiplier("UPDATE Fuss_VGmd SET Steuerfuss = '0.25' WHERE VGmdID = 3401 AND JahrID = 14 AND FussTypID = 8");
  }
}

TEST_F(LuWindowRefusal, ATypedAmountBeyondTheRangeIsNamedInTheCorporationsWindow) {
  const std::pair<std::size_t, const char*> fields[] = {
      {0, "Steuerbarer Reingewinn (Staatssteuer)"}, {1, "Steuerbarer Reingewinn (Direkte Bundessteuer)"}, {2, "Steuerbares Kapital"}};
  for (const auto& [field, named] : fields) {
    SCOPED_TRACE(named);
    canton::frmBerechnung w(nullptr, &korporation_);
    w.Form_Load();
    ASSERT_EQ(w.VR[8]->text(), QStringLiteral("9'000.00"));
    w.VN[field]->setText(QStringLiteral("1e30"));
    expectRefused(w, QString::fromUtf8(named));
    EXPECT_FALSE(w.Drucken(true)) << "a refused computation prints nothing";
  }
}

TEST_F(LuWindowRefusal, DaysThatAreNoWholeNumberUpTo731ComputeNothing) {
  for (const canton::FirmenBerechnung* berechnung : {static_cast<const canton::FirmenBerechnung*>(&korporation_),
                                                       static_cast<const canton::FirmenBerechnung*>(&firma_)}) {
    canton::frmBerechnung w(nullptr, berechnung);
    w.Form_Load();
    for (const char* days : {"abc", "800", "-5", "2.5"}) {
      SCOPED_TRACE(days);
      w.txt[0]->setText(QLatin1String(days));
      expectRefused(w, QStringLiteral("Anzahl Tage"));
    }
  }
}

TEST_F(LuWindowRefusal, ClosingWithARefusedAmountKeepsNothing) {
  {
    canton::frmBerechnung w(nullptr, &firma_);
    w.Form_Load();
    w.VN[6]->setText(QStringLiteral("1e30"));
    canton::lu::luZusatz(w).VN9->setText(QStringLiteral("30000"));
    expectRefused(w, QStringLiteral("Steuerwert Grundstücke"));
    w.Command1[1]->click();
  }
  EXPECT_EQ(saves_->count, 0);
  EXPECT_EQ(core::feldTextIn(core::gFelder(), QStringLiteral("Wertschriften")), QString());
  EXPECT_EQ(core::feldTextIn(core::gFelder(), QStringLiteral("WerteStbGE")), QString());
}

TEST_F(LuWindowRefusal, WithoutLiabilityDatesTheDaysShowZeroAndNoCapitalTax) {
  core::gFelder().Item(QStringLiteral("SteuerPflVonSt")).Wert = core::Variant(QString());
  for (const canton::FirmenBerechnung* berechnung : {static_cast<const canton::FirmenBerechnung*>(&korporation_),
                                                       static_cast<const canton::FirmenBerechnung*>(&firma_)}) {
    canton::frmBerechnung w(nullptr, berechnung);
    w.Form_Load();
    EXPECT_EQ(w.txt[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(w.VR[2]->text(), QStringLiteral("0.00"));
    EXPECT_NE(w.VR[0]->text(), QStringLiteral("0.00")) << "the profit tax is not prorated";
  }
}
