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
      {"TRL TRB", "TRB-sources_100.png", {{"N202", "471'508.00"}, {"N234", "55'376.00"}, {"N235", "416'506.00"}}},
      // The main return's capital 638291 in the turnover's proportion 3 : 1, its base by key 1.
      {"EAL EAA", "EAA-factors_100.png", {{"N065", "3'118'800.00"}, {"N060", "478'718.00"}, {"N061", "159'573.00"}}},
      {"EAL EAB", "EAB-key_100.png", {{"R037", "427'801.00"}, {"N079", "320'851.00"}}},
      // Geneva's share between the municipalities, 200000 of the seat's split off.
      {"EBL EBA", "EBA-municipalities_100.png",
       {{"N035", "359'039.00"}, {"N045", "159'039.00"}, {"N074", "278'718.00"}}},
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
