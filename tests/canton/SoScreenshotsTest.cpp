// Pictures of the Solothurn build for the developer to look at, in the folder that
// FISKARO_SCREENSHOTS names: the computed participation page of the holding company, the
// partners' page of the partnership and the profit page of the association.
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoSolothurnSheets.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class SoScreenshots : public canton_tests::DemoBuildFixture {
 protected:
  SoScreenshots() : DemoBuildFixture("SO") {}
};

TEST_F(SoScreenshots, ComputedSheetsOfTheFurtherReturns) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_EQ(startBuild(), std::nullopt);
  const struct {
    std::int32_t returnId;
    const char* key;
    const char* name;
  } pages[] = {{demodata::kSoHoldingReturn, "E50 E5B", "so-page-E5B-holding"},
               {demodata::kSoPartnershipReturn, "KKA KKC", "so-page-KKC-partnership"},
               {demodata::kSoAssociationReturn, "VJS VJB", "so-page-VJB-association"}};
  for (const auto& shot : pages) {
    if (window_) {
      window_->Unload();
      window_.reset();
    }
    ASSERT_TRUE(clients::KundeInit(shot.returnId, true));
    shell_tests::runEvents();
    forms::Formular& page = openPage(shot.key);
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(folder + QLatin1Char('/') + QLatin1String(shot.name) + QStringLiteral(".png")));
  }
}

}  // namespace
