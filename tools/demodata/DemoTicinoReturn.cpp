/*
 * Writes the Ticino form-data database with the pages of four returns. writeReturnPages takes the
 * company's seeded pages and hands the open database to a callback, which opens the company's
 * recordsets, stores its two schedules and saves its forms in the order of kCompanyForms. The
 * association, the partnership and the branch follow in the same callback through
 * writeFurtherReturn. A step that fails ends the chain, and its text becomes the result.
 */
#include "tools/demodata/DemoTicinoReturn.h"

#include "canton/ti/TiCantonLayer.h"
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

// Goes to the company's form saves as well as to the further returns, so that the four returns are
// saved with one language number.
constexpr std::int16_t kItalian = 3;

// Three securities (designation, number, nominal value, tax value, yield and withholding tax)
// and two debts (creditor, kind, amount, interest rate and interest), as the grids leave them.
QStringList securities() {
  // The withholding tax is 35 % of the yield in whole francs: 350 of 1000, 315 of 900, and 437.5
  // of 1250 cut to 437.
  return {QStringLiteral("Azioni Banca della Valle\t250\t25000\t32500\t1000\t350"),
          QStringLiteral("Obbligazioni Cantone Ticino 2018\t1\t50000\t50750\t1250\t437"),
          QStringLiteral("Quote Fondo Verbano Reddito\t400\t40000\t41200\t900\t315")};
}
QStringList debts() {
  // The interest follows from amount and rate: 380000 at 2.25 % gives 8550, and 45000 at 4 % gives
  // 1800. Change the three together.
  return {QStringLiteral("Banca della Valle, Pontevecchio\tIpoteca\t380000\t2.25\t8550"),
          QStringLiteral("Leasing Veicoli SA, Lugano\tLeasing\t45000\t4\t1800")};
}

// The main return first, so that the sheets take its place and profit; the later sheets of a
// series before their first sheet, which totals over them; the main return last, taking the
// sheets' records.
const std::vector<SavedForm> kCompanyForms = {
    {"GHS", "GH", "ABCD"}, {"WJV", "WJ", "AB"}, {"A01", "AM", "A"},  {"A00", "AM", "AB"}, {"L00", "LA", "A"},
    {"L01", "LA", "A"},    {"BLA", "BL", "AB"}, {"B01", "B2", "AB"}, {"B00", "B2", "AB"}, {"SA0", "SA", "AB"},
    {"SA1", "SA", "AB"},   {"SA0", "SA", "AB"}, {"GHS", "GH", "ABCD"}};

// Takes the bare name of the seed folder and puts the resource prefix and the closing slash around
// it, so "pages-ti-branch" becomes ":/demodata/pages-ti-branch/". The canton and the language are
// the same for each return written this way.
std::optional<QString> writeFurtherReturn(platform::Database& db, const QString& dataFolder, std::int32_t returnId,
                                          const char* seedFolder, std::vector<SavedForm> forms) {
  return writeGrSeededReturn(db, dataFolder,
                             {.returnId = returnId,
                              .seedFolder = QStringLiteral(":/demodata/") + QLatin1String(seedFolder) + QLatin1Char('/'),
                              .forms = std::move(forms),
                              .kanton = QStringLiteral("TI"),
                              .language = kItalian});
}

}  // namespace

std::optional<QString> writeTiDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget ticino{dataFolder, QStringLiteral("TI"), kCastagnetoReturn,
                                 [] { return std::make_unique<canton::ti::TiCantonLayer>(); }};
  return writeReturnPages(ticino, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kCastagnetoReturn); !opened.ok()) return opened.error().description();
    try {
      canton::ti::TiCantonLayer layer;
      // The 6 and the 5 are the numbers of tab-separated fields in each line of the two lists; a
      // column added there has to be counted here too.
      storeDemoSchedule("WJVWJAVA001", 6, securities(), kCastagnetoReturn, layer);
      storeDemoSchedule("WJVWJBVA002", 5, debts(), kCastagnetoReturn, layer);
      // Comes after both schedules are stored and before the forms are saved, so that the saves do
      // not start from the state the storing used.
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write the Ticino schedules: ") + error.description();
    }
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kCastagnetoReturn, QStringLiteral("TI"), kItalian, true, kCompanyForms))
      return failure;
    // The main form stands before and after the DSL sheet, the same pattern as GHS in the
    // company's list.
    if (auto failure = writeFurtherReturn(db, dataFolder, kTiAssociationReturn, "pages-ti-association",
                                          {{"VJS", "VJ", "ABCD"}, {"DSL", "DS", "A"}, {"VJS", "VJ", "ABCD"}}))
      return failure;
    if (auto failure = writeFurtherReturn(db, dataFolder, kTiPartnershipReturn, "pages-ti-partnership", {{"COA", "CO", "ABCD"}}))
      return failure;
    // The last step's result is the callback's result: an empty optional here means that the steps
    // before it succeeded too.
    return writeFurtherReturn(db, dataFolder, kTiBranchReturn, "pages-ti-branch", {{"GMS", "GM", "ABCD"}});
  });
}

}  // namespace demodata
