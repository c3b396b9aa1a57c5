/*
 * Writes a company's return with its two schedules, then a corporation's and an association's,
 * into one form-data database. The company's pages come from the seeds passed in, the other two
 * from seed folders of their own. Inside the callback of writeReturnPages the steps build on each
 * other: recordsets, schedules, saved forms, then the further returns. The first failure stops the
 * rest.
 */
#include "tools/demodata/DemoNidwaldenReturn.h"

#include "canton/nw/NwCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"

namespace demodata {
namespace {

// Three securities: a description, the security number, the quantity or nominal value, the kind
// of yield, the tax value and the gross yield.
QStringList securities() {
  // The fifth fields add up to 283000 (48000 + 50000 + 185000) and the sixth to 2470 (1600 + 750 +
  // 120). The account has no quantity, and its empty third field keeps the later ones in place.
  return {QStringLiteral("Namenaktien Titlis Bergbahnen AG\tCH0012345678\t200\tD\t48000\t1600"),
          QStringLiteral("Kassenobligation Nidwaldner Kantonalbank\tCH0023456789\t50000\tZ\t50000\t750"),
          QStringLiteral("Kontokorrent Nidwaldner Kantonalbank\tCH93 0077 9000 7575 0001 0\t\tZ\t185000\t120")};
}

// One bank debt: the creditor on the entry's first line, the debt, its rate and the interest on
// the second.
QStringList bankDebts() { return {QStringLiteral("Nidwaldner Kantonalbank\t\t\t"), QStringLiteral("Hypothek Werkhalle\t350000\t1.5\t5250")}; }

}  // namespace

std::optional<QString> writeNwDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget nidwalden{dataFolder, QStringLiteral("NW"), kStanserhornReturn,
                                    [] { return std::make_unique<canton::nw::NwCantonLayer>(); }};
  return writeReturnPages(nidwalden, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kStanserhornReturn); !opened.ok()) return opened.error().description();
    try {
      canton::nw::NwCantonLayer layer;
      // The number passed matches the tab-separated fields of a row, six here and four for the
      // debts. The schedules go in before the forms are saved, because saving reads a form with
      // its schedules' totals.
      storeDemoSchedule("WJVWJAVN066", 6, securities(), kStanserhornReturn, layer);
      storeDemoSchedule("WJVWJBVN007", 4, bankDebts(), kStanserhornReturn, layer);
      // The saving below reads the schedule definitions anew, so it starts from an empty schedule
      // state.
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write the Nidwalden demo schedules: ") + error.description();
    }
    // Form 6K before the main return; the division account on its own.
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kStanserhornReturn, QStringLiteral("NW"), 1, true,
                                                     {{"WJV", "WJ", "ABCD"}, {"LXA", "LX", "A"}, {"GHS", "GH", "ABCD"}}))
      return failure;
    // No language is given here or for the association, so the member's default applies. A failure
    // here leaves the association's return unwritten.
    if (auto failure = writeGrSeededReturn(db, dataFolder,
                                           {.returnId = kNwCorporationReturn,
                                            .seedFolder = QStringLiteral(":/demodata/pages-nw-corporation/"),
                                            .forms = {{"KJS", "KJ", "ABCD"}},
                                            .kanton = QStringLiteral("NW")}))
      return failure;
    return writeGrSeededReturn(db, dataFolder,
                               {.returnId = kNwAssociationReturn,
                                .seedFolder = QStringLiteral(":/demodata/pages-nw-association/"),
                                .forms = {{"VJS", "VJ", "ABCD"}},
                                .kanton = QStringLiteral("NW")});
  });
}

}  // namespace demodata
