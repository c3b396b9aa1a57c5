// The demo company's annex M and first allocation sheets as a user opens them on the data
// folder scripts/run prepares: the computed fields show on the pages.
#include "canton/common/CantonServicesImpl.h"
#include "canton/ge/GeCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/TaxForms.h"
#include "forms/Formular.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoFolderFixture.h"
#include "tools/demodata/DemoClientDb.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GeDemoAllocation : public canton_tests::DemoFolderFixture {
 protected:
  QString shown(const char* code) const {
    const QString key = QString::fromLatin1(code);
    const auto& fields = key.startsWith(QLatin1Char('A'))   ? window_->content().colVA
                         : key.startsWith(QLatin1Char('R')) ? window_->content().colVR
                                                            : window_->content().colVN;
    return fields.item(key.mid(1)).Text;
  }

};

TEST_F(GeDemoAllocation, TheAnnexesShowTheirComputedFields) {
  struct Page {
    const char* key;
    const char* screenshot;
    std::vector<std::pair<const char*, const char*>> fields;
  };
  const Page pages[] = {
      {"TRL TRB", "TRB-sources_100.png", {{"N202", "190'000.00"}, {"N234", "-60'523.00"}, {"N235", "139'477.00"}}},
      // The main return's capital 550000 in the turnover's proportion 3 : 1, its base by key 1.
      {"EAL EAA", "EAA-factors_100.png", {{"N065", "400'000.00"}, {"N060", "412'500.00"}, {"N061", "137'500.00"}}},
      {"EAL EAB", "EAB-key_100.png", {{"R037", "433'350.00"}, {"N079", "325'013.00"}}},
      // Geneva's share 407500 between the municipalities, 200000 of the seat's split off.
      {"EBL EBA", "EBA-municipalities_100.png",
       {{"N035", "305'625.00"}, {"N045", "105'625.00"}, {"N074", "207'500.00"}}},
  };
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  for (const Page& page : pages) {
    SCOPED_TRACE(page.key);
    forms::Formular& window = openPage(page.key);
    for (const auto& [code, text] : page.fields) EXPECT_EQ(shown(code), QString::fromUtf8(text)) << code;
    if (folder.isEmpty()) continue;
    QDir().mkpath(folder);
    window.CheckForDraw();
    QApplication::processEvents();
    window.grab().save(folder + QLatin1Char('/') + QLatin1String(page.screenshot));
  }
}

}  // namespace
