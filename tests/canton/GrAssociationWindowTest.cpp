// The association window of the Graubünden build: what it reads from the association's or
// the out-of-canton record, its captions and the Graubünden figures.
#include "canton/common/frmBerechnungVerein.h"
#include "canton/gr/GrFirmenBerechnung.h"
#include "core/HandOver.h"
#include "tests/canton/GrisonsFixture.h"
#include "tests/canton/SheetDoubles.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>

// googletest finds this overload by argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one, and not in the unnamed namespace below.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using canton_testing::handOverRecord;

class GrAssociationWindow : public canton_testing::GrisonsFixture {
 protected:
  void SetUp() override {
    GrisonsFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::gr::GrFirmenBerechnung>());
    setFlags({.Verein = true});
  }
  // The calculation object is installed globally, so it is taken out again before the base fixture
  // is torn down.
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    GrisonsFixture::TearDown();
  }
};

}  // namespace

// Profit is charged 5.5% from 28900 on (1'589.50) and nothing at 28899. Capital costs 0.23% up to
// 2884000 (6'633.20); at 3000000 the further 116000 add 290.00. The federal figure is 4.25% of the
// amount cut to hundreds: 12345 counts as 12300 and gives 522.75.
TEST_F(GrAssociationWindow, GraubuendenFigures) {
  struct Case {
    const char* what;
    QString items;
    std::map<int, const char*> vr;
  } cases[] = {
      {"below the profit threshold", handOverRecord({"28899"}), {{0, "0.00"}}},
      {"at the profit threshold", handOverRecord({"28900"}), {{0, "1'589.50"}}},
      {"capital of the first slice", handOverRecord({"", "", "2884000", "2884000"}), {{2, "6'633.20"}}},
      {"federal below its threshold", handOverRecord({"", "4999"}), {{1, "0.00"}}},
      {"federal on hundreds", handOverRecord({"", "12345"}), {{1, "522.75"}}},
      {"profit and capital",
       handOverRecord({"40000", "", "3000000", "3000000"}),
       {{0, "2'200.00"}, {2, "6'923.20"}, {1, "1'700.00"}, {4, "9'123.20"}, {5, "9'123.20"}, {6, "9'031.95"},
        {7, "957.95"}, {8, "19'113.10"}, {10, "20'813.10"}}},
  };
  // The record must be in the cache before Form_Load reads it. In the last case 2'200.00 +
  // 6'923.20 = 9'123.20 is taken at 100%, 99% and 10.5%, the parts rounded to 0.05; they add up to
  // 19'113.10, and the federal 1'700.00 brings VR(10) to 20'813.10.
  for (const Case& c : cases) {
    core::setCachedUebergabe(QStringLiteral("VEA"), QStringLiteral("A"), c.items);
    canton::frmBerechnungVerein w;
    w.Form_Load();
    for (const auto& [i, text] : c.vr) EXPECT_EQ(w.VR[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(text)) << c.what << " VR(" << i << ')';
  }
}

TEST_F(GrAssociationWindow, LoadCaptionsAndTheYieldSteps) {
  core::setCachedUebergabe(QStringLiteral("VEA"), QStringLiteral("A"), handOverRecord({"40000", "", "3000000", "3000000"}));
  canton::frmBerechnungVerein w;
  w.Form_Load();
  EXPECT_TRUE(w.calls().contains(QStringLiteral("Ertrag_LESEN")));
  EXPECT_EQ(w.mdblErtragSatz[0], 0.035);
  EXPECT_EQ(w.mcurErtragGrenze[3], core::Currency::fromInt(140000));
  EXPECT_TRUE(w.Cmbo->isHidden());
  EXPECT_TRUE(w.Label1[0]->isHidden());
  // These percentages are the factors behind VR(5), VR(6) and VR(7) in the figures test.
  EXPECT_TRUE(w.Label1[9]->text().endsWith(QStringLiteral(" (100.0%)")));
  EXPECT_TRUE(w.Label1[10]->text().endsWith(QStringLiteral(" (99.0%)")));
  EXPECT_TRUE(w.Label1[11]->text().endsWith(QStringLiteral(" (10.5%)")));
  EXPECT_EQ(w.VN[1]->text(), QStringLiteral("40'000")) << "an empty item 2 takes item 1";
  EXPECT_EQ(w.VN[4]->text(), QStringLiteral("3'000'000"));
  testing_support::saveScreenshot(w, QStringLiteral("gr-association-window.png"));
}

TEST_F(GrAssociationWindow, AssociationsSeatedOutsideReadTheirOwnRecord) {
  setFlags({.Ausser = true});
  core::setCachedUebergabe(QStringLiteral("VEA"), QStringLiteral("A"), handOverRecord({"99999"}));
  core::setCachedUebergabe(QStringLiteral("GJS"), QStringLiteral("A"), handOverRecord({"28900"}));
  canton::frmBerechnungVerein w;
  w.Form_Load();
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("1'589.50"));
}
