#include "tools/demodata/DemoSolothurnSheets.h"

#include "canton/so/SoCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/DemoSolothurnReturn.h"

namespace demodata {
namespace {

const QString kSolothurn = QStringLiteral("SO");

}  // namespace

std::optional<QString> writeSoDemoSheets(platform::Database& database, const QString& dataFolder) {
  if (auto opened = core::OpenReturnRecordsets(database, kAarefeldReturn); !opened.ok()) return opened.error().description();
  try {
    // The securities of DA-2 in two rows; the form's totals go on to EB-17's carry-over line.
    canton::so::SoCantonLayer solothurn;
    storeDemoSchedule("DA2D2AVN065", 11,
                      {QStringLiteral("Kassenobligation 1.5% Aaretal Bank\tAarstetten\tCH\t50000\tCHF\t1.5\t750\t50000\t\t\t"),
                       QStringLiteral("Namenaktien Jurastahl AG\tWeidenbühl\tCH\t20000\tCHF\t\t1200\t20000\t\t\t")},
                      kAarefeldReturn, solothurn);
    schedules::resetScheduleState();
  } catch (const core::Error& error) {
    return QStringLiteral("cannot write the Solothurn demo schedules: ") + error.description();
  }
  // The sheets hand nothing to the main return that changes its tax: it is saved last as before;
  // its save gives the data sheet its state, so that a print with barcodes carries the symbols.
  return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                       dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kAarefeldReturn,
                                       kSolothurn, 1, true,
                                       {{"E00", "E0", "AB"}, {"E20", "E2", "AB"}, {"DA2", "D2", "AB"},
                                        {"E30", "E3", "AB"}, {"E80", "GL", "AB"}, {"N00", "NG", "A"},
                                        {"GHS", "GH", "ABCD"}, {"BCA", "BC", "A"}});
}

// The holding company allocates between Solothurn and Bern on its first allocation sheet,
// after its main return has the capital, which then takes Solothurn's share.
std::optional<QString> writeSoHoldingReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kSoHoldingReturn, QStringLiteral(":/demodata/pages-so-holding/"),
                              {{"E10", "K1", "AB"}, {"E4A", "E4", "A"}, {"HIA", "HI", "A"}, {"BVA", "BV", "A"},
                               {"GHS", "GH", "ABCD"}, {"E50", "E5", "AB"}, {"S00", "SA", "AB"}, {"GHS", "GH", "ABCD"}},
                              kSolothurn});
}

std::optional<QString> writeSoAssociationReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kSoAssociationReturn, QStringLiteral(":/demodata/pages-so-association/"),
                              {{"VJS", "VJ", "ABCD"}}, kSolothurn});
}

std::optional<QString> writeSoPartnershipReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kSoPartnershipReturn, QStringLiteral(":/demodata/pages-so-partnership/"),
                              {{"WK0", "WK", "AB"}, {"BUA", "BU", "AB"}, {"KKA", "KK", "ABCD"}}, kSolothurn});
}

}  // namespace demodata
