#include "tools/demodata/DemoPageSaves.h"

#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoMasterData.h"

#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleRoutines.h"
#include "schedules/ScheduleState.h"
#include "shell/MenuModel.h"

#include "clients/StammLookups.h"
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/FormRecordsets.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/ScheduleHooks.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <memory>

namespace demodata {
namespace {

// The forms of the demo company's print list, in its order.
const std::vector<SavedForm> kPrintedForms = {
    {"GHS", "GH", "ABCD"}, {"WJV", "WJ", "A"},  {"SJV", "SJ", "A"},   {"BLL", "BL", "A"},  {"SML", "SM", "A"},
    {"AAL", "AA", "A"},    {"H00", "HH", "A"},  {"HJA", "HJ", "ABCD"}, {"B00", "B2", "A"},  {"B3L", "B3", "A"},
    {"EAL", "EA", "AB"},   {"EA2", "EA", "AB"}, {"EBL", "EB", "AB"},  {"QEA", "QE", "A"},  {"TRL", "TR", "ABC"},
};

// Opens and leaves one form: read with its schedules' totals, computed, saved.
bool saveForm(const SavedForm& form) {
  const QString group = QLatin1String(form.group);
  const QString code = QLatin1String(form.code);
  const QString pages = QLatin1String(form.pages);
  const QString key = group.leftJustified(4) + code;
  core::TaxForm* first = core::gTaxForms().Item(key + pages.left(1));
  if (!first) return true;
  core::gTaxForm() = *first;
  core::cantonLayer().KantonLesen(key, pages);
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, false, noRedraw, QString());
  const bool main = code == QLatin1String("GH");
  core::Speichern(main, code, group, pages, false, false, false, false);
  const core::ValueStore& store = core::valueStore();
  return !store.gPageChanged && !(main && store.gMainFormChanged);
}

}  // namespace

std::optional<QString> saveDemoPagesAsTheProgramDoes(const QString& programFolder, const QString& clientDb,
                                                     std::int32_t returnId) {
  // The demo returns are Geneva's, in French: the definitions' texts are read in that language.
  return saveDemoFormsAsTheProgramDoes(programFolder, clientDb, returnId, QStringLiteral("GE"), 2, true, kPrintedForms);
}

std::optional<QString> saveDemoFormsAsTheProgramDoes(const QString& programFolder, const QString& clientDb,
                                                     std::int32_t returnId, const QString& kantonCode,
                                                     std::int16_t definitionLanguage, bool municipality,
                                                     const std::vector<SavedForm>& savedForms) {
  platform::Database* db = core::formDataDatabase();
  if (!db) return QStringLiteral("no form-data database for the demo pages");
  if (auto opened = core::OpenReturnRecordsets(*db, returnId); !opened.ok()) return opened.error().description();
  // Opening a return empties the hand-over cache: what an earlier demo return handed over
  // must not feed this one's calculations.
  core::gUebergabeForms() = core::TaxForms{};
  // The calculation reads the multipliers of the client database and the return's master data.
  auto clients = platform::Database::open(clientDb);
  if (!clients.ok()) return clients.error().description();
  core::gKundeDB() = std::move(clients).value();
  loadDemoMasterData(returnId);
  if (municipality) clients::LoadGemeindeFelder();
  core::Projekt& p = core::gProjekt();
  const QString pfad = p.Pfad;
  const QString natJur = p.NatJur;
  const QString kanton = p.Kanton();
  const std::int16_t year = p.Year();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;
  const bool korporation = p.Korporation;
  const bool ausser = p.Ausser;
  const bool ausser2 = p.Ausser2;
  const bool steuerbefreit = p.Steuerbefreit;
  const bool fb = p.FB;
  const std::int16_t language = p.Sprachwahl;
  const QString mmfPfad = p.MMFPfad();
  p.Sprachwahl = definitionLanguage;
  p.Pfad = programFolder;
  // The pages' message files are read from the build's page folder, as the program reads them.
  p.setMMFPfad(programFolder + kantonCode + QStringLiteral("/BMP15_jur/"));
  p.NatJur = QStringLiteral("J");
  p.setKanton(kantonCode);
  p.setYear(kProgramYear);
  // The kind of taxpayer of the return's type, as opening the return sets it: it decides the
  // forms of the catalogue and what their calculations read.
  core::SetJurPersTyp(static_cast<std::int16_t>(core::feldText(QStringLiteral("SteTypID")).toInt()));
  p.FB = true;
  auto previousHooks = core::setScheduleHooks(std::make_unique<schedules::ScheduleRoutines>());
  // The definitions are listed on the pages of the whole catalogue, as the start-up builds it.
  core::TaxForms& forms = core::gTaxForms();
  while (forms.Count() > 0) forms.Remove(1);
  // Built as a rebuild builds it, counted from the first entry; the menu entries it makes are
  // dropped at the end, so that a program started in the same process counts its own.
  core::runState().gMenuCountReset = true;
  core::cantonLayer().MakeMenuFormulare();
  schedules::AssistentLesen();
  std::optional<QString> failure;
  if (schedules::scheduleState().gAufstellungen.Count() == 0)
    failure = QStringLiteral("no schedule definitions in %1").arg(programFolder);
  for (int round = 0; round < 2 && !failure; ++round)
    for (const SavedForm& form : savedForms) {
      if (failure) break;
      try {
        if (!saveForm(form)) failure = QStringLiteral("cannot save the demo return's form %1").arg(QLatin1String(form.group));
      } catch (const core::Error& error) {
        failure = QStringLiteral("cannot save the demo return's form %1: %2").arg(QLatin1String(form.group), error.description());
      }
    }
  schedules::resetScheduleState();
  p.menus().Clear();
  shell::resetMenuState();
  core::setScheduleHooks(std::move(previousHooks));
  core::gKundeDB().reset();
  p.Pfad = pfad;
  p.NatJur = natJur;
  p.setKanton(kanton);
  p.setYear(year);
  p.Kapital = kapital;
  p.Verein = verein;
  p.Kollektiv = kollektiv;
  p.Korporation = korporation;
  p.Ausser = ausser;
  p.Ausser2 = ausser2;
  p.Steuerbefreit = steuerbefreit;
  p.FB = fb;
  p.Sprachwahl = language;
  p.setMMFPfad(mmfPfad);
  return failure;
}

}  // namespace demodata
