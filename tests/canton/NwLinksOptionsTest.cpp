// The Nidwalden dialog fields and schedule layouts: the three dialog keys of form 6K and the
// layouts their schedules return into the pages.
#include "NidwaldenFixture.h"
#include "LinkTableFixture.h"
#include "Recorders.h"

#include "core/LinkedFields.h"
#include "forms/PageSchedules.h"

#include <gtest/gtest.h>

namespace {

class NwLinksOptions : public canton_testing::LinkTableFixture<canton_testing::NidwaldenFixture> {
 protected:
  void TearDown() override {
    forms::setPageSchedules(nullptr);
    LinkTableFixture::TearDown();
  }
};

// The dialog fields of form 6K open their schedules, in any case of the key, with three false
// flags; every other key reaches the federal dialogs in upper case.
TEST_F(NwLinksOptions, TheDialogFieldsOpenTheSchedulesOfForm6K) {
  auto schedules = std::make_unique<canton_testing::RecordingSchedules>();
  canton_testing::RecordingSchedules& opened = *schedules;
  forms::setPageSchedules(std::move(schedules));
  for (const char* key : {"dlgwjva000_0", "DLGWJVA000_1", "DlgWjvA028_1"}) core::cantonLayer().ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(opened.opened, (QStringList{"WJVWJAVN066 000", "WJVWJBVN007 000", "WJVWJBVN031 000"}));
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"dlgwjva028_0", "DLGGHVN030_1"}) core::cantonLayer().ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGWJVA028_0)", "OpenDialogSchedule(DLGGHVN030_1)"}));
  EXPECT_EQ(opened.opened.size(), 3);
}

// The layouts: head, then a target per cell row by row; "G" marks the further cells of a debt
// entry's first line; only the first eleven characters of a key count.
TEST_F(NwLinksOptions, TheScheduleLayoutsOfForm6K) {
  const QString sep(QChar(0xA6));
  auto layout = [&](const QStringList& items) { return items.join(sep) + sep; };

  QStringList securities{"23", "6", ""};
  for (int k = 0; k <= 21; ++k) {
    const auto code = [](char kind, int i) { return QStringLiteral("%1%2").arg(kind).arg(i, 3, 10, QLatin1Char('0')); };
    securities << code('A', 3 * k) << code('A', 3 * k + 1) << code('N', 3 * k) << code('A', 3 * k + 2) << code('N', 3 * k + 1)
               << code('N', 3 * k + 2);
  }
  securities << "" << "" << "N066" << "" << "N067" << "N068";
  EXPECT_EQ(core::cantonLayer().AufstellungFeldZiel(QStringLiteral("WJVWJAVN066")), layout(securities));

  const QString second = core::cantonLayer().AufstellungFeldZiel(QStringLiteral("WJVWJBVN031"));
  EXPECT_TRUE(second.startsWith(layout({"18", "4", "2", "A028", "G", "G", "G", "A030", "N023", "N032", "N040", "A032"})));
  EXPECT_TRUE(second.endsWith(layout({"A056", "G", "G", "G", "A058", "N030", "N039", "N047", "", "N031", "", "N048"})));
  EXPECT_EQ(core::cantonLayer().AufstellungFeldZiel(QStringLiteral("WJVWJBVN031_1 und mehr")), second);
  const QString first = core::cantonLayer().AufstellungFeldZiel(QStringLiteral("WJVWJBVN007"));
  EXPECT_TRUE(first.startsWith(layout({"16", "4", "2", "A000", "G", "G", "G", "A002", "N000", "N008", "N015"})));
  EXPECT_TRUE(first.endsWith(layout({"A024", "G", "G", "G", "A026", "N006", "N014", "N021", "", "N007", "", "N022"})));
  EXPECT_EQ(first.count(sep), 3 + 15 * 4);
  EXPECT_TRUE(federal->calls.isEmpty());
  core::cantonLayer().AufstellungFeldZiel(QStringLiteral("WJVWJAVN06"));
  core::cantonLayer().AufstellungFeldZiel(QStringLiteral("D2LD2AVN060"));
  EXPECT_EQ(federal->calls, (QStringList{"FederalScheduleData(WJVWJAVN06)", "FederalScheduleData(D2LD2AVN060)"}));
}

}  // namespace
