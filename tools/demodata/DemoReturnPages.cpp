/*
 * Builds the form-data database of a demo return and, for the Geneva company, what is stored
 * beside its pages. The shared writer makes the database, installs the canton and federal layers,
 * stores each seeded form from an emptied value set, runs the caller's callback and then takes the
 * shared state down again. The steps communicate through global state in core, such as the current
 * database, the value arrays and the installed layer, so the smaller writers work only inside that
 * setup. Failures travel as optional texts, and the first one stops what follows.
 */
#include "tools/demodata/DemoReturnPages.h"

#include "tools/demodata/DemoAssociationReturn.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoHandOverPages.h"
#include "tools/demodata/DemoMasterData.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/Seeds.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/Currency.h"
#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "platform/Clock.h"

#include <QDir>
#include <QSet>

namespace demodata {
namespace {

// The return of the demo company Lumen.
constexpr std::int32_t kLumenReturn = 1;

// The catalogue entries of every seeded form; the Geneva layer gives them their value
// counts, the supplementary sheets and other federal pages come from the federal forms.
void makeCatalogue(const std::vector<FormSeed>& seeds) {
  // Several seeds may name the same form; the set makes the layer build its entries once, asked
  // for with page A, as in "GHS GHA" for the form "GHS GH".
  QSet<QString> made;
  for (const FormSeed& seed : seeds) {
    if (made.contains(seed.form)) continue;
    made.insert(seed.form);
    core::cantonLayer().MakeTaxForms(seed.form + QLatin1Char('A'), QString(), 0);
  }
}

}  // namespace

std::optional<QString> writePageStates(std::int32_t returnId, const PageState& entry) {
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  for (const QChar letter : QString::fromLatin1(entry.letters)) {
    // Set again for each letter, so that each call starts from the return's own id. The letters
    // ABCD give four records, each holding state and date in one scrambled text, such as "E
    // 30.06.2015"; a failure at C leaves A and B written.
    std::int32_t id = returnId;
    if (core::SaveRecForm(letter, QStringLiteral("ZUSTAND"), core::fnEnDeCr(QLatin1String(entry.state) + today),
                          QLatin1String(entry.group), id))
      return QStringLiteral("cannot write the state of the demo return's page %1 %2").arg(QLatin1String(entry.group), letter);
  }
  return std::nullopt;
}

bool writeSeededForm(const FormSeed& seed) {
  // The form name holds the group in its first four characters and the code in the next two: "GHS
  // GH" gives GHS, once trimmed, and GH, the code that selects the main form's arrays.
  const QString code = seed.form.mid(4, 2);
  const bool mainForm = code == QLatin1String("GH");
  core::ValueArrays& arrays = core::valueArrays(mainForm);
  // Without this, cells that the seed leaves out would be saved with the values of the form
  // written before.
  arrays.clear();
  // Nor does it carry the hand-over records of the form saved before, as reading it would not:
  // a form without a writer of its own would store them as its own.
  core::valueStore().gUebergabePages = {};
  QString pattern;
  for (const PageSeed& page : seed.pages) {
    const QChar letter = page.page.at(2);
    // Rows count from 0, so page C fills row 2; its letter also joins the pattern that names the
    // pages to the save.
    const int row = letter.unicode() - 'A';
    pattern += letter;
    for (const auto& [key, value] : page.values) {
      // A key is a kind letter and a cell number: N088 goes to VN at index 88. A first letter
      // other than A, N or R ends in VD and an unreadable number becomes 0, so seeds are to be
      // checked before they get here.
      const int index = key.mid(1).toInt();
      const QChar kind = key.at(0);
      core::ValueArray& array = kind == QLatin1Char('A')   ? arrays.VA
                                : kind == QLatin1Char('N') ? arrays.VN
                                : kind == QLatin1Char('R') ? arrays.VR
                                                           : arrays.VD;
      array(row, index) = value;
    }
  }
  core::Speichern(mainForm, code, seed.form.left(4).trimmed(), pattern, false, true, true, true);
  core::ValueStore& store = core::valueStore();
  // A flag still set after the save means that something stayed unwritten. The main form's flag
  // counts only when the main form was the one saved.
  return !store.gPageChanged && !(mainForm && store.gMainFormChanged);
}

namespace {

// The states the pages' list in the print dialogs shows: entered, printed, uploaded, written
// as the value store and the print write them.
void writeStates(std::optional<QString>& failure) {
  // Written after the page saves, so that a state stored by a save cannot replace the G and U
  // given here.
  const PageState states[] = {{"GHS", "ABCD", "E "}, {"TRL", "AB", "E "}, {"VSA", "A", "E "},
                              {"WJV", "A", "G "}, {"SJV", "A", "U "}, {"B3L", "A", "E "}};
  for (const PageState& entry : states)
    if (!failure) failure = writePageStates(kLumenReturn, entry);
}

// An internal note on the return, as the letter editor stores it.
std::optional<QString> writeDemoNote(std::int32_t returnId) {
  // In this RTF text \'e9 stands for é in code page 1252, and \cf1 picks the first colour after
  // the empty default, which is red.
  const QString note = QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\n"
      "\\pard\\ql {\\f0\\fs20\\b Rappel:}{\\f0\\fs20  demander le bilan d\\'e9finitif 2014 et le proc\\'e8s-verbal de "
      "l'assembl\\'e9e g\\'e9n\\'e9rale.}\\par\n"
      "\\pard\\ql {\\f0\\fs20\\cf1 Relancer le client avant le 30.06.2015.}}\n");
  std::int32_t id = returnId;
  if (core::SaveRecForm(QStringLiteral("A"), QStringLiteral("FORMULARE"), core::fnEnDeCr(note), QStringLiteral("NOA"), id))
    return QStringLiteral("cannot write the demo return's internal note");
  return std::nullopt;
}

// The documents still needed for the return, one of them received (FEHL_UNT's stored list).
std::optional<QString> writeDemoMissingDocuments(std::int32_t returnId) {
  const QChar sep(0x00FF);
  // The list starts with its number of entries, which must match what follows. Each entry is a
  // flag, a broken bar and the text, closed by the separator; -1 marks the received document and 0
  // one still needed.
  const QString list = QStringLiteral("3") + sep + QStringLiteral("0¦Bilan définitif 2014") + sep +
                       QStringLiteral("-1¦Procès-verbal de l'assemblée générale") + sep +
                       QStringLiteral("0¦Relevé des titres au 31.12.2014") + sep;
  std::int32_t id = returnId;
  if (core::SaveRecForm(QStringLiteral("A"), QStringLiteral("FORMULARE"), core::fnEnDeCr(list), QStringLiteral("UNT"), id))
    return QStringLiteral("cannot write the demo return's missing documents");
  return std::nullopt;
}

}  // namespace

std::optional<QString> saveDemoMainReturn(std::int32_t returnId, const QString& what) {
  try {
    // The order matters: the calculation works on the pages just read and on the master data, and
    // the save stores its results. A seed error is returned as it stands, while an error from core
    // gets the name in `what` put before it.
    loadDemoMasterData(returnId);
    core::CantonLayer& layer = core::cantonLayer();
    layer.KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    layer.KalkHauptformular();
    core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, true);
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  } catch (const core::Error& error) {
    return what + QStringLiteral(": ") + error.description();
  }
  return std::nullopt;
}

std::optional<QString> writeReturnPages(const ReturnPagesTarget& target, const std::vector<FormSeed>& seeds,
                                        const std::function<std::optional<QString>(platform::Database&)>& further,
                                        const QString& fileName) {
  const QString folder = target.dataFolder + QLatin1Char('/') + target.kanton;
  if (!QDir().mkpath(folder)) return QStringLiteral("cannot make %1").arg(folder);
  // For GE this gives GE15J.MDB, unless the caller names another file such as GE14J.MDB.
  auto db = core::schema::createFormDataDb(folder + QLatin1Char('/') +
                                           (fileName.isEmpty() ? target.kanton + QStringLiteral("15J.MDB") : fileName));
  if (!db.ok()) return db.error().description();
  platform::Database& database = db.value();
  // The lambda refers to a local variable, so the registration has to be withdrawn before this
  // function returns.
  core::setFormDataDatabase([&database] { return &database; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(target.returnId));
  core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
  std::optional<QString> failure;
  if (auto opened = core::OpenFormRecordsets(database, target.returnId); !opened.ok()) {
    failure = opened.error().description();
  } else {
    // Both layers must be in place before the catalogue is made, since makeCatalogue asks the
    // installed canton layer for its entries. The previous ones are kept to be put back
    // afterwards.
    auto previous = core::setCantonLayer(target.layer());
    auto previousFederal = core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    makeCatalogue(seeds);
    // Every seed is checked before the first page is written.
    failure = checkFormSeeds(seeds);
    for (auto seed = seeds.begin(); !failure && seed != seeds.end(); ++seed)
      if (!writeSeededForm(*seed)) failure = QStringLiteral("%1: cannot write the demo return's pages").arg(seed->file);
    // An empty std::function must not be called, hence the test. The callback has to return its
    // failures, because an exception leaving it would pass over the restoring below.
    if (!failure && further) failure = further(database);
    core::setFederalForms(std::move(previousFederal));
    core::setCantonLayer(std::move(previous));
  }
  // Reached with or without a failure, so that the next database starts from clean shared state.
  // The recordsets go first, while their database is still registered and open.
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::resetValueStore();
  core::resetTaxForms();
  core::resetFelder();
  return failure;
}

std::optional<QString> writeDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget geneva{dataFolder, QStringLiteral("GE"), kLumenReturn,
                                 [] { return std::make_unique<canton::ge::GeCantonLayer>(); }};
  return writeReturnPages(geneva, seeds, [&](platform::Database& database) {
    // The schedules come before the page saves, which carry the stored lists into their pages. The
    // association and the foundation come last and share this database and the installed layer.
    std::optional<QString> failure = writeDemoSchedules(kLumenReturn);
    if (!failure) failure = writeDemoHandOver(seeds);
    if (!failure) failure = saveDemoPagesAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                            dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kLumenReturn);
    if (!failure) writeStates(failure);
    if (!failure) failure = writeDemoNote(kLumenReturn);
    if (!failure) failure = writeDemoMissingDocuments(kLumenReturn);
    if (!failure) failure = writeDemoAssociationReturn(database);
    if (!failure) failure = writeDemoFoundationReturn(database);
    return failure;
  });
}

std::optional<QString> writeDemoReturnPages(const QString& dataFolder) {
  // Seeds are loaded before the database is made, so an unreadable seed file leaves no new
  // database behind.
  try {
    return writeDemoReturnPages(dataFolder, loadFormSeeds());
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
}

}  // namespace demodata
