#include "tools/demodata/DemoSchaffhausenReturn.h"

#include "canton/sh/ShCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "core/LesenDB.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchaffhausenSheets.h"
#include "tools/demodata/DemoSchedules.h"

namespace demodata {

std::optional<QString> writeShDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget schaffhausen{dataFolder, QStringLiteral("SH"), kRandenblickReturn,
                                       [] { return std::make_unique<canton::sh::ShCantonLayer>(); }};
  return writeReturnPages(schaffhausen, seeds, [dataFolder](platform::Database& database) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(database, kRandenblickReturn); !opened.ok()) return opened.error().description();
    try {
      // The securities of form 13 and the debts of form 14a, each debt in two lines: creditor
      // and place, then purpose, rate, due date, amount, security and interest.
      canton::sh::ShCantonLayer layer;
      storeDemoSchedule("WJVWJAVN088", 7,
                        {QStringLiteral("Aktien Rheinfall AG\t2345678\t36000\t150\t720\tRanden Bank\t"),
                         QStringLiteral("Sparkonto Randen Bank\t\t85000\t\t\tRanden Bank\t170")},
                        kRandenblickReturn, layer);
      storeDemoSchedule("SJVSJAVA000", 6,
                        {QStringLiteral("Randen Bank\t\tRheinau am Randen\t\t\t"),
                         QStringLiteral("Hypothek Werkstatt\t1.5\t30.09.2017\t320000\tGrundpfand\t4800")},
                        kRandenblickReturn, layer);
      // The capital-gain sheet's list (shown in two windows, acquisition and sale) holds the
      // participation its page A shows, with the figures its routine computes, since the sheet
      // fills those fields from it.
      storeDemoSchedule("K00KBAVA012", 12,
                        {QStringLiteral("01.03.2009\t30.06.2014\t\t100000\t150000\t150.000\t150000\t\t120000\t30000\t80000\t120000")},
                        kRandenblickReturn, layer);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write the Schaffhausen demo schedules: ") + error.description();
    }
    if (auto failure = saveDemoMainReturn(kRandenblickReturn, QStringLiteral("Schaffhausen main return"))) return failure;
    if (auto failure = writeShDemoSheets(dataFolder)) return failure;
    // The lists carried into their pages as leaving the pages in the program carries them, and
    // the main return they feed brought up to date with the return's master data.
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kRandenblickReturn, QStringLiteral("SH"), 1, true,
                                                     {{"WJV", "WJ", "A"}, {"SJV", "SJ", "AB"}, {"K00", "KB", "AB"}, {"GHS", "GH", "ABCD"}}))
      return failure;
    // The letter address the main return takes from the master data when the program computes
    // it (here the address service is not at hand), so that reading the return for the
    // e-filing document stores nothing new.
    core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    const char* const address[] = {"Sehr geehrte Damen und Herren", "Randenblick Werkzeugbau AG", "Werkzeug- und Formenbau",
                                   "Randenweg 28", "8228 Rheinau am Randen"};
    for (int line = 0; line < 5; ++line) core::GHVA()(0, line) = QString::fromUtf8(address[line]);
    core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), true, true, true, true);
    return writeShAssociationReturn(database, dataFolder);
  });
}

}  // namespace demodata
