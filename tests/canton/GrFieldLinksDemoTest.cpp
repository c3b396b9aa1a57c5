// The Graubünden pages on the demo folder as a user meets them: the schedules the options icons
// open load from the shipped definitions, and the main form shows the master data it follows.
#include "core/DelimitedFields.h"
#include "core/Fragen.h"
#include "forms/PageContent.h"
#include "tests/canton/GrDemoFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class GrFieldLinksDemo : public canton_tests::GrDemoFixture {
 protected:
  void SetUp() override {
    GrDemoFixture::SetUp();
    ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  }
  const forms::Eingaben& field(const char* key) const {
    const QString code = QString::fromLatin1(key);
    const auto& fields = code.startsWith(QLatin1Char('A')) ? window_->content().colVA : window_->content().colVN;
    return fields.item(code.mid(1));
  }
};

int itemCount(const QString& list) { return static_cast<int>(list.count(QStringLiteral("¦"))); }

TEST_F(GrFieldLinksDemo, TheIconsSchedulesLoadWithTheirColumns) {
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  const std::map<const char*, int> columns = {
      {"HJ0HJAVA104", 19}, {"HJ0HJAVN018", 19}, {"HJ0HJBVN045", 19}, {"KJAKJAVA033", 22},
      {"KJAKJDVN049", 22}, {"KJAKJDVN105", 22}, {"KJAKJDVN154", 22}, {"WJVWJAVN039", 7},
      {"D3LD3AVN084", 7},  {"D2LD2AVN060", 15}, {"K00KBAVA012", 12}, {"K00KBAVN035", 12}};
  const schedules::ScheduleState& state = schedules::scheduleState();
  for (const auto& [key, count] : columns) {
    const schedules::Aufstellung* schedule = state.gAufstellungen.Item(QLatin1String(key));
    ASSERT_NE(schedule, nullptr) << key;
    for (const QString* list : {&schedule->Breite, &schedule->Datentyp, &schedule->FixedAlign, &schedule->MaxLength})
      EXPECT_EQ(itemCount(*list), count) << key;
    EXPECT_EQ(itemCount(schedule->Caption), count + 1) << key;
    EXPECT_FALSE(schedule->Titel.isEmpty()) << key;
  }
  for (const char* question : {"K00KBAVD002", "K00KBAVD003", "K00KBAVD004"})
    EXPECT_TRUE(state.gAufFragen.Contains(QLatin1String(question))) << question;
}

}  // namespace
