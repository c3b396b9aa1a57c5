/*
 * Writes the returns of an association and of a tax-exempt body into a database that is already
 * open. Both entry points go through writeReturn, which loads the seeds and master data, opens the
 * recordsets, sets the project's legal-form flags and checks the seeds before writeForms stores
 * them. The value store, the project and the tax-form catalogue are global state, so the order of
 * these steps matters. Failures are returned as text.
 */
#include "tools/demodata/DemoAssociationReturn.h"

#include "tools/demodata/DemoMasterData.h"
#include "tools/demodata/FormSeeds.h"
#include "tools/demodata/Seeds.h"

#include "core/CantonLayer.h"
#include "core/FormRecordsets.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace demodata {
namespace {

// The returns of the demo association Horlogers and of the demo foundation Belle-Source.
constexpr std::int32_t kAssociationReturn = 2;
constexpr std::int32_t kFoundationReturn = 3;

// Stores each form in two rounds: the seeded values first, then the values read back and computed.
// It stops at the first form that fails, and the forms before it stay written.
std::optional<QString> writeForms(const std::vector<FormSeed>& seeds) {
  for (const FormSeed& seed : seeds) {
    // The first four characters are the group, padded with a blank if shorter, and the next two
    // the code: "VJS VJ" gives "VJS" and "VJ".
    const QString group = seed.form.left(4).trimmed();
    const QString code = seed.form.mid(4, 2);
    // The arrays are shared by all forms, so they are emptied here; otherwise values of the
    // previous form would be saved with this one.
    core::ValueArrays& arrays = core::valueArrays(false);
    arrays.clear();
    QString pattern;
    for (const PageSeed& page : seed.pages) {
      // The third character of the page name is the page letter. The letters collected in pattern
      // tell the first save which pages were seeded.
      const QChar letter = page.page.at(2);
      pattern += letter;
      for (const auto& [key, value] : page.values) {
        const QChar kind = key.at(0);
        core::ValueArray& array = kind == QLatin1Char('A')   ? arrays.VA
                                  : kind == QLatin1Char('N') ? arrays.VN
                                  : kind == QLatin1Char('R') ? arrays.VR
                                                             : arrays.VD;
        // The page letter gives the first index and the digits of the key the second: key "N12" on
        // page B lands in VN(1, 12). A key that starts with none of A, N or R goes to VD.
        array(letter.unicode() - 'A', key.mid(1).toInt()) = value;
      }
    }
    // Stored as typed, then read, computed and saved again as the program does, so that the
    // computed figures and hand-over records are the program's own.
    core::Speichern(false, code, group, pattern, false, true, true, true);
    // A change flag still set after saving is taken as a failed write.
    if (core::valueStore().gPageChanged) return QStringLiteral("%1: cannot write the demo return's pages").arg(seed.file);
    // The second round covers all four pages, not just the seeded ones, since computing can also
    // fill the others.
    const QString all = QStringLiteral("ABCD");
    core::cantonLayer().KantonLesen(seed.form, all);
    core::cantonLayer().KalkForm(code);
    core::Speichern(false, code, group, all, false, true, false, true);
    if (core::valueStore().gPageChanged) return QStringLiteral("cannot write the hand-over records of %1").arg(group);
  }
  return std::nullopt;
}

// The return of an association (or, when `exempt`, of a tax-exempt body) from the seeds of
// the folder.
std::optional<QString> writeReturn(platform::Database& database, std::int32_t returnId, const QString& folder, bool exempt) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(folder);
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  // Starts from an empty value store, so nothing of a return handled earlier reaches this one.
  core::resetValueStore();
  try {
    loadDemoMasterData(returnId);
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  if (auto opened = core::OpenFormRecordsets(database, returnId); !opened.ok()) return opened.error().description();
  if (auto opened = core::OpenReturnRecordsets(database, returnId); !opened.ok()) return opened.error().description();
  core::Projekt& p = core::gProjekt();
  // The project is global, so its three flags are kept here and put back at the end. The returns
  // above come before any change and need no restoring.
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool steuerbefreit = p.Steuerbefreit;
  p.Kapital = false;
  // Exactly one of the two flags is set, and both stay in force while the catalogue entries are
  // made, checked and computed.
  p.Verein = !exempt;
  p.Steuerbefreit = exempt;
  // Page A stands for the whole form: its catalogue entries are made only if that page is not
  // there yet. This has to precede checkFormSeeds.
  for (const FormSeed& seed : seeds)
    if (!core::gTaxForms().Item(seed.form + QLatin1Char('A'))) core::cantonLayer().MakeTaxForms(seed.form + QLatin1Char('A'), QString(), 0);
  std::optional<QString> failure = checkFormSeeds(seeds);
  // Nothing is written unless all seeds passed the check.
  if (!failure) failure = writeForms(seeds);
  p.Kapital = kapital;
  p.Verein = verein;
  p.Steuerbefreit = steuerbefreit;
  return failure;
}

}  // namespace

std::optional<QString> writeDemoAssociationReturn(platform::Database& database) {
  return writeReturn(database, kAssociationReturn, QStringLiteral(":/demodata/association/"), false);
}

std::optional<QString> writeDemoFoundationReturn(platform::Database& database) {
  return writeReturn(database, kFoundationReturn, QStringLiteral(":/demodata/foundation/"), true);
}

}  // namespace demodata
