// The Zug company window through the real window code: the upper step of the profit rate
// follows the program year.
#include "tests/canton/CompanyWindowFixture.h"

#include "canton/common/frmBerechnung.h"
#include "core/Projekt.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace canton_testing::company_window;

class ZgCompanyWindow : public CompanyWindowFixture {
 protected:
  ZgCompanyWindow() : CompanyWindowFixture(rowOf("ZG")) {}
};

TEST_F(ZgCompanyWindow, TheUpperRateFollowsTheProgramYear) {
  for (const auto& [year, tax] : {std::pair{2013, "9'250.00"}, {2014, "9'000.00"}, {2015, "8'750.00"}}) {
    SCOPED_TRACE(year);
    core::gProjekt().setYear(year);
    canton::frmBerechnung w;
    w.Form_Load();
    set(w, "VN0", "200000");
    set(w, "VN6", "200000");
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(w.VR[0]->text(), QLatin1String(tax));
  }
}

}  // namespace
